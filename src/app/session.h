#pragma once
// The life of the main window without its widgets: what is created and read
// at creation, the deferred start-up at the first paint (command line and the
// restore of the last run), the hand-off, and the saving at close.
#include <QStringList>
#include <memory>

#include "app/startup.h"
#include "playlist/list_messages.h"
#include "settings/settings_messages.h"

namespace lorvo {

class ActionCatalogue;
class FavoriteList;
class FileTypes;
class MenuFiller;
class CompletionModes;
class ConfigTransfer;
class SettingsUpgrade;
struct SkinSettings;
class ToolMenu;
struct ToolSettings;
class MediaBackend;
class PlayHistory;
class PlayList;
class PlayOrder;
class PlaybackControl;
class PositionControl;
class SelectionControl;
class SearchHistory;
class TSeekControl;
class ColorPresets;
class DisplayInformation;
class PlayingTrackTags;
class SeekBarControl;
class SettingsStore;
class SkipMessages;
class Player;
class TFilterGraph;
class TSampleGrabber;
class SoundControls;
class VideoGeometry;
class GeneralSettingsTarget;
struct FormSettings;
struct GeneralSettings;
struct Message;
struct PlayListSourceSettings;
struct SortSettings;
struct MouseSettings;
struct NotifyIconSettings;
struct ButtonSettings;
struct StoredListSettings;

// What the life cycle asks of the window.
class PlayOrder;
// The play list's loading texts and the settings' warnings reach the window
// through it too.
class SessionUi : public ListMessages, public SettingsMessages {
 public:
  // The last run did not end normally; true when the user chose to empty the history.
  virtual bool AskAfterFailedExit() = 0;
  virtual bool ForceForeground() = 0;
  using ListMessages::ShowMessage;
  // A row of the message table: the status bar for a while and the display.
  virtual void ShowMessage(const Message& message) = 0;
  // Nothing to play and nothing to reopen: the address dialog.
  virtual void AskForAddress() = 0;
  // Playback ended in a mode that quits: the window closes.
  virtual void Quit() = 0;
};

class Session {
 public:
  static constexpr char kPlayListFile[] = "Playlist.m3u";
  static constexpr char kHistoryFile[] = "History.his";
  static constexpr char kFavoriteFile[] = "Favorite.bmk";
  static constexpr char kSearchFile[] = "Search.his";

  Session(StartupState startup, MediaBackend& backend, SessionUi& ui, SkipMessages& skipMessages);
  ~Session();

  const StartupState& Startup() const { return startup_; }
  // The "General" section as the settings file holds it.
  GeneralSettings& General();
  // The one way a changed "General" value reaches the feature that owns it.
  GeneralSettingsTarget& GeneralChannel();
  // The values the window's parts follow.
  FormSettings& Form();
  // What the settings file says is brought back at start: the window's place
  // and state, and the play state.
  bool RestoresWindow() const;
  bool RestoresPlayState() const;
  FileTypes& Types();
  PlayList& List();
  lorvo::Player& Player();
  TFilterGraph& Graph();
  TSampleGrabber& Grabber();
  SoundControls& Sound();
  DisplayInformation& Display();
  // The playing track's tags, for everything that shows them.
  PlayingTrackTags& PlayingTags();
  // Where the picture sits in the display panel.
  VideoGeometry& Geometry();
  // The named actions; closed until the first paint and after closing begins.
  ActionCatalogue& Actions();
  SeekBarControl& SeekBar();
  ColorPresets& Colors();
  PositionControl& Position();
  SelectionControl& Selection();
  TSeekControl& Seek();
  PlayOrder& Order();
  // Settings, history and favorites carried in and out of files.
  ConfigTransfer& Transfer();
  const SettingsUpgrade& Upgrade() const;
  // The chosen skin folder, as the "Skin" section holds it.
  SkinSettings& Skin();
  // What happens once when the current track ends.
  CompletionModes& Completion();
  // The tools menu's items and the list they show.
  ToolMenu& ToolMenuFiller();
  ToolSettings& Tools();
  // The settings file; window sections register here and read its memory copy.
  SettingsStore& Store();
  // The history, the favorites and what plays next, for their menus and dialogs.
  PlayHistory& History();
  FavoriteList& Favorites();
  // The strings searched for, newest first.
  SearchHistory& Searches();
  PlaybackControl& Control();
  SortSettings& Sort();
  PlayListSourceSettings& Sources();
  const StoredListSettings& StoredLists() const;
  // The mouse gestures' bindings as the settings file holds them.
  const MouseSettings& MouseBindings() const;
  // The tray icon's slots as the settings file holds them.
  const NotifyIconSettings& NotifyIconBindings() const;
  // The button bar's row as the `Button` section holds it (read at the first paint).
  const ButtonSettings& Buttons() const;

  // Creation: the data folder, the settings file loaded, upgraded and read.
  void Create();
  // A registration-only run processes its own arguments and nothing else.
  void RunRegistration();
  // The deferred start-up at the first paint. The first instance alone checks
  // and marks how the last run ended.
  void FirstPaint(bool firstInstance);
  bool Ready() const { return ready_; }
  // A command line handed over by a later start, already split into tokens.
  void HandOff(const QStringList& tokens, const QString& workingFolder);
  // The close query: the track is closed and, unless another instance is
  // saving or this run is a registration-only run, everything is saved.
  void Close();
  // Before a tool runs, everything is written as at exit, with the open
  // track where it is now, so that the tool reads the current state. The
  // window's place only while it is `windowNormal`.
  void SaveForTool(bool windowNormal);

 private:
  struct Parts;
  void RestoreLastRun();

  StartupState startup_;
  SessionUi& ui_;
  std::unique_ptr<Parts> parts_;
  bool previousExitOk_ = true;
  bool ready_ = false;
  bool closed_ = false;
};

}  // namespace lorvo
