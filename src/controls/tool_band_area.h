#pragma once
// The tool band area: bands in rows, each holding one child (a menu bar, a
// tool bar, a panel). A band that cuts its tool bar off shows a chevron whose
// menu offers the buttons that do not fit. The arithmetic is in
// tool_band_layout.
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

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The height the bands need changed; the window places the area again.
  void HeightChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Band {
    BandState State;
    QWidget* Frame = nullptr;  // clips the child to the band's room
    QWidget* Child = nullptr;
    bool Chevron = false;
    QToolButton* ChevronButton = nullptr;
  };
  std::vector<ToolBandSpec> Specs() const;
  ToolBandMetrics Metrics(int width) const;
  void Relayout();
  void ShowChevronMenu(const Band& band);
  Band* Find(int id);
  const Band* Find(int id) const;

  std::vector<Band> bands_;
  int height_ = 0;
};

}  // namespace lorvo
