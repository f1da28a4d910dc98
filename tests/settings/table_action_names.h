#pragma once
// The catalogue's names as the sections see them, straight from the action
// table: what the main window's adapter of the catalogue gives.
#include <QHash>

#include "input/action_table.h"
#include "settings/action_names.h"

namespace lorvo::test {

class TableActionNames : public ActionNames {
 public:
  TableActionNames() {
    for (int i = Count() - 1; i >= 0; --i) byFolded_.insert(NameOf(i).toCaseFolded(), i);
  }
  int Count() const override { return static_cast<int>(ActionTable().size()); }
  QString NameOf(int action) const override { return QLatin1String(ActionTable()[action].Name); }
  int Find(QStringView name) const override { return byFolded_.value(name.toString().toCaseFolded(), kNoAction); }

 private:
  QHash<QString, int> byFolded_;
};

}  // namespace lorvo::test
