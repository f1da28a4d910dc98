// Track texts come from list files, the command line and the hand-off: decoding
// any text must not crash, any text quoted as an item splits back to itself,
// and a record survives its text unchanged unless one
// of its values is itself an option name (the format reads such a value as
// the next option, which no writer can avoid).
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "core/quoted_text.h"
#include "playlist/track_text.h"

namespace {

bool LooksLikeOption(const QString& value) {
  static const char* const kOptions[] = {"/l", "/n", "/p", "/s", "/e", "/c"};
  for (const char* option : kOptions)
    if (value.compare(QLatin1String(option), Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  (void)lorvo::TrackFileName(text);
  if (lorvo::SplitTrackItems(lorvo::QuoteItem(text)) != QStringList{text}) std::abort();
  // One pass makes a record the writer can express: no line breaks inside.
  const lorvo::TFileInfo record = lorvo::DecodeTrack(lorvo::EncodeTrack(lorvo::DecodeTrack(text)));
  if (record.FileName.isEmpty() || LooksLikeOption(record.ListName) || LooksLikeOption(record.Caption)) return 0;
  if (!(lorvo::DecodeTrack(lorvo::EncodeTrack(record)) == record)) std::abort();
  return 0;
}
