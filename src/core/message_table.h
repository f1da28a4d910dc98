#pragma once
// The one table of the texts the user reads. Every setting or mode that
// changes tells the user with one of its rows, shown through Messages::Show;
// the other status lines, message boxes, questions and dialog texts are its
// wordings. No other room keeps a copy of a text written here.
#include <QString>
#include <cstdint>
#include <optional>

namespace lorvo {

struct Message {
  QString Status;           // status bar panel 0
  QString Display;          // the on-screen display
  QString TrayTitle;        // the balloon's title; empty when the tray is not told
  QString TrayText;         // what the tray's tooltip and balloon show
  bool Beep = false;
};

// Settings and modes with one text for each state. The first text is for
// true; the comment names it where "true" is not obvious.
enum class Toggle {
  SelectRepeat,
  ResetRate,
  TitleBar,
  FullScreen,
  StayOnTop,
  CoolBarHide,
  ListPanelHide,
  FullDisplay,
  AutoSizeForm,
  ResetColor,
  ResetSound,
  CoolBarFixed,
  MenuBand,
  ButtonBand,
  VolumeBand,
  TimeBand,
  AddressBand,
  MainMenuPanelVisible,
  StatusBarVisible,
  ListPanelVisible,
  SubBoxPanelVisible,
  ListButtonPanelVisible,
  ListPanelAlign,  // true: left
  CoolBarAlign,    // true: top
  SortDirection,   // true: descending
};
Message ToggleMessage(Toggle toggle, bool on);

enum class Notice {
  SeekToStart,
  VideoMoved,
  FavoritesChanged,
  SeekMarksChanged,
  ToolsChanged,
  Saved,  // only when the file exists afterwards
  Changed,
  Copied,
  Printing,
  SettingsImported,
};
Message NoticeMessage(Notice notice);

// Settings chosen from a list of texts, by their stored number.
enum class Choice {
  Priority,   // 0 idle … 5 real time
  VideoMode,  // 0 keep, 1 original size, 2 fit the window
  DragMode,   // window, video, display, zoom, wheel list
};
std::optional<Message> ChoiceMessage(Choice choice, int index);

// Skips by a time or by frames, with the position after the skip.
Message SkipTimeMessage(int32_t amountMs, int32_t positionMs);
Message SkipFramesMessage(int frames, int32_t positionMs);
// "+5秒スキップ": a skip action's hint, and the amount over the video.
QString SkipHintText(const QString& amount);
// A tick of automatic seeking: the speed is the skipped time over the action
// timer's interval.
Message AutoSeekTimeMessage(const QString& hint, int32_t skippedMs, int intervalMs, int32_t positionMs);
Message AutoSeekFramesMessage(const QString& hint, int frames, int32_t positionMs);

Message SelectionMessage(bool selected, int32_t selStart, int32_t selEnd);
Message AspectMessage(int x, int y);
// x or y 0: the video gives no ratio (on) or none is in force (off).
Message VideoAspectMessage(bool on, int x, int y);
Message ZoomMessage(double zoom);
Message WindowZoomMessage(bool on, double zoom);
Message RateMessage(double rate);
Message PlayModeMessage(const QString& hint);
Message CompletionModeMessage(const QString& hint);
std::optional<Message> SortModeMessage(int mode, bool descending);
// index: the 0-based match, or -1 when none was found.
Message SearchNextMessage(int searchMode, int index);
Message SearchAllMessage(int searchMode, int count);

struct ColourValues {
  int Brightness = 0;
  int Contrast = 5000;
  int Hue = 0;
  int Saturation = 5000;
  bool operator==(const ColourValues&) const = default;
};
// Nothing when no value changed.
std::optional<Message> ColourMessage(bool usable, const ColourValues& before, const ColourValues& after);
Message VolumeMessage(int volume);
Message MuteMessage(bool muted, int volume);
Message BalanceMessage(int balance);
// Nothing for a stream without a language name.
std::optional<Message> LanguageMessage(const QString& name);

// The other texts the user reads: status lines without a row of their own,
// message boxes, questions and the texts of the dialogs logic asks for. "%1"
// and "%2" stand for what the caller fills in (QString::arg).
enum class Wording {
  ListSearching,     // the play list's loading texts, status bar only
  ListLoaded,
  ListNothingFound,
  PositionLabel,     // before a position: the seek bar's thumb, the tray's tooltip
  CannotCreateFile,  // %1 the file name
  CannotSaveSettings,
  SkinVersionRefused,
  StyleToolsQuestion,  // %1 the tools' lines
  StyleToolsNone,      // the line when the style leaves no tool
  StyleToolsMoreLine,  // %1 the number of tools not listed
  ClearHistoryQuestion,    // %1 the number of entries
  ClearFavoritesQuestion,  // %1 the number of entries
  ClearSearchHistoryQuestion,  // %1 the number of strings
  UnknownExtensionQuestion,  // %1 the extension without its dot, %2 the kind's word
  VideoKind,
  AudioKind,
  ImageKind,
  FailedExitQuestion,
  FailedExitClearButton,
  AddressPrompt,
  BrowseTitle,
  BrowseText,
  FolderTitle,
  FolderText,
  EmptyMenu,     // the disabled item of an empty menu
  CancelButton,  // of the program's own dialogs
  NoVideoToCapture,
  CannotCapture,
  CaptureWithFilterQuestion,
  ImageFolderMissingQuestion,
  ImageFolderText,
  AlbumArtQuestion,  // %1 the cover's path
  AlbumArtJpegOnly,
  // The property pages of a filter and the properties of a track.
  PropertiesTitle,
  ApplyButton,
  FolderLabel,
  SizeLabel,
  ByteCount,  // %1 the number of bytes
  TitleLabel,
  AuthorLabel,
  CopyrightLabel,
  RatingLabel,
  DescriptionLabel,
  // File operations on the list's tracks.
  RecycleCurrentQuestion,
  RecycleSelectedOneQuestion,
  RecycleSelectedQuestion,  // %1 the number of files
  FolderCountLine,          // %1 how many of the files are folders
  MoreFilesLine,            // after the first names shown
  CopyCurrentText,
  CopySelectedText,
  SyncFolderText,
  SyncDeleteQuestion,
  SyncDeleteCountLine,    // %1 the number of files deleted
  ReplaceQuestion,        // %1 the existing file
  FileOperationFailed,    // %1 the files, one a line
  CopyIntoItselfRefused,  // %1 the folder
  CaptionPrompt,
};
QString WordingText(Wording wording);

}  // namespace lorvo
