/*
 * Builds the question text from the System section's DialogTitle and DialogText keys.
 */
#include "settings/settings_question.h"

#include "settings/ini_file.h"

namespace lorvo {

QString SettingsFileQuestion(const IniFile& ini) {
  const QString title = ini.ReadString(u"System", u"DialogTitle", QString());
  const QString text = ini.ReadString(u"System", u"DialogText", QString());
  // With one part empty, the sum is just the other part.
  if (title.isEmpty() || text.isEmpty()) return title + text;
  return title + QStringLiteral("\r\n\r\n") + text;
}

}  // namespace lorvo
