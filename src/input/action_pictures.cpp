/*
 * Maps each action picture number to the freedesktop icon it is drawn from and to the action names
 * that show it. Everything lives in one compile-time table whose row order is the strip order. The
 * icon list is derived from that same table, so the two cannot drift apart. ActionImageIndex
 * answers the reverse question by scanning the rows for a name. Because rows are numbered by their
 * position, inserting or removing a row renumbers every later picture, which changes what existing
 * strips, including a skin's, show for each action.
 */
#include "input/action_pictures.h"

#include <array>
#include <QString>
#include <utility>

namespace lorvo {
namespace {

// One row per picture, in strip order: the icon and the actions that show it.
struct PictureRow {
  // The freedesktop icon name for this picture, returned in strip order by ActionPictureIcons.
  const char* Icon;
  // Up to eight action names. The unused slots of a shorter initializer are null pointers, which
  // the lookup skips. A row that needs a ninth name will not compile.
  std::array<const char*, 8> Actions;
};

// The trailing comments give each row's picture number, which is its index. The compiler does not
// check them, so keep them in step when rows move. An action named in two rows takes the earlier
// row's number.
constexpr PictureRow kPictures[] = {
    {"media-playback-start", {"PlayOrPauseAction", "PlayAction", "ListBoxOpenAction"}},          // 0
    {"media-playback-pause", {"PauseAction"}},                                                     // 1
    {"media-playback-stop", {"StopAction"}},                                                       // 2
    {"media-skip-backward", {"PreviousAction", "StartBackwardAction"}},                            // 3
    {"media-skip-forward", {"NextAction"}},                                                        // 4
    {"media-seek-backward",
     {"BackwardAction", "SlowBackwardAction", "MediumBackwardAction", "FastBackwardAction", "FrameBackwardAction",
      "AutoMediumBackwardAction", "AutoFastBackwardAction", "AutoBackwardAction"}},               // 5
    {"media-seek-forward",
     {"ForwardAction", "SlowForwardAction", "MediumForwardAction", "FastForwardAction", "FrameForwardAction",
      "AutoMediumForwardAction", "AutoFastForwardAction", "AutoForwardAction"}},                  // 6
    {"go-previous", {"PreviousHistoryAction", "PreviousHistoryMenuAction"}},                       // 7
    {"go-next", {"NextHistoryAction", "NextHistoryMenuAction"}},                                   // 8
    {"media-playlist-shuffle", {"RandomAction", "PlayModeRandomAction", "SortShuffleAction"}},     // 9
    {"media-playlist-repeat", {"PlayModeChangeAction", "PlayModeMenuAction", "SelRepeatAction"}},  // 10
    {"document-open", {"OpenFileAction", "AddFileAction"}},                                        // 11
    {"folder-open", {"OpenDirectoryAction", "AddDirectoryAction", "BrowseAction"}},               // 12
    {"insert-link", {"OpenAddressAction", "AddAddressAction"}},                                    // 13
    {"go-up", {"ParentDirectoryAction"}},                                                          // 14
    {"document-open-recent", {"HistoryMenuAction", "OpenHistoryAction"}},                          // 15
    {"document-save", {"SaveListAction"}},                                                         // 16
    {"document-save-as", {"SaveListAsAction"}},                                                    // 17
    {"camera-photo", {"SaveImageAction", "SaveImageAsAction", "ClipImageAction"}},                // 18
    {"document-print", {"PrintImageAction", "PrintImageAsAction"}},                                // 19
    {"view-refresh", {"UpdateAction"}},                                                            // 20
    {"window-close", {"ClearAction"}},                                                             // 21
    {"application-exit", {"ExitAction"}},                                                          // 22
    {"system-shutdown", {"ShutdownAction"}},                                                       // 23
    {"system-log-out", {"LogoffAction"}},                                                          // 24
    {"audio-volume-muted", {"MuteChangeAction", "MuteEnableAction"}},                              // 25
    {"audio-volume-high", {"VolumeUpAction", "VolumeInputAction", "VolumeMenuAction", "MuteDisableAction"}},  // 26
    {"audio-volume-low", {"VolumeDownAction"}},                                                    // 27
    {"zoom-in", {"ZoomUpAction"}},                                                                 // 28
    {"zoom-out", {"ZoomDownAction"}},                                                              // 29
    {"zoom-original", {"Zoom100Action", "VideoModeResetAction"}},                                  // 30
    {"zoom-fit-best", {"ZoomStretchAction", "ZoomInputAction", "ZoomMenuAction", "VideoModeStretchAction"}},  // 31
    {"view-fullscreen", {"FullScreenAction"}},                                                     // 32
    {"view-restore", {"RestoreAction", "ResizeFormAction"}},                                       // 33
    {"window-minimize", {"MinimizeAction", "AllMinimizeAction"}},                                  // 34
    {"window-maximize", {"MaximizeAction"}},                                                       // 35
    {"view-dual", {"AspectInputAction", "AspectMenuAction"}},                                      // 36
    {"preferences-color", {"ColorInputAction", "ColorMenuAction"}},                                // 37
    {"media-optical", {"StreamChangeAction", "StreamMenuAction"}},                                 // 38
    {"document-properties", {"PropertyAction", "FilterMenuAction", "PropertyFileAction", "ListBoxPropertyFileAction"}},  // 39
    {"view-list", {"ListPanelAction", "PopupListBoxAction", "WheelListBoxAction"}},                // 40
    {"preferences-system", {"OptionAction", "OptionPlayerAction", "OptionStyleAction", "OptionPlayAction"}},  // 41
    {"emblem-favorite", {"FavoriteMenuAction", "FavoriteAddFileAction", "ListBoxAddFavoriteAction"}},  // 42
    {"bookmark-new", {"SeekAddAction", "AddPositionAction"}},                                      // 43
    {"edit-find", {"SearchAction", "SearchNextAction"}},                                           // 44
    {"edit-copy", {"ClipPositionAction", "ClipOpenFileNameAction", "ListBoxClipAction", "SubBoxClipAction"}},  // 45
    {"edit-cut", {"ListBoxCutAction"}},                                                            // 46
    {"edit-paste", {"ListBoxPasteAction"}},                                                        // 47
    {"edit-delete", {"DeleteAction", "ListBoxDeleteAction", "RecycleFileAction", "ListBoxRecycleFileAction"}},  // 48
    {"view-sort-ascending", {"SortChangeAction", "SortMenuAction", "SortUpAction"}},               // 49
    {"view-sort-descending", {"SortDownAction", "SortReverseAction"}},                             // 50
    {"system-run", {"ToolMenuAction", "ToolAddAction"}},                                           // 51
    {"help-browser", {"HelpAction", "HelpMenuAction"}},                                            // 52
    {"help-about", {"AboutAction"}},                                                               // 53
    {"open-menu", {"AllMenuAction", "StandardMenuAction"}},                                        // 54
    {"media-eject", {"CompModeChangeAction", "CompModeMenuAction", "PlayCompMenuAction"}},        // 55
    {"edit-select-all", {"SelAllAction", "ListBoxSelectAllAction"}},                               // 56
    {"edit-clear-all", {"SeekClearAction", "ClearHistoryAction", "FavoriteClearAction"}},          // 57
    {"power-profile-performance", {"RateMenuAction", "RateInputAction", "RateUpAction"}},          // 58
    // The last picture stands for every action without one of its own.
    {"action-unavailable", {}},                                                                    // 59
};

// Expands to one array element per row, reading each row's Icon at compile time, so kIcons has
// exactly as many entries as kPictures.
template <size_t... I>
constexpr auto IconsOf(std::index_sequence<I...>) {
  return std::array<const char*, sizeof...(I)>{kPictures[I].Icon...};
}
// Computed once at compile time; ActionPictureIcons returns a view of it.
constexpr auto kIcons = IconsOf(std::make_index_sequence<std::size(kPictures)>());

// The entries are in state-picture order, the same order in which ActionImages::StatePicture
// indexes the state strip, so the two must be reordered together.
constexpr const char* kStateIcons[] = {"multimedia-player", "media-playback-start", "media-playback-pause",
                                       "media-playback-stop"};

}  // namespace

// Both spans view static arrays, so they stay valid for the whole run of the program.
std::span<const char* const> ActionPictureIcons() { return kIcons; }
std::span<const char* const> StatePictureIcons() { return kStateIcons; }

// A linear scan over every row and name, in which the first matching row wins. For example,
// "playaction" matches row 0 and "PauseAction" matches row 1. A name in no row, or an empty name,
// gives -1.
int ActionImageIndex(QAnyStringView actionName) {
  for (int index = 0; index < static_cast<int>(std::size(kPictures)); ++index)
    for (const char* name : kPictures[index].Actions)
      if (name && QAnyStringView::compare(actionName, QLatin1String(name), Qt::CaseInsensitive) == 0) return index;
  // The last row lists no actions, so no name maps to the fallback picture directly;
  // ActionImages::Icon reaches it by clamping an index of -1.
  return -1;
}

}  // namespace lorvo
