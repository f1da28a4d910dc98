#pragma once
// The player's own desktop entry (lorvo-player.desktop in the user's
// applications folder): the command that opens files, the MIME types it is
// registered for, and the two commands offered as desktop actions, "open"
// (play the files) and "add" (add them to the running player's list).
#include <QString>
#include <QStringList>

namespace lorvo {

struct DesktopEntry {
  static constexpr char kFileName[] = "lorvo-player.desktop";

  QString ProgramPath;
  QString Icon;  // an icon name, or an absolute file name
  QStringList MimeTypes;
  bool OpenAction = false;
  bool AddAction = false;

  // The whole file, UTF-8 with "\n" line endings.
  QString ToText() const;
  // Reads back what ToText() wrote: the MIME types and the actions (the
  // program path and icon are rewritten from the running program each time).
  static DesktopEntry FromText(const QString& text);

  // One argument of an Exec line: quoted when it holds a reserved character,
  // with '"', '`', '$' and '\' escaped inside the quotes and "%" doubled.
  static QString ExecArgument(const QString& argument);
  // A string value as a desktop file stores it (backslash, tab, newline, CR
  // and a leading space escaped).
  static QString StringValue(const QString& text);
};

}  // namespace lorvo
