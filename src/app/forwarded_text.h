#pragma once
// The hand-off carries a whole command line as one text; these two functions
// split it into tokens and build it from arguments so that it splits back the same.
#include <QString>
#include <QStringList>

namespace lorvo {

// Characters 1 to 32 separate tokens; a token opening with a double quote runs
// to the next undoubled quote (a doubled quote stands for one; an unterminated
// quote runs to the end) and loses its quotes; a quoted empty string is an
// empty token.
QStringList SplitForwardedText(QStringView text);

// Joins tokens with blanks, quoting those that would not split back whole.
QString JoinForwardedText(const QStringList& tokens);

}  // namespace lorvo
