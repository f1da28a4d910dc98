/*
 * Keeps the hot key list and the grabber's registrations in step: while enabled, each added entry
 * is registered under the next identifier, and disabling or clearing unregisters every identifier
 * given out. Since the counter restarts at 0 each time, identifiers equal entry positions, which
 * lets Pressed map a reported identifier straight back to its entry and run its action through the
 * catalogue.
 */
#include "input/sys_hot_key.h"

#include <QAction>

#include "input/action_catalogue.h"

namespace lorvo {

TSysHotKey::TSysHotKey(ActionCatalogue& catalogue, std::unique_ptr<HotKeyGrabber> grabber)
    : catalogue_(catalogue), grabber_(std::move(grabber)) {
  // The handler captures this; the destructor clears it after dropping the grabs so no press
  // reaches a destroyed object.
  grabber_->SetPressedHandler([this](int id) { Pressed(id); });
}

TSysHotKey::~TSysHotKey() {
  UnregisterAll();
  grabber_->SetPressedHandler({});
}

int TSysHotKey::Add(uint16_t code, QAction* action) {
  entries_.push_back({code, action});
  // The result is not checked: a key held by another program never fires,
  // and the next entry still gets the next identifier.
  if (enabled_) grabber_->Register(registered_++, code);
  return Count() - 1;
}

void TSysHotKey::Clear() {
  if (enabled_) UnregisterAll();
  // While disabled nothing is registered, so only the list needs emptying.
  entries_.clear();
}

int TSysHotKey::IndexOf(const QAction* action) const {
  for (int i = 0; i < Count(); ++i)
    if (entries_[i].Action == action) return i;
  return -1;
}

void TSysHotKey::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled) {
    UnregisterAll();
    return;
  }
  // The counter is 0 here after the earlier disable, so entry n gets identifier n again.
  for (const Entry& entry : entries_) grabber_->Register(registered_++, entry.Code);
}

void TSysHotKey::UnregisterAll() {
  for (int id = 0; id < registered_; ++id) grabber_->Unregister(id);
  registered_ = 0;
}

void TSysHotKey::Pressed(int id) {
  if (catalogue_.Modal().Active() || id < 0 || id >= Count()) return;
  // The QPointer is null once its action has been destroyed, and such an entry does nothing.
  if (QAction* action = entries_[id].Action) catalogue_.Execute(action);
}

}  // namespace lorvo
