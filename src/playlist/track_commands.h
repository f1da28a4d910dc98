#pragma once
// What the open and add actions do once their dialog has given a name, an
// address or a list of files.
#include <QString>
#include <QStringList>

namespace lorvo {

class PlayList;
class TrackPlayer;

class TrackCommands {
 public:
  TrackCommands(PlayList& list, TrackPlayer& player, const QString& programFolder);

  // A typed file name or address, resolved against the program folder.
  bool OpenAddress(const QString& text);
  int AddAddress(const QString& text);
  // Chosen files or a folder: one is opened as a single item, several as a list.
  bool OpenNames(const QStringList& names);
  // Appends the names and selects what was added; the first added index or -1.
  int AddNames(const QStringList& names);
  // Appends the loaded track at its selection or position; -1 without media.
  int AddPosition();

 private:
  PlayList& list_;
  TrackPlayer& player_;
  QString programFolder_;
};

}  // namespace lorvo
