#pragma once
// The alternative streams of a file that the user chooses between: its audio
// tracks and its subtitles, as the graph reports them, with the name, group
// and locale the stream menu and the language switch go by.
#include <QList>
#include <QString>

namespace lorvo {

// The group of a stream: streams of one group are alternatives of each other.
enum class StreamKind { Audio = 1, Text = 2 };

struct MediaStream {
  StreamKind Kind = StreamKind::Audio;
  QString Language;  // the language code of its tags (ISO 639-1 or -2); empty when none
  QString Title;     // the title of its tags
  bool Enabled = false;
  friend bool operator==(const MediaStream&, const MediaStream&) = default;
};

// The name of stream `index` of `streams`: its language and its title, or,
// without either, its kind numbered within its kind ("音声 2", "字幕 1").
QString StreamName(const QList<MediaStream>& streams, int index);
// The locale of a language code: the same number for every code of one
// language ("ja", "jpn"), 0 for none or an unknown one.
int StreamLocale(const QString& language);

}  // namespace lorvo
