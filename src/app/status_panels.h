#pragma once
// Status bar panels 1 to 3: position and length, index and count, caption.
// Each panel is sent to the window only when its text changes, as the
// position is refreshed ten times a second.
#include <QString>
#include <array>
#include <optional>
#include <cstdint>

#include "app/message_sink.h"

namespace lorvo {

class StatusPanels {
 public:
  explicit StatusPanels(MessageSink& sink) : sink_(sink) {}

  // Panel 1: "position/length", two-digit minutes.
  void ShowPosition(int32_t positionMs, int32_t lengthMs);
  // Panel 2: the 1-based index of the current track (index -1: none) and the count.
  void ShowIndex(int index, int count);
  // Panel 3: the current track's caption, empty when none.
  void ShowCaption(const QString& caption);

  // What panel 1 shows, for the tray's tooltip.
  QString PositionText() const { return texts_[1].value_or(QString()); }

 private:
  void Set(int panel, const QString& text);

  MessageSink& sink_;
  // What each panel was last sent; nothing before the first text.
  std::array<std::optional<QString>, 4> texts_;
};

}  // namespace lorvo
