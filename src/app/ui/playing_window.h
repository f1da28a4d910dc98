#pragma once
// The window and the tracks that play in it: "stay on top" as the user sets
// it and, with AutoStayOnTop, only while a track plays; with AutoRestore a
// minimised window comes back when a track is ready.
#include <QObject>
#include <functional>

class QMainWindow;

namespace lorvo {

class Session;
class WindowStates;
struct Message;

class PlayingWindow : public QObject {
  Q_OBJECT
 public:
  // Applies the stored StayOnTop and handles StayOnTopAction.
  PlayingWindow(QMainWindow& form, Session& session, WindowStates& states,
                std::function<void(const Message&)> showMessage);

  bool StayOnTop() const;
  void SetStayOnTop(bool on);

 private:
  void WhilePlaying(bool on);
  // The window flag and the action's check follow the setting.
  void ShowStayOnTop(bool on);

  QMainWindow& form_;
  Session& session_;
  std::function<void(const Message&)> showMessage_;
};

}  // namespace lorvo
