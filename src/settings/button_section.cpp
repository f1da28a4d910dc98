/*
 * Supplies the button bar's built-in row and reads and writes the "Button" section. Reading takes
 * the item count from the file and, for each item, the name under its "Action" key, put into the
 * catalogue's spelling by Canonical; a name that matches no action, or a missing key, becomes an
 * empty string, which is a separator. Writing stores the count and each item as it stands.
 */
#include "settings/button_section.h"

#include "settings/action_names.h"
#include "settings/indexed_list.h"

namespace lorvo {

QStringList ButtonSettings::DefaultItems() {
  // 19 entries, four of them empty strings that act as separators.
  return {QStringLiteral("PreviousHistoryAction"), QStringLiteral("NextHistoryAction"), QString(),
          QStringLiteral("PlayOrPauseAction"),     QStringLiteral("StopAction"),        QStringLiteral("PreviousAction"),
          QStringLiteral("NextAction"),            QString(),                           QStringLiteral("ZoomStretchAction"),
          QStringLiteral("Zoom100Action"),         QStringLiteral("FullScreenAction"),  QString(),
          QStringLiteral("AspectMenuAction"),      QStringLiteral("RateMenuAction"),    QStringLiteral("ColorInputAction"),
          QStringLiteral("StreamChangeAction"),    QStringLiteral("PropertyAction"),    QString(),
          QStringLiteral("ListPanelAction")};
}

void ButtonSection::ReadValues(const IniFile& ini) {
  const int count = ReadItemCount(ini, Name());
  QStringList items;
  items.reserve(count);
  // A stored "playorpauseaction" becomes "PlayOrPauseAction" through the case-insensitive Find.
  // The count read replaces the whole row, so a count of 0 gives an empty bar.
  for (int n = 0; n < count; ++n) items << names_.Canonical(ini.ReadString(Name(), ItemKey(n, "Action"), QString()));
  values_.Items = items;
}

void ButtonSection::WriteValues(IniFile& ini) const {
  WriteItemCount(ini, Name(), values_.Items.size());
  // Separators are written as empty strings, so reading back keeps them in place.
  for (qsizetype n = 0; n < values_.Items.size(); ++n) ini.WriteString(Name(), ItemKey(n, "Action"), values_.Items[n]);
}

}  // namespace lorvo
