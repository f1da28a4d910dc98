/*
 * Lays out and paints one play list row in up to three columns: an optional number, the caption
 * followed by an optional folder in a fainter colour, and an optional right-aligned length.
 * Measure decides which columns appear, using ListItemLayout and the view's client width. Both
 * paint and TextRect go through Measure, so the text that is drawn and the hit area the view uses
 * for drags always agree. TextColor chooses the pen from the hot row callback, the selection state
 * and whether the entry's length is negative.
 */
#include "playlist/ui/play_list_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <algorithm>

#include "core/time_text.h"
#include "playlist/list_view_rules.h"
#include "playlist/play_list_model.h"

namespace lorvo {
namespace {

// The caption starts this far from the left edge without a number column;
// the length keeps the same distance from the right edge.
constexpr int kTextIndent = 2;
// Used between the caption and the folder, both when measuring in TextRect and when painting.
constexpr char kFolderSeparator[] = " - ";

// Takes the viewport's width rather than the item rect's, so every row is laid out against the
// width the view really shows. Without a view, the rect's width is used.
int ClientWidth(const QStyleOptionViewItem& option) {
  if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) return view->viewport()->width();
  return option.rect.width();
}

// A style colour that was left unset (invalid) falls back to the palette colour passed in.
QColor Or(const QColor& color, const QColor& fallback) { return color.isValid() ? color : fallback; }

}  // namespace

// Where each part of an item goes.
struct PlayListDelegate::Parts {
  QRect Number;   // right-aligned "n. "
  QRect Caption;  // caption and folder
  QRect Duration;
  QString NumberText;
  QString DurationText;
  QString Folder;
};

PlayListDelegate::PlayListDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

// Every row is one font line high plus two pixels, and the index is ignored, which matches the
// view's uniform item sizes.
QSize PlayListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  // The width is the view's: the list never scrolls sideways.
  return {1, QFontMetrics(option.font).height() + 2};
}

// Fills the row from both edges inward. The number column sits flush at the item's left, the
// length ends kTextIndent before the right edge, and the caption gets whatever lies between,
// clamped to a width of zero.
PlayListDelegate::Parts PlayListDelegate::Measure(const QRect& item, const QFont& font, const QModelIndex& index,
                                                  int clientWidth) const {
  const QFontMetrics metrics(font);
  const ListItemColumns columns = ListItemLayout(clientWidth, style_.ShowTrackInfo);
  Parts parts;
  // The right edge is the item's left plus the client width, not the item rect's right edge, so
  // the length lines up at the view's visible edge.
  const int right = item.left() + clientWidth;
  int left = item.left() + kTextIndent;
  if (columns.Number) {
    // The column is as wide as the largest number, so all numbers right-align. With 250 rows it is
    // measured as "250. ", even for the first row, whose text is "1. ".
    const int count = index.model() ? index.model()->rowCount() : 0;
    const int width = metrics.horizontalAdvance(QString::number(count) + QStringLiteral(". "));
    parts.NumberText = QString::number(index.row() + 1) + QStringLiteral(". ");
    left = item.left();
    parts.Number = QRect(left, item.top(), width, item.height());
    left += width;
  }
  int end = right - kTextIndent;
  if (columns.Duration) {
    parts.DurationText = TimeText(index.data(PlayListModel::DurationRole).toInt(), false, true);
    const int width = metrics.horizontalAdvance(parts.DurationText);
    parts.Duration = QRect(end - width, item.top(), width, item.height());
    // The caption stops one space's width before the length.
    end = parts.Duration.left() - metrics.horizontalAdvance(u' ');
  }
  if (columns.Folder) parts.Folder = index.data(PlayListModel::FolderCaptionRole).toString();
  parts.Caption = QRect(left, item.top(), std::max(0, end - left), item.height());
  return parts;
}

QRect PlayListDelegate::TextRect(const QRect& item, const QFont& font, const QModelIndex& index,
                                 int clientWidth) const {
  const Parts parts = Measure(item, font, index, clientWidth);
  const QFontMetrics metrics(font);
  QString text = index.data(Qt::DisplayRole).toString();
  if (!parts.Folder.isEmpty()) text += QLatin1String(kFolderSeparator) + parts.Folder;
  // The hit area runs from the number column's left (or the caption's left) to the end of the
  // caption and folder text, capped at the caption column. A short caption gives a short area, so
  // pressing in the blank space to its right starts no drag.
  const int width = std::min(metrics.horizontalAdvance(text), parts.Caption.width());
  const int left = parts.Number.isValid() ? parts.Number.left() : parts.Caption.left();
  return QRect(QPoint(left, item.top()), QPoint(parts.Caption.left() + width - 1, item.bottom()));
}

QColor PlayListDelegate::TextColor(const QPalette& palette, const QModelIndex& index, bool selected) const {
  // When hotRow_ is unset, no row is hot.
  const bool hot = hotRow_ && index.row() == hotRow_();
  const QColor hotColor = Or(style_.HotFontColor, palette.color(QPalette::Highlight));
  // The hot colour wins over the selection unless it equals the highlight colour, where selected
  // hot text would vanish into the background. In that case the highlighted-text colour is used
  // instead.
  if (hot && !(selected && hotColor == palette.color(QPalette::Highlight))) return hotColor;
  if (selected) return palette.color(QPalette::HighlightedText);
  // An entry whose length is negative is drawn in the disabled colour.
  if (index.data(PlayListModel::DurationRole).toInt() < 0)
    return Or(style_.DisableFontColor, palette.color(QPalette::Disabled, QPalette::Text));
  return palette.color(QPalette::Text);
}

void PlayListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // The style draws the background with the text removed, so the selection and hover panels appear
  // but the caption is not drawn a second time underneath.
  QStyleOptionViewItem background = option;
  initStyleOption(&background, index);
  background.text.clear();
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, widget);

  const bool selected = option.state.testFlag(QStyle::State_Selected);
  const Parts parts = Measure(option.rect, option.font, index, ClientWidth(option));
  const QFontMetrics metrics(option.font);
  const QColor color = TextColor(option.palette, index, selected);
  painter->save();
  painter->setFont(option.font);
  painter->setPen(color);
  const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
  if (!parts.NumberText.isEmpty()) painter->drawText(parts.Number, flags | Qt::AlignRight, parts.NumberText);
  if (!parts.DurationText.isEmpty()) painter->drawText(parts.Duration, flags | Qt::AlignRight, parts.DurationText);

  const QString caption = index.data(Qt::DisplayRole).toString();
  const int captionWidth = metrics.horizontalAdvance(caption);
  const QRect area = parts.Caption;
  painter->drawText(area, flags | Qt::AlignLeft, metrics.elidedText(caption, Qt::ElideRight, area.width()));
  // The folder is drawn only when the whole caption fits with room to spare. It starts right after
  // the caption's measured width and is elided on its own. For example, a 180 px caption in a 200
  // px area leaves 20 px for " - folder".
  if (!parts.Folder.isEmpty() && captionWidth < area.width()) {
    const QRect rest(area.left() + captionWidth, area.top(), area.width() - captionWidth, area.height());
    // On selected rows the folder uses the highlighted-text colour as well, so it stays readable
    // on the highlight.
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                             : Or(style_.SubFontColor, option.palette.color(QPalette::Disabled, QPalette::Text)));
    painter->drawText(rest, flags | Qt::AlignLeft,
                      metrics.elidedText(QLatin1String(kFolderSeparator) + parts.Folder, Qt::ElideRight, rest.width()));
  }
  painter->restore();
}

}  // namespace lorvo
