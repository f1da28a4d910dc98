#pragma once
// The tool band area: bands in rows, each holding one child (a menu bar, a
// tool bar, a panel). A band that cuts its tool bar off shows a chevron whose
// menu offers the buttons that do not fit. A band dragged by its gripper
// moves in the rows; only such a drag reports the bands as changed. The
// arithmetic is in tool_band_layout.
#include <QWidget>
#include <vector>

#include "controls/tool_band_layout.h"

class QToolButton;

namespace lorvo {

class ToolBandArea : public QWidget {
  Q_OBJECT

 public:
  explicit ToolBandArea(QWidget* parent = nullptr);

  // The band of identity `id` holds `child`, after the bands there are;
  // `chevron` for a tool bar that does not wrap.
  void AddBand(int id, QWidget* child, bool chevron = false);
  // The bands' order, rows, visibility and fixed widths, by position.
  struct BandState {
    int Id = 0;
    bool Break = true;
    bool Visible = true;
    int Width = 0;
  };
  void SetBands(const std::vector<BandState>& bands);
  void SetBandVisible(int id, bool visible);
  bool BandVisible(int id) const;
  QWidget* BandChild(int id) const;
  // Without grippers no band can be dragged; band widths stay as they are.
  void SetGrippers(bool on);
  // The frame: 0 top and bottom edges; 1 a lowered edge all around and
  // borders between the bands; 2 top and bottom edges and band borders.
  void SetBorderStyle(int style);
  // The bands by position, each with the width it has now.
  std::vector<BandState> Bands() const;

 signals:
  // The user dragged a band: every band's width is now its fixed width.
  void BandsChanged();

 public:

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct Band {
    BandState State;
    QWidget* Frame = nullptr;  // clips the child to the band's room
    QWidget* Child = nullptr;
    bool Chevron = false;
    QToolButton* ChevronButton = nullptr;
  };
  std::vector<ToolBandItem> Items() const;
  QMargins Edges() const;
  // The bands laid out in an area this wide, inside its edges.
  std::vector<ToolBandPlace> Placed(int width) const;
  int AreaHeight(const std::vector<ToolBandPlace>& places) const;
  void Relayout();
  void ShowChevronMenu(const Band& band);
  bool MoveBoundary(QPoint at);
  void LogLayout();
  Band* Find(int id);
  const Band* Find(int id) const;

  std::vector<Band> bands_;
  std::vector<ToolBandPlace> places_;
  std::vector<BandState> stored_;  // the layout last set or dragged
  bool grippers_ = true;
  int borderStyle_ = 0;
  int dragged_ = -1;  // the band whose gripper is held
  int grab_ = 0;      // where in the band it was taken
  bool moved_ = false;
  int height_ = 0;
  QString loggedLayout_;
};

}  // namespace lorvo
