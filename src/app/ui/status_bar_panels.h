#pragma once
// The status bar's four panels: panel 0 with the play-mode picture before the
// message, panel 3 with a small downward triangle while the list has entries.
// Mouse buttons and wheel notches on the bar are reported with the panel they
// hit.
#include <QIcon>
#include <QStatusBar>
#include <array>

#include "app/status_bar_clicks.h"
#include "input/mouse_gesture.h"

class QLabel;

namespace lorvo {

class StatusBarPanels : public QStatusBar {
  Q_OBJECT
 public:
  explicit StatusBarPanels(QWidget* parent = nullptr);

  void SetPanelText(int panel, const QString& text);
  QString PanelText(int panel) const;
  void SetModeIcon(const QIcon& icon);
  void SetListNonEmpty(bool nonEmpty);
  // Panel 0 over the whole bar, the other panels hidden meanwhile.
  void SetFirstPanelWide(bool wide);
  // Where `point` (bar coordinates) lies: the panel, and whether on panel 0's icon.
  StatusBarPoint PointAt(const QPoint& point) const;
  // The panel's rectangle in global coordinates, for pop-ups opened at it.
  QRect PanelRect(int panel) const;

 signals:
  void Clicked(lorvo::StatusBarButton button, const lorvo::StatusBarPoint& point);
  void Wheeled(bool forward, const lorvo::StatusBarPoint& point);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  class CaptionLabel;

  void KeepOneHeight();

  QLabel* icon_ = nullptr;
  std::array<QLabel*, 4> panels_{};
  CaptionLabel* caption_ = nullptr;
  WheelAccumulator wheel_;
};

}  // namespace lorvo
