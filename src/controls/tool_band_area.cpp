/*
 * Turns the widget-free arithmetic of tool_band_layout into widgets, painting and drags. `bands_`
 * holds the bands in order with their states. Relayout builds ToolBandItems from each child's size
 * hints and runs LayoutToolBands inside the frame's edges. It keeps the result in `places_`, which
 * painting, hit testing, Bands() and logging all read. A gripper press records `dragged_` and
 * `grab_`. Each move then either resizes two neighbours (MoveBoundary) or reorders the bands
 * (MovedBand), and lays them out again. Release folds the laid-out widths into the states, copies
 * them to `stored_` and emits BandsChanged. `stored_` is applied again whenever a band is added,
 * so SetBands may come before the bands it names.
 */
#include "controls/tool_band_area.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <algorithm>

Q_LOGGING_CATEGORY(lcBands, "lorvo.bands", QtWarningMsg)

namespace lorvo {
namespace {

// Room kept at the right of a band's content for its chevron button.
constexpr int kChevronWidth = 14;
constexpr int kGripperWidth = 8;
// An etched line or a lowered edge is two pixels wide.
constexpr int kEdge = 2;

// The gripper strip at the left of the band's whole rectangle, as high as the band; hit testing
// and painting share it, so both agree.
QRect GripperRect(const ToolBandPlace& place) {
  return QRect(place.Rect.x(), place.Rect.y(), kGripperWidth, place.Rect.height());
}

}  // namespace

ToolBandArea::ToolBandArea(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CoolBar"));
  // The height is not free: it comes from heightForWidth, and Relayout calls updateGeometry when
  // it changes.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ToolBandArea::AddBand(int id, QWidget* child, bool chevron) {
  Band band;
  band.State.Id = id;
  band.Child = child;
  band.Chevron = chevron;
  // The frame is a child of the area and the child lives inside it, so a child wider than its room
  // is clipped at the frame's edge.
  band.Frame = new QWidget(this);
  band.Frame->setObjectName(QStringLiteral("Band%1").arg(id));
  child->setParent(band.Frame);
  child->show();
  // Watched for LayoutRequest (see eventFilter), so a child whose size hint changes places the
  // bands again.
  child->installEventFilter(this);
  if (chevron) {
    // The chevron button is a sibling of the frame, not inside it, so the frame's clipping never
    // hides it.
    band.ChevronButton = new QToolButton(this);
    band.ChevronButton->setObjectName(QStringLiteral("Chevron%1").arg(id));
    band.ChevronButton->setAutoRaise(true);
    band.ChevronButton->setText(QStringLiteral("»"));
    band.ChevronButton->hide();
    // The lambda captures the id, not a Band pointer: `bands_` is a vector that grows and is
    // re-sorted, so the band is looked up at click time.
    connect(band.ChevronButton, &QToolButton::clicked, this, [this, id] {
      if (const Band* pressed = Find(id)) ShowChevronMenu(*pressed);
    });
  }
  bands_.push_back(band);
  // A band that comes after the stored layout takes its stored place.
  if (!stored_.empty())
    SetBands(stored_);
  else
    Relayout();
}

// Linear search by id; the pointer stays valid only until `bands_` is next reassigned or grows.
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

// Reorders the existing bands by the stored ids, then copies each state onto its band by id.
// States for ids no band has are ignored; bands not named keep their order slot and state.
// Example: bands 1,2,3 with states for 3,1 give order 3,1,2.
void ToolBandArea::SetBands(const std::vector<BandState>& states) {
  stored_ = states;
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

// Chevron bands get a minimum of 0, so they can shrink to their gripper and show the chevron.
// Negative hints, as from an invalid QSize, count as 0. The height is the larger of the two hint
// heights.
std::vector<ToolBandItem> ToolBandArea::Items() const {
  std::vector<ToolBandItem> items;
  for (const Band& band : bands_) {
    const QSize ideal = band.Child->sizeHint();
    const QSize least = band.Child->minimumSizeHint();
    items.push_back({band.State.Id, band.State.Break, band.State.Visible, band.State.Width,
                     band.Chevron ? 0 : std::max(0, least.width()), std::max(0, ideal.width()),
                     std::max(ideal.height(), least.height()), band.Chevron});
  }
  return items;
}

QMargins ToolBandArea::Edges() const {
  // Style 1 gets a two-pixel edge on every side; styles 0 and 2 only top and bottom, where
  // paintEvent draws the etched lines.
  return borderStyle_ == 1 ? QMargins(kEdge, kEdge, kEdge, kEdge) : QMargins(0, kEdge, 0, kEdge);
}

// Lays out in the inner width, then shifts into area coordinates. Example: width 500 with style 1
// lays out in 496 with 2-pixel band borders and moves everything by (2,2). Style 0 uses no band
// border, so bands touch.
std::vector<ToolBandPlace> ToolBandArea::Placed(int width) const {
  const QMargins edges = Edges();
  const int bandBorder = borderStyle_ == 0 ? 0 : kEdge;
  std::vector<ToolBandPlace> places = LayoutToolBands(
      Items(), {width - edges.left() - edges.right(), kGripperWidth, grippers_, kChevronWidth, bandBorder});
  for (ToolBandPlace& place : places) {
    place.Rect.translate(edges.left(), edges.top());
    place.Content.translate(edges.left(), edges.top());
  }
  return places;
}

// No band shown, no area: the edges go with the bands.
int ToolBandArea::AreaHeight(const std::vector<ToolBandPlace>& places) const {
  // The places are already shifted down by the top edge, so their bottom plus the bottom edge is
  // the whole height.
  return places.empty() ? 0 : ToolBandAreaHeight(places) + Edges().bottom();
}

void ToolBandArea::SetBorderStyle(int style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  Relayout();
}

void ToolBandArea::SetGrippers(bool on) {
  if (on == grippers_) return;
  grippers_ = on;
  Relayout();
  update();
}

// A visible band reports its laid-out width; a hidden band has no place and keeps its stored
// Width.
std::vector<ToolBandArea::BandState> ToolBandArea::Bands() const {
  std::vector<BandState> states;
  for (const Band& band : bands_) {
    BandState state = band.State;
    for (const ToolBandPlace& place : places_)
      if (place.Id == state.Id) state.Width = place.Rect.width();
    states.push_back(state);
  }
  return states;
}

void ToolBandArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  // An etched line: dark, then light.
  const auto etched = [&](QPoint from, QPoint to, QPoint step) {
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(from, to);
    painter.setPen(colours.color(QPalette::Light));
    painter.drawLine(from + step, to + step);
  };
  // Nothing is drawn when no band shows; AreaHeight is 0 then too.
  if (places_.empty()) return;
  if (borderStyle_ == 1) {
    qDrawShadePanel(&painter, rect(), colours, true, kEdge / 2);
  } else {
    etched({0, 0}, {width() - 1, 0}, {0, 1});
    etched({0, height() - kEdge}, {width() - 1, height() - kEdge}, {0, 1});
  }
  // Each border sits in the two-pixel gap placed in front of a band. It is vertical between
  // neighbours on a row and horizontal across the area above the first band of every later row.
  if (borderStyle_ != 0)
    for (size_t i = 0; i < places_.size(); ++i) {
      const QRect& band = places_[i].Rect;
      if (i > 0 && places_[i - 1].Row == places_[i].Row)
        etched({band.left() - kEdge, band.top()}, {band.left() - kEdge, band.bottom()}, {1, 0});
      else if (places_[i].Row > 0)
        etched({Edges().left(), band.top() - kEdge}, {width() - 1 - Edges().right(), band.top() - kEdge}, {0, 1});
    }
  if (!grippers_) return;
  painter.setPen(colours.color(QPalette::Mid));
  for (const ToolBandPlace& place : places_) {
    const QRect grip = GripperRect(place).adjusted(2, 3, -3, -3);
    // Vertical ridges three pixels apart, inset inside the gripper strip.
    for (int x = grip.left(); x <= grip.right(); x += 3) painter.drawLine(x, grip.top(), x, grip.bottom());
  }
}

void ToolBandArea::mousePressEvent(QMouseEvent* event) {
  // Each press starts without a drag; a press outside every gripper leaves `dragged_` at -1, so
  // move and release do nothing special.
  dragged_ = -1;
  moved_ = false;
  if (grippers_ && event->button() == Qt::LeftButton)
    for (const ToolBandPlace& place : places_)
      if (GripperRect(place).contains(event->position().toPoint())) {
        dragged_ = place.Id;
        // The offset of the press from the band's left edge; moves subtract it to get where the
        // band's left edge should go.
        grab_ = event->position().toPoint().x() - place.Rect.left();
      }
  if (dragged_ >= 0) setCursor(Qt::SizeAllCursor);
  QWidget::mousePressEvent(event);
}

void ToolBandArea::mouseMoveEvent(QMouseEvent* event) {
  if (dragged_ < 0) return QWidget::mouseMoveEvent(event);
  // Resizing against the neighbour takes priority; only when that does not apply is the band moved
  // in the order.
  if (MoveBoundary(event->position().toPoint())) return;
  std::vector<BandOrderEntry> order;
  for (const Band& band : bands_) order.push_back({band.State.Id, band.State.Break});
  const std::vector<BandOrderEntry> moved = MovedBand(order, places_, dragged_, event->position().toPoint());
  // An unchanged order returns here, so a drag within the same slot does not lay out again on
  // every pixel.
  if (moved == order) return;
  std::vector<Band> sorted;
  for (const BandOrderEntry& entry : moved) {
    // Copies keep the same Frame, Child and button pointers; reordering never recreates widgets.
    Band band = *Find(entry.Id);
    band.State.Break = entry.Break;
    sorted.push_back(band);
  }
  bands_ = std::move(sorted);
  moved_ = true;
  Relayout();
}

// Along its own row, right of the gripper of the band before it, a band's
// gripper moves the boundary between the two; anywhere else the band moves.
bool ToolBandArea::MoveBoundary(QPoint at) {
  const auto place = std::find_if(places_.begin(), places_.end(),
                                  [this](const ToolBandPlace& p) { return p.Id == dragged_; });
  // The first place of all has no band before it; a first band of a later row is caught by the row
  // test below.
  if (place == places_.end() || place == places_.begin()) return false;
  const ToolBandPlace& before = *(place - 1);
  const int left = at.x() - grab_;
  if (before.Row != place->Row || at.y() < place->Rect.top() || at.y() > place->Rect.bottom() ||
      left < before.Rect.left() + kGripperWidth)
    return false;
  const std::optional<BoundaryWidths> widths = DraggedBoundary(places_, dragged_, left);
  if (!widths) return false;
  if (widths->Before != before.Rect.width()) {
    Find(widths->BeforeId)->State.Width = widths->Before;
    Find(dragged_)->State.Width = widths->Band;
    moved_ = true;
    Relayout();
  }
  // True even when the widths did not change, so a pointer held along the row never falls through
  // to reordering.
  return true;
}

void ToolBandArea::mouseReleaseEvent(QMouseEvent* event) {
  // A press that never moved anything emits nothing; only a real drag stores the layout and
  // reports it.
  if (dragged_ >= 0) {
    unsetCursor();
    dragged_ = -1;
    if (moved_) {
      // Each band keeps the width the user left it at.
      for (const BandState& state : Bands())
        if (Band* band = Find(state.Id); band && band->State.Visible) band->State.Width = state.Width;
      // Stored so that a band added later applies the dragged layout, not an older one.
      stored_ = Bands();
      emit BandsChanged();
    }
  }
  QWidget::mouseReleaseEvent(event);
}

// Lays out for a hypothetical width without touching `places_`.
int ToolBandArea::heightForWidth(int width) const { return AreaHeight(Placed(width)); }

// The hint repeats the current width, so the parent is asked only for a height.
QSize ToolBandArea::sizeHint() const { return {width(), heightForWidth(width())}; }
QSize ToolBandArea::minimumSizeHint() const { return {0, heightForWidth(width())}; }

void ToolBandArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

// A child's new size or visibility places the bands again.
bool ToolBandArea::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) Relayout();
  // The base result is returned, so the child still receives the event.
  return QWidget::eventFilter(watched, event);
}

void ToolBandArea::Relayout() {
  places_ = Placed(width());
  const std::vector<ToolBandPlace>& places = places_;
  for (Band& band : bands_) {
    band.Frame->setVisible(band.State.Visible);
    // Every chevron button is hidden first; only those whose place still needs one are shown again
    // below.
    if (band.ChevronButton) band.ChevronButton->hide();
  }
  for (const ToolBandPlace& place : places) {
    Band* band = Find(place.Id);
    band->Frame->setGeometry(place.Content);
    // A tool bar keeps the width that shows all its buttons; the band cuts it.
    const int childWidth = band->Chevron ? std::max(place.Content.width(), band->Child->sizeHint().width())
                                         : place.Content.width();
    // The child sits at the frame's origin. Example: content 120 wide and a tool bar hint of 300
    // give a 300-wide child, 180 of which the frame clips; ShowChevronMenu measures against that
    // 120.
    band->Child->setGeometry(0, 0, childWidth, place.Content.height());
    if (band->ChevronButton && place.Chevron) {
      // Just right of the content, in the room the layout already kept for it, as high as the
      // whole band.
      band->ChevronButton->setGeometry(place.Content.right() + 1, place.Rect.y(), kChevronWidth, place.Rect.height());
      band->ChevronButton->show();
    }
  }
  const int height = AreaHeight(places);
  LogLayout();
  update();
  // A new height asks the parent to place the area again.
  if (height != height_) {
    height_ = height;
    updateGeometry();
  }
}

void ToolBandArea::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // A move changes the window coordinates that the log reports.
  LogLayout();
}

// Where the shown bands lie in the window, each time that changes: the band,
// its child's room and its chevron.
void ToolBandArea::LogLayout() {
  // Returns before building any strings when debug output is off.
  if (!lcBands().isDebugEnabled()) return;
  QStringList parts;
  const auto text = [this](const QRect& r) {
    const QPoint at = mapTo(window(), r.topLeft());
    return QStringLiteral("QRect(%1,%2 %3x%4)").arg(at.x()).arg(at.y()).arg(r.width()).arg(r.height());
  };
  for (const ToolBandPlace& place : places_) {
    QString part = QString::number(place.Id) + u' ' + text(place.Rect) + QStringLiteral(" content ") + text(place.Content);
    if (const Band* band = Find(place.Id); band && band->ChevronButton && place.Chevron)
      part += QStringLiteral(" chevron ") + text(band->ChevronButton->geometry());
    parts << part;
  }
  const QString layout = parts.join(QStringLiteral("; "));
  // Identical layouts are logged only once.
  if (layout == loggedLayout_) return;
  loggedLayout_ = layout;
  qCDebug(lcBands).noquote() << "tool bands:" << layout;
}

// The buttons the band cuts off, as a menu: a drop-down's own menu as a
// sub-menu, separators as separators, the other buttons' actions.
void ToolBandArea::ShowChevronMenu(const Band& band) {
  auto* bar = qobject_cast<QToolBar*>(band.Child);
  // Only a QToolBar child has actions to list; any other child shows no menu.
  if (!bar) return;
  const QList<QAction*> actions = bar->actions();
  std::vector<QRect> rects;
  for (QAction* action : actions) {
    const QWidget* button = bar->widgetForAction(action);
    // An action whose button is missing or hidden gets a null rectangle, which is skipped below.
    rects.push_back(button && button->isVisible() ? button->geometry() : QRect());
  }
  auto* menu = new QMenu(this);
  // The menu deletes itself once closed, so each click builds a new one.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->setObjectName(QStringLiteral("ChevronMenu"));
  qCDebug(lcBands) << "chevron menu of band" << band.State.Id;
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
    QAction* entry = action;
    if (action->isSeparator()) {
      entry = menu->addSeparator();
    } else if (dropDown) {
      // The drop-down's own menu has no title: the entry takes the button's
      // caption and picture.
      entry = menu->addAction(action->icon(), action->text());
      entry->setMenu(dropDown);
      // The enabled state is copied when the menu opens; later changes to the action do not reach
      // this entry.
      entry->setEnabled(action->isEnabled());
    } else {
      // The bar's own action goes into the menu, so choosing it triggers the same action as the
      // button.
      menu->addAction(action);
    }
    qCDebug(lcBands).noquote() << "chevron item:" << (entry->isSeparator() ? QStringLiteral("-") : action->objectName())
                               << entry->text();
  }
  // Opens just below the chevron button's left corner.
  menu->popup(band.ChevronButton->mapToGlobal(QPoint(0, band.ChevronButton->height())));
}

}  // namespace lorvo
