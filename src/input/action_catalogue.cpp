/*
 * Builds one QAction per row of the action table and routes every trigger through Execute, which
 * runs the handler a feature registered. An action is enabled only while it has a handler, its
 * owner has not disabled it and any built-in availability condition holds; RefreshEnabled
 * re-evaluates this after changes. Lookups by index, case-folded name or QAction pointer all lead
 * into entries_, and families tie integer values and check marks to actions.
 */
#include "input/action_catalogue.h"

#include <QAction>
#include <stdexcept>

namespace lorvo {

ActionCatalogue::ActionCatalogue(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("MainActionList"));
  const auto table = ActionTable();
  entries_.reserve(table.size());
  shortCuts_.reserve(table.size());
  for (const ActionInfo& info : table) {
    // An entry's index is its row's position in the table, shared by entries_, shortCuts_ and both
    // hashes.
    auto* action = new QAction(ActionCaption(info), this);
    action->setObjectName(QString::fromLatin1(info.Name));
    const QString hint = ActionHint(info);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    // Group members are checkable even when not of kind Check, so SetChecked can mark them.
    action->setCheckable(info.Tag == ActionKind::Check || info.GroupIndex != 0);
    const int index = static_cast<int>(entries_.size());
    entries_.push_back({action, &info, {}, {}});
    shortCuts_.push_back(info.ShortCut);
    byFoldedName_.insert(action->objectName().toCaseFolded(), index);
    byAction_.insert(action, index);
    if (info.GroupIndex != 0) groups_[info.GroupIndex].push_back(action);
    connect(action, &QAction::triggered, this, [this, action](bool checked) { Triggered(action, checked); });
  }
  // Created after the entries and before InstallBuiltInHandlers, whose handlers call into it.
  repeater_ = std::make_unique<ActionRepeater>(*this);
  quitTimer_.setObjectName(QStringLiteral("QuitTimer"));
  quitTimer_.setSingleShot(true);
  quitTimer_.setInterval(1);
  connect(&quitTimer_, &QTimer::timeout, this, [this] {
    quitTimer_.stop();
    if (close_) close_();
  });
  InstallBuiltInHandlers();
  // Every action without a handler stays disabled here; SetHandler and SetCloseFunction enable
  // them later.
  RefreshEnabled();
}

ActionCatalogue::~ActionCatalogue() = default;

void ActionCatalogue::InstallBuiltInHandlers() {
  // Each member of group 100 toggles automatic seeking through the repeater; SetHandler refreshes
  // all entries, so a skip action gaining or losing its handler is seen at once.
  for (QAction* autoAction : groups_.value(100)) {
    Entry& entry = entries_[byAction_.value(autoAction)];
    entry.Run = [this](QAction* sender) { repeater_->ToggleAutoSeek(sender); };
    // Automatic seeking is offered only once its skip action can run.
    QAction* skip = repeater_->SkipActionOf(autoAction);
    entry.Available = [this, skip] { return static_cast<bool>(entries_[byAction_.value(skip)].Run); };
  }
  Entry& exit = entries_[byFoldedName_.value(QStringLiteral("exitaction"))];
  exit.Run = [this](QAction*) { quitTimer_.start(); };
  // Disabled until SetCloseFunction supplies a close function.
  exit.Available = [this] { return static_cast<bool>(close_); };
}

void ActionCatalogue::SetShortCut(int index, uint16_t code) {
  // An out-of-range index or an unchanged code is ignored and emits nothing.
  if (index < 0 || index >= Count() || shortCuts_[index] == code) return;
  shortCuts_[index] = code;
  emit ShortCutChanged(index);
}

QAction* ActionCatalogue::At(int index) const {
  return index >= 0 && index < Count() ? entries_[index].Action : nullptr;
}

int ActionCatalogue::IndexOf(const QAction* action) const { return byAction_.value(action, -1); }

QAction* ActionCatalogue::Find(QAnyStringView name) const {
  const auto found = byFoldedName_.constFind(name.toString().toCaseFolded());
  return found == byFoldedName_.constEnd() ? nullptr : entries_[*found].Action;
}

void ActionCatalogue::SetHandler(QAnyStringView name, Handler handler) {
  QAction* action = Find(name);
  if (!action) throw std::invalid_argument("no action is named " + name.toString().toStdString());
  // Replacing a built-in handler also drops its availability condition, leaving the handler and
  // the owner's flag.
  Entry& entry = entries_[IndexOf(action)];
  entry.Run = std::move(handler);
  entry.Available = {};
  // A skip action's handler decides whether its automatic seeking is offered.
  RefreshEnabled();
}

void ActionCatalogue::SetHandlers(std::span<const HandlerRow> rows) {
  for (const HandlerRow& row : rows) SetHandler(QLatin1String(row.Name), row.Run);
}

void ActionCatalogue::SetHandler(ActionFamily family, FamilyHandler handler) {
  for (const FamilyMember& member : ActionFamilyInfo(family).Members) {
    Handler run;
    // An empty family handler leaves run empty, which removes each member's handler; otherwise the
    // sender's value is looked up each time the action runs.
    if (handler) run = [this, family, handler](QAction* sender) { handler(sender, FamilyValue(family, sender)); };
    SetHandler(QLatin1String(member.Name), std::move(run));
  }
}

void ActionCatalogue::SetEnabled(QAction* action, bool enabled) {
  const int index = IndexOf(action);
  if (index < 0) return;
  entries_[index].Enabled = enabled;
  RefreshEnabled(entries_[index]);
}

void ActionCatalogue::RefreshEnabled(Entry& entry) {
  // Available is consulted only when set, so ordinary actions depend on the handler and the
  // owner's flag alone.
  entry.Action->setEnabled(entry.Run && entry.Enabled && (!entry.Available || entry.Available()));
}

void ActionCatalogue::RefreshEnabled() {
  for (Entry& entry : entries_) RefreshEnabled(entry);
}

bool ActionCatalogue::Execute(QAction* action) {
  const int index = IndexOf(action);
  if (index < 0) return false;
  // Refreshed first because a built-in condition can change with no call that refreshes it.
  RefreshEnabled(entries_[index]);
  if (!action->isEnabled() || !gateOpen_) return false;
  // A copy: the handler may replace itself.
  const Handler run = entries_[index].Run;
  if (repeater_->IsSkipAction(action)) repeater_->SkipExecuting();
  run(action);
  return true;
}

bool ActionCatalogue::Execute(QAnyStringView name) {
  QAction* action = Find(name);
  return action && Execute(action);
}

void ActionCatalogue::Triggered(QAction* action, bool checked) {
  // The handler decides the check mark; undo Qt's own toggling first.
  if (action->isCheckable()) action->setChecked(!checked);
  Execute(action);
}

void ActionCatalogue::SetChecked(QAction* action, bool checked) {
  const int index = IndexOf(action);
  if (index < 0) return;
  const int group = entries_[index].Info->GroupIndex;
  // Unchecking leaves the other group members alone, so a group can end up with none checked.
  if (checked && group != 0)
    for (QAction* member : groups_.value(group))
      if (member != action) member->setChecked(false);
  action->setChecked(checked);
}

void ActionCatalogue::CheckFamily(ActionFamily family, int value) {
  // A member whose action is not found gives a null pointer, which SetChecked ignores through
  // IndexOf's -1.
  for (const FamilyMember& member : ActionFamilyInfo(family).Members)
    SetChecked(Find(QLatin1String(member.Name)), member.Value == value);
}

std::optional<int> ActionCatalogue::FamilyValue(ActionFamily family, const QAction* sender) const {
  const FamilyInfo& info = ActionFamilyInfo(family);
  for (const FamilyMember& member : info.Members)
    if (Find(QLatin1String(member.Name)) == sender) return member.Value;
  return info.NoMatch;
}

bool ActionCatalogue::ToggleState(const QAction* sender, bool current) const {
  return lorvo::ToggleState(sender ? sender->objectName() : QString(), interactive_, current);
}

RadioChoice ActionCatalogue::RadioSelection(ActionFamily family, const QAction* sender, int current) const {
  // The sender's family value, or current only when the sender is outside a family whose no-match
  // value is none.
  return lorvo::RadioSelection(family, interactive_, FamilyValue(family, sender).value_or(current), current);
}

void ActionCatalogue::SetCloseFunction(std::function<void()> close) {
  close_ = std::move(close);
  // Refreshed because the exit action's availability depends on close_.
  RefreshEnabled();
}

}  // namespace lorvo
