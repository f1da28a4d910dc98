#pragma once
// The four extension lists that decide what the player plays and what is a
// play list file. Each list stays sorted and unique, ignoring ASCII case; an
// item may be stored with or without its leading dot.
#include <QString>
#include <QStringList>
#include <array>

namespace lorvo {

enum class FileKind { Video = 0, Audio = 1, Image = 2, PlayList = 3 };

class FileTypes {
 public:
  // The built-in lists.
  FileTypes();

  static QStringList DefaultList(FileKind kind);

  const QStringList& List(FileKind kind) const { return lists_[static_cast<int>(kind)]; }
  void SetList(FileKind kind, const QStringList& items);
  // The stored form: items joined with ",".
  QString ListText(FileKind kind) const;
  void SetListText(FileKind kind, const QString& text);

  // The file's extension (after the last dot of its last component) equals
  // an item, both without one leading dot, ignoring ASCII case.
  static bool HasExt(QStringView fileName, const QStringList& list);

  bool IsPlayListFile(QStringView fileName) const { return HasExt(fileName, List(FileKind::PlayList)); }
  bool IsImageFile(QStringView fileName) const { return HasExt(fileName, List(FileKind::Image)); }
  bool IsMediaFile(QStringView fileName) const;
  bool IsKnownType(QStringView fileName) const;

  // Video, audio and image extensions together.
  QStringList MediaExtensions() const;
  // What a folder scan collects: without a file, every media extension; with
  // one, the list of its kind, or every media extension plus its own.
  QStringList ScanExtensions(const QString& fileName = {}) const;

  // Name filters of the open-file dialogs ("label (*.a *.b)").
  QStringList MediaFilter() const;

 private:
  std::array<QStringList, 4> lists_;
};

// An extension compared ignoring ASCII case and one leading dot.
QString ExtensionKey(QStringView extension);

}  // namespace lorvo
