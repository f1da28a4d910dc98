#pragma once
// The ID3 version 1 tag: a 128-byte block at the end of a file, in code page 932.
#include <QString>
#include <cstdint>

class QIODevice;

namespace lorvo {

class TID3v1 {
 public:
  bool Exists = false;
  uint8_t Version = 1;  // 1 for ID3v1.0, 2 for ID3v1.1
  QString Title;
  QString Artist;
  QString Album;
  QString Year;
  QString Comment;
  uint8_t Track = 0;  // version 1.1 only
  uint8_t GenreIndex = 255;  // 255: none

  // False when the file cannot be opened or is shorter than a tag; Exists
  // tells whether it carries one.
  bool ReadFromFile(const QString& fileName);
  bool Read(QIODevice& device);

  // The genre's name; empty for an index outside the table.
  QString GenreName() const;
  static QString GenreName(int index);

 private:
  void Reset();
};

}  // namespace lorvo
