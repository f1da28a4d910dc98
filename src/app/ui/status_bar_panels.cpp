/*
 * Builds the status bar from a hidden mode icon and four text panels, keeps one bar height across
 * fonts, and reports mouse input as Clicked and Wheeled signals carrying a StatusBarPoint. The
 * input covered is presses, releases, double clicks and wheel notches on the bar or its labels.
 * The labels' events are filtered, and the bar's own mouse handlers call the same eventFilter, so
 * all input takes one path. Panel 3 is a CaptionLabel that draws a triangle while the list has
 * entries.
 */
#include "app/ui/status_bar_panels.h"

#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <algorithm>
#include <optional>

namespace lorvo {

// Panel 3 draws its triangle at the right end while the list has entries,
// telling that a click there opens the list of tracks.
class StatusBarPanels::CaptionLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // Unchanged state is ignored. The right margin reserves the triangle's width plus 4 pixels, so
  // text stops before it.
  void SetTriangle(bool shown) {
    if (shown == triangle_) return;
    triangle_ = shown;
    setContentsMargins(0, 0, shown ? kTriangleWidth + 4 : 0, 0);
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (!triangle_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().windowText());
    // A downward triangle 7 wide and 4 high, 3 pixels from the right and centred; at height 20 its
    // corners are (right-7,8), (right,8) and (right-3.5,12).
    const double right = width() - 3, middle = height() / 2.0;
    const QPointF corners[3] = {{right - kTriangleWidth, middle - 2}, {right, middle - 2},
                                {right - kTriangleWidth / 2.0, middle + 2}};
    painter.drawPolygon(corners, 3);
  }

 private:
  static constexpr int kTriangleWidth = 7;
  bool triangle_ = false;
};

StatusBarPanels::StatusBarPanels(QWidget* parent) : QStatusBar(parent) {
  setObjectName(QStringLiteral("StatusBar"));
  icon_ = new QLabel(this);
  icon_->setObjectName(QStringLiteral("StatusPlayModeIcon"));
  icon_->hide();
  addWidget(icon_);
  caption_ = new CaptionLabel(this);
  // Panels 0 to 2 are plain labels and panel 3 is the caption label made above, named StatusPanel0
  // to StatusPanel3.
  for (int i = 0; i < 4; ++i) {
    QLabel* panel = i == 3 ? caption_ : new QLabel(this);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panels_[i] = panel;
  }
  // Panel 0 takes the free width; the caption panel is kept to a third of it.
  addWidget(panels_[0], 2);
  addWidget(panels_[1]);
  addWidget(panels_[2]);
  addWidget(panels_[3], 1);
  // Clicks on a panel's label reach the bar as clicks on the panel.
  for (QLabel* label : {icon_, panels_[0], panels_[1], panels_[2], panels_[3]}) label->installEventFilter(this);
  KeepOneHeight();
}

// The bar keeps one height whatever its texts say: a file name after a
// Japanese state text is drawn in another font, a pixel taller or shorter,
// and every change of height lays the picture above out again.
void StatusBarPanels::KeepOneHeight() {
  // The sample mixes Latin letters with ascender and descender, Japanese and digits, so its height
  // covers each kind of text.
  QLabel sample(QStringLiteral("Ag 再生中 00:00/00:00"));
  // Measured in the bar's own font, which the panels show.
  sample.setFont(font());
  for (QLabel* panel : panels_) panel->setMinimumHeight(sample.sizeHint().height());
}

void StatusBarPanels::changeEvent(QEvent* event) {
  QStatusBar::changeEvent(event);
  // A new font changes the sample's height, so the minimum is set again.
  if (event->type() == QEvent::FontChange) KeepOneHeight();
}

void StatusBarPanels::SetPanelText(int panel, const QString& text) {
  // An out-of-range panel is ignored here; PanelText returns an empty string for one.
  if (panel < 0 || panel >= 4) return;
  panels_[panel]->setText(text);
}

QString StatusBarPanels::PanelText(int panel) const {
  return panel >= 0 && panel < 4 ? panels_[panel]->text() : QString();
}

void StatusBarPanels::SetModeIcon(const QIcon& icon) {
  // The icon is one text line high.
  const int side = fontMetrics().height();
  icon_->setPixmap(icon.pixmap(side, side));
  // A null icon hides the label, so it takes no room.
  icon_->setVisible(!icon.isNull());
}

void StatusBarPanels::SetListNonEmpty(bool nonEmpty) { caption_->SetTriangle(nonEmpty); }

void StatusBarPanels::SetFirstPanelWide(bool wide) {
  // Hiding panels 1 to 3 leaves panel 0 the whole width.
  for (int i = 1; i < 4; ++i) panels_[i]->setVisible(!wide);
}

StatusBarPoint StatusBarPanels::PointAt(const QPoint& point) const {
  StatusBarPoint at;
  at.X = point.x();
  at.BarWidth = width();
  // The icon is checked first; a point on it reports panel 0 with OnIcon set.
  if (icon_->isVisible() && icon_->geometry().contains(point)) {
    at.Panel = 0;
    at.OnIcon = true;
    return at;
  }
  // Labels are children of the bar, so their geometry is in bar coordinates; a point in no panel
  // leaves Panel at its default.
  for (int i = 0; i < 4; ++i)
    if (panels_[i]->geometry().contains(point)) at.Panel = i;
  return at;
}

QRect StatusBarPanels::PanelRect(int panel) const {
  // The clamp makes any out-of-range index give panel 0 or 3. The rect is in screen coordinates.
  const QLabel* label = panels_[std::clamp(panel, 0, 3)];
  return QRect(label->mapToGlobal(QPoint()), label->size());
}

namespace {

// The buttons the bar reports, by event type and mouse button.
std::optional<StatusBarButton> ButtonOf(QEvent::Type type, Qt::MouseButton button) {
  struct Row {
    QEvent::Type Type;
    Qt::MouseButton Button;
    StatusBarButton Reported;
  };
  // Only left press, double click and release, and right and middle release, are reported.
  static constexpr Row kRows[] = {
      {QEvent::MouseButtonPress, Qt::LeftButton, StatusBarButton::LeftDown},
      {QEvent::MouseButtonDblClick, Qt::LeftButton, StatusBarButton::LeftDoubleClick},
      {QEvent::MouseButtonRelease, Qt::LeftButton, StatusBarButton::LeftUp},
      {QEvent::MouseButtonRelease, Qt::RightButton, StatusBarButton::RightUp},
      {QEvent::MouseButtonRelease, Qt::MiddleButton, StatusBarButton::MiddleUp},
  };
  for (const Row& row : kRows)
    if (row.Type == type && row.Button == button) return row.Reported;
  return std::nullopt;
}

}  // namespace

bool StatusBarPanels::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    // The wheel position is mapped from the watched widget into bar coordinates before the lookup.
    const StatusBarPoint at = PointAt(static_cast<QWidget*>(watched)->mapTo(this, wheel->position().toPoint()));
    const int notches = wheel_.Add(wheel->angleDelta().y());
    // One signal per notch, with the direction from the sign: -2 notches emits twice with false.
    for (int i = 0; i < std::abs(notches); ++i) emit Wheeled(notches > 0, at);
    return true;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
    return QStatusBar::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint point = static_cast<QWidget*>(watched)->mapTo(this, mouse->position().toPoint());
  // An unmatched button, such as a right press, is swallowed without a signal.
  if (const auto button = ButtonOf(type, mouse->button())) emit Clicked(*button, PointAt(point));
  return true;
}

// The bar's own events use the same filter with itself as watched, where mapping to itself leaves
// the point unchanged.
void StatusBarPanels::mousePressEvent(QMouseEvent* event) { eventFilter(this, event); }
void StatusBarPanels::mouseReleaseEvent(QMouseEvent* event) { eventFilter(this, event); }
void StatusBarPanels::mouseDoubleClickEvent(QMouseEvent* event) { eventFilter(this, event); }
void StatusBarPanels::wheelEvent(QWheelEvent* event) { eventFilter(this, event); }

}  // namespace lorvo
