/*
 * Serialises a HandOffMessage with QDataStream as a magic number, a version and the three strings,
 * and reads it back only when every check passes.
 */
#include "platform/hand_off_message.h"

#include <QDataStream>
#include <QIODevice>

namespace lorvo {
namespace {
constexpr quint32 kMagic = 0x4C4F5256;  // "LORV"
constexpr quint16 kVersion = 1;
}  // namespace

QByteArray EncodeHandOff(const HandOffMessage& message) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // A fixed stream version, so both sides lay out strings alike whatever Qt they run on.
  out.setVersion(QDataStream::Qt_6_4);
  out << kMagic << kVersion << message.CommandLine << message.WorkingFolder << message.ActivationToken;
  return bytes;
}

std::optional<HandOffMessage> DecodeHandOff(const QByteArray& bytes) {
  if (bytes.size() > kMaxHandOffBytes) return std::nullopt;
  QDataStream in(bytes);
  in.setVersion(QDataStream::Qt_6_4);
  quint32 magic = 0;
  quint16 version = 0;
  HandOffMessage message;
  in >> magic >> version >> message.CommandLine >> message.WorkingFolder >> message.ActivationToken;
  // Rejects a failed read, a foreign magic or version, and any bytes left after the last string.
  if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion || !in.atEnd()) return std::nullopt;
  return message;
}

}  // namespace lorvo
