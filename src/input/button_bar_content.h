#pragma once
// The button bar's content and how each button is made from its action:
// an ordered row of actions and separators, filled from its left end (every
// list is inserted from its last entry to its first), and the rules that turn
// an action into a plain, check, press-and-hold, drop-down or menu button.
#include <QSize>
#include <QString>
#include <QStringList>

#include "input/action_table.h"

namespace lorvo {

struct ButtonSettings;

enum class ButtonStyle {
  Separator,
  Plain,
  Check,     // pressed look follows the action's check mark
  Hold,      // press and hold repeats (kinds 2, 3 and 4)
  DropDown,  // split button: the main part runs the action, the arrow opens Menu
  Menu,      // the whole button opens Menu; the action itself never runs
};

struct ButtonMaking {
  ButtonStyle Style = ButtonStyle::Separator;
  const char* Menu = nullptr;  // for DropDown and Menu
  bool operator==(const ButtonMaking&) const = default;
};

// How a button is made from an action; nullptr makes a separator.
ButtonMaking MakeButton(const ActionInfo* action);

class ButtonBarContent {
 public:
  // Small buttons, and large ones: the built-in large picture size plus 7 in
  // width and 6 in height, whatever size a skin's pictures have.
  static constexpr QSize kSmallButton{23, 22};
  static constexpr QSize kLargeButton{31, 30};
  static QSize ButtonSize(bool large) { return large ? kLargeButton : kSmallButton; }

  // The action name (an empty name a separator) goes to the left end.
  void InsertButton(const QString& action);
  void ClearButtons() { entries_.clear(); }
  int ButtonCount() const { return static_cast<int>(entries_.size()); }
  // Empty for a separator.
  QString ButtonAction(int index) const { return entries_.value(index); }
  const QStringList& Entries() const { return entries_; }

  // Clears the bar and inserts `entries`, the last one first.
  void SetButtons(const QStringList& entries);
  void SetDefaultButtons();
  void Read(const ButtonSettings& settings);
  void Write(ButtonSettings& settings) const;

 private:
  QStringList entries_;
};

}  // namespace lorvo
