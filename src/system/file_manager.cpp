/*
 * Sends the file manager's ShowItems or ShowItemProperties call over the given bus without
 * blocking, passing the files as fully encoded file URIs. The caller's fallback runs only when the
 * answer is an error, which includes no answer within the timeout.
 */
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
  Call(QStringLiteral("ShowItemProperties"), {fileName}, std::move(otherwise));
}

void FileManager::ShowItems(const QStringList& fileNames, std::function<void()> otherwise) {
  Call(QStringLiteral("ShowItems"), fileNames, std::move(otherwise));
}

void FileManager::Call(const QString& method, const QStringList& fileNames, std::function<void()> otherwise) {
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), method);
  QStringList uris;
  for (const QString& fileName : fileNames) uris << QUrl::fromLocalFile(fileName).toString(QUrl::FullyEncoded);
  // The FileManager1 methods take the URI list and then a startup id; the id is sent empty.
  call << uris << QString();
  // The watcher is parented to this object, and each answer deletes its watcher later, whether or
  // not it is an error.
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kAnswerTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [otherwise = std::move(otherwise)](QDBusPendingCallWatcher* answer) {
            answer->deleteLater();
            if (answer->isError() && otherwise) otherwise();
          });
}

}  // namespace lorvo
