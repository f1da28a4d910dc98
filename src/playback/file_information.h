#pragma once
// What the program itself tells of a file when the desktop's file manager
// does not show its properties: its name, folder and size, and the texts its
// medium carries. An address has only its name.
#include <QList>
#include <QString>

#include "engine/media_backend.h"

namespace lorvo {

struct InformationRow {
  QString label;
  QString value;
  bool operator==(const InformationRow&) const = default;
};

// Rows whose value would be empty are left out.
QList<InformationRow> FileInformation(const QString& fileName, const MediaContentTexts& content);

}  // namespace lorvo
