#pragma once
// The settings sections store actions by name. They reach the action
// catalogue only through this, so the settings library stays free of input;
// the main window adapts the catalogue to it.
#include <QString>

namespace lorvo {

class ActionNames {
 public:
  static constexpr int kNoAction = -1;

  virtual ~ActionNames() = default;
  // Actions are numbered 0 … Count() - 1 in catalogue order.
  virtual int Count() const = 0;
  // The name as the catalogue spells it.
  virtual QString NameOf(int action) const = 0;
  // Ignoring letter case; kNoAction when no action has the name.
  virtual int Find(QStringView name) const = 0;

  // A stored name in the catalogue's spelling; empty when it names no action.
  QString Canonical(QStringView name) const {
    const int action = Find(name);
    return action == kNoAction ? QString() : NameOf(action);
  }
};

}  // namespace lorvo
