#pragma once
// Draws an item of the play list view: the entry's number in a column as wide
// as the count's, the caption, " - folder" and the length as the width allows,
// in the colours of the playing, failed and selected entries.
#include <QColor>
#include <QStyledItemDelegate>
#include <functional>

namespace lorvo {

// The look the "Control" settings give the list; invalid colours fall back
// to the palette's highlight and disabled text.
struct ListViewStyle {
  bool ShowTrackInfo = true;
  QColor HotFontColor;
  QColor DisableFontColor;
  QColor SubFontColor;
};

class PlayListDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit PlayListDelegate(QObject* parent = nullptr);

  void SetStyle(const ListViewStyle& style) { style_ = style; }
  const ListViewStyle& Style() const { return style_; }
  // The row drawn in the hot colour: the current entry while a track is open.
  void SetHotRow(std::function<int()> hotRow) { hotRow_ = std::move(hotRow); }
  const std::function<int()>& HotRow() const { return hotRow_; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // The part of the item that holds its text (number, caption and folder):
  // where a drag may start and the track's hint shows. `clientWidth` is the
  // view's; `rowCount` sizes the number column.
  QRect TextRect(const QRect& item, const QFont& font, const QModelIndex& index, int clientWidth) const;
  // The colour of an item's text.
  QColor TextColor(const QPalette& palette, const QModelIndex& index, bool selected) const;

 private:
  struct Parts;
  Parts Measure(const QRect& item, const QFont& font, const QModelIndex& index, int clientWidth) const;

  ListViewStyle style_;
  std::function<int()> hotRow_;
};

}  // namespace lorvo
