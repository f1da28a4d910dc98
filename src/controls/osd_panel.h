#pragma once
// The on-screen display: a small panel at the top-left of the video holding
// one line of text. It lays itself out again when its text or the display's
// size changes; a click on it asks its owner to hide it.
#include <QFrame>

class QLabel;

namespace lorvo {

class OsdPanel : public QFrame {
  Q_OBJECT
 public:
  // display: the widget the video is shown in; the panel stays above it.
  explicit OsdPanel(QWidget* display);

  // Empty text hides the panel.
  void SetText(const QString& text);
  QString Text() const;
  void SetOsdFont(const QFont& font);
  void SetOsdColor(const QColor& color);

 signals:
  void Clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Relayout();

  QLabel* label_;
};

}  // namespace lorvo
