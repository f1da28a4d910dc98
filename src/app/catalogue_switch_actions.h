#pragma once
// The command line's view of the action catalogue. Whether a toggle named on
// the command line switches on or inverts is the catalogue's interactive flag:
// clear at the first paint, set when a later start hands its line over.
#include "app/command_line_switches.h"

namespace lorvo {

class ActionCatalogue;

class CatalogueSwitchActions : public SwitchActions {
 public:
  explicit CatalogueSwitchActions(ActionCatalogue& catalogue) : catalogue_(catalogue) {}
  QAction* FindAction(const QString& name) const override;
  void ExecuteAction(QAction* action) override;

 private:
  ActionCatalogue& catalogue_;
};

}  // namespace lorvo
