/*
 * Sets up the window's side of the external tools. It creates a FileManager on the session bus, a
 * ToolStarter that reveals files through it, and a ToolPorts set of callbacks that ToolActions
 * uses to save, read the current values, ask questions, close and reopen media, exit and show
 * filter properties. Two ToolMenus fill the file-tools and address-tools menu places. The
 * session's tool menu filler and both menus launch through the same run lambda into
 * ToolActions::Launch. Values decides what a tool works on: the selected list rows while the list
 * view has focus, otherwise the focused folder box or address box entry, and the playing track
 * only when nothing else was found.
 */
#include "app/ui/tool_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QUrl>

#include "app/session.h"
#include "app/track_tag_source.h"
#include "app/ui/menus/main_menus.h"
#include "app/ui/window_ports.h"
#include "core/message_table.h"
#include "core/path_rules.h"
#include "engine/filter_graph.h"
#include "engine/position_text.h"
#include "engine/ui/filter_property_dialog.h"
#include "input/action_catalogue.h"
#include "input/modal_scope.h"
#include "playback/player.h"
#include "playback/player_state.h"
#include "playlist/play_list.h"
#include "playlist/track_text.h"
#include "playlist/ui/address_box.h"
#include "playlist/ui/play_list_view.h"
#include "playlist/ui/sub_box.h"
#include "settings/general_settings.h"
#include "system/file_manager.h"
#include "tools/tool_actions.h"
#include "tools/tool_menu.h"

namespace lorvo {
namespace {

// The tool target is the text together with its tags' title, artist and album.
ToolTarget TargetOf(const QString& text, const TrackTags& tags) {
  const TagFields& fields = tags.Texts();
  return {text, fields.Title, fields.Artist, fields.Album};
}

// True when the focus is the box itself or lies inside it; a null box or null focus gives false,
// which covers boxes that findChild did not find.
bool Holds(const QWidget* box, const QWidget* focus) { return box && focus && (box == focus || box->isAncestorOf(focus)); }

}  // namespace

ToolWindow::ToolWindow(QMainWindow& form, Session& session, WindowPorts& ports, MainMenus& menus,
                       PlayListView& listBox, QObject* parent)
    : QObject(parent), form_(form), session_(session), listBox_(listBox) {
  fileManager_ = new FileManager(QDBusConnection::sessionBus(), this);
  starter_ = new ToolStarter(
      [this](const QStringList& files) {
        // Without a file manager on the bus, the first file's folder opens.
        fileManager_->ShowItems(files, [folder = QFileInfo(files.value(0)).absolutePath()] {
          QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        });
      },
      this);
  const StartupState& startup = session.Startup();
  Player& player = session.Player();
  // The entries are assigned by position, so their order has to follow ToolPorts' field order.
  ToolPorts toolPorts{
      [this] { session_.SaveForTool(!form_.isFullScreen() && !form_.isMinimized()); },
      [this] { return Values(); },
      ports,
      ports,
      [this](const QString& question) {
        // The question is shown inside a modal scope, with No as the default answer.
        ModalScope modal(session_.Actions().Modal());
        return QMessageBox::question(&form_, QApplication::applicationDisplayName(), question,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
      },
      [&player] { return IsMediaOpen(player.State()); },
      [&player] { player.CloseCurrent(); },
      [&player] { player.ReopenCurrent(); },
      [&session] { session.Actions().Execute(u"ExitAction"); },
      [this](const QString& name) { return ShowFilterProperties(name); },
      {WithoutTrailingDelimiter(startup.ProgramFolder), QCoreApplication::applicationFilePath()}};
  actions_ = new ToolActions(session.Actions(), session.Tools(), std::move(toolPorts), *starter_, this);
  connect(actions_, &ToolActions::ToolsChanged, this,
          [&ports] { ports.ShowMessage(NoticeMessage(Notice::ToolsChanged)); });
  const auto run = [this](int index) { actions_->Launch(index); };
  session.ToolMenuFiller().SetRun(run);
  // The folders are worked out again on every call, so a later change to SaveImagePath reaches the
  // menus.
  const auto folders = [&session, &startup] {
    return ToolFolders{WithoutTrailingDelimiter(session.General().SaveImagePath),
                       WithoutTrailingDelimiter(startup.ProgramFolder), WithoutTrailingDelimiter(startup.DataFolder)};
  };
  // Two separate menus are built over the same tools, one for each menu place, and both launch
  // through run.
  listTools_ = std::make_unique<ToolMenu>(session.Tools(), folders, true);
  addressTools_ = std::make_unique<ToolMenu>(session.Tools(), folders, true);
  listTools_->SetRun(run);
  addressTools_->SetRun(run);
  menus.SetFiller(MenuPlace::FileTools, listTools_.get());
  menus.SetFiller(MenuPlace::AddressTools, addressTools_.get());
}

ToolWindow::~ToolWindow() = default;

void ToolWindow::Refresh() { actions_->Refresh(); }

ToolValues ToolWindow::Values() const {
  const StartupState& startup = session_.Startup();
  const PlayList& list = session_.List();
  const Player& player = session_.Player();
  ToolValues values;
  values.ListFile = WithoutTrailingDelimiter(list.ListFileName());
  values.ImageFolder = WithoutTrailingDelimiter(session_.General().SaveImagePath);
  values.ProgramFolder = WithoutTrailingDelimiter(startup.ProgramFolder);
  values.DataFolder = WithoutTrailingDelimiter(startup.DataFolder);

  const QWidget* focus = QApplication::focusWidget();
  // The boxes are looked up by object name and may be null; Holds deals with that.
  const auto* subBox = form_.findChild<SubBox*>(QStringLiteral("SubBox"));
  const auto* addressBox = form_.findChild<AddressBox*>(QStringLiteral("AddressBox"));
  if (Holds(&listBox_, focus)) {
    const QList<int> rows = listBox_.SelectedRows();
    for (const int row : rows) {
      const QString text = list.TrackText(row);
      // Tags are read from the file named in each selected entry.
      values.Targets.push_back(TargetOf(text, ReadTags(TrackFileName(text))));
    }
    // Position, start and end are taken from the entry only when exactly one row is selected;
    // values below the thresholds are left at their defaults.
    if (rows.size() == 1) {
      const TFileInfo record = DecodeTrack(list.TrackText(rows.front()));
      if (record.Position >= 1) values.Position = record.Position;
      if (record.SelStart > 0) values.Start = record.SelStart;
      if (record.SelEnd > 0) values.End = record.SelEnd;
    }
  } else if (Holds(subBox, focus) && subBox->currentIndex() >= 0) {
    values.Targets.push_back({subBox->Name(subBox->currentIndex()), {}, {}, {}});
  } else if (Holds(addressBox, focus) && !addressBox->Text().isEmpty()) {
    values.Targets.push_back({addressBox->Text(), {}, {}, {}});
  }
  // The playing track is used only when no focused box provided a target.
  if (values.Targets.empty() && IsMediaOpen(player.State())) {
    const QString file = list.PlayFileName();
    values.Targets.push_back(TargetOf(file, session_.PlayingTags().Of(file)));
    values.Position = player.Position();
    // Without a selection, the range covers the whole track, from 0 to its length.
    values.Start = player.HasSelection() ? player.SelStart() : 0;
    values.End = player.HasSelection() ? player.SelEnd() : player.PlayLength();
    const double frame = session_.Graph().FrameDuration();
    // Frame numbers are calculated from the millisecond values and the graph's frame duration.
    values.PositionFrame = FrameNumber(static_cast<int32_t>(values.Position), frame);
    values.StartFrame = FrameNumber(static_cast<int32_t>(values.Start), frame);
    values.EndFrame = FrameNumber(static_cast<int32_t>(values.End), frame);
  }
  return values;
}

bool ToolWindow::ShowFilterProperties(const QString& name) {
  TFilterGraph& graph = session_.Graph();
  // Returns false for an unknown filter or one without property pages; otherwise the dialog is
  // shown modally and the result is true.
  if (!graph.FilterNames().contains(name) || graph.PropertyPages(name).isEmpty()) return false;
  FilterPropertyDialog dialog(graph, name, &form_);
  ModalScope modal(session_.Actions().Modal());
  dialog.exec();
  return true;
}

}  // namespace lorvo
