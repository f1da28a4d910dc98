#pragma once
// What a second start sends to the running instance: its whole command line as
// one text, the folder it was started in (relative names resolve there), and
// the desktop's activation token so the receiving window may come to the front.
#include <QByteArray>
#include <QString>
#include <optional>

namespace lorvo {

struct HandOffMessage {
  QString CommandLine;
  QString WorkingFolder;
  QString ActivationToken;
  bool operator==(const HandOffMessage&) const = default;
};

inline constexpr qsizetype kMaxHandOffBytes = 1 << 20;

QByteArray EncodeHandOff(const HandOffMessage& message);
// Nothing for anything that is not one whole, well-formed message.
std::optional<HandOffMessage> DecodeHandOff(const QByteArray& bytes);

}  // namespace lorvo
