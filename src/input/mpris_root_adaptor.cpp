/*
 * Forwards the root MPRIS interface to the service: CanQuit and CanRaise report whether the
 * matching catalogue actions are enabled, and Raise and Quit run them by method name.
 */
#include "input/mpris_root_adaptor.h"

#include "input/mpris_service.h"

namespace lorvo {

MprisRootAdaptor::MprisRootAdaptor(MprisService& service) : QDBusAbstractAdaptor(&service), service_(service) {}
bool MprisRootAdaptor::CanQuit() const { return service_.ActionEnabled("ExitAction"); }
bool MprisRootAdaptor::CanRaise() const { return service_.ActionEnabled("ForegroundAction"); }
void MprisRootAdaptor::Raise() { service_.ExecuteMethod("Raise"); }
void MprisRootAdaptor::Quit() { service_.ExecuteMethod("Quit"); }

}  // namespace lorvo
