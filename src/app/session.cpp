/*
 * Builds every widget-free part of the player into one Parts object and drives its life: creation,
 * the deferred start at the first paint, command-line hand-offs, and the save at close. The
 * adapters in the unnamed namespace give one part its view of another, such as the player's view
 * of the history or the settings sections' view of the action catalogue. Create registers with the
 * settings store what it saves and reads the early sections. FirstPaint reads the rest from the
 * store's memory copy and then releases it, so every section read has to happen before that
 * release.
 */
#include "app/session.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>

#include "app/catalogue_switch_actions.h"
#include "app/command_line_processor.h"
#include "app/command_line_switches.h"
#include "app/completion_modes.h"
#include "app/file_type_registration.h"
#include "app/general_binding.h"
#include "app/mode_messages.h"
#include "app/stored_bindings.h"
#include "core/path_rules.h"
#include "core/program_version.h"
#include "engine/filter_graph.h"
#include "engine/sample_grabber.h"
#include "images/display_information.h"
#include "app/track_tag_source.h"
#include "playback/sound_controls.h"
#include "engine/seek_control.h"
#include "input/action_catalogue.h"
#include "input/hot_key_grabber.h"
#include "input/sys_hot_key.h"
#include "playback/play_actions.h"
#include "playback/player.h"
#include "playback/player_history.h"
#include "playback/player_repeat_target.h"
#include "playback/player_toggles.h"
#include "playback/position_control.h"
#include "playback/color_presets.h"
#include "playback/seek_bar_control.h"
#include "playback/selection_control.h"
#include "playback/skips.h"
#include "playback/track_end.h"
#include "playback/video_geometry.h"
#include "playlist/completion_mode.h"
#include "playlist/history/favorite_list.h"
#include "playlist/file_types.h"
#include "playlist/history/history_index_owner.h"
#include "playlist/history/play_history.h"
#include "playlist/play_order.h"
#include "playlist/play_order_actions.h"
#include "playlist/playback_control.h"
#include "playlist/random_choice.h"
#include "playlist/history/search_history.h"
#include "playlist/sorting/sort_actions.h"
#include "playlist/history/stored_list_file.h"
#include "playlist/play_list.h"
#include "playlist/play_list_sources.h"
#include "playlist/track_caption.h"
#include "settings/general_section.h"
#include "settings/general_settings.h"
#include "settings/file_ext_section.h"
#include "settings/history_section.h"
#include "settings/hot_key_section.h"
#include "settings/action_names.h"
#include "settings/config_transfer.h"
#include "settings/play_list_section.h"
#include "settings/play_section.h"
#include "settings/short_cut_section.h"
#include "settings/settings_store.h"
#include "settings/settings_upgrade.h"
#include "settings/system_section.h"
#include "system/file_type_registrar.h"
#include "tools/tool_menu.h"

namespace lorvo {
namespace {

// The folder of the program's icons, beside the program.
constexpr char kIconsFolder[] = "Icons";
constexpr int kFileKinds = 4;  // video, audio, image, play list

// The player's view of the play history and of the play order.
class PlayerHistoryAdapter : public PlayerHistory {
 public:
  // Forwards the player's history needs to the play history, and reopening to the play order.
  PlayerHistoryAdapter(PlayHistory& history, PlayOrder& order, PlayList& list)
      : history_(history), order_(order), list_(list) {}
  void RecordPlay(const TFileInfo& record) override { history_.RecordPlay(record); }
  void StoreLeftTrack(const QString& playText, int32_t selStart, int32_t selEnd, int32_t position,
                      uint8_t state) override {
    // The entry stores the position first, then the two selection bounds, then the state, an order
    // that differs from this method's parameters.
    history_.LeaveTrack(playText, {position, selStart, selEnd, state});
  }
  bool IsEmpty() const override { return history_.Count() == 0; }
  bool ReopenCurrent() override {
    // Reopens the history's current entry, resuming when the list's ResumeMode is nonzero and
    // passing the list's ForcePlay setting on; the call reports success unconditionally.
    order_.OpenHistoryEntry(history_.HistoryIndex(), list_.Settings().ResumeMode != 0, list_.Settings().ForcePlay);
    return true;
  }

 private:
  PlayHistory& history_;
  PlayOrder& order_;
  PlayList& list_;
};

// The play order's view of the player.
class PlayerControl : public PlaybackControl {
 public:
  explicit PlayerControl(lorvo::Player& player) : player_(player) {}
  int32_t PlayLength() const override { return player_.PlayLength(); }
  bool SeekBarDragging() const override { return player_.SeekBarDragging(); }
  // Repeating needs both a selection and the SelectRepeat setting; either one alone gives false.
  bool RepeatsSelection() const override { return player_.HasSelection() && player_.Settings().SelectRepeat; }
  void StopAtSelectionStart() override { player_.StopPlayback(true); }
  // Without a selection the seek goes to position 0.
  void SeekToSelectionStart() override { player_.SeekTo(player_.HasSelection() ? player_.SelStart() : 0); }
  PlayerSnapshot Snapshot() const override {
    // The snapshot holds the position, the selection start, the selection end and the state, in
    // that order.
    return {player_.Position(), player_.SelStart(), player_.SelEnd(), player_.State()};
  }
  uint8_t PlayerState() const override { return player_.State(); }
  void Play() override { player_.RunPlayback(); }
  void Pause() override { player_.Pause(); }

 private:
  lorvo::Player& player_;
};

// The player's view of what comes after a track.
class OrderTrackEnd : public TrackEnd {
 public:
  OrderTrackEnd(PlayOrder& order, SessionUi& ui) : order_(order), ui_(ui) {}
  // The player has already let through only the ends that count.
  bool EndOfTrack() override { return order_.EndOfTrack(true); }
  void PlayNext() override { order_.Next(); }
  void PlayFirst() override { order_.PlayFirst(); }
  void AskForAddress() override { ui_.AskForAddress(); }

 private:
  PlayOrder& order_;
  SessionUi& ui_;
};

// The command-line processor's view of the play list: each call forwards to the matching list
// method.
class PlayListCommands : public CommandTarget {
 public:
  explicit PlayListCommands(PlayList& list) : list_(list) {}
  int TrackCount() const override { return list_.TrackCount(); }
  int AddTracks(const QList<TFileInfo>& tracks) override { return list_.AddTrackInfos(tracks); }
  bool PlayTrack(int index) override { return list_.PlayTrack(index); }
  bool OpenTrack(const TFileInfo& track) override { return list_.OpenTrackInfo(track); }
  void OpenListAndPlay(const QList<TFileInfo>& tracks) override { list_.OpenTrackInfosAndPlay(tracks); }
  void SelectTracks(int first, int last) override { list_.SelectTracks(first, last); }

 private:
  PlayList& list_;
};

// The command line's view of the player: positions only mean something once
// a track with a length is open.
class PlayerSwitches : public SwitchPlayer {
 public:
  PlayerSwitches(lorvo::Player& player, SelectionControl& selection) : player_(player), selection_(selection) {}
  void SetSelection(int32_t startMs, int32_t endMs) override { selection_.SetSelection(startMs, endMs); }
  void SetSelStart(int32_t ms) override { selection_.SetSelStart(ms); }
  void SetSelEnd(int32_t ms) override { selection_.SetSelEnd(ms); }
  void SeekTo(int32_t ms) override {
    // A seek from the command line is dropped when no media is open or the length is 0; the
    // selection setters above pass their values on unchecked.
    if (IsMediaOpen(player_.State()) && player_.PlayLength() > 0) player_.SeekTo(ms);
  }

 private:
  lorvo::Player& player_;
  SelectionControl& selection_;
};

// The settings files name actions; the catalogue numbers them.
class CatalogueNames : public ActionNames {
 public:
  explicit CatalogueNames(const ActionCatalogue& actions) : actions_(actions) {}
  int Count() const override { return actions_.Count(); }
  // The stored name of an action is its QAction objectName; `action` has to be a valid catalogue
  // index.
  QString NameOf(int action) const override { return actions_.At(action)->objectName(); }
  int Find(QStringView name) const override {
    const QAction* action = actions_.Find(name);
    // A name the catalogue does not know maps to kNoAction instead of an index.
    return action ? actions_.IndexOf(action) : kNoAction;
  }

 private:
  const ActionCatalogue& actions_;
};

// The catalogue holds the shortcuts, the built-in ones until a stored set replaces them.
class CatalogueShortCuts : public SectionOwner<ShortCutSettings> {
 public:
  explicit CatalogueShortCuts(ActionCatalogue& actions) : actions_(actions) {}
  void Apply(const ShortCutSettings& values) override {
    // Action i takes the i-th stored code, and actions past the stored list get 0: with 3 codes
    // stored and 5 actions, actions 3 and 4 get 0.
    for (int i = 0; i < actions_.Count(); ++i)
      actions_.SetShortCut(i, i < static_cast<int>(values.Codes.size()) ? values.Codes[i] : 0);
  }
  void Collect(ShortCutSettings& values) const override {
    // Writes one code per catalogue action in catalogue order, so a code's index in the file is
    // its action's index.
    values.Codes.assign(actions_.ShortCuts().begin(), actions_.ShortCuts().end());
  }

 private:
  ActionCatalogue& actions_;
};

// The global hot keys, registered in the order they are stored.
class HotKeyOwner : public SectionOwner<HotKeySettings> {
 public:
  HotKeyOwner(TSysHotKey& hotKeys, ActionCatalogue& actions) : hotKeys_(hotKeys), actions_(actions) {}
  void Apply(const HotKeySettings& values) override {
    // Registration is switched off for the rebuild and switched back on afterwards, even when no
    // slots are stored.
    hotKeys_.SetEnabled(false);
    hotKeys_.Clear();
    for (const HotKeySlot& slot : values.Slots)
      hotKeys_.Add(slot.HotKey, slot.Action.isEmpty() ? nullptr : actions_.Find(slot.Action));
    hotKeys_.SetEnabled(true);
  }
  void Collect(HotKeySettings& values) const override {
    values.Slots.clear();
    for (int i = 0; i < hotKeys_.Count(); ++i)
      values.Slots.push_back({hotKeys_.ShortCut(i), hotKeys_.Action(i) ? hotKeys_.Action(i)->objectName() : QString()});
  }

 private:
  TSysHotKey& hotKeys_;
  ActionCatalogue& actions_;
};

// The four extension lists; LinkIcon belongs to file-type registration and
// is kept as read.
class FileTypesOwner : public SectionOwner<FileExtSettings> {
 public:
  explicit FileTypesOwner(FileTypes& types) : types_(types) {}
  void Apply(const FileExtSettings& values) override {
    // The size of Lists decides how many kinds are set; index k is taken as FileKind k.
    for (int kind = 0; kind < static_cast<int>(values.Lists.size()); ++kind)
      types_.SetList(static_cast<FileKind>(kind), values.Lists[kind]);
  }
  void Collect(FileExtSettings& values) const override {
    // Only the slots Lists already has are filled; LinkIcon is left as it was read.
    for (int kind = 0; kind < static_cast<int>(values.Lists.size()); ++kind)
      values.Lists[kind] = types_.List(static_cast<FileKind>(kind));
  }

 private:
  FileTypes& types_;
};

// The list's origin is the play list's ListFileName.
class ListOrigin : public SectionOwner<PlayListSectionSettings> {
 public:
  explicit ListOrigin(PlayList& list) : list_(list) {}
  // Apply and Collect only move the file name between the section values and the play list.
  void Apply(const PlayListSectionSettings& values) override { list_.SetListFileName(values.FileName); }
  void Collect(PlayListSectionSettings& values) const override { values.FileName = list_.ListFileName(); }

 private:
  PlayList& list_;
};

}  // namespace

struct Session::Parts {
  // Members are constructed in the order they are declared below, not in the order of this list.
  // So list receives player, and player receives playerHistory and trackEnd, as references to
  // members not yet constructed. The lambdas that capture this reach later members only when they
  // are called.
  Parts(const StartupState& startup, MediaBackend& backend, SessionUi& ui, SkipMessages& skipMessages)
      : upgrade(QString::fromLatin1(kProgramVersion), startup.DataFolder, [] { return QDateTime::currentDateTime(); }),
        store(startup.DataFolder, general, upgrade, ui),
        graph(backend),
        geometry(graph, [&ui](const Message& message) { ui.ShowMessage(message); }),
        sources(types, sourceSettings,
                [this](const QString& text) {
                  // The list's ShowExt is read on each call, so a changed setting applies to the
                  // next caption.
                  return MakeTrackCaption(text, list.Settings().ShowExt, ExtensionMode::AlwaysDrop);
                }),
        history(types, stored),
        favorites(stored, ui),
        searches(stored),
        completion(actions, ui, [this] { control.StopAtSelectionStart(); }),
        list(sources, player, history, random, ui),
        player(graph, list, types, playerHistory, trackEnd),
        control(player),
        order(list, history, player, control, completion, random, [&ui] { ui.Quit(); }),
        playerHistory(history, order, list),
        trackEnd(order, ui),
        modeMessages(actions, order, ui),
        playActions(actions, player),
        orderActions(actions, order),
        sortActions(actions, list, sourceSettings.Sort, modeMessages),
        playerToggles(actions, player.Settings(), [&ui](const Message& message) { ui.ShowMessage(message); }),
        commands(list),
        switchActions(actions),
        selection(actions, player, [&ui](const Message& message) { ui.ShowMessage(message); }),
        sound(actions, player, graph, [&ui](const Message& message) { ui.ShowMessage(message); }),
        playerSwitches(player, selection),
        registration([this, &startup] {
          // The registrar is made only when this factory is called, so it takes the LinkIcon value
          // and the folders as they are at that moment.
          return std::make_unique<FileTypeRegistrar>(
              RegistrarPlaces::FromEnvironment(startup.DataFolder, QCoreApplication::applicationFilePath(),
                                               startup.ProgramFolder + QLatin1String(kIconsFolder)),
              fileExtValues.LinkIcon, [this](const QString& extension) {
                // The media category by the player's own lists, -1 for none.
                const QString name = QStringLiteral("x.") + extension;
                // The extension becomes a file name so that HasExt can test it: "mp3" becomes
                // "x.mp3" and is checked against the video, audio, image and play-list lists in
                // turn. The first list that holds it gives the kind.
                for (int kind = 0; kind < kFileKinds; ++kind)
                  if (FileTypes::HasExt(name, types.List(static_cast<FileKind>(kind)))) return kind;
                return -1;
              });
        }),
        switches(switchActions, playerSwitches, registration, list.Settings().ResumeMode),
        processor(commands, switches, list.Settings().ResumeMode, [&ui] { return ui.ForceForeground(); }),
        position(player, graph, seek),
        skips(actions, player, position, skipMessages),
        repeatTarget(actions.Repeater(), player, position, skipMessages),
        seekBar(player, position, skips, actions.Repeater(), skipMessages),
        colors(actions, graph, grabber, player, history, [&ui](const Message& message) { ui.ShowMessage(message); }),
        binding({list.Settings(), sourceSettings, player.Settings(), stored, graph, grabber, sound.Settings(), skips, seekBar,
                 form, geometry, colors}),
        generalSection(general, &binding),
        listOrigin(list),
        listSection(listSectionValues, startup.ProgramFolder, general, &listOrigin),
        systemSection(systemValues),
        historyIndex(history),
        historySection(historyValues, &historyIndex),
        names(actions),
        shortCuts(actions),
        shortCutSection(shortCutValues, names, &shortCuts),
        hotKeys(actions, MakeHotKeyGrabber()),
        hotKeyOwner(hotKeys, actions),
        hotKeySection(hotKeyValues, names, &hotKeyOwner),
        playSection(playValues),
        typesOwner(types),
        fileExtSection(fileExtValues, &typesOwner),
        bindings(names),
        toolMenu(bindings.Tools(), [this, &startup] {
          // Built on each call, so a changed SaveImagePath is seen; each folder loses its trailing
          // delimiter.
          return ToolFolders{WithoutTrailingDelimiter(general.SaveImagePath),
                             WithoutTrailingDelimiter(startup.ProgramFolder),
                             WithoutTrailingDelimiter(startup.DataFolder)};
        }),
        display({[this, &startup] {
                    // The skin folders are worked out on each call from the current SkinDirectory.
                    return SkinFolders(startup.DataFolder, startup.ProgramFolder, bindings.Skin().SkinDirectory);
                  },
                  [this](const QString& fileName) { return playingTags.Of(fileName); },
                  [this] { return list.Settings().ShowExt; }}),
        transfer(store, upgrade,
                 {[this](const QString& path) { return history.SaveFile(path); },
                  [this](const QString& path) { return history.LoadFile(path) != StoredListRead::Status::Failed; }},
                 {[this](const QString& path) { return searches.SaveFile(path); },
                  [this](const QString& path) { return searches.LoadFile(path) != StoredListRead::Status::Failed; }},
                 {[this](const QString& path) { return favorites.SaveFile(path); },
                  [this](const QString& path) { return favorites.LoadFile(path) != StoredListRead::Status::Failed; }}) {
    // The seek control is built without the graph and gets it here, once every member exists.
    seek.SetFilterGraph(&graph);
    // Moving on by itself is over once the next track is open.
    QObject::connect(&player, &Player::StateChanged, &order, [this](uint8_t state, uint8_t) {
      // Only a new state that means open media tells the order that the track has opened.
      if (IsMediaOpen(state)) order.TrackOpened();
    });
    QObject::connect(&player, &Player::DisplayImageRequested, &display, &DisplayInformation::ShowIdleDisplay);
    QObject::connect(&player, &Player::AudioInfoRequested, &display, &DisplayInformation::ShowAudioDisplay);
  }

  // Declared first, so it is built before every part that registers actions on it in its
  // constructor.
  ActionCatalogue actions;
  GeneralSettings general;
  SettingsUpgrade upgrade;
  // The store takes general and upgrade, both declared above it, so both exist when it is built.
  SettingsStore store;
  TFilterGraph graph;
  TSampleGrabber grabber;
  VideoGeometry geometry;
  FileTypes types;
  PlayListSourceSettings sourceSettings;
  PlayListSources sources;
  StoredListSettings stored;
  PlayHistory history;
  FavoriteList favorites;
  SearchHistory searches;
  SystemRandomTrack random;
  CompletionModes completion;
  PlayList list;
  // The list and the player refer to each other; the player is the later of the two.
  lorvo::Player player;
  PlayerControl control;
  PlayOrder order;
  PlayerHistoryAdapter playerHistory;
  OrderTrackEnd trackEnd;
  ModeMessages modeMessages;
  PlayActions playActions;
  PlayOrderActions orderActions;
  SortActions sortActions;
  PlayerToggles playerToggles;
  PlayListCommands commands;
  CatalogueSwitchActions switchActions;
  SelectionControl selection;
  SoundControls sound;
  PlayerSwitches playerSwitches;
  FileTypeRegistration registration;
  CommandLineSwitches switches;
  CommandLineProcessor processor;
  // Declared before position, which takes it, and default-built; it gets the graph in the
  // constructor body.
  TSeekControl seek;
  PositionControl position;
  Skips skips;
  PlayerRepeatTarget repeatTarget;
  SeekBarControl seekBar;
  ColorPresets colors;
  FormSettings form;
  // Every part the binding refers to, from the list settings to form and colors, is declared above
  // it, so all exist when it is built.
  GeneralBinding binding;
  GeneralSection generalSection;
  ListOrigin listOrigin;
  PlayListSectionSettings listSectionValues;
  PlayListSection listSection;
  SystemSettings systemValues;
  SystemSection systemSection;
  HistoryIndexOwner historyIndex;
  HistorySettings historyValues;
  HistorySection historySection;
  CatalogueNames names;
  CatalogueShortCuts shortCuts;
  ShortCutSettings shortCutValues;
  ShortCutSection shortCutSection;
  TSysHotKey hotKeys;
  HotKeyOwner hotKeyOwner;
  HotKeySettings hotKeyValues;
  HotKeySection hotKeySection;
  PlaySettings playValues;
  PlaySection playSection;
  FileTypesOwner typesOwner;
  FileExtSettings fileExtValues;
  FileExtSection fileExtSection;
  StoredBindings bindings;
  ToolMenu toolMenu;
  PlayingTrackTags playingTags;
  DisplayInformation display;
  ConfigTransfer transfer;
};

// Parts is given the member startup_, not the moved-from parameter. Lambdas in Parts capture it by
// reference, which holds because startup_ is declared before parts_ and lasts as long as the
// Session.
Session::Session(StartupState startup, MediaBackend& backend, SessionUi& ui, SkipMessages& skipMessages)
    : startup_(std::move(startup)), ui_(ui), parts_(std::make_unique<Parts>(startup_, backend, ui, skipMessages)) {}

// Defined here, where Parts is a complete type, because the unique_ptr's deleter needs the full
// type.
Session::~Session() = default;

// Each accessor hands out a part owned by parts_, valid as long as the Session exists.
GeneralSettings& Session::General() { return parts_->general; }
GeneralSettingsTarget& Session::GeneralChannel() { return parts_->binding; }
FormSettings& Session::Form() { return parts_->form; }
bool Session::RestoresWindow() const { return parts_->general.RestoreWindow; }
bool Session::RestoresPlayState() const { return parts_->general.RestorePlayState; }
FileTypes& Session::Types() { return parts_->types; }
PlayList& Session::List() { return parts_->list; }
lorvo::Player& Session::Player() { return parts_->player; }
ActionCatalogue& Session::Actions() { return parts_->actions; }
ColorPresets& Session::Colors() { return parts_->colors; }
SeekBarControl& Session::SeekBar() { return parts_->seekBar; }
PositionControl& Session::Position() { return parts_->position; }
SelectionControl& Session::Selection() { return parts_->selection; }
TSeekControl& Session::Seek() { return parts_->seek; }
PlayOrder& Session::Order() { return parts_->order; }
TFilterGraph& Session::Graph() { return parts_->graph; }
TSampleGrabber& Session::Grabber() { return parts_->grabber; }
SoundControls& Session::Sound() { return parts_->sound; }
DisplayInformation& Session::Display() { return parts_->display; }
PlayingTrackTags& Session::PlayingTags() { return parts_->playingTags; }
const MouseSettings& Session::MouseBindings() const { return parts_->bindings.Mouse(); }
const NotifyIconSettings& Session::NotifyIconBindings() const { return parts_->bindings.NotifyIcon(); }
const ButtonSettings& Session::Buttons() const { return parts_->bindings.Buttons(); }
VideoGeometry& Session::Geometry() { return parts_->geometry; }
CompletionModes& Session::Completion() { return parts_->completion; }
ToolMenu& Session::ToolMenuFiller() { return parts_->toolMenu; }
ConfigTransfer& Session::Transfer() { return parts_->transfer; }
const SettingsUpgrade& Session::Upgrade() const { return parts_->upgrade; }
SkinSettings& Session::Skin() { return parts_->bindings.Skin(); }
ToolSettings& Session::Tools() { return parts_->bindings.Tools(); }
SettingsStore& Session::Store() { return parts_->store; }
PlayHistory& Session::History() { return parts_->history; }
FavoriteList& Session::Favorites() { return parts_->favorites; }
SearchHistory& Session::Searches() { return parts_->searches; }
PlaybackControl& Session::Control() { return parts_->control; }
SortSettings& Session::Sort() { return parts_->sourceSettings.Sort; }
PlayListSourceSettings& Session::Sources() { return parts_->sourceSettings; }
const StoredListSettings& Session::StoredLists() const { return parts_->stored; }

void Session::Create() {
  Parts& p = *parts_;
  // Sections and files are registered with the store before LoadAtCreation runs below.
  p.store.AddSection(SaveItem::General, p.generalSection);
  // The paths are built once here and captured by value, so every save writes to the same files.
  const QString playListPath = startup_.DataFolder + QLatin1String(kPlayListFile);
  p.store.AddFile(SaveItem::PlayListFile, [&p, playListPath] {
    // With RestorePlayList off nothing is written, and the item still reports success.
    return !p.general.RestorePlayList || p.sources.WritePlayListFile(playListPath, p.list.Entries());
  });
  p.store.AddSection(SaveItem::PlayList, p.listSection);
  // The lists are written only when kept; a list that could not be read is
  // never replaced.
  const QString favoritesPath = startup_.DataFolder + QLatin1String(kFavoriteFile);
  const QString searchPath = startup_.DataFolder + QLatin1String(kSearchFile);
  const QString historyPath = startup_.DataFolder + QLatin1String(kHistoryFile);
  // The favorites have no restore flag: they are written at every save.
  p.store.AddFile(SaveItem::FavoriteFile, [&p, favoritesPath] { return p.favorites.SaveFile(favoritesPath); });
  p.store.AddFile(SaveItem::SearchFile,
                  [&p, searchPath] { return !p.general.RestoreSearch || p.searches.SaveFile(searchPath); });
  p.store.AddFile(SaveItem::HistoryFile,
                  [&p, historyPath] { return !p.general.RestoreHistory || p.history.SaveFile(historyPath); });
  p.store.AddSection(SaveItem::History, p.historySection);
  p.store.AddSection(SaveItem::ShortCut, p.shortCutSection);
  p.store.AddSection(SaveItem::HotKey, p.hotKeySection);
  p.store.AddSection(SaveItem::Play, p.playSection);
  p.store.AddSection(SaveItem::FileExt, p.fileExtSection);
  // The stored bindings register their own sections.
  p.bindings.AddTo(p.store);
  // No global keys while a modal dialog is open.
  p.actions.Modal().SetHooks({[&p] { p.hotKeys.SetEnabled(false); }, [&p] { p.hotKeys.SetEnabled(true); },
                              [this] { ui_.ForceForeground(); }});
  // Every feature starts in the state the defaults describe; the file then
  // changes what it holds.
  for (int group = 0; group < static_cast<int>(GeneralGroup::Count); ++group)
    p.binding.ApplyGeneral(static_cast<GeneralGroup>(group), p.general);
  // Only the General and FileExt sections and the creation-time bindings are read now; the rest of
  // the memory copy is read at the first paint.
  p.store.LoadAtCreation();
  p.generalSection.Read(p.store.Memory());
  p.fileExtSection.Read(p.store.Memory());
  p.bindings.ReadAtCreation(p.store.Memory());
  // The features registered their actions when they were made; the check
  // marks follow the settings just read.
  p.orderActions.RefreshChecks();
  p.sortActions.RefreshChecks();
  p.playerToggles.Refresh();
  p.sound.Refresh();
}

void Session::RunRegistration() {
  // The false flag marks this run's own arguments, where HandOff passes true.
  parts_->processor.ProcessCommandLine(startup_.Arguments, false, startup_.WorkingFolder);
}

void Session::FirstPaint(bool firstInstance) {
  Parts& p = *parts_;
  QStringList tokens = startup_.Arguments;
  // With ControlAtStart set, an /Add switch is appended to the tokens; the startup arguments
  // themselves stay unchanged.
  if (startup_.ControlAtStart) tokens << QStringLiteral("/Add");
  p.bindings.ReadButtons(p.store.Memory());
  // The history's section and its file are read only when RestoreHistory is set.
  if (p.general.RestoreHistory) {
    p.historySection.Read(p.store.Memory());
    p.history.LoadFile(startup_.DataFolder + QLatin1String(kHistoryFile));
  }
  if (firstInstance) {
    p.systemSection.Read(p.store.Memory());
    // Only the first instance takes ExitSuccess from the file, and it reads it before
    // WriteAtFirstPaint writes to the store; any other instance keeps previousExitOk_ at true.
    previousExitOk_ = p.systemValues.ExitSuccess;
    p.store.WriteAtFirstPaint();
    // The history is cleared only when the last exit failed and the user agrees to empty it.
    if (!previousExitOk_ && ui_.AskAfterFailedExit()) p.history.ClearHistory();
  }
  // Toggles on the first command line switch their feature on.
  p.actions.SetInteractive(false);
  p.actions.SetGateOpen(true);
  const CommandLineResult result = p.processor.ProcessCommandLine(tokens, false, startup_.WorkingFolder);
  // The last run comes back only when the command line gave nothing new, the list is still empty,
  // ControlAtStart is off and the last exit succeeded. A later instance, whose previousExitOk_ is
  // still true, also restores when its list is empty.
  if (!result.NewGiven && p.list.TrackCount() == 0 && !startup_.ControlAtStart && previousExitOk_) RestoreLastRun();
  // Actions count as interactive again once the command line and any restore are done.
  p.actions.SetInteractive(true);
  p.bindings.ReadLateBindings(p.store.Memory());
  p.favorites.LoadFile(startup_.DataFolder + QLatin1String(kFavoriteFile));
  // Shortcuts and hot keys are read only after the command line has run, so the catalogue keeps
  // its built-in shortcuts while it runs.
  p.shortCutSection.Read(p.store.Memory());
  p.hotKeySection.Read(p.store.Memory());
  if (p.general.RestoreSearch) p.searches.LoadFile(startup_.DataFolder + QLatin1String(kSearchFile));
  // After this the memory copy is gone, so every section read, including the ones in
  // RestoreLastRun, has to come before it.
  p.store.ReleaseMemory();
  ready_ = true;
}

void Session::RestoreLastRun() {
  Parts& p = *parts_;
  // The list comes back only with RestorePlayList, read from the same path that Create saves it
  // to.
  if (p.general.RestorePlayList) {
    p.listSection.Read(p.store.Memory());
    const QString path = startup_.DataFolder + QLatin1String(kPlayListFile);
    p.list.LoadEntries(p.sources.ReadPlayListFile(path));
  }
  // The play state comes back from the history, with or without the list.
  if (!p.general.RestorePlayState || p.history.Count() == 0) return;
  // The play section is read only when the play state is restored and there is a history entry to
  // reopen.
  p.playSection.Read(p.store.Memory());
  // A saved state without open media means nothing is reopened, even though the list may have come
  // back.
  if (!IsMediaOpen(p.playValues.State)) return;
  // The track comes back as it was left, without the resets of a new opening.
  p.order.OpenHistoryEntry(p.history.HistoryIndex(), p.list.Settings().ResumeMode != 0, false, OpenMode::Restore);
}

void Session::HandOff(const QStringList& tokens, const QString& workingFolder) {
  // A hand-off runs the same processor with the hand-off flag set and the sender's working folder.
  parts_->processor.ProcessCommandLine(tokens, true, workingFolder);
}

void Session::Close() {
  // Every close query after the first does nothing.
  if (closed_) return;
  closed_ = true;
  Parts& p = *parts_;
  // From here on the actions are closed again, as they were before the first paint.
  p.actions.SetGateOpen(false);
  // The play state records the state at closing; the history entry keeps where.
  p.playValues.State = p.player.State();
  p.player.CloseCurrent();
  // A registration-only run loaded no lists or bindings: it writes none back.
  if (!startup_.RegistrationRun) p.store.SaveAtExit();
  p.player.CloseCurrent();
  p.list.CloseList();
}

void Session::SaveForTool(bool windowNormal) {
  Parts& p = *parts_;
  // The player's live state is stored before the save, so that the file holds the track where it
  // is now.
  p.player.StoreLiveState();
  p.playValues.State = p.player.State();
  // Unlike Close, this keeps the track and the list open; windowNormal decides whether the
  // window's place is written.
  p.store.SaveBeforeToolRun(windowNormal);
}

}  // namespace lorvo
