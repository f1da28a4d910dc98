/*
 * Holds every menu as compile-time MenuItem tables built with the short helper constructors below.
 * An item is a catalogue action named by string, a separator, a heading, a sub-menu spanning
 * another table, a reference to a named menu, a place a feature fills when the menu opens, or a
 * command with its own caption. kMenus names each top-level table for FindMenuInfo. kPopupMenus
 * ties a catalogue action to the menu it pops up, and kOpeningRules adds conditions for single
 * items. kPlaces describes each fill place and is checked at compile time to follow MenuPlace
 * order.
 */
#include "input/menu_table.h"

#include "core/message_table.h"

namespace lorvo {
namespace {

using enum MenuItemKind;
using enum MenuPlace;
using enum MenuCommand;

// Fields left out of the designated initializer keep MenuItem's defaults. `shown` defaults to
// Always, and only the standard menu's ExitAction passes another condition.
constexpr MenuItem A(const char* action, MenuCondition shown = MenuCondition::Always) {
  return {.Kind = Action, .Name = action, .Shown = shown};
}
// One shared separator value, placed directly in tables without a call.
constexpr MenuItem S{.Kind = Separator};
// A caption-only label that opens a group, as in the sound, size and play-complete menus.
constexpr MenuItem H(const char* caption) { return {.Kind = Heading, .Caption = caption}; }
constexpr MenuItem Sub(const char* caption, std::span<const MenuItem> items,
                       MenuCondition shown = MenuCondition::Always) {
  // Items is a span over another table, so the array named must outlive the menu. These are all
  // static constexpr arrays here. `shown` is used only for the standard menu's favorites and
  // tools.
  return {.Kind = SubMenu, .Caption = caption, .Items = items, .Shown = shown};
}
// A menu-bar button: Name is the kMenus name of the menu it drops down, and Caption carries a Qt &
// mnemonic.
constexpr MenuItem M(const char* caption, const char* menu) { return {.Kind = Menu, .Name = menu, .Caption = caption}; }
// A Mirror item holds no items of its own, only a menu name. FindMenuInfo returns nullptr when
// that name is missing from kMenus, so each Copy name has to match an entry there exactly, case
// included.
constexpr MenuItem Copy(const char* menu) { return {.Kind = Mirror, .Name = menu}; }
// The place is filled through kPlaces' row for it each time the menu opens.
constexpr MenuItem Fill(MenuPlace place) { return {.Kind = Place, .Place = place}; }
// A command item shows its own caption instead of an action's. `pictureOf` stays null except in
// kSeekBarMenu, where it names an action.
constexpr MenuItem Cmd(MenuCommand command, const char* caption, const char* pictureOf = nullptr) {
  return {.Kind = Command, .Caption = caption, .Command = command, .PictureOf = pictureOf};
}

// The menu bars' drop-down buttons; the whole menu holds the same menus.
constexpr MenuItem kMenuBar[] = {
    M("ファイル(&F)", "FileMenu"),       M("再生(&P)", "PlayMenu"),   M("表示(&V)", "VisibleMenu"),
    M("お気に入り(&A)", "FavoriteMenu"), M("ツール(&T)", "ToolMenu"), M("ヘルプ(&H)", "HelpMenu"),
};

// FileMenu
constexpr MenuItem kFileOpen[] = {
    A("OpenAddressAction"),    A("OpenFileAction"),          A("OpenDirectoryAction"), S,
    A("ParentDirectoryAction"), A("PreviousDirectoryAction"), A("NextDirectoryAction"),
};
// The add actions follow the same address, file, directory order as the first three open actions.
constexpr MenuItem kFileAdd[] = {A("AddAddressAction"), A("AddFileAction"), A("AddDirectoryAction")};
// Fixed history actions come first, then a separator, then whatever the History place adds.
// kFilePreset and kFavoriteMenu follow the same fixed-then-filled layout.
constexpr MenuItem kFileHistory[] = {A("OpenHistoryAction"), A("ClearHistoryAction"), S, Fill(History)};
// DefaultSkin is a command rather than a catalogue action, so it carries its own caption.
constexpr MenuItem kFileSkin[] = {Cmd(DefaultSkin, "デフォルト(&D)"), S, Fill(Skins)};
constexpr MenuItem kFilePreset[] = {A("LoadConfigAction"), A("SaveConfigAction"), S, Fill(Presets)};
// Nests the open, add, history, skin and preset tables. ExitAction here has no condition, unlike
// its entry in kStandardMenu.
constexpr MenuItem kFileMenu[] = {
    Sub("開く(&O)", kFileOpen),  Sub("追加(&A)", kFileAdd), Sub("履歴(&H)", kFileHistory),
    A("ClearAction"),           A("UpdateAction"),         S,
    A("RecycleFileAction"),     A("CopyFileAction"),       S,
    A("SyncListAction"),        A("SaveListAction"),       A("SaveListAsAction"),
    S,                          A("SaveImageAction"),      A("SaveImageAsAction"),
    S,                          A("PrintImageAsAction"),   S,
    Sub("スキン(&S)", kFileSkin), Sub("プリセット(&C)", kFilePreset), S,
    A("ExitAction"),
};

// PlayMenu
constexpr MenuItem kSkips[] = {
    A("SlowBackwardAction"),   A("SlowForwardAction"), A("MediumBackwardAction"),
    A("MediumForwardAction"), A("FastBackwardAction"), A("FastForwardAction"),
};
// One-item bodies referring to PlayModeMenu and CompleteModeMenu by name, so the play menu shows
// the same actions as those popups.
constexpr MenuItem kPlayModeMirror[] = {Copy("PlayModeMenu")};
constexpr MenuItem kCompleteModeMirror[] = {Copy("CompleteModeMenu")};
// Play and stop come first, then the Auto actions in backward/forward pairs from slow to fast. The
// one-shot skips sit one level down in kSkips, followed by track and history navigation.
constexpr MenuItem kPlayControl[] = {
    A("PlayOrPauseAction"),
    A("StopAction"),
    S,
    A("AutoSlowBackwardAction"),
    A("AutoSlowForwardAction"),
    A("AutoMediumBackwardAction"),
    A("AutoMediumForwardAction"),
    A("AutoFastBackwardAction"),
    A("AutoFastForwardAction"),
    Sub("スキップ(&S)", kSkips),
    S,
    A("PreviousAction"),
    A("NextAction"),
    A("RandomAction"),
    S,
    A("PreviousHistoryAction"),
    A("NextHistoryAction"),
    S,
    A("PlayModeChangeAction"),
    Sub("再生モード(&S)", kPlayModeMirror),
    Sub("再生終了後 (今回のみ) (&C)", kCompleteModeMirror),
};
// The seek, rate, zoom, aspect, colour, volume and balance bodies below follow the same
// single-Copy pattern.
constexpr MenuItem kSeekMirror[] = {Copy("SeekMenu")};
// The mirrored seek menu is followed by the selection start, end, all, cancel and repeat actions.
constexpr MenuItem kPlayPosition[] = {
    Sub("再生位置記録(&O)", kSeekMirror), A("SeekInputAction"), S, A("SelStartAction"), A("SelEndAction"),
    A("SelAllAction"), A("SelCancelAction"), S, A("SelRepeatAction"),
};
constexpr MenuItem kRateMirror[] = {Copy("RateMenu")};
// The mirrored rate list comes first, then stepping, typed input and reset.
constexpr MenuItem kPlayRate[] = {
    Sub("再生速度(&S)", kRateMirror), A("RateUpAction"), A("RateDownAction"), A("RateInputAction"), S,
    A("ResetRateAction"),
};
constexpr MenuItem kZoomMirror[] = {Copy("ZoomMenu")};
constexpr MenuItem kAspectMirror[] = {Copy("AspectMenu")};
// A plain sub-menu: the video placement actions appear in no named menu of kMenus.
constexpr MenuItem kVideoPlace[] = {
    A("VideoUpAction"), A("VideoDownAction"), A("VideoLeftAction"), A("VideoRightAction"), S, A("VideoCenterAction"),
};
// Zoom and aspect each have a mirrored list plus their own actions. Placement is nested one level
// deeper.
constexpr MenuItem kPlaySize[] = {
    Sub("ズーム(&S)", kZoomMirror),     A("ZoomUpAction"),      A("ZoomDownAction"), A("ZoomInputAction"), S,
    Sub("アスペクト比(&S)", kAspectMirror), A("AspectInputAction"), S,
    Sub("配置(&P)", kVideoPlace),       S,                      A("VideoModeResetAction"),
    A("VideoModeStretchAction"),
};
constexpr MenuItem kColorMirror[] = {Copy("ColorMenu")};
// Four separated groups of up, down and reset, followed by one reset action.
constexpr MenuItem kColorControl[] = {
    A("BrightnessUpAction"), A("BrightnessDownAction"), A("BrightnessResetAction"), S,
    A("ContrastUpAction"),   A("ContrastDownAction"),   A("ContrastResetAction"),   S,
    A("HueUpAction"),        A("HueDownAction"),        A("HueResetAction"),        S,
    A("SaturationUpAction"), A("SaturationDownAction"), A("SaturationResetAction"), S,
    A("ColorResetAction"),
};
// Colour selection is a mirror of ColorMenu; colour control is a plain nested table.
constexpr MenuItem kPlayColor[] = {
    Sub("カラー選択(&S)", kColorMirror), Sub("カラー制御(&C)", kColorControl), A("ColorInputAction"), S,
    A("ResetColorAction"),
};
constexpr MenuItem kVolumeMirror[] = {Copy("VolumeMenu")};
constexpr MenuItem kBalanceMirror[] = {Copy("BalanceMenu")};
// Mute comes first, then volume and balance, each with a mirrored list, stepping and typed input.
constexpr MenuItem kPlaySound[] = {
    A("MuteChangeAction"),  S, Sub("音量(&S)", kVolumeMirror),     A("VolumeUpAction"),
    A("VolumeDownAction"),  A("VolumeInputAction"),                 S,
    Sub("バランス(&S)", kBalanceMirror), A("BalanceLeftAction"),     A("BalanceRightAction"),
    A("BalanceInputAction"), S,                                     A("ResetSoundAction"),
};
// Both are single-place bodies. kStreams is also the StreamMenu entry of kMenus and the standard
// menu's language sub-menu.
constexpr MenuItem kFilters[] = {Fill(Filters)};
constexpr MenuItem kStreams[] = {Fill(Streams)};
// Copies of file name and position, then of tag fields, then of the image, in separated groups.
constexpr MenuItem kClipCopy[] = {
    A("ClipOpenFileNameAction"), A("ClipPositionAction"),   S, A("ClipTagInfoAction"), A("ClipTagTitleAction"),
    A("ClipTagArtistAction"),    A("ClipTagAlbumAction"),   S, A("ClipImageAction"),
};
// Filters and streams are filled places. Property and stream change are ordinary actions beside
// them.
constexpr MenuItem kPlayInformation[] = {
    Sub("フィルタ(&F)", kFilters), A("PropertyAction"), S, Sub("言語(&L)", kStreams), A("StreamChangeAction"), S,
    Sub("コピー(&C)", kClipCopy),
};
// The Tracks place, also filled directly at the top of kNotifyIconMenu.
constexpr MenuItem kTracks[] = {Fill(Tracks)};
constexpr MenuItem kSortMirror[] = {Copy("SortMenu")};
// Tracks are filled, sorting is mirrored, and the edit and search actions follow.
constexpr MenuItem kPlayList[] = {
    Sub("トラック(&T)", kTracks), S, Sub("並べ替え(&S)", kSortMirror), A("SortChangeAction"), S,
    A("AddPositionAction"),      A("DeleteAction"), S, A("SearchAction"), A("SearchNextAction"),
};
// The play menu holds only sub-menus, eight of them, with no direct actions.
constexpr MenuItem kPlayMenu[] = {
    Sub("制御(&C)", kPlayControl), Sub("位置(&P)", kPlayPosition),   Sub("速度(&R)", kPlayRate),
    Sub("サイズ(&S)", kPlaySize),  Sub("カラー(&A)", kPlayColor),    Sub("音声(&V)", kPlaySound),
    Sub("情報(&I)", kPlayInformation), Sub("リスト(&L)", kPlayList),
};

// VisibleMenu
constexpr MenuItem kToolBars[] = {
    A("MenuBarAction"), A("ButtonBarAction"),    A("AddressBarAction"), A("SoundBarAction"),
    A("TimeBarAction"), S, A("FixedCoolBarAction"), A("HideCoolBarAction"), A("AlignCoolBarAction"),
};
// The same actions in the same order as kListPanelMenu, just as kToolBars matches kCoolBarMenu. An
// edit to one leaves the other unchanged.
constexpr MenuItem kListBars[] = {
    A("ListButtonAction"), A("SubBoxAction"), A("ListPanelAction"), S, A("HideListPanelAction"),
    A("AlignListPanelAction"),
};
// Moves the keyboard focus to the display, address box, sub box or list box.
constexpr MenuItem kFocus[] = {
    A("FocusDisplayAction"), A("FocusAddressBoxAction"), A("FocusSubBoxAction"), A("FocusListBoxAction"),
};
// Single-window states come first, then arrangements across windows, then the form resize.
constexpr MenuItem kWindowState[] = {
    A("RestoreAction"),       A("MinimizeAction"),     A("MaximizeAction"), S,
    A("CascadeAction"),       A("TileOrizontalAction"), A("TileVerticalAction"), A("AllMinimizeAction"),
    S,                        A("ResizeFormAction"),
};
// The six priority actions, ordered from highest to lowest.
constexpr MenuItem kPriority[] = {
    A("PriorityRealAction"),   A("PriorityHighAction"),        A("PriorityAboveNomalAction"),
    A("PriorityNormalAction"), A("PriorityBelowNormalAction"), A("PriorityIdleAction"),
};
// Bar toggles and their sub-menus come first, then display, window and priority settings. It ends
// with browse and options.
constexpr MenuItem kVisibleMenu[] = {
    A("TitleBarAction"),         A("MainMenuBarAction"),        A("StatusBarAction"),
    Sub("ツールバー(&T)", kToolBars), Sub("リストバー(&C)", kListBars), S,
    A("FullDisplayAction"),      Sub("フォーカス(&F)", kFocus), S,
    A("StayOnTopAction"),        A("FullScreenAction"),         A("AutoSizeFormAction"),
    Sub("ウィンドウの状態(&W)", kWindowState), S, Sub("プロセスの優先度(&P)", kPriority),
    S,                           A("BrowseAction"),             A("OptionAction"),
};

// Each of these two menus puts its option action above the filled entries.
constexpr MenuItem kFavoriteMenu[] = {A("OptionFavoriteAction"), S, Fill(Favorites)};
constexpr MenuItem kToolMenu[] = {A("OptionToolAction"), S, Fill(Tools)};
// Help and about, then a separated website action.
constexpr MenuItem kHelpMenu[] = {A("HelpAction"), A("AboutAction"), S, A("WebSiteAction")};
// These three menus are nothing but their places: the full history and its newer and older parts.
constexpr MenuItem kHistoryMenu[] = {Fill(History)};
constexpr MenuItem kNextHistoryMenu[] = {Fill(NewerHistory)};
constexpr MenuItem kPreviousHistoryMenu[] = {Fill(OlderHistory)};

// Nine zoom steps from 25 to 800, then the stretch action after a separator.
constexpr MenuItem kZoomMenu[] = {
    A("Zoom25Action"),  A("Zoom50Action"),  A("Zoom75Action"),  A("Zoom100Action"), A("Zoom125Action"),
    A("Zoom150Action"), A("Zoom200Action"), A("Zoom400Action"), A("Zoom800Action"), S,
    A("ZoomStretchAction"),
};
// Twenty rate actions, 10 to 200 in steps of 10 by their names.
constexpr MenuItem kRateMenu[] = {
    A("Rate10Action"),  A("Rate20Action"),  A("Rate30Action"),  A("Rate40Action"),  A("Rate50Action"),
    A("Rate60Action"),  A("Rate70Action"),  A("Rate80Action"),  A("Rate90Action"),  A("Rate100Action"),
    A("Rate110Action"), A("Rate120Action"), A("Rate130Action"), A("Rate140Action"), A("Rate150Action"),
    A("Rate160Action"), A("Rate170Action"), A("Rate180Action"), A("Rate190Action"), A("Rate200Action"),
};
// Eleven volume actions, 0 to 100 in steps of 10 by their names.
constexpr MenuItem kVolumeMenu[] = {
    A("Volume0Action"),  A("Volume10Action"), A("Volume20Action"), A("Volume30Action"),
    A("Volume40Action"), A("Volume50Action"), A("Volume60Action"), A("Volume70Action"),
    A("Volume80Action"), A("Volume90Action"), A("Volume100Action"),
};
// Four fixed ratios plus the custom one, then the video's own ratio after a separator.
constexpr MenuItem kAspectMenu[] = {
    A("Aspect5x4Action"),    A("Aspect4x3Action"), A("Aspect8x5Action"), A("Aspect16x9Action"),
    A("AspectCustomAction"), S,                    A("AspectVideoAction"),
};
// Bar toggles in one flat list, without the alignment and hiding items of kToolBars.
constexpr MenuItem kControlMenu[] = {
    A("TitleBarAction"),  A("MainMenuBarAction"), A("StatusBarAction"), S,
    A("MenuBarAction"),   A("ButtonBarAction"),   A("AddressBarAction"), A("SoundBarAction"),
    A("TimeBarAction"),   S,                      A("ListButtonAction"), A("SubBoxAction"),
    A("ListPanelAction"), S,                      A("FullDisplayAction"),
};
// Shared by the list box and sub box menus as their tools sub-menu.
constexpr MenuItem kFileTools[] = {Fill(FileTools)};
// FileTools is filled twice: inside the tools sub-menu and again directly after it, so its entries
// show at both levels.
constexpr MenuItem kListBoxMenu[] = {
    A("ListBoxOpenAction"),         A("ListBoxCurrentAction"),     S,
    A("ListBoxCutAction"),          A("ListBoxClipAction"),        A("ListBoxPasteAction"),
    S,                              A("ListBoxDeleteAction"),      A("ListBoxChangeCaptionAction"),
    A("ListBoxClearInfoAction"),    S,                             A("ListBoxChangeFileAction"),
    A("ListBoxRecycleFileAction"),  A("ListBoxCopyFileAction"),    A("ListBoxPropertyFileAction"),
    S,                              Sub("ツール(&T)", kFileTools), Fill(FileTools),
};
// Seven play modes; the same actions open the first group of kPlayCompleteMenu.
constexpr MenuItem kPlayModeMenu[] = {
    A("PlayModeTrackAction"),      A("PlayModeTrackRepeatAction"), A("PlayModeTrackExitAction"),
    A("PlayModeListAction"),       A("PlayModeListRepeatAction"),  A("PlayModeListExitAction"),
    A("PlayModeRandomAction"),
};
// Sort keys come first, then reversing after a separator.
constexpr MenuItem kSortMenu[] = {
    A("SortFileAction"),     A("SortFileNameAction"), A("SortFileTypeAction"), A("SortFileSizeAction"),
    A("SortFileTimeAction"), A("SortShuffleAction"),  S,                       A("SortReverseAction"),
};
// Holds the same single Filters place as kFilters, in an array of its own.
constexpr MenuItem kFilterMenu[] = {Fill(Filters)};
// Open and directory navigation come first, then the three address box modes.
constexpr MenuItem kAddressBarMenu[] = {
    A("OpenFileAction"),
    A("OpenDirectoryAction"),
    S,
    A("ParentDirectoryAction"),
    A("PreviousDirectoryAction"),
    A("NextDirectoryAction"),
    S,
    A("AddressFileHistoryModeAction"),
    A("AddressPlayHistoryModeAction"),
    A("AddressPlaylistModeAction"),
};
// Full left, centre and full right balance.
constexpr MenuItem kBalanceMenu[] = {A("BalanceLeft100Action"), A("BalanceCenterAction"), A("BalanceRight100Action")};
// Seek0 to Seek9 come first, then SeekSet0 to SeekSet9, twenty actions in all.
constexpr MenuItem kSeekMenu[] = {
    A("Seek0Action"),    A("Seek1Action"),    A("Seek2Action"),    A("Seek3Action"),    A("Seek4Action"),
    A("Seek5Action"),    A("Seek6Action"),    A("Seek7Action"),    A("Seek8Action"),    A("Seek9Action"),
    A("SeekSet0Action"), A("SeekSet1Action"), A("SeekSet2Action"), A("SeekSet3Action"), A("SeekSet4Action"),
    A("SeekSet5Action"), A("SeekSet6Action"), A("SeekSet7Action"), A("SeekSet8Action"), A("SeekSet9Action"),
};
// Like kListBoxMenu, it ends with FileTools both nested and inline.
constexpr MenuItem kSubBoxMenu[] = {
    A("OpenDirectoryAction"),     S, A("ParentDirectoryAction"), A("PreviousDirectoryAction"),
    A("NextDirectoryAction"),     S, A("SubBoxClipAction"),      S,
    A("SubBoxRecycleFileAction"), A("SubBoxCopyFileAction"),     A("SubBoxPropertyFileAction"),
    S,                            Sub("ツール(&T)", kFileTools), Fill(FileTools),
};
// Two headings split the volume group from the balance group. The volume steps here start at 10.
constexpr MenuItem kSoundMenu[] = {
    H("-音量-"),          A("MuteChangeAction"), A("Volume10Action"),       A("Volume20Action"),
    A("Volume30Action"),  A("Volume40Action"),   A("Volume50Action"),       A("Volume60Action"),
    A("Volume70Action"),  A("Volume80Action"),   A("Volume90Action"),       A("Volume100Action"),
    H("-バランス-"),      A("BalanceLeft100Action"), A("BalanceCenterAction"), A("BalanceRight100Action"),
};
// The three commands carry their own captions and name an action through pictureOf. The selection
// actions after them are ordinary actions.
constexpr MenuItem kSeekBarMenu[] = {
    Cmd(SeekHere, "ここに移動(&P)", "SeekInputAction"),
    S,
    Cmd(SelStartHere, "ここを開始位置(&S)", "SelStartAction"),
    Cmd(SelEndHere, "ここを終了位置(&E)", "SelEndAction"),
    A("SelAllAction"),
    A("SelCancelAction"),
    S,
    A("SelRepeatAction"),
};
// Three colour choices, then the default after a separator.
constexpr MenuItem kColorMenu[] = {A("Color0Action"), A("Color1Action"), A("Color2Action"), S,
                                   A("ColorDefaultAction")};

// StandardMenu
constexpr MenuItem kFavorites[] = {Fill(Favorites)};
// Used only by kStandardMenu, where the tools sub-menu is shown only under NoMenuBarShown.
constexpr MenuItem kTools[] = {Fill(Tools)};
// SizeMenu's items by name, then the two video mode actions.
constexpr MenuItem kStandardSize[] = {Copy("SizeMenu"), S, A("VideoModeResetAction"), A("VideoModeStretchAction")};
constexpr MenuItem kStandardRate[] = {Copy("RateMenu"), S, A("ResetRateAction")};
// The play-complete sub-menu shows PlayCompleteMenu's items by name.
constexpr MenuItem kStandardPlayMode[] = {Copy("PlayCompleteMenu")};
// SoundMenu's items by name, then the sound reset.
constexpr MenuItem kStandardSound[] = {Copy("SoundMenu"), S, A("ResetSoundAction")};
// The favorites and tools sub-menus show only when no menu bar is shown, and ExitAction only in
// full screen or without title and menu bar panel. The remaining items always show.
constexpr MenuItem kStandardMenu[] = {
    A("PlayOrPauseAction"),
    S,
    A("RecycleFileAction"),
    A("SaveImageAsAction"),
    Sub("お気に入り(&A)", kFavorites, MenuCondition::NoMenuBarShown),
    Sub("ツール(&T)", kTools, MenuCondition::NoMenuBarShown),
    S,
    A("StayOnTopAction"),
    A("FullScreenAction"),
    A("AutoSizeFormAction"),
    S,
    Sub("映像サイズ(&S)", kStandardSize),
    A("ColorInputAction"),
    S,
    Sub("再生速度(&R)", kStandardRate),
    Sub("再生モード(&P)", kStandardPlayMode),
    S,
    Sub("音声(&S)", kStandardSound),
    Sub("言語(&L)", kStreams),
    S,
    Sub("フィルタ(&F)", kFilters),
    A("PropertyAction"),
    A("OptionAction"),
    S,
    A("ExitAction", MenuCondition::FullScreenOrNoFrame),
};

// NotifyIconMenu's sound sub-menu names SoundBarMenu, which is itself a Copy of SoundMenu, so its
// items come through two names.
constexpr MenuItem kSoundBarMirror[] = {Copy("SoundBarMenu")};
// Tracks are filled at the top without a sub-menu. RestoreAction here also has an opening rule in
// kOpeningRules.
constexpr MenuItem kNotifyIconMenu[] = {
    Fill(Tracks),        S, Sub("再生モード(&P)", kPlayModeMirror), Sub("音声設定(&S)", kSoundBarMirror),
    A("OptionNotifyIconAction"), S, A("RestoreAction"), A("ExitAction"),
};
// Holds the same single SeekMenu reference as kSeekMirror, as a separate array.
constexpr MenuItem kSeekTimeMenu[] = {Copy("SeekMenu")};
// File actions for the address box come first, then the AddressTools place.
constexpr MenuItem kAddressImageMenu[] = {
    A("AddressBoxRecycleFileAction"), A("AddressBoxCopyFileAction"), A("AddressBoxPropertyFileAction"), S,
    Fill(AddressTools),
};
// Headed zoom and aspect groups, a shorter selection than kZoomMenu and kAspectMenu.
constexpr MenuItem kSizeMenu[] = {
    H("-ズーム-"),           A("Zoom50Action"),    A("Zoom100Action"),   A("Zoom150Action"),
    A("Zoom200Action"),      A("Zoom400Action"),   A("Zoom800Action"),   A("ZoomStretchAction"),
    H("-アスペクト比-"),     A("Aspect5x4Action"), A("Aspect4x3Action"), A("Aspect8x5Action"),
    A("Aspect16x9Action"),   A("AspectCustomAction"), A("AspectVideoAction"),
};
// Has no items of its own; everything comes from SoundMenu.
constexpr MenuItem kSoundBarMenu[] = {Copy("SoundMenu")};
constexpr MenuItem kCoolBarMenu[] = {
    A("MenuBarAction"), A("ButtonBarAction"),    A("AddressBarAction"),  A("SoundBarAction"),
    A("TimeBarAction"), S, A("FixedCoolBarAction"), A("HideCoolBarAction"), A("AlignCoolBarAction"),
};
constexpr MenuItem kListPanelMenu[] = {
    A("ListButtonAction"), A("SubBoxAction"), A("ListPanelAction"), S, A("HideListPanelAction"),
    A("AlignListPanelAction"),
};
// CoolBarMenu's items by name, then the button options.
constexpr MenuItem kButtonBarMenu[] = {Copy("CoolBarMenu"), S, A("OptionButtonAction")};
// The five completion actions, also the second group of kPlayCompleteMenu.
constexpr MenuItem kCompleteModeMenu[] = {
    A("CompModeExitAction"),    A("CompModeShutdownAction"), A("CompModeHibernateAction"),
    A("CompModeStandbyAction"), A("CompModeLogoffAction"),
};
// Two headed groups: the play modes, then the completion actions.
constexpr MenuItem kPlayCompleteMenu[] = {
    H("-毎回-"),
    A("PlayModeTrackAction"),
    A("PlayModeTrackRepeatAction"),
    A("PlayModeTrackExitAction"),
    A("PlayModeListAction"),
    A("PlayModeListRepeatAction"),
    A("PlayModeListExitAction"),
    A("PlayModeRandomAction"),
    H("-今回のみ-"),
    A("CompModeExitAction"),
    A("CompModeShutdownAction"),
    A("CompModeHibernateAction"),
    A("CompModeStandbyAction"),
    A("CompModeLogoffAction"),
};

// FindMenuInfo searches these names in this order. AllMenu and DisplayMenu both use kMenuBar, and
// StreamMenu uses kStreams, so an edit to those arrays changes every name using them.
constexpr MenuInfo kMenus[] = {
    {"AllMenu", kMenuBar},
    {"FileMenu", kFileMenu},
    {"PlayMenu", kPlayMenu},
    {"VisibleMenu", kVisibleMenu},
    {"FavoriteMenu", kFavoriteMenu},
    {"ToolMenu", kToolMenu},
    {"HelpMenu", kHelpMenu},
    {"HistoryMenu", kHistoryMenu},
    {"NextHistoryMenu", kNextHistoryMenu},
    {"PreviousHistoryMenu", kPreviousHistoryMenu},
    {"ZoomMenu", kZoomMenu},
    {"RateMenu", kRateMenu},
    {"VolumeMenu", kVolumeMenu},
    {"AspectMenu", kAspectMenu},
    {"ControlMenu", kControlMenu},
    {"ListBoxMenu", kListBoxMenu},
    {"PlayModeMenu", kPlayModeMenu},
    {"SortMenu", kSortMenu},
    {"FilterMenu", kFilterMenu},
    {"AddressBarMenu", kAddressBarMenu},
    {"BalanceMenu", kBalanceMenu},
    {"SeekMenu", kSeekMenu},
    {"SubBoxMenu", kSubBoxMenu},
    {"SoundMenu", kSoundMenu},
    {"SeekBarMenu", kSeekBarMenu},
    {"ColorMenu", kColorMenu},
    {"StreamMenu", kStreams},
    {"StandardMenu", kStandardMenu},
    {"NotifyIconMenu", kNotifyIconMenu},
    {"SeekTimeMenu", kSeekTimeMenu},
    {"DisplayMenu", kMenuBar},
    {"AddressImageMenu", kAddressImageMenu},
    {"SizeMenu", kSizeMenu},
    {"SoundBarMenu", kSoundBarMenu},
    {"CoolBarMenu", kCoolBarMenu},
    {"ListPanelMenu", kListPanelMenu},
    {"ButtonBarMenu", kButtonBarMenu},
    {"CompleteModeMenu", kCompleteModeMenu},
    {"PlayCompleteMenu", kPlayCompleteMenu},
};

// Each rule names a menu, one of its actions and a MenuCondition for that item.
constexpr OpeningRule kOpeningRules[] = {
    {"ListBoxMenu", "ListBoxPasteAction", MenuCondition::ClipboardHasText, true},
    {"NotifyIconMenu", "RestoreAction", MenuCondition::WindowRestorable, false},
};

// Each row maps a catalogue action name to the kMenus name of the menu it pops up. The two names
// need not share a stem: PlayCompMenuAction opens PlayCompleteMenu.
constexpr PopupMenuBinding kPopupMenus[] = {
    {"AllMenuAction", "AllMenu"},
    {"StandardMenuAction", "StandardMenu"},
    {"NotifyIconMenuAction", "NotifyIconMenu"},
    {"FileMenuAction", "FileMenu"},
    {"PlayMenuAction", "PlayMenu"},
    {"VisibleMenuAction", "VisibleMenu"},
    {"FavoriteMenuAction", "FavoriteMenu"},
    {"ToolMenuAction", "ToolMenu"},
    {"HelpMenuAction", "HelpMenu"},
    {"HistoryMenuAction", "HistoryMenu"},
    {"NextHistoryMenuAction", "NextHistoryMenu"},
    {"PreviousHistoryMenuAction", "PreviousHistoryMenu"},
    {"PlayCompMenuAction", "PlayCompleteMenu"},
    {"PlayModeMenuAction", "PlayModeMenu"},
    {"CompModeMenuAction", "CompleteModeMenu"},
    {"SeekMenuAction", "SeekMenu"},
    {"RateMenuAction", "RateMenu"},
    {"ColorMenuAction", "ColorMenu"},
    {"ZoomMenuAction", "ZoomMenu"},
    {"AspectMenuAction", "AspectMenu"},
    {"VolumeMenuAction", "VolumeMenu"},
    {"BalanceMenuAction", "BalanceMenu"},
    {"SortMenuAction", "SortMenu"},
    {"FilterMenuAction", "FilterMenu"},
    {"StreamMenuAction", "StreamMenu"},
};

// In MenuPlace order. Skins, presets and favorites have no "(なし)": their
// menus always hold fixed items of their own.
constexpr PlaceInfo kPlaces[] = {
    {History, "History", true},       {NewerHistory, "NextHistory", true}, {OlderHistory, "PreviousHistory", true},
    {Tracks, "Track", true},          {Favorites, "Favorite", false},      {Tools, "Tool", true},
    {FileTools, "TargetTool", true},  {AddressTools, "TargetTool", true},  {Skins, "Skin", false},
    {Presets, "Config", false},       {Filters, "Filter", true},           {Streams, "Stream", true},
};
// A MenuPlace added without a row here stops the build.
static_assert(std::size(kPlaces) == kMenuPlaceCount);

// Checks that row i holds place i, so PlaceOf can index by the enum value. Swapping the History
// and Tracks rows, for example, makes row 0 hold Tracks and fails the assertion.
constexpr bool InPlaceOrder() {
  for (size_t i = 0; i < std::size(kPlaces); ++i)
    if (static_cast<size_t>(kPlaces[i].Place) != i) return false;
  return true;
}
static_assert(InPlaceOrder(), "kPlaces is indexed by MenuPlace");

}  // namespace

// All named menus in kMenus order.
std::span<const MenuInfo> MenuTable() { return kMenus; }

// An exact, case-sensitive comparison against Latin-1 names. The first match is returned, or
// nullptr when no name matches.
const MenuInfo* FindMenuInfo(QAnyStringView name) {
  for (const MenuInfo& menu : kMenus)
    if (QAnyStringView::compare(QLatin1String(menu.Name), name) == 0) return &menu;
  return nullptr;
}

// The same array as the AllMenu and DisplayMenu entries.
std::span<const MenuItem> MenuBarButtons() { return kMenuBar; }
std::span<const OpeningRule> OpeningRules() { return kOpeningRules; }
std::span<const PopupMenuBinding> PopupMenuBindings() { return kPopupMenus; }
// A direct index, kept correct by the two static_asserts on kPlaces.
const PlaceInfo& PlaceOf(MenuPlace place) { return kPlaces[static_cast<size_t>(place)]; }

// Read from the message table, so it follows the wording set there.
QString NoneCaption() { return WordingText(Wording::EmptyMenu); }
// Fixed literals, not taken from the message table.
QString InsertStartCaption() { return QStringLiteral("InsertStart"); }
QString InsertEndCaption() { return QStringLiteral("InsertEnd"); }

}  // namespace lorvo
