#pragma once
// Moving a file to the desktop's trash, where the user can take it back.
#include <QString>

namespace lorvo {

// False, with the file where it was, when it could not be moved. The trash
// folder is made when missing: without it the move would land in the current
// folder and still be reported as done.
bool MoveToTrash(const QString& path);

}  // namespace lorvo
