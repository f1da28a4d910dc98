#pragma once
// What the history dialog opens: the played tracks of a kind, in play order
// or by how often they were played.
#include <QStringList>

namespace lorvo {

class FileTypes;
class PlayList;
struct SortSettings;

enum class HistoryKind { All = 0, Video = 1, Audio = 2, Image = 3 };

// The track texts to open as a new list, in the order they play. By play
// count each distinct file (ASCII case ignored) comes once, captioned with
// its count in parentheses.
QStringList HistoryDialogTexts(const QStringList& history, HistoryKind kind, bool byPlayCount, const FileTypes& types,
                               bool showExt);

// Opens the texts as a new list in their own order, the first one playing:
// sorting and the play mode are off while the list opens.
bool OpenHistoryTexts(PlayList& list, SortSettings& sort, const QStringList& texts);

}  // namespace lorvo
