#pragma once
// Every command of the user is one named action of this catalogue. Menus,
// buttons, keys, hot keys, media keys, the mouse, the tray and the command
// line all resolve to an action and call Execute. The feature that owns an
// action registers its handler; an action without one is disabled.
#include <QAnyStringView>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "input/action_families.h"
#include "input/action_repeater.h"
#include "input/action_table.h"
#include "input/modal_depth.h"
#include "input/startup_rule.h"

class QAction;

namespace lorvo {

class ActionCatalogue : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void(QAction* sender)>;
  // `value` is the sender's value in the family, or the family's no-match value.
  using FamilyHandler = std::function<void(QAction* sender, std::optional<int> value)>;

  explicit ActionCatalogue(QObject* parent = nullptr);
  ~ActionCatalogue() override;

  int Count() const { return static_cast<int>(entries_.size()); }
  QAction* At(int index) const;
  const ActionInfo& Info(int index) const { return *entries_[index].Info; }
  int IndexOf(const QAction* action) const;
  // Compares ignoring case; the first match in catalogue order, else none.
  QAction* Find(QAnyStringView name) const;

  // The action's local shortcut code (virtual_keys.h), from the table until
  // the stored bindings replace it; the key filter reads them in this order.
  uint16_t ShortCut(int index) const { return shortCuts_[index]; }
  std::span<const uint16_t> ShortCuts() const { return shortCuts_; }
  void SetShortCut(int index, uint16_t code);

  // An empty handler removes it. Handler names are the program's own
  // constants: a name that is no action throws std::invalid_argument, so a
  // misspelt one fails at start-up and in every test that composes its
  // feature instead of leaving the action disabled without a word.
  void SetHandler(QAnyStringView name, Handler handler);
  void SetHandler(ActionFamily family, FamilyHandler handler);
  // A feature's handlers as a table of rows.
  struct HandlerRow {
    const char* Name;
    Handler Run;
  };
  void SetHandlers(std::span<const HandlerRow> rows);
  // Rows whose actions each run one method of `owner`.
  template <class Owner>
  struct MethodRow {
    const char* Name;
    void (Owner::*Run)();
  };
  template <class Owner, size_t N>
  void SetHandlers(Owner& owner, const MethodRow<Owner> (&rows)[N]) {
    for (const MethodRow<Owner>& row : rows)
      SetHandler(QLatin1String(row.Name), [&owner, run = row.Run](QAction*) { (owner.*run)(); });
  }
  // Whether some feature runs the action (built-in handlers included).
  bool HasHandler(int index) const { return index >= 0 && index < Count() && entries_[index].Run; }
  // The owning feature's enabled state (a list that is empty, no track open).
  void SetEnabled(QAction* action, bool enabled);
  void RefreshEnabled();

  // Runs the action's handler with the action as sender. False when the
  // action is disabled, or when the gate swallowed it.
  bool Execute(QAction* action);
  bool Execute(QAnyStringView name);

  // The gate opens at the first paint before the command line is applied and
  // closes when closing of the main window begins.
  void SetGateOpen(bool open) { gateOpen_ = open; }
  bool GateOpen() const { return gateOpen_; }
  // Set once the command line and the restored play state are applied.
  void SetInteractive(bool interactive) { interactive_ = interactive; }
  bool Interactive() const { return interactive_; }

  // Checking a radio member unchecks the rest of its group.
  void SetChecked(QAction* action, bool checked);
  // Checks the family's member of `value` and unchecks its other members,
  // and no action outside the family.
  void CheckFamily(ActionFamily family, int value);
  std::optional<int> FamilyValue(ActionFamily family, const QAction* sender) const;
  // The start-up rule applied with the current interactive flag.
  bool ToggleState(const QAction* sender, bool current) const;
  RadioChoice RadioSelection(ActionFamily family, const QAction* sender, int current) const;

  ActionRepeater& Repeater() { return *repeater_; }
  ModalDepth& Modal() { return modal_; }

  // ExitAction closes the main window through this, from QuitTimer, so the
  // action and whatever called it return first.
  void SetCloseFunction(std::function<void()> close);
  const QTimer& QuitTimer() const { return quitTimer_; }

 signals:
  // For menus that show the key beside the item.
  void ShortCutChanged(int index);

 private:
  struct Entry {
    QAction* Action;
    const ActionInfo* Info;
    Handler Run;
    std::function<bool()> Available;  // built-in handlers' own condition
    bool Enabled = true;
  };
  void RefreshEnabled(Entry& entry);
  void InstallBuiltInHandlers();
  void Triggered(QAction* action, bool checked);

  std::vector<Entry> entries_;
  std::vector<uint16_t> shortCuts_;
  QHash<QString, int> byFoldedName_;
  QHash<const QAction*, int> byAction_;
  QHash<int, std::vector<QAction*>> groups_;
  bool gateOpen_ = false;
  bool interactive_ = false;
  std::unique_ptr<ActionRepeater> repeater_;
  ModalDepth modal_;
  QTimer quitTimer_;
  std::function<void()> close_;
};

}  // namespace lorvo
