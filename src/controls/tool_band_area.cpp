#include "controls/tool_band_area.h"

#include <QEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <algorithm>

namespace lorvo {
namespace {

constexpr int kChevronWidth = 14;

}  // namespace

ToolBandArea::ToolBandArea(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CoolBar"));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ToolBandArea::AddBand(int id, QWidget* child, bool chevron) {
  Band band;
  band.State.Id = id;
  band.Child = child;
  band.Chevron = chevron;
  band.Frame = new QWidget(this);
  band.Frame->setObjectName(QStringLiteral("Band%1").arg(id));
  child->setParent(band.Frame);
  child->show();
  child->installEventFilter(this);
  if (chevron) {
    band.ChevronButton = new QToolButton(this);
    band.ChevronButton->setObjectName(QStringLiteral("Chevron%1").arg(id));
    band.ChevronButton->setAutoRaise(true);
    band.ChevronButton->setText(QStringLiteral("»"));
    band.ChevronButton->hide();
    connect(band.ChevronButton, &QToolButton::clicked, this, [this, id] {
      if (const Band* pressed = Find(id)) ShowChevronMenu(*pressed);
    });
  }
  bands_.push_back(band);
  Relayout();
}

ToolBandArea::Band* ToolBandArea::Find(int id) {
  for (Band& band : bands_)
    if (band.State.Id == id) return &band;
  return nullptr;
}

const ToolBandArea::Band* ToolBandArea::Find(int id) const {
  return const_cast<ToolBandArea*>(this)->Find(id);
}

QWidget* ToolBandArea::BandChild(int id) const {
  const Band* band = Find(id);
  return band ? band->Child : nullptr;
}

void ToolBandArea::SetBands(const std::vector<BandState>& states) {
  std::vector<int> order, ids;
  for (const Band& band : bands_) order.push_back(band.State.Id);
  for (const BandState& state : states) ids.push_back(state.Id);
  std::vector<Band> sorted;
  for (const int id : ReorderedBands(order, ids))
    if (const Band* band = Find(id)) sorted.push_back(*band);
  bands_ = std::move(sorted);
  for (const BandState& state : states)
    if (Band* band = Find(state.Id)) band->State = state;
  Relayout();
}

void ToolBandArea::SetBandVisible(int id, bool visible) {
  Band* band = Find(id);
  if (!band || band->State.Visible == visible) return;
  band->State.Visible = visible;
  Relayout();
}

bool ToolBandArea::BandVisible(int id) const {
  const Band* band = Find(id);
  return band && band->State.Visible;
}

std::vector<ToolBandSpec> ToolBandArea::Specs() const {
  std::vector<ToolBandSpec> specs;
  for (const Band& band : bands_) {
    const QSize ideal = band.Child->sizeHint();
    const QSize least = band.Child->minimumSizeHint();
    specs.push_back({band.State.Id, band.State.Break, band.State.Visible, band.State.Width,
                     band.Chevron ? 0 : std::max(0, least.width()), std::max(0, ideal.width()),
                     std::max(ideal.height(), least.height()), band.Chevron});
  }
  return specs;
}

ToolBandMetrics ToolBandArea::Metrics(int width) const { return {width, 0, false, kChevronWidth}; }

int ToolBandArea::heightForWidth(int width) const { return ToolBandAreaHeight(LayoutToolBands(Specs(), Metrics(width))); }

QSize ToolBandArea::sizeHint() const { return {width(), heightForWidth(width())}; }
QSize ToolBandArea::minimumSizeHint() const { return {0, heightForWidth(width())}; }

void ToolBandArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

// A child's new size or visibility places the bands again.
bool ToolBandArea::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) Relayout();
  return QWidget::eventFilter(watched, event);
}

void ToolBandArea::Relayout() {
  const std::vector<ToolBandPlace> places = LayoutToolBands(Specs(), Metrics(width()));
  for (Band& band : bands_) {
    band.Frame->setVisible(band.State.Visible);
    if (band.ChevronButton) band.ChevronButton->hide();
  }
  for (const ToolBandPlace& place : places) {
    Band* band = Find(place.Id);
    band->Frame->setGeometry(place.Content);
    // A tool bar keeps the width that shows all its buttons; the band cuts it.
    const int childWidth = band->Chevron ? std::max(place.Content.width(), band->Child->sizeHint().width())
                                         : place.Content.width();
    band->Child->setGeometry(0, 0, childWidth, place.Content.height());
    if (band->ChevronButton && place.Chevron) {
      band->ChevronButton->setGeometry(place.Content.right() + 1, place.Rect.y(), kChevronWidth, place.Rect.height());
      band->ChevronButton->show();
    }
  }
  const int height = ToolBandAreaHeight(places);
  // A new height asks the parent to place the area again.
  if (height != height_) {
    height_ = height;
    updateGeometry();
  }
}

// The buttons the band cuts off, as a menu: a drop-down's own menu as a
// sub-menu, separators as separators, the other buttons' actions.
void ToolBandArea::ShowChevronMenu(const Band& band) {
  auto* bar = qobject_cast<QToolBar*>(band.Child);
  if (!bar) return;
  const QList<QAction*> actions = bar->actions();
  std::vector<QRect> rects;
  for (QAction* action : actions) {
    const QWidget* button = bar->widgetForAction(action);
    rects.push_back(button && button->isVisible() ? button->geometry() : QRect());
  }
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->setObjectName(QStringLiteral("ChevronMenu"));
  for (const int i : CutOffButtons(rects, band.Frame->width())) {
    QAction* action = actions[i];
    if (rects[size_t(i)].isNull()) continue;
    QMenu* dropDown = action->menu();
    // A button the bar made itself stands for its action and its menu; its
    // own widget never moves into the menu.
    if (auto* widget = qobject_cast<QWidgetAction*>(action))
      if (auto* button = qobject_cast<QToolButton*>(widget->defaultWidget()); button && button->defaultAction()) {
        action = button->defaultAction();
        dropDown = button->menu();
      }
    if (action->isSeparator())
      menu->addSeparator();
    else if (dropDown)
      menu->addMenu(dropDown);
    else
      menu->addAction(action);
  }
  menu->popup(band.ChevronButton->mapToGlobal(QPoint(0, band.ChevronButton->height())));
}

}  // namespace lorvo
