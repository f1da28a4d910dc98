/*
 * Forwards the panel's D-Bus method calls on the icon to signals of the item, and relays the
 * item's change signals out as the interface's own signals, so the adaptor keeps no state of its
 * own.
 */
#include "system/status_notifier_item_adaptor.h"

namespace lorvo {

StatusNotifierItemAdaptor::StatusNotifierItemAdaptor(StatusNotifierItem& item)
    : QDBusAbstractAdaptor(&item), item_(item) {
  connect(&item, &StatusNotifierItem::NewTitle, this, &StatusNotifierItemAdaptor::NewTitle);
  connect(&item, &StatusNotifierItem::NewIcon, this, &StatusNotifierItemAdaptor::NewIcon);
  connect(&item, &StatusNotifierItem::NewToolTip, this, &StatusNotifierItemAdaptor::NewToolTip);
}

void StatusNotifierItemAdaptor::Activate(int x, int y) { emit item_.Activated({x, y}); }
void StatusNotifierItemAdaptor::SecondaryActivate(int x, int y) { emit item_.SecondaryActivated({x, y}); }
void StatusNotifierItemAdaptor::ContextMenu(int x, int y) { emit item_.ContextMenuRequested({x, y}); }

void StatusNotifierItemAdaptor::Scroll(int delta, const QString& orientation) {
  // Only "horizontal", in any letter case, is horizontal; any other orientation string, an unknown
  // one included, becomes a vertical scroll.
  emit item_.Scrolled(delta, orientation.compare(u"horizontal", Qt::CaseInsensitive) == 0 ? Qt::Horizontal
                                                                                          : Qt::Vertical);
}

}  // namespace lorvo
