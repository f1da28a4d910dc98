#pragma once
// What the history dialog opens: the played tracks of a kind, in play order
// or by how often they were played.
#include <QStringList>

namespace lorvo {

class FileTypes;

enum class HistoryKind { All = 0, Video = 1, Audio = 2, Image = 3 };

// The track texts to open as a new list, in the order they play. By play
// count each distinct file (ASCII case ignored) comes once, captioned with
// its count in parentheses.
QStringList HistoryDialogTexts(const QStringList& history, HistoryKind kind, bool byPlayCount,
                               const FileTypes& types, bool showExt);

}  // namespace lorvo
