/*
 * Turns the tag fields into one labelled line each, in a fixed order, joined by CR LF with no
 * break after the last.
 */
#include "info/tag_info_text.h"

#include <QStringList>

namespace lorvo {

QString TagInfoText(const TagFields& fields) {
  // The track is always written as a number, so a track of 0 still shows as "Track: 0".
  const std::pair<const char*, QString> lines[] = {
      {"Title: ", fields.Title}, {"Artist: ", fields.Artist},
      {"Album: ", fields.Album}, {"Track: ", QString::number(fields.Track)},
      {"Year: ", fields.Year},   {"Genre: ", fields.Genre},
      {"Comment: ", fields.Comment},
  };
  QStringList text;
  for (const auto& [label, value] : lines) text << QLatin1String(label) + value;
  return text.join(QStringLiteral("\r\n"));
}

}  // namespace lorvo
