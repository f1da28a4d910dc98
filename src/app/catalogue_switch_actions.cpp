/*
 * Forwards the command line's name lookups and runs unchanged to the action catalogue it was
 * given.
 */
#include "app/catalogue_switch_actions.h"

#include "input/action_catalogue.h"

namespace lorvo {

QAction* CatalogueSwitchActions::FindAction(const QString& name) const { return catalogue_.Find(name); }

void CatalogueSwitchActions::ExecuteAction(QAction* action) { catalogue_.Execute(action); }

}  // namespace lorvo
