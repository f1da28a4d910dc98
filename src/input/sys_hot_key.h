#pragma once
// Global hot keys: an ordered list of (shortcut code, action) entries. Entry n
// is grabbed under identifier n while the component is enabled; a key that
// the display server refuses is simply never reported. Pressing a hot key
// executes its entry's action unless a modal dialog is open.
#include <QPointer>
#include <cstdint>
#include <memory>
#include <vector>

#include "input/hot_key_grabber.h"

class QAction;

namespace lorvo {

class ActionCatalogue;

class TSysHotKey {
 public:
  TSysHotKey(ActionCatalogue& catalogue, std::unique_ptr<HotKeyGrabber> grabber);
  ~TSysHotKey();
  TSysHotKey(const TSysHotKey&) = delete;
  TSysHotKey& operator=(const TSysHotKey&) = delete;

  // Returns the new entry's position; grabbed at once while enabled.
  int Add(uint16_t code, QAction* action);
  void Clear();
  int Count() const { return static_cast<int>(entries_.size()); }
  uint16_t ShortCut(int index) const { return entries_[index].Code; }
  QAction* Action(int index) const { return entries_[index].Action; }
  // The first entry bound to the action, or -1.
  int IndexOf(const QAction* action) const;

  // Enabling grabs every entry in list order; disabling drops every grab.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  // Whether hot keys can work at all on this display (the options page says so).
  bool Available() const { return grabber_->Available(); }

 private:
  struct Entry {
    uint16_t Code;
    QPointer<QAction> Action;
  };
  void Pressed(int id);
  void UnregisterAll();

  ActionCatalogue& catalogue_;
  std::unique_ptr<HotKeyGrabber> grabber_;
  std::vector<Entry> entries_;
  bool enabled_ = true;
  int registered_ = 0;  // identifiers 0 .. registered_-1 are given out
};

}  // namespace lorvo
