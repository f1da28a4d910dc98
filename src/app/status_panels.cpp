/*
 * Formats the position, index and caption panels, and sends a panel to the sink only when its text
 * differs from the text last sent for it.
 */
#include "app/status_panels.h"

#include "core/time_text.h"

namespace lorvo {

void StatusPanels::ShowPosition(int32_t positionMs, int32_t lengthMs) {
  Set(1, TimeText(positionMs, true, true) + QLatin1Char('/') + TimeText(lengthMs, true, true));
}

void StatusPanels::ShowIndex(int index, int count) {
  // Widened before adding one so that INT_MAX cannot overflow. An index of -1 shows as 0.
  Set(2, QString::number(qint64(index) + 1) + QLatin1Char('/') + QString::number(count));
}

void StatusPanels::ShowCaption(const QString& caption) { Set(3, caption); }

void StatusPanels::Set(int panel, const QString& text) {
  std::optional<QString>& shown = texts_[size_t(panel)];
  if (shown && *shown == text) return;
  shown = text;
  sink_.SetStatusPanel(panel, text);
}

}  // namespace lorvo
