#pragma once
// The window's side of the power and session actions: the count-down question
// before sleeping, powering off or logging off, the process priority, and the
// screen saver held off while playing.
#include <QObject>
#include <memory>

class QWidget;

namespace lorvo {

class CountdownDialog;
class SaverSuppression;
class ScreenSaverInhibitor;
class Session;
class SessionUi;
class SessionPower;

class PowerWindow : public QObject {
  Q_OBJECT

 public:
  PowerWindow(QWidget& form, Session& session, SessionUi& ui, QObject* parent = nullptr);
  ~PowerWindow() override;

 private:
  void RunSessionAction(const QString& actionName, void (SessionPower::*call)());
  void SetPriority(int code);

  QWidget& form_;
  Session& session_;
  SessionUi& ui_;
  SessionPower* power_;
  CountdownDialog* countdown_ = nullptr;  // made when first needed
  ScreenSaverInhibitor* inhibitor_;
  std::unique_ptr<SaverSuppression> saver_;
  int priority_;
};

}  // namespace lorvo
