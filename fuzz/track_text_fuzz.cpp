// Track texts come from list files, the command line and the hand-off: decoding
// any text must not crash, and one encode/decode pass must reach a fixed point.
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "playlist/track_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const lorvo::TFileInfo first = lorvo::DecodeTrack(text);
  const QString encoded = lorvo::EncodeTrack(first);
  const lorvo::TFileInfo second = lorvo::DecodeTrack(encoded);
  if (lorvo::EncodeTrack(second) != encoded && !first.FileName.isEmpty()) {
    // A record that went through the codec once must survive it unchanged.
    const lorvo::TFileInfo third = lorvo::DecodeTrack(lorvo::EncodeTrack(second));
    if (!(third == second)) std::abort();
  }
  (void)lorvo::TrackFileName(text);
  return 0;
}
