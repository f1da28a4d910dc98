/*
 * Puts a picture canvas and three labels on the display panel and keeps them placed when the
 * picture, the texts, the text style, the stretch setting or the panel's size changes. Picture and
 * text changes come as DisplayInformation signals and resizes through an event filter on the
 * panel, and each one ends in Layout. Layout places the picture first and then the texts around
 * it. The child widgets ignore the mouse, and Covers lets the panel ask whether a point falls on
 * one that is shown.
 */
#include "images/ui/display_picture_view.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include "controls/display_text_layout.h"
#include "images/display_information.h"

namespace lorvo {

namespace {

enum Line { kTitle, kSubTitle, kInfo };

// Draws the picture at its own size, or smoothly scaled into the box.
class PictureCanvas : public QWidget {
 public:
  // The canvas reads the picture through a reference at every paint, so the information object
  // must outlive it.
  PictureCanvas(QWidget* parent, const DisplayInformation& information) : QWidget(parent), information_(information) {
    setObjectName(QStringLiteral("DisplayImage"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const QImage& picture = information_.Picture();
    if (picture.isNull()) return;
    QPainter painter(this);
    // At its own size the picture is drawn unscaled; any other geometry scales it smoothly to fill
    // the whole widget.
    if (picture.size() == size()) {
      painter.drawImage(0, 0, picture);
      return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture);
  }

 private:
  const DisplayInformation& information_;
};

std::optional<QSize> TextSize(const QLabel* label) {
  // An empty label takes no room, so the layout can leave its line out.
  if (label->text().isEmpty()) return std::nullopt;
  return label->sizeHint();
}

void Place(QWidget* widget, const std::optional<QRect>& place) {
  if (!place) {
    widget->hide();
    return;
  }
  // The geometry is set only on a change, to avoid needless move and resize events; the update
  // still repaints a new picture of the same size.
  if (widget->geometry() != *place) widget->setGeometry(*place);
  widget->show();
  widget->update();
}

}  // namespace

DisplayPictureView::DisplayPictureView(QWidget& panel, DisplayInformation& information)
    : QObject(&panel), panel_(panel), information_(information) {
  box_ = new PictureCanvas(&panel, information);
  box_->hide();
  // Indexed by Line, so this order must match kTitle, kSubTitle and kInfo.
  const char* names[] = {"TitleLabel", "SubTitleLabel", "InfoLabel"};
  for (int line = kTitle; line <= kInfo; ++line) {
    auto* label = new QLabel(&panel);
    label->setObjectName(QLatin1String(names[line]));
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    labels_[line] = label;
  }
  panel.installEventFilter(this);
  connect(&information, &DisplayInformation::PictureChanged, this, &DisplayPictureView::Layout);
  connect(&information, &DisplayInformation::TextsChanged, this, &DisplayPictureView::ShowTexts);
  // Called once here so the labels show texts that were set before the view existed.
  ShowTexts();
}

QWidget* DisplayPictureView::PictureBox() const { return box_; }

void DisplayPictureView::SetTextStyle(const DisplayTextStyle& style) {
  const std::pair<QFont, QColor> looks[] = {
      {style.TitleFont, style.TitleColor}, {style.SubTitleFont, style.SubTitleColor}, {style.InfoFont, style.InfoColor}};
  for (int line = kTitle; line <= kInfo; ++line) {
    QLabel* label = labels_[line];
    label->setFont(looks[line].first);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, looks[line].second);
    label->setPalette(colours);
  }
  // New fonts change the labels' size hints, so everything is placed again.
  Layout();
}

void DisplayPictureView::SetZoomStretch(bool on) {
  if (on == zoomStretch_) return;
  zoomStretch_ = on;
  Layout();
}

bool DisplayPictureView::Covers(const QPoint& globalPosition) const {
  const QPoint at = panel_.mapFromGlobal(globalPosition);
  // Only shown widgets count, so a hidden picture or an empty label never covers a point.
  if (box_->isVisible() && box_->geometry().contains(at)) return true;
  for (const QLabel* label : labels_)
    if (label->isVisible() && label->geometry().contains(at)) return true;
  return false;
}

bool DisplayPictureView::eventFilter(QObject* watched, QEvent* event) {
  // A resize is not consumed; the panel still handles it after the layout.
  if (watched == &panel_ && event->type() == QEvent::Resize) Layout();
  return QObject::eventFilter(watched, event);
}

void DisplayPictureView::ShowTexts() {
  const DisplayTexts& texts = information_.Texts();
  labels_[kTitle]->setText(texts.Title);
  labels_[kSubTitle]->setText(texts.SubTitle);
  labels_[kInfo]->setText(texts.Info);
  Layout();
}

void DisplayPictureView::Layout() {
  const QSize panel = panel_.size();
  // A null picture gets no place, which hides the canvas.
  const std::optional<QRect> picture = information_.Picture().isNull()
                                           ? std::nullopt
                                           : LayoutDisplayPicture(panel, information_.Picture().size(),
                                                                  information_.Kind(), zoomStretch_);
  Place(box_, picture);
  // The information line keeps clear of a cover shown as a thumbnail.
  const bool thumbnail = picture && information_.Kind() == DisplayPictureKind::Audio && !zoomStretch_;
  const DisplayTextPlaces places = LayoutDisplayTexts(
      panel, {TextSize(labels_[kTitle]), TextSize(labels_[kSubTitle]), TextSize(labels_[kInfo])},
      thumbnail ? picture->width() : 0);
  Place(labels_[kTitle], places.Title);
  Place(labels_[kSubTitle], places.SubTitle);
  Place(labels_[kInfo], places.Info);
}

}  // namespace lorvo
