#pragma once
// The busy cursor while the play list changes in bulk: shown from the
// outermost start of a change to its end, and only while the window is on
// screen.
#include <QObject>

class QWidget;

namespace lorvo {

class PlayList;

class ListBusyCursor : public QObject {
  Q_OBJECT
 public:
  ListBusyCursor(PlayList& list, QWidget& window);
  ~ListBusyCursor() override;

  bool Shown() const { return shown_; }

 private:
  void ListBusy(bool busy);

  QWidget& window_;
  bool shown_ = false;
};

}  // namespace lorvo
