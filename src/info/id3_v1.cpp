/*
 * Reads an ID3v1 tag from the last 128 bytes of a file or device into TID3v1's fields and names
 * its genre from a fixed table. Read resets the object first, so a failed or tagless read leaves
 * every field at its default. It tells the 1.0 and 1.1 layouts apart by bytes 125 and 126 and cuts
 * each fixed-width text field out of the block.
 */
#include "info/id3_v1.h"

#include <QFile>
#include <iterator>

#include "info/tag_text.h"

namespace lorvo {
namespace {

constexpr qint64 kBlockSize = 128;

// The standard table with the extensions every player knows; its spellings
// are the ones tags and players have always shown.
constexpr const char* kGenres[] = {
    "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", "Jazz", "Metal",
    "New Age", "Oldies", "Other", "Pop", "R&B", "Rap", "Reggae", "Rock", "Techno", "Industrial",
    "Alternative", "Ska", "Death Metal", "Pranks", "Soundtrack", "Euro-Techno", "Ambient", "Trip-Hop", "Vocal",
    "Jazz+Funk", "Fusion", "Trance", "Classical", "Instrumental", "Acid", "House", "Game", "Sound Clip",
    "Gospel", "Noise", "AlternRock", "Bass", "Soul", "Punk", "Space", "Meditative", "Instrumental Pop",
    "Instrumental Rock", "Ethnic", "Gothic", "Darkwave", "Techno-Industrial", "Electronic", "Pop-Folk",
    "Eurodance", "Dream", "Southern Rock", "Comedy", "Cult", "Gangsta", "Top 40", "Christian Rap", "Pop/Funk",
    "Jungle", "Native American", "Cabaret", "New Wave", "Psychadelic", "Rave", "Showtunes", "Trailer", "Lo-Fi",
    "Tribal", "Acid Punk", "Acid Jazz", "Polka", "Retro", "Musical", "Rock & Roll", "Hard Rock",
    // 80: the extensions
    "Folk", "Folk-Rock", "National Folk", "Swing", "Fast Fusion", "Bebob", "Latin", "Revival", "Celtic",
    "Bluegrass", "Avantgarde", "Gothic Rock", "Progessive Rock", "Psychedelic Rock", "Symphonic Rock",
    "Slow Rock", "Big Band", "Chorus", "Easy Listening", "Acoustic", "Humour", "Speech", "Chanson", "Opera",
    "Chamber Music", "Sonata", "Symphony", "Booty Bass", "Primus", "Porn Groove", "Satire", "Slow Jam", "Club",
    "Tango", "Samba", "Folklore", "Ballad", "Power Ballad", "Rhythmic Soul", "Freestyle", "Duet", "Punk Rock",
    "Drum Solo", "A capella", "Euro-House", "Dance Hall", "Goa", "Drum & Bass", "Club-House", "Hardcore",
    "Terror", "Indie", "BritPop", "Afro-Punk", "Polsk Punk", "Beat", "Christian Gangsta Rap", "Heavy Metal",
    "Black Metal", "Crossover", "Contemporary Christian", "Christian Rock", "Merengue", "Salsa", "Trash Metal",
    "Anime", "JPop", "Synthpop",
};
// The assertion pins the table at 148 names; GenreName checks against the same size, so the
// default 255 and any byte from 148 up give an empty name.
static_assert(std::size(kGenres) == 148);

// Cuts `length` bytes from `from` out of the 128-byte block; every call stays inside it, the
// comment's 30 bytes from 97 ending at 127.
QString Field(const QByteArray& block, int from, int length) {
  return TrimTagTextEnd(DecodeTagText(QByteArrayView(block).sliced(from, length)));
}

}  // namespace

// Assigning a default-constructed tag resets every field at once, including Exists and GenreIndex.
void TID3v1::Reset() { *this = TID3v1(); }

bool TID3v1::ReadFromFile(const QString& fileName) {
  Reset();
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  return Read(file);
}

bool TID3v1::Read(QIODevice& device) {
  Reset();
  const qint64 size = device.size();
  // A device shorter than a block, or one that cannot seek, fails; a full block without the TAG
  // marker is a successful read with Exists still false.
  if (size < kBlockSize || !device.seek(size - kBlockSize)) return false;
  const QByteArray block = device.read(kBlockSize);
  if (block.size() < kBlockSize) return false;
  if (!block.startsWith("TAG")) return true;
  Exists = true;
  // Example: bytes 125 and 126 of 0 and 7 give version 2 with track 7; 0 and 0 stay version 1 with
  // a 30-byte comment.
  const char b125 = block[125], b126 = block[126];
  // Version 1.1 keeps the track number in the comment's last byte, after a zero (or blank).
  Version = (b125 == 0 && b126 != 0) || (b125 == ' ' && b126 != ' ') ? 2 : 1;
  Title = Field(block, 3, 30);
  Artist = Field(block, 33, 30);
  Album = Field(block, 63, 30);
  Year = Field(block, 93, 4);
  if (Version == 2) {
    // In 1.1 the comment loses its last two bytes to the marker byte and the track number.
    Comment = Field(block, 97, 28);
    Track = uint8_t(b126);
  } else {
    Comment = Field(block, 97, 30);
  }
  // The genre byte is kept as it is; one outside the table gives an empty GenreName later.
  GenreIndex = uint8_t(block[127]);
  return true;
}

QString TID3v1::GenreName() const { return GenreName(GenreIndex); }

QString TID3v1::GenreName(int index) {
  // A negative or too-large index returns an empty string instead of reading past the table.
  if (index < 0 || index >= int(std::size(kGenres))) return {};
  return QString::fromLatin1(kGenres[index]);
}

}  // namespace lorvo
