/*
 * Keeps ten marked positions for the open track, each tied to two numbered actions: one jumps to
 * the mark and one records the current position into it. An add action fills the first empty slot,
 * and a clear action empties all slots once the user confirms. Every change rewrites all ten
 * captions with the marks' times and sends a notice through ShowMessage. A mark of 0 counts as
 * empty for AddMark and ClearMarks. A player state change to idle clears the marks unless the
 * player is reloading.
 */
#include "playback/seek_marks.h"

#include <QAction>
#include <algorithm>

#include "core/message_table.h"
#include "core/time_text.h"
#include "input/action_catalogue.h"
#include "playback/player.h"
#include "playback/position_control.h"

namespace lorvo {
namespace {

constexpr char kClearQuestion[] = "位置記録をすべて削除しますか？";

// "&1" … "&9" for marks 0 … 8, "&0" for the last.
QString CaptionOf(int index, int32_t ms) {
  // The access key is the index plus one, wrapped at kCount: index 0 gives "&1", and index 9 gives
  // (9 + 1) % 10 = 0, so "&0".
  return QStringLiteral("&%1: ").arg((index + 1) % SeekMarks::kCount) + TimeText(ms, true, true);
}

}  // namespace

SeekMarks::SeekMarks(ActionCatalogue& actions, Player& player, PositionControl& position, Ports ports,
                     QObject* parent)
    : QObject(parent), actions_(actions), player_(player), position_(position), ports_(std::move(ports)) {
  WireActions();
  // Captions start at time 0 to match the zero-filled marks_ array. Until then, no change has
  // called Changed.
  for (int i = 0; i < kCount; ++i)
    if (QAction* action = actions_.Find(QStringLiteral("Seek%1Action").arg(i))) action->setText(CaptionOf(i, 0));
  connect(&player_, &Player::StateChanged, this, [this](uint8_t state, uint8_t) {
    // Idle while Reloading is the close before the same track reopens, so the marks survive it.
    if (state == psIdle && !player_.Reloading()) ClearMarks();
  });
}

void SeekMarks::WireActions() {
  actions_.SetHandler(ActionFamily::SeekSlots, [this](QAction*, std::optional<int> index) {
    // An empty mark jumps to 0. A negative index makes GetMark return -1, which std::max also
    // turns into 0.
    if (index && *index < kCount) position_.SetPositionMs(std::max(GetMark(*index), 0));
  });
  actions_.SetHandler(ActionFamily::SeekSlotRecording, [this](QAction*, std::optional<int> index) {
    if (index && *index < kCount) SetMark(*index, position_.GetPositionMs());
  });
  const ActionCatalogue::HandlerRow rows[] = {
      {"SeekAddAction", [this](QAction*) { AddMark(position_.GetPositionMs()); }},
      {"SeekClearAction",
       [this](QAction*) {
         // Without a Confirm port no question is asked, and nothing is cleared.
         if (ports_.Confirm && ports_.Confirm(QString::fromUtf8(kClearQuestion))) ClearMarks();
       }},
  };
  actions_.SetHandlers(rows);
}

int32_t SeekMarks::GetMark(int index) const { return index >= 0 && index < kCount ? marks_[size_t(index)] : -1; }

void SeekMarks::SetMark(int index, int32_t ms) {
  // Writing the value a mark already holds returns early, so there is no caption rewrite and no
  // notice.
  if (index < 0 || index >= kCount || marks_[size_t(index)] == ms) return;
  marks_[size_t(index)] = ms;
  Changed();
}

void SeekMarks::AddMark(int32_t ms) {
  // Example: marks {1200, 0, …} with ms 5000 fill slot 1. With no zero left, the last slot is
  // overwritten.
  const auto empty = std::find(marks_.begin(), marks_.end(), 0);
  *(empty != marks_.end() ? empty : marks_.end() - 1) = ms;
  Changed();
}

void SeekMarks::ClearMarks() {
  // Changed runs only if some mark was set, so the idle clear of an unmarked track sends no
  // notice.
  const bool used = std::any_of(marks_.begin(), marks_.end(), [](int32_t ms) { return ms != 0; });
  marks_.fill(0);
  if (used) Changed();
}

// The captions show each mark's time; the user is told.
void SeekMarks::Changed() {
  for (int i = 0; i < kCount; ++i)
    if (QAction* action = actions_.Find(QStringLiteral("Seek%1Action").arg(i)))
      action->setText(CaptionOf(i, marks_[size_t(i)]));
  if (ports_.ShowMessage) ports_.ShowMessage(NoticeMessage(Notice::SeekMarksChanged));
}

}  // namespace lorvo
