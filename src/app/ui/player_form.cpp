#include "app/ui/player_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QListWidget>
#include <QMessageBox>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QWindow>

#include "app/command_line_processor.h"
#include "app/play_list_general_binding.h"
#include "core/program_version.h"
#include "platform/instance_channel.h"
#include "playlist/list_messages.h"
#include "playlist/file_types.h"
#include "playlist/play_list.h"
#include "playlist/play_list_sources.h"
#include "playlist/random_track.h"
#include "playlist/track_caption.h"
#include "playlist/track_history.h"
#include "playlist/track_player.h"
#include "settings/general_section.h"
#include "settings/settings_messages.h"
#include "settings/settings_store.h"
#include "settings/settings_upgrade.h"

Q_LOGGING_CATEGORY(lcPlayList, "lorvo.playlist", QtWarningMsg)

namespace lorvo {
namespace {

// Until the player exists nothing opens: entries stay in the list, unplayed.
class NoTrackPlayer : public TrackPlayer {
 public:
  bool OpenTrack(int) override { return false; }
  void CloseTrack() override {}
  bool IsMediaLoaded() const override { return false; }
  void ApplySavedState(uint8_t, int32_t, int32_t, int32_t) override {}
  void RememberState() override {}
  void RestoreState(bool) override {}
  QString PositionText() const override { return {}; }
};

// Until the history exists there is nothing to resume from.
class NoHistory : public TrackHistory {
 public:
  TFileInfo ResumeLookup(const TFileInfo& record, bool, bool) const override { return record; }
  bool RecordingSuspended() const override { return suspended_; }
  void SetRecordingSuspended(bool suspended) override { suspended_ = suspended; }

 private:
  bool suspended_ = false;
};

class UniformRandomTrack : public RandomTrack {
 public:
  int RandomIndex(int trackCount) override { return QRandomGenerator::global()->bounded(trackCount); }
};

class StatusMessages : public ListMessages {
 public:
  explicit StatusMessages(std::function<void(const QString&)> show) : show_(std::move(show)) {}
  void ShowMessage(const QString& text) override { show_(text); }

 private:
  std::function<void(const QString&)> show_;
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

class WarningBoxes : public SettingsMessages {
 public:
  explicit WarningBoxes(TPlayerForm& form) : form_(form) {}
  void ShowWarning(const QString& text) override { form_.ShowWarningBox(text); }

 private:
  TPlayerForm& form_;
};

// The playback, position and action switches arrive with their features.
class IgnoredSwitches : public FurtherSwitches {
 public:
  bool Take(const QString&, const QString&) override { return false; }
  void Finish() override {}
};

}  // namespace

struct TPlayerForm::Parts {
  Parts(TPlayerForm& form, const QString& dataFolder)
      : warnings(form),
        upgrade(QString::fromLatin1(kProgramVersion), dataFolder, [] { return QDateTime::currentDateTime(); }),
        store(dataFolder, general, upgrade, warnings),
        sources(types, sourceSettings,
                [this](const QString& text) {
                  return MakeTrackCaption(text, playList.Settings().ShowExt, ExtensionMode::AlwaysDrop);
                }),
        messages([&form](const QString& text) { form.ShowStatus(text); }),
        playList(sources, player, history, random, messages),
        commands(playList),
        processor(commands, switches, playList.Settings().ResumeMode, [&form] { return form.ForceForeground(); }),
        binding(playList.Settings(), sourceSettings),
        generalSection(general, &binding) {
    store.AddSection(SaveItem::General, generalSection);
  }

  GeneralSettings general;
  WarningBoxes warnings;
  SettingsUpgrade upgrade;
  SettingsStore store;
  FileTypes types;
  PlayListSourceSettings sourceSettings;
  PlayListSources sources;
  NoTrackPlayer player;
  NoHistory history;
  UniformRandomTrack random;
  StatusMessages messages;
  PlayList playList;
  PlayListCommands commands;
  IgnoredSwitches switches;
  CommandLineProcessor processor;
  PlayListGeneralBinding binding;
  GeneralSection generalSection;
  std::unique_ptr<InstanceServer> server;
};

TPlayerForm::TPlayerForm(StartupState startup, const QString& handOffSocket)
    : startup_(std::move(startup)), firstInstance_(!handOffSocket.isEmpty()) {
  setObjectName(QStringLiteral("TPlayerForm"));
  setWindowTitle(QStringLiteral("Lorvo Player"));
  resize(640, 480);
  listBox_ = new QListWidget(this);
  setCentralWidget(listBox_);
  statusBar();

  parts_ = std::make_unique<Parts>(*this, startup_.DataFolder);
  parts_->store.LoadAtCreation();
  parts_->generalSection.Read(parts_->store.Memory());
  connect(&parts_->playList, &PlayList::ListViewRebuild, this, &TPlayerForm::ShowPlayList);
  connect(&parts_->playList, &PlayList::ListViewSelectRange, this, [this](int first, int last) {
    listBox_->clearSelection();
    for (int i = first; i <= last && i < listBox_->count(); ++i) listBox_->item(i)->setSelected(true);
  });

  quitTimer_.setSingleShot(true);
  quitTimer_.setInterval(1);
  connect(&quitTimer_, &QTimer::timeout, this, &QWidget::close);

  if (!handOffSocket.isEmpty()) {
    parts_->server = std::make_unique<InstanceServer>();
    connect(parts_->server.get(), &InstanceServer::Received, this, &TPlayerForm::ReceiveHandOff);
    parts_->server->Listen(handOffSocket);
  }
}

TPlayerForm::~TPlayerForm() = default;

void TPlayerForm::StartRegistrationRun() {
  parts_->processor.ProcessCommandLine(startup_.Arguments, false, startup_.WorkingFolder);
  quitTimer_.start();
}

void TPlayerForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (initialised_) return;
  initialised_ = true;
  // After the first paint, so the window is on screen while tracks load.
  QTimer::singleShot(0, this, &TPlayerForm::DeferredInitialisation);
}

void TPlayerForm::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  if (event->isAccepted() && SavesAtExit()) parts_->store.SaveAtExit();
  // The program runs until its main window closes, shown or not (a
  // registration-only run is never shown).
  if (event->isAccepted()) QCoreApplication::quit();
}

void TPlayerForm::DeferredInitialisation() {
  // Only the first instance marks the run as not yet ended well.
  if (firstInstance_) parts_->store.WriteAtFirstPaint();
  parts_->store.ReleaseMemory();
  QStringList tokens = startup_.Arguments;
  if (startup_.ControlAtStart) tokens << QStringLiteral("/Add");
  parts_->processor.ProcessCommandLine(tokens, false, startup_.WorkingFolder);
}

void TPlayerForm::ReceiveHandOff(const HandOffMessage& message) {
  if (modalDepth_ > 0) return;
  const bool controlDown = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
  const auto tokens = HandOffTokens(message.CommandLine, controlDown);
  if (!tokens) return;
  activationToken_ = message.ActivationToken;
  parts_->processor.ProcessCommandLine(*tokens, true, message.WorkingFolder);
  activationToken_.clear();
}

bool TPlayerForm::ForceForeground() {
  if (isActiveWindow()) return true;
  // The sender's activation token lets the desktop raise this window.
  if (!activationToken_.isEmpty()) {
    qputenv("XDG_ACTIVATION_TOKEN", activationToken_.toUtf8());
    qputenv("DESKTOP_STARTUP_ID", activationToken_.toUtf8());
  }
  if (!isMinimized()) show();
  raise();
  activateWindow();
  return isActiveWindow();
}

void TPlayerForm::ShowPlayList() {
  PlayList& list = parts_->playList;
  listBox_->clear();
  for (const TrackEntry& entry : list.Entries())
    listBox_->addItem(MakeTrackCaption(entry.Text, list.Settings().ShowExt, ExtensionMode::AlwaysDrop));
  qCDebug(lcPlayList).noquote() << "entries:" << list.TrackCount();
  for (const TrackEntry& entry : list.Entries()) qCDebug(lcPlayList).noquote() << "entry:" << entry.Text;
}

void TPlayerForm::ShowStatus(const QString& text) { statusBar()->showMessage(text); }

void TPlayerForm::ShowWarningBox(const QString& text) {
  ++modalDepth_;
  QMessageBox::warning(this, QApplication::applicationDisplayName(), text);
  --modalDepth_;
}

}  // namespace lorvo
