// Hand-off payloads come from other processes: splitting any text must not
// crash, and joining the tokens again must split back to the same tokens.
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "app/forwarded_text.h"
#include "platform/hand_off_message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  (void)lorvo::DecodeHandOff(bytes);
  const QStringList tokens = lorvo::SplitForwardedText(QString::fromUtf8(bytes));
  if (lorvo::SplitForwardedText(lorvo::JoinForwardedText(tokens)) != tokens) std::abort();
  return 0;
}
