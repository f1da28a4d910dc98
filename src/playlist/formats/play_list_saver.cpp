/*
 * Chooses where the play list is saved and writes it there. SaveList writes straight to the list's
 * own file when that file exists and has a known play list extension; otherwise it falls back to
 * SaveListAs. SaveListAs proposes a name and filter from the list's source, asks through
 * SaveListUi and forces the extension of the chosen filter. Write turns a failure into an error
 * message and a success into the saved notice.
 */
#include "playlist/formats/play_list_saver.h"

#include <QFileInfo>

#include "core/message_table.h"
#include "core/path_rules.h"
#include "playlist/file_types.h"
#include "playlist/formats/play_list_file.h"

namespace lorvo {
namespace {

struct SaveFormat {
  const char* filter;
  const char* extension;
};
// The rows are in the dialog's filter order: the index the dialog returns picks the extension from
// the same row.
constexpr SaveFormat kSaveFormats[] = {{"M3U ファイル (*.m3u)", ".m3u"},
                                       {"PLS ファイル (*.pls)", ".pls"},
                                       {"ASX ファイル (*.asx)", ".asx"}};
// Must equal the number of kSaveFormats rows; ProposedFilter and SaveListAs bound their indexes by
// it.
constexpr int kSaveFormatCount = 3;

QString WithoutExtension(const QString& path) {
  // Removes as many characters from the end as FileExtension returns for the path.
  return path.left(path.size() - FileExtension(path).size());
}

}  // namespace

QStringList PlayListSaver::SaveFilters() {
  QStringList filters;
  for (const SaveFormat& f : kSaveFormats) filters.append(QString::fromUtf8(f.filter));
  return filters;
}

QString PlayListSaver::ProposedName(const QString& listSource) {
  if (QFileInfo(listSource).isFile()) return WithoutExtension(listSource);
  // A folder proposes its own name.
  return WithoutExtension(FileNamePart(WithoutTrailingDelimiter(listSource)));
}

int PlayListSaver::ProposedFilter(const QString& listSource) {
  const QString extension = ExtensionKey(FileExtension(listSource));
  for (int i = 0; i < kSaveFormatCount; ++i)
    if (ExtensionKey(QString::fromLatin1(kSaveFormats[i].extension)) == extension) return i;
  // A source whose extension matches no row, such as a folder, preselects the first filter, M3U.
  return 0;
}

QString PlayListSaver::SaveList(const QString& listFileName, const QString& listSource, const TFileList& entries,
                                bool relativePath) {
  if (!QFileInfo(listFileName).isFile() || !PlayListFile::FormatOf(listFileName))
    return SaveListAs(listSource, entries, relativePath);
  return Write(listFileName, entries, relativePath) ? listFileName : QString();
}

QString PlayListSaver::SaveListAs(const QString& listSource, const TFileList& entries, bool relativePath) {
  const auto choice = ui_.AskSaveName(ProposedName(listSource), SaveFilters(), ProposedFilter(listSource));
  if (!choice || choice->fileName.isEmpty()) return {};
  // An index outside the table falls back to the first row, M3U.
  const int index = choice->filterIndex >= 0 && choice->filterIndex < kSaveFormatCount ? choice->filterIndex : 0;
  // Any extension the user typed is replaced by the one of the chosen filter.
  const QString name = WithoutExtension(choice->fileName) + QLatin1String(kSaveFormats[index].extension);
  return Write(name, entries, relativePath) ? name : QString();
}

bool PlayListSaver::Write(const QString& fileName, const TFileList& entries, bool relativePath) {
  if (!files_.WritePlayListFile(fileName, entries, relativePath)) {
    ui_.ShowError(WordingText(Wording::CannotCreateFile).arg(fileName));
    return false;
  }
  // The saved notice is shown only when the file exists after writing.
  if (QFileInfo::exists(fileName)) ui_.ShowSaved();
  return true;
}

}  // namespace lorvo
