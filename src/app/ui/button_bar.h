#pragma once
// The button bar: one band of the tool bands holding a button for each action
// of its row (ButtonBarContent), made by the action's button style. Press-and-
// hold buttons run through HoldToSeek; check buttons follow the action's check
// mark; drop-down and menu buttons open the named menu.
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "input/button_bar_content.h"

class QMenu;

namespace lorvo {

class ActionCatalogue;
class ActionImages;
class HoldToSeek;

class TButtonBar : public QToolBar {
  Q_OBJECT
 public:
  using MenuLookup = std::function<QMenu*(const QString& name)>;

  TButtonBar(ActionCatalogue& catalogue, HoldToSeek& hold, const ActionImages& images, MenuLookup menus,
             QWidget* parent = nullptr);

  ButtonBarContent& Content() { return content_; }
  // Shows the content again, as buttons of the present size.
  void Rebuild();
  // Large buttons use the large pictures when there are any, else the small
  // ones in large buttons. A size change rebuilds the bar.
  void SetLargeButton(bool large);
  bool LargeButton() const { return large_; }
  QSize ButtonSize() const { return ButtonBarContent::ButtonSize(large_); }

 private:
  void InsertButton(const QString& actionName, QAction* before);

  ActionCatalogue& catalogue_;
  HoldToSeek& hold_;
  const ActionImages& images_;
  MenuLookup menus_;
  ButtonBarContent content_;
  QList<QAction*> buttons_;
  bool large_ = false;
};

// One button of the bar.
class TActionButton : public QToolButton {
  Q_OBJECT
 public:
  TActionButton(QAction* action, ButtonMaking making, ActionKind kind, HoldToSeek& hold, QIcon fallback,
                QWidget* parent);
  ButtonStyle Style() const { return making_.Style; }

 protected:
  void actionEvent(QActionEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool Holding() const;
  void TakeFromAction();

  ButtonMaking making_;
  ActionKind kind_;
  HoldToSeek& hold_;
  QIcon fallback_;
};

}  // namespace lorvo
