#pragma once
// Hot keys on X11: passive key grabs on the root window through a connection
// of its own, so they work whatever toolkit window has the focus. Each key is
// grabbed once per Num Lock / Caps Lock combination, so the lock keys do not
// stop it.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <memory>

#include "input/hot_key_grabber.h"

class QSocketNotifier;
struct xcb_connection_t;
struct _XCBKeySymbols;

namespace lorvo {

class XcbHotKeyGrabber : public HotKeyGrabber {
 public:
  // An empty name is $DISPLAY. Without a display, nothing is ever grabbed.
  explicit XcbHotKeyGrabber(const QByteArray& displayName = {});
  ~XcbHotKeyGrabber() override;

  bool Available() const override { return connection_ != nullptr; }
  bool Register(int id, uint16_t code) override;
  void Unregister(int id) override;

 private:
  struct Grab {
    QList<uint8_t> KeyCodes;
    uint16_t Modifiers;
  };
  void ReadEvents();
  void Ungrab(const Grab& grab);
  uint16_t NumLockMask() const;
  QList<uint16_t> LockCombinations() const;

  xcb_connection_t* connection_ = nullptr;
  _XCBKeySymbols* symbols_ = nullptr;
  uint32_t root_ = 0;
  std::unique_ptr<QSocketNotifier> notifier_;
  QHash<int, Grab> grabs_;
};

}  // namespace lorvo
