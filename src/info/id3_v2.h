#pragma once
// The ID3 version 2 tag at the start of a file: versions 2.2, 2.3 and 2.4
// are read into the same fields.
#include <QString>
#include <cstdint>

class QIODevice;

namespace lorvo {

class TID3v2 {
 public:
  bool Exists = false;
  uint8_t Version = 0;  // major version from the header
  int32_t Size = 0;     // whole tag with its header; 0 when larger than the file
  QString Title;
  QString Artist;
  QString Album;
  int32_t Track = 0;  // the number before any "/"
  QString Year;
  QString Genre;    // after the last ")": the name of "(17)Rock"
  QString Comment;  // the text of the comment, without its description

  // False when the file cannot be opened or is shorter than a tag header;
  // Exists tells whether it carries a tag.
  bool ReadFromFile(const QString& fileName);
  bool Read(QIODevice& device);

 private:
  void Reset();
};

}  // namespace lorvo
