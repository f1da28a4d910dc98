/*
 * Builds the tray tooltip from the player state, title, subtitle and position. State 0, or any
 * state outside the table, yields only the base title.
 */
#include "app/tray_tooltip.h"

#include <array>

#include "app/window_caption.h"
#include "core/message_table.h"

namespace lorvo {

namespace {

// By player state 0 … 6: the single-line word and the multi-line state line.
struct StateRow {
  const char16_t* Word;
  const char16_t* Line;
};
// States 4 to 6 have no word, because the single-line form shows the position in their place.
constexpr std::array<StateRow, 7> kStates{{
    {nullptr, nullptr},
    {u"再生開始...", u"状態: 再生開始..."},
    {u"再生準備完了", u"状態: 再生準備完了"},
    {u"再生エラー", u"状態: 再生エラー"},
    {nullptr, u"状態: 停止"},
    {nullptr, u"状態: 一時停止"},
    {nullptr, u"状態: 再生中"},
}};

QString Text(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

QString TrayTooltipText(bool multiLine, const TrayTrack& track, const std::function<QString(const QString&)>& shorten) {
  const QString base = BaseTitle();
  if (track.State <= 0 || size_t(track.State) >= kStates.size()) return base;
  const StateRow& row = kStates[size_t(track.State)];
  // Only states 4 to 6 count as open, and only open states show the subtitle and the position.
  const bool open = track.State >= 4;
  const bool both = !track.Title.isEmpty() && !track.Subtitle.isEmpty();
  const QChar lineBreak(u'\n');

  if (!multiLine) {
    // States 1 to 3 show the title with the state word in brackets, even when the title is empty.
    if (!open) return shorten(track.Title) + QStringLiteral(" [") + Text(row.Word) + QLatin1Char(']');
    const QString text = both ? track.Subtitle + QStringLiteral(" - ") + track.Title
                              : !track.Title.isEmpty() ? track.Title : base;
    return shorten(text) + QStringLiteral(" [") + track.Position + QLatin1Char(']');
  }
  QString text = shorten(QStringLiteral("タイトル: ") + track.Title);
  if (open && both) text += lineBreak + shorten(QStringLiteral("アーティスト: ") + track.Subtitle);
  text += lineBreak + shorten(Text(row.Line));
  if (open) text += lineBreak + shorten(WordingText(Wording::PositionLabel) + track.Position);
  return text;
}

}  // namespace lorvo
