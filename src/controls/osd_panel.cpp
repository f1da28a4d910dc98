/*
 * A small frame over the display holding one label, sized and placed by OsdPanelRect. It watches
 * the display for resizes and relays itself out on each, as it does on every text or font change;
 * empty text hides it, and a press on it emits Clicked.
 */
#include "controls/osd_panel.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "controls/osd_layout.h"

namespace lorvo {

OsdPanel::OsdPanel(QWidget* display) : QFrame(display), label_(new QLabel(this)) {
  setAutoFillBackground(true);
  // Clicks on the text count as clicks on the panel.
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  label_->move(kOsdPadding, kOsdPadding);
  // Filtering the display's events lets the panel follow its resizes.
  display->installEventFilter(this);
  // Hidden until SetText gives it non-empty text.
  hide();
}

void OsdPanel::SetText(const QString& text) {
  label_->setText(text);
  setVisible(!text.isEmpty());
  Relayout();
}

QString OsdPanel::Text() const { return label_->text(); }

void OsdPanel::SetOsdFont(const QFont& font) {
  label_->setFont(font);
  Relayout();
}

void OsdPanel::SetOsdColor(const QColor& color) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, color);
  setPalette(colours);
}

void OsdPanel::Relayout() {
  const QSize text = label_->sizeHint();
  const QRect panel = OsdPanelRect(text, parentWidget()->width());
  setGeometry(panel);
  // The label gets the panel's inner width, so text wider than the display less the margins is cut
  // off.
  label_->resize(std::max(0, panel.width() - 2 * kOsdPadding), text.height());
  // Raised so the panel stays above the display's other children.
  raise();
}

bool OsdPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) Relayout();
  return QFrame::eventFilter(watched, event);
}

void OsdPanel::mousePressEvent(QMouseEvent* event) {
  // Accepted, so the press does not go on to the display beneath.
  event->accept();
  emit Clicked();
}

}  // namespace lorvo
