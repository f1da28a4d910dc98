/*
 * Binds the numbered tool actions and the add and clear actions of the action catalogue to the
 * tool list in ToolSettings, and runs a tool when its action fires. A launch follows a fixed
 * order: save the state, take the values of the moment, adjust the positions, ask the tool's
 * dialogs, expand the template, resolve how it runs, then start it through ToolStarter as the
 * tool's option says. Add and Clear edit the shared list, then Refresh rewrites the actions and
 * ToolsChanged tells listeners.
 */
#include "tools/tool_actions.h"

#include <QAction>
#include <QFileInfo>

#include "input/action_catalogue.h"
#include "input/action_table.h"
#include "playlist/formats/play_list_saver.h"
#include "playlist/open_dialogs.h"
#include "playlist/track_text.h"
#include "settings/tool_section.h"

namespace lorvo {
namespace {

// Actions Tool0Action to Tool9Action exist; tools further down the list get no numbered action.
constexpr int kNumberedTools = 10;
// A tool whose caption is exactly this is a separator and is never launched.
constexpr char kSeparator[] = "-";
constexpr char kAllFiles[] = "すべてのファイル (*)";

QString NumberedAction(int n) { return QStringLiteral("Tool%1Action").arg(n); }

// The save dialog takes its starting name and its extension filter from this; empty when nothing
// is targeted.
QString FirstTarget(const ToolValues& values) {
  return values.Targets.empty() ? QString() : TrackFileName(values.Targets.front().Address);
}

}  // namespace

// Only a caption ending in ')' is shortened, at its last '(' or else its last '&', and only when
// at least three characters remain. Example: "Edit(&E)" cuts at 4, giving "Edit"; "ab(&E)" would
// cut at 2 and stays whole.
QString ToolCaptionHint(const QString& caption) {
  if (!caption.endsWith(u')')) return caption;
  qsizetype cut = caption.lastIndexOf(u'(');
  if (cut < 0) cut = caption.lastIndexOf(u'&');
  return cut >= 3 ? caption.left(cut) : caption;
}

ToolActions::ToolActions(ActionCatalogue& actions, ToolSettings& tools, ToolPorts ports, ToolStarter& starter,
                         QObject* parent)
    : QObject(parent), actions_(actions), tools_(tools), ports_(std::move(ports)), starter_(starter) {
  // Each handler captures its own n, so each action launches its own slot of the list; Refresh
  // below makes the actions match the list before any fires.
  for (int n = 0; n < kNumberedTools; ++n)
    actions_.SetHandler(NumberedAction(n), [this, n](QAction*) { Launch(n); });
  actions_.SetHandler(u"ToolAddAction", [this](QAction*) { Add(); });
  actions_.SetHandler(u"ToolClearAction", [this](QAction*) { Clear(); });
  Refresh();
}

// A slot with a tool shows its caption and that caption's hint and is enabled; an empty slot falls
// back to the action table's own caption and hint, found by the action's index in the catalogue,
// and is disabled.
void ToolActions::Refresh() {
  const auto table = ActionTable();
  for (int n = 0; n < kNumberedTools; ++n) {
    QAction* action = actions_.Find(NumberedAction(n));
    const int index = actions_.IndexOf(action);
    const bool present = n < static_cast<int>(tools_.Tools.size());
    const QString caption = present ? tools_.Tools[static_cast<size_t>(n)].Caption : ActionCaption(table[index]);
    const QString hint = present ? ToolCaptionHint(caption) : ActionHint(table[index]);
    action->setText(caption);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    actions_.SetEnabled(action, present);
  }
}

// Dialogs are asked in ToolDialogsOf's order and each answer lands in its own field of values; the
// first cancel stops the loop, so later dialogs are never shown and the tool does not run.
bool ToolActions::AskDialogs(const ToolEntry& tool, ToolValues& values) {
  for (const ToolDialog dialog : ToolDialogsOf(tool)) {
    switch (dialog) {
      case ToolDialog::Text: {
        const auto answer =
            ports_.Dialogs.AskText({QStringLiteral("ツール"), QStringLiteral("テキストを入力してください。"), {}, false});
        if (answer.Result != OpenDialogs::TextResult::Ok) return false;
        values.TextDialog = answer.Text;
        break;
      }
      case ToolDialog::Save: {
        const QString first = FirstTarget(values);
        const QString ext = QFileInfo(first).suffix();
        QStringList filters;
        // The extension filter comes first, at index 0, which the check below depends on.
        if (!ext.isEmpty()) filters << QStringLiteral("選択ファイル (*.%1)").arg(ext);
        filters << QString::fromUtf8(kAllFiles);
        const auto choice = ports_.SaveDialog.AskSaveName(first, filters, 0);
        if (!choice) return false;
        values.SaveDialog = choice->fileName;
        const QString dotted = u'.' + ext;
        // When the user kept the extension filter and typed a name without it, the extension is
        // added; any case counts as a match. Example: target "a.mkv" and name "out" give
        // "out.mkv", while "OUT.MKV" stays.
        if (!ext.isEmpty() && choice->filterIndex == 0 && !values.SaveDialog.endsWith(dotted, Qt::CaseInsensitive))
          values.SaveDialog += dotted;
        break;
      }
      case ToolDialog::Open: {
        const QStringList files = ports_.Dialogs.ChooseFiles({QString::fromUtf8(kAllFiles)});
        if (files.isEmpty()) return false;
        values.OpenDialog = files.front();
        break;
      }
      case ToolDialog::Browse: {
        const QString folder = ports_.Dialogs.ChooseFolder(
            {QStringLiteral("フォルダの参照"), QStringLiteral("フォルダを指定してください。"), lastFolder_, false});
        if (folder.isEmpty()) return false;
        // The chosen folder is kept so the next browse dialog starts there.
        lastFolder_ = values.BrowseDialog = folder;
        break;
      }
    }
  }
  return true;
}

void ToolActions::Launch(int index) {
  if (index < 0 || index >= static_cast<int>(tools_.Tools.size())) return;
  // A copy: the list may change while a dialog is open.
  const ToolEntry tool = tools_.Tools[static_cast<size_t>(index)];
  if (tool.Caption == QLatin1String(kSeparator)) return;
  // Saving comes before reading the values so a tool that reads the settings or session sees the
  // current state.
  ports_.SaveAll();
  ToolValues values = ports_.Values();
  AdjustToolPositions(values);
  if (!AskDialogs(tool, values)) return;
  const ExpandedTool expanded = ExpandTool(tool, values);
  const ToolRun run = ResolveToolRun(tool, expanded, values, ports_.Places);
  // Option 1 exits the player once the tool has started; option 2 closes the open track while an
  // executed program runs and reopens it when that ends; any other value just starts the tool.
  switch (tool.Option) {
    case 1:
      if (starter_.Start(run)) ports_.Exit();
      return;
    case 2:
      // Only a program executed here can be waited for; a document handed to
      // the desktop is opened and playback goes on.
      if (run.How == ToolRun::Kind::Execute) {
        // The track is closed only after a successful start and only when a file is open.
        if (starter_.Start(run, [this] { Ended(); }) && ports_.FileOpen()) ports_.CloseTrack();
        return;
      }
      starter_.Start(run);
      return;
    default:
      // When starting fails, a filter of the playing graph with the expanded file name is asked to
      // show its properties, if that port is set.
      if (!starter_.Start(run) && ports_.ShowFilterProperties) ports_.ShowFilterProperties(expanded.FileName);
      return;
  }
}

void ToolActions::Ended() {
  // A file opened meanwhile is what the user wants now.
  if (!ports_.FileOpen()) ports_.ReopenTrack();
}

void ToolActions::Add() {
  const QStringList files = ports_.Dialogs.ChooseFiles({QString::fromUtf8(kAllFiles)});
  if (files.isEmpty()) return;
  // Only the first chosen file is added, named by its base name, with $FILE as its parameters and
  // its own folder as working directory.
  const QFileInfo file(files.front());
  tools_.Tools.push_back({file.completeBaseName(), file.absoluteFilePath(), QStringLiteral("$FILE"),
                          file.absolutePath(), 11, 0});
  Refresh();
  emit ToolsChanged();
}

void ToolActions::Clear() {
  const QString question = QStringLiteral("ツールをすべて削除しますか？\n\n現在 %1 個のツールが登録されています。")
                               .arg(tools_.Tools.size());
  // The question states the current count; No leaves the list as it is.
  if (!ports_.Confirm(question)) return;
  tools_.Tools.clear();
  Refresh();
  emit ToolsChanged();
}

}  // namespace lorvo
