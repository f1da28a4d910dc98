#include "app/session.h"

#include <QDateTime>
#include <QRandomGenerator>

#include "app/command_line_processor.h"
#include "app/general_binding.h"
#include "core/program_version.h"
#include "engine/filter_graph.h"
#include "playback/player.h"
#include "playback/player_history.h"
#include "playback/track_end.h"
#include "playlist/file_types.h"
#include "playlist/list_messages.h"
#include "playlist/play_list.h"
#include "playlist/play_list_sources.h"
#include "playlist/random_track.h"
#include "playlist/track_caption.h"
#include "playlist/track_history.h"
#include "settings/general_section.h"
#include "settings/general_settings.h"
#include "settings/play_list_section.h"
#include "settings/settings_messages.h"
#include "settings/settings_store.h"
#include "settings/settings_upgrade.h"
#include "settings/system_section.h"

namespace lorvo {
namespace {

// Until the play history exists there is nothing to resume or record.
class NoHistory : public TrackHistory, public PlayerHistory {
 public:
  TFileInfo ResumeLookup(const TFileInfo& record, bool, bool) const override { return record; }
  bool RecordingSuspended() const override { return suspended_; }
  void SetRecordingSuspended(bool suspended) override { suspended_ = suspended; }
  void RecordPlay(const TFileInfo&) override {}
  void StoreLeftTrack(int32_t, int32_t, int32_t, uint8_t) override {}
  bool IsEmpty() const override { return true; }
  bool ReopenCurrent() override { return false; }

 private:
  bool suspended_ = false;
};

// Until the play order exists, the end of a track stops the player, and
// "next" is simply the following entry.
class StopAtEnd : public TrackEnd {
 public:
  StopAtEnd(PlayList& list, lorvo::Player& player) : list_(list), player_(player) {}
  bool EndOfTrack() override { return player_.StopPlayback(true); }
  void PlayNext() override {
    if (list_.PlayIndex() + 1 < list_.TrackCount()) list_.PlayTrack(list_.PlayIndex() + 1);
  }
  void PlayFirst() override { list_.PlayTrack(0); }
  void AskForAddress() override {}

 private:
  PlayList& list_;
  lorvo::Player& player_;
};

class UniformRandomTrack : public RandomTrack {
 public:
  int RandomIndex(int trackCount) override { return QRandomGenerator::global()->bounded(trackCount); }
};

class UiMessages : public ListMessages, public SettingsMessages {
 public:
  explicit UiMessages(SessionUi& ui) : ui_(ui) {}
  void ShowMessage(const QString& text) override { ui_.ShowStatus(text); }
  void ShowWarning(const QString& text) override { ui_.ShowWarning(text); }

 private:
  SessionUi& ui_;
};

class PlayListCommands : public CommandTarget {
 public:
  explicit PlayListCommands(PlayList& list) : list_(list) {}
  int TrackCount() const override { return list_.TrackCount(); }
  int AddTracks(const QStringList& items) override { return list_.AddTracks(items); }
  bool PlayTrack(int index) override { return list_.PlayTrack(index); }
  bool OpenTrackText(const QString& text) override { return list_.OpenTrackText(text); }
  void OpenListAndPlay(const QStringList& items) override { list_.OpenListAndPlay(items); }
  void SelectTracks(int first, int last) override { list_.SelectTracks(first, last); }

 private:
  PlayList& list_;
};

// The playback, position and action switches arrive with their features.
class IgnoredSwitches : public FurtherSwitches {
 public:
  bool Take(const QString&, const QString&) override { return false; }
  void Finish() override {}
};

// The list's origin is the play list's ListFileName.
class ListOrigin : public SectionOwner<PlayListSectionSettings> {
 public:
  explicit ListOrigin(PlayList& list) : list_(list) {}
  void Apply(const PlayListSectionSettings& values) override { list_.SetListFileName(values.FileName); }
  void Collect(PlayListSectionSettings& values) const override { values.FileName = list_.ListFileName(); }

 private:
  PlayList& list_;
};

}  // namespace

struct Session::Parts {
  Parts(const StartupState& startup, MediaBackend& backend, SessionUi& ui)
      : messages(ui),
        upgrade(QString::fromLatin1(kProgramVersion), startup.DataFolder, [] { return QDateTime::currentDateTime(); }),
        store(startup.DataFolder, general, upgrade, messages),
        graph(backend),
        sources(types, sourceSettings,
                [this](const QString& text) {
                  return MakeTrackCaption(text, list.Settings().ShowExt, ExtensionMode::AlwaysDrop);
                }),
        list(sources, player, history, random, messages),
        player(graph, list, types, history, trackEnd),
        trackEnd(list, player),
        commands(list),
        processor(commands, switches, list.Settings().ResumeMode, [&ui] { return ui.ForceForeground(); }),
        binding({list.Settings(), sourceSettings, player.Settings(), graph}),
        generalSection(general, &binding),
        listOrigin(list),
        listSection(listSectionValues, startup.ProgramFolder, general, &listOrigin),
        systemSection(systemValues) {}

  GeneralSettings general;
  UiMessages messages;
  SettingsUpgrade upgrade;
  SettingsStore store;
  TFilterGraph graph;
  FileTypes types;
  PlayListSourceSettings sourceSettings;
  PlayListSources sources;
  NoHistory history;
  UniformRandomTrack random;
  PlayList list;
  lorvo::Player player;
  StopAtEnd trackEnd;
  PlayListCommands commands;
  IgnoredSwitches switches;
  CommandLineProcessor processor;
  GeneralBinding binding;
  GeneralSection generalSection;
  ListOrigin listOrigin;
  PlayListSectionSettings listSectionValues;
  PlayListSection listSection;
  SystemSettings systemValues;
  SystemSection systemSection;
};

Session::Session(StartupState startup, MediaBackend& backend, SessionUi& ui)
    : startup_(std::move(startup)), ui_(ui), parts_(std::make_unique<Parts>(startup_, backend, ui)) {}

Session::~Session() = default;

GeneralSettings& Session::General() { return parts_->general; }
FileTypes& Session::Types() { return parts_->types; }
PlayList& Session::List() { return parts_->list; }
lorvo::Player& Session::Player() { return parts_->player; }
TFilterGraph& Session::Graph() { return parts_->graph; }

void Session::Create() {
  Parts& p = *parts_;
  p.store.AddSection(SaveItem::General, p.generalSection);
  const QString playListPath = startup_.DataFolder + QLatin1String(kPlayListFile);
  p.store.AddFile(SaveItem::PlayListFile, [&p, playListPath] {
    return !p.general.RestorePlayList || p.sources.WritePlayListFile(playListPath, p.list.Entries());
  });
  p.store.AddSection(SaveItem::PlayList, p.listSection);
  p.store.LoadAtCreation();
  p.generalSection.Read(p.store.Memory());
}

void Session::RunRegistration() {
  parts_->processor.ProcessCommandLine(startup_.Arguments, false, startup_.WorkingFolder);
}

void Session::FirstPaint(bool firstInstance) {
  Parts& p = *parts_;
  QStringList tokens = startup_.Arguments;
  if (startup_.ControlAtStart) tokens << QStringLiteral("/Add");
  if (firstInstance) {
    p.systemSection.Read(p.store.Memory());
    previousExitOk_ = p.systemValues.ExitSuccess;
    p.store.WriteAtFirstPaint();
    // The history is cleared by the play history's owner when it exists.
    if (!previousExitOk_) ui_.AskAfterFailedExit();
  }
  const CommandLineResult result = p.processor.ProcessCommandLine(tokens, false, startup_.WorkingFolder);
  if (!result.NewGiven && p.list.TrackCount() == 0 && !startup_.ControlAtStart && previousExitOk_) RestoreLastRun();
  p.store.ReleaseMemory();
  ready_ = true;
}

void Session::RestoreLastRun() {
  Parts& p = *parts_;
  if (!p.general.RestorePlayList) return;
  p.listSection.Read(p.store.Memory());
  const QString path = startup_.DataFolder + QLatin1String(kPlayListFile);
  p.list.LoadEntries(p.sources.ReadPlayListFile(path));
}

void Session::HandOff(const QStringList& tokens, const QString& workingFolder) {
  parts_->processor.ProcessCommandLine(tokens, true, workingFolder);
}

void Session::Close() {
  if (closed_) return;
  closed_ = true;
  Parts& p = *parts_;
  p.player.CloseCurrent();
  // A registration-only run loaded no lists or bindings: it writes none back.
  if (!startup_.RegistrationRun) p.store.SaveAtExit();
  p.player.CloseCurrent();
  p.list.CloseList();
}

}  // namespace lorvo
