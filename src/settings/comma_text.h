#pragma once
// Comma-separated lists as the settings file stores them: blanks separate as
// well as commas, double quotes group (a doubled quote inside stands for one).
#include <QString>
#include <QStringList>

namespace lorvo {

// Splits a list; empty entries are kept, so callers decide whether they count.
QStringList SplitCommaText(QStringView text);
// Joins entries with commas, quoting those holding blanks, commas or quotes;
// SplitCommaText gives the same entries back.
QString JoinCommaText(const QStringList& items);

}  // namespace lorvo
