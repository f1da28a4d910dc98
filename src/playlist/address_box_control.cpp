/*
 * Drives the address box, whose text either names a file or is a search. TextEdited classifies
 * each edit to switch search mode, and in that mode a single-shot timer runs the search once
 * typing pauses. Execute runs the search at once, or opens the resolved address. The search mode
 * and AddressMode decide what the drop-down lists, what Choose and the arrow keys do, and whether
 * the file actions are enabled; Refresh updates these after each change. The file actions use
 * hint_, the address last shown by ShowAddress, rather than the edited text.
 */
#include "playlist/address_box_control.h"

#include <QAction>

#include "core/message_table.h"
#include "core/path_rules.h"
#include "input/action_catalogue.h"
#include "playlist/history/play_history.h"
#include "playlist/history/search_history.h"
#include "playlist/list_search_run.h"
#include "playlist/play_list.h"
#include "playlist/play_order.h"
#include "playlist/track_text.h"
#include "settings/general_settings.h"

namespace lorvo {
namespace {

// SetHandlers binds each row to this object, so the named action calls that member function.
constexpr ActionCatalogue::MethodRow<AddressBoxControl> kRows[] = {
    {"AddressExecuteAction", &AddressBoxControl::Execute},
    {"AddressBoxRecycleFileAction", &AddressBoxControl::RecycleFile},
    {"AddressBoxCopyFileAction", &AddressBoxControl::CopyFile},
    {"AddressBoxPropertyFileAction", &AddressBoxControl::ShowProperties},
};

// The radio group of AddressMode, by mode.
constexpr const char* kModeActions[] = {"AddressFileHistoryModeAction", "AddressPlayHistoryModeAction",
                                        "AddressPlaylistModeAction"};

constexpr const char* kFileActions[] = {"AddressBoxRecycleFileAction", "AddressBoxCopyFileAction",
                                        "AddressBoxPropertyFileAction"};

}  // namespace

AddressBoxControl::AddressBoxControl(AddressBoxParts parts, BoxFilePorts files, AddressBoxView& view,
                                     QObject* parent)
    : QObject(parent), parts_(std::move(parts)), files_(BoxKind::AddressBox, std::move(files)), view_(view) {
  searchTimer_.setObjectName(QStringLiteral("SearchTimer"));
  searchTimer_.setSingleShot(true);
  searchTimer_.setInterval(kSearchDelayMs);
  // A timeout that arrives after search mode has ended runs no search.
  connect(&searchTimer_, &QTimer::timeout, this, [this] {
    if (searchMode_)
      view_.KeepFocus([this] { parts_.Search.AddressSearch(view_.Text(), ListSearch::AddressKind::Typed); });
  });
  ActionCatalogue& actions = parts_.Actions;
  actions.SetHandlers(*this, kRows);
  // Each radio action captures its own mode index.
  for (uint8_t mode = 0; mode < std::size(kModeActions); ++mode)
    actions.SetHandler(QLatin1String(kModeActions[mode]), [this, mode](QAction*) { SetAddressMode(mode); });
  // A stored mode outside the group is read as mode 0, as the drop-down reads it.
  const uint8_t mode = parts_.Settings.AddressMode < std::size(kModeActions) ? parts_.Settings.AddressMode : 0;
  // Find can return null, so the check mark is set only for an action that exists.
  if (QAction* chosen = actions.Find(QLatin1String(kModeActions[mode]))) actions.SetChecked(chosen, true);
  // Sets the image and the file actions' enabled state for the text the view already holds.
  Refresh();
}

AddressBoxControl::~AddressBoxControl() = default;

void AddressBoxControl::SetSearchMode(bool on) {
  searchMode_ = on;
  // Leaving search mode drops a pending typed search.
  if (!on) searchTimer_.stop();
}

void AddressBoxControl::Refresh() {
  const QString text = view_.Text();
  view_.ShowImage(AddressImageFor(searchMode_, text), TrackFileName(text));
  // The file actions need a file name from hint_. They are off while searching, or when the shown
  // address names no file.
  const bool fileActions = !searchMode_ && !FileName().isEmpty();
  for (const char* name : kFileActions) parts_.Actions.SetEnabled(parts_.Actions.Find(QLatin1String(name)), fileActions);
}

QString AddressBoxControl::FileName() const { return TrackFileName(hint_); }

void AddressBoxControl::ShowAddress(const QString& text) {
  // In this file hint_ is assigned here alone, so later edits in the box do not change which file
  // the file actions touch.
  hint_ = text;
  view_.SetText(text);
  SetSearchMode(false);
  Refresh();
}

void AddressBoxControl::TextEdited(const QString& text) {
  switch (ClassifyAddressText(text)) {
    case AddressTyping::Open: SetSearchMode(false); break;
    case AddressTyping::Search:
      SetSearchMode(true);
      // An empty text enters search mode without starting the timer.
      if (!text.isEmpty()) searchTimer_.start();
      break;
    case AddressTyping::Unchanged: break;
  }
  Refresh();
}

void AddressBoxControl::Execute() {
  const QString text = view_.Text();
  if (searchMode_) {
    // Stopping the timer keeps the typed search from running again after the entered one.
    searchTimer_.stop();
    parts_.Search.AddressSearch(text, ListSearch::AddressKind::Entered);
    return;
  }
  const QString resolved = ResolveAddressText(text, parts_.ProgramFolder, parts_.HomeFolder);
  // A text that resolves to nothing opens nothing.
  if (!resolved.isEmpty()) parts_.List.OpenTrackText(resolved);
}

// Returns false when AddressKeyStep gives no step for this key, mode and search state. Returns
// true once a history or list step was taken.
bool AddressBoxControl::Step(bool up) {
  switch (AddressKeyStep(up, searchMode_, parts_.Settings.AddressMode)) {
    case AddressStep::None: return false;
    case AddressStep::HistoryForward: parts_.Order.NextHistory(); break;
    case AddressStep::HistoryBack: parts_.Order.PreviousHistory(); break;
    case AddressStep::PreviousEntry: parts_.Order.StepPrevious(kStepAttempts, true); break;
    case AddressStep::NextEntry: parts_.Order.StepNext(kStepAttempts, true); break;
  }
  return true;
}

AddressDropDown AddressBoxControl::DropDown() const {
  if (searchMode_) return {parts_.Searches.Strings(), 0, -1};
  // A stored mode that matches no listed case falls to the file history names, as the constructor
  // reads an out-of-range mode as mode 0.
  switch (static_cast<AddressMode>(parts_.Settings.AddressMode)) {
    case AddressMode::PlayHistory: return HistoryWindow(parts_.History.HistoryList(), parts_.History.HistoryIndex());
    case AddressMode::PlayList: return ListWindow(parts_.List.Entries(), parts_.List.PlayIndex());
    default: return HistoryListNames(parts_.History.HistoryList());
  }
}

void AddressBoxControl::Choose(const AddressDropDown& items, int row) {
  // Rows outside the list are ignored. History and list choices pass items.IndexOf(row), not the
  // row itself.
  if (row < 0 || row >= items.Texts.size()) return;
  switch (AddressItemChoice(searchMode_, parts_.Settings.AddressMode)) {
    case AddressChoice::Search:
      parts_.Search.AddressSearch(items.Texts[row], ListSearch::AddressKind::Entered);
      break;
    case AddressChoice::OpenText: parts_.List.OpenTrackText(items.Texts[row]); break;
    case AddressChoice::OpenHistoryEntry: parts_.Order.OpenHistoryMenuEntry(items.IndexOf(row)); break;
    case AddressChoice::PlayTrack: parts_.List.PlayTrack(items.IndexOf(row)); break;
  }
}

void AddressBoxControl::ImageClicked() {
  switch (AddressImageFor(searchMode_, view_.Text())) {
    case AddressImage::Search: parts_.Actions.Execute(QStringLiteral("SearchAction")); break;
    case AddressImage::Open: parts_.Actions.Execute(QStringLiteral("OpenFileAction")); break;
    case AddressImage::File: break;
  }
}

// Nothing is dragged out of the box while it holds a search.
QString AddressBoxControl::DragText() const { return searchMode_ ? QString() : view_.Text(); }

void AddressBoxControl::DropEntries(const QStringList& texts) {
  if (!texts.isEmpty()) ShowAddress(DroppedEntriesText(texts));
}

void AddressBoxControl::SetAddressMode(uint8_t mode) {
  // The mode is stored before the action is looked up, so it sticks even when the action is
  // missing.
  if (mode >= std::size(kModeActions)) return;
  parts_.Settings.AddressMode = mode;
  QAction* chosen = parts_.Actions.Find(QLatin1String(kModeActions[mode]));
  if (!chosen) return;
  parts_.Actions.SetChecked(chosen, true);
  const QString hint = chosen->statusTip();
  // The chosen action's status tip fills both parts of the message.
  parts_.ShowMessage(Message{hint, hint});
}

std::optional<QString> AddressBoxControl::SearchText() const {
  return searchMode_ ? std::optional<QString>(view_.Text()) : std::nullopt;
}

void AddressBoxControl::SetSearchText(const QString& text) {
  view_.SetText(text);
  Refresh();
}

void AddressBoxControl::RecycleFile() {
  if (searchMode_) return;
  const QString file = FileName();
  // file is captured by reference, so the callback is valid only during the Recycle call. When the
  // recycled file is the playing one, its entry is deleted, and the track is closed if no entry
  // then plays.
  const bool moved = files_.Recycle(file, parts_.List.Settings().ShowExt, [this, &file] {
    PlayList& list = parts_.List;
    if (!SameFileName(file, list.PlayFileName())) return;
    if (list.PlayIndex() >= 0) list.DeleteTrack(list.PlayIndex());
    if (list.PlayIndex() < 0) list.CloseTrack();
  });
  // After a successful move, the box is cleared, and with it hint_, so the file actions turn off.
  if (moved) ShowAddress(QString());
}

void AddressBoxControl::CopyFile() {
  if (!searchMode_) files_.Copy(FileName());
}

void AddressBoxControl::ShowProperties() {
  if (searchMode_) return;
  const QString file = FileName();
  // The program's own properties dialog speaks of the playing track only.
  files_.ShowProperties(file, [this, file] {
    if (SameFileName(file, parts_.List.PlayFileName())) parts_.Actions.Execute(QStringLiteral("PropertyAction"));
  });
}

}  // namespace lorvo
