#include "system/file_manager.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QUrl>

namespace lorvo {

namespace {
// A file manager started by the bus for this call needs a moment; one that
// has not answered by then is taken as absent.
constexpr int kAnswerTimeoutMs = 10000;
}  // namespace

FileManager::FileManager(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {}

void FileManager::ShowItemProperties(const QString& fileName, std::function<void()> otherwise) {
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
  call << QStringList{QUrl::fromLocalFile(fileName).toString(QUrl::FullyEncoded)} << QString();
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kAnswerTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [otherwise = std::move(otherwise)](QDBusPendingCallWatcher* answer) {
            answer->deleteLater();
            if (answer->isError() && otherwise) otherwise();
          });
}

}  // namespace lorvo
