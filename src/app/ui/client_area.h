#pragma once
// The window's client area: the menu bar panel, the tool band area, the list
// panel with its grip, the display panel and the status bar, placed here so
// that bars that hide by themselves keep their place under the display
// panel. While one does, the pointer is looked at every 300 ms and the bars
// it points at come in front. The decisions are in auto_hide_rules.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "app/auto_hide_rules.h"

namespace lorvo {

class ClientArea : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kGripWidth = 4;
  static constexpr int kPointerPollMs = 300;

  explicit ClientArea(QWidget* parent = nullptr);

  // Each region's widget becomes a child of the area.
  void SetRegion(Bar bar, QWidget* widget);
  QWidget* Region(Bar bar) const { return regions_[size_t(bar)]; }

  // The list's width, the grip beside it not counted, and its side.
  void SetListPanel(int width, bool atRight);
  int ListPanelWidth() const { return listWidth_; }
  void SetCoolBarAtBottom(bool atBottom);
  void SetModes(const AutoHideModes& modes);
  const AutoHideModes& Modes() const { return modes_; }

  // The hiding bars for `global` (screen coordinates), or for the point that
  // stands for `bar`.
  void RevealAt(QPoint global);
  void Reveal(Bar bar);

  // What revealing needs from the window: whether the pop-up list is shown,
  // and where the Tab key may go.
  std::function<bool()> PopupShown;
  std::function<void(const TabStops&)> SetTabStops;

 signals:
  // The user dragged the list panel's grip.
  void ListPanelWidthChanged(int width);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Grip;
  BarSizes Sizes() const;
  RevealState State() const;
  void Relayout();
  void DragGrip(int globalX);
  void PollPointer();

  std::array<QPointer<QWidget>, kBarCount> regions_{};
  Grip* grip_;
  int listWidth_ = 300;
  bool listAtRight_ = false;
  bool coolAtBottom_ = false;
  AutoHideModes modes_;
  QTimer pointerTimer_;
  QPoint lastPointer_;
  bool relayingOut_ = false;
};

}  // namespace lorvo
