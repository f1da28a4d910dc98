#pragma once
// The display's picture and its three text lines, drawn over the display
// panel while it shows no video. They let the mouse through to the display,
// whose gestures and menu stay as they are.
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <array>

class QLabel;
class QWidget;

namespace lorvo {

class DisplayInformation;

struct DisplayTextStyle {
  QFont TitleFont, SubTitleFont, InfoFont;
  QColor TitleColor, SubTitleColor, InfoColor;
};

class DisplayPictureView : public QObject {
  Q_OBJECT

 public:
  DisplayPictureView(QWidget& panel, DisplayInformation& information);

  void SetTextStyle(const DisplayTextStyle& style);
  // Stretching fills the panel with the cover instead of a thumbnail.
  void SetZoomStretch(bool on);
  // The picture or a text line is shown under this point of the screen.
  bool Covers(const QPoint& globalPosition) const;

  QWidget* PictureBox() const;
  QLabel* Label(int line) const { return labels_[line]; }  // title, subtitle, information

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowTexts();
  void Layout();

  QWidget& panel_;
  DisplayInformation& information_;
  QWidget* box_ = nullptr;
  std::array<QLabel*, 3> labels_{};
  bool zoomStretch_ = false;
};

}  // namespace lorvo
