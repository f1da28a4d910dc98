#pragma once
// Sorting, shuffling and reversing the play list's entries by the user's mode.
#include <QString>
#include <functional>

#include "playlist/file_list.h"
#include "playlist/sorting/sort_mode_control.h"

namespace lorvo {

// The caption an entry is sorted by in name mode.
using CaptionKey = std::function<QString(const QString& text)>;

// Runs the sort of `mode` in the settings' direction and comparison; a list
// of fewer than two entries and mode none are left alone. True when it ran.
bool SortPlayList(TFileList& entries, uint8_t mode, const SortSettings& settings, const CaptionKey& caption);
// Reverses a list of at least two entries; true when it ran.
bool ReversePlayList(TFileList& entries);

}  // namespace lorvo
