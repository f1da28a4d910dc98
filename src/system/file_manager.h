#pragma once
// The desktop's file manager over D-Bus (org.freedesktop.FileManager1): it
// shows a file's properties window, as the shell's "Properties" verb does,
// or a folder with the files selected.
#include <QDBusConnection>
#include <QObject>
#include <functional>

namespace lorvo {

class FileManager : public QObject {
  Q_OBJECT

 public:
  explicit FileManager(QDBusConnection bus, QObject* parent = nullptr);

  // Asks for the file's properties window without waiting for it; `otherwise`
  // runs when no file manager answers or it refuses.
  void ShowItemProperties(const QString& fileName, std::function<void()> otherwise);
  // Opens the files' folder with them selected.
  void ShowItems(const QStringList& fileNames, std::function<void()> otherwise);

 private:
  void Call(const QString& method, const QStringList& fileNames, std::function<void()> otherwise);

  QDBusConnection bus_;
};

}  // namespace lorvo
