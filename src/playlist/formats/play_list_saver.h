#pragma once
// Saving the play list to its own file or to one the user names.
#include <QString>
#include <QStringList>
#include <optional>

#include "playlist/file_list.h"

namespace lorvo {

class PlayListFile;

// What saving needs from the screen.
class SaveListUi {
 public:
  struct Choice {
    QString fileName;
    int filterIndex = 0;
  };
  virtual ~SaveListUi() = default;
  // The save dialog; nothing when cancelled.
  virtual std::optional<Choice> AskSaveName(const QString& proposedName, const QStringList& filters,
                                            int selectedFilter) = 0;
  // The written file exists: the message table's "saved" row.
  virtual void ShowSaved() = 0;
  // A file that could not be written.
  virtual void ShowError(const QString& text) = 0;
};

class PlayListSaver {
 public:
  PlayListSaver(const PlayListFile& files, SaveListUi& ui) : files_(files), ui_(ui) {}

  // The dialog's filters: M3U, PLS and ASX.
  static QStringList SaveFilters();
  // The dialog's proposed name and preselected filter for the list's source.
  static QString ProposedName(const QString& listSource);
  static int ProposedFilter(const QString& listSource);

  // Writes to `listFileName` when it is an existing play list file, else asks
  // as SaveListAs does. Gives the name written to, or empty.
  QString SaveList(const QString& listFileName, const QString& listSource, const TFileList& entries,
                   bool relativePath);
  // Asks for a name (its extension follows the chosen filter) and writes.
  // Gives the name written to (the list's new ListFileName), or empty.
  QString SaveListAs(const QString& listSource, const TFileList& entries, bool relativePath);

 private:
  bool Write(const QString& fileName, const TFileList& entries, bool relativePath);

  const PlayListFile& files_;
  SaveListUi& ui_;
};

}  // namespace lorvo
