/*
 * Forwards each bus property read and method call to the own window of the InstanceBus the adaptor
 * belongs to, so every answer reflects the window's state at the time of the call.
 */
#include "system/instance_window_adaptor.h"

#include "system/instance_bus.h"

namespace lorvo {

InstanceWindowAdaptor::InstanceWindowAdaptor(InstanceBus& bus) : QDBusAbstractAdaptor(&bus), bus_(bus) {}

QRect InstanceWindowAdaptor::Geometry() const { return bus_.Own().State().Geometry; }
bool InstanceWindowAdaptor::Visible() const { return bus_.Own().State().Visible; }
bool InstanceWindowAdaptor::Enabled() const { return bus_.Own().State().Enabled; }
bool InstanceWindowAdaptor::Minimized() const { return bus_.Own().State().Minimized; }
qulonglong InstanceWindowAdaptor::WindowId() const { return bus_.Own().State().WindowId; }

void InstanceWindowAdaptor::Restore() { bus_.Own().Restore(); }
void InstanceWindowAdaptor::Minimize() { bus_.Own().Minimize(); }
void InstanceWindowAdaptor::Raise() { bus_.Own().Raise(); }
// For example, SetGeometry(0, 0, 0, 480) does nothing.
void InstanceWindowAdaptor::SetGeometry(int x, int y, int width, int height) {
  // A window of no size is no placement.
  if (width > 0 && height > 0) bus_.Own().SetGeometry(QRect(x, y, width, height));
}

}  // namespace lorvo
