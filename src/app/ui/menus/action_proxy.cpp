/*
 * Provides a QAction that mirrors a catalogue action and forwards its trigger to the catalogue.
 * Follow copies the source's state onto the proxy at construction, on each source change, after
 * each trigger and after each change of its own settings; the QPointer members let a destroyed
 * source simply stop the following.
 */
#include "app/ui/menus/action_proxy.h"

#include "input/action_catalogue.h"

namespace lorvo {

QString WithShortcutText(const QString& caption, const QAction* shortcutOf) {
  // A null action or an empty shortcut leaves the caption as it is, so no trailing tab appears.
  if (!shortcutOf || shortcutOf->shortcut().isEmpty()) return caption;
  return caption + QLatin1Char('\t') + shortcutOf->shortcut().toString(QKeySequence::NativeText);
}

ActionProxy::ActionProxy(ActionCatalogue& catalogue, QAction* source, QObject* parent, const QString& caption,
                         const QString& hint)
    : QAction(parent), catalogue_(catalogue), source_(source), shortcutOf_(source), caption_(caption), hint_(hint) {
  setObjectName(source->objectName());
  connect(source, &QAction::changed, this, &ActionProxy::Follow);
  connect(this, &QAction::triggered, this, [this] {
    if (source_) catalogue_.Execute(source_);
    // The handler decides the check mark, not Qt's own toggling of this item.
    Follow();
  });
  Follow();
}

void ActionProxy::SetOwnEnabled(bool enabled) {
  ownEnabled_ = enabled;
  Follow();
}

void ActionProxy::SetShortcutOf(const QAction* action) {
  shortcutOf_ = action;
  Follow();
}

void ActionProxy::Follow() {
  if (!source_) return;
  setText(WithShortcutText(caption_.isEmpty() ? source_->text() : caption_, shortcutOf_));
  setIcon(source_->icon());
  const QString hint = hint_.isEmpty() ? source_->statusTip() : hint_;
  setStatusTip(hint);
  setToolTip(hint);
  // The item is enabled only when both its own flag and the source allow it.
  setEnabled(ownEnabled_ && source_->isEnabled());
  setCheckable(source_->isCheckable());
  setChecked(source_->isChecked());
}

}  // namespace lorvo
