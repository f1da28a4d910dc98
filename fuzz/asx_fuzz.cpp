// ASX files come from anywhere, and a file under another play list extension
// goes through every reader in turn: neither may crash or hang, and what an
// ASX file held comes back from the file written of it. Any name the writer
// quotes into a ref element reads back as that element's third item, unless
// it holds "/>", which ends the element early.
#include <QStringList>

#include "play_list_fuzz.h"
#include "playlist/formats/asx_format.h"

namespace {

void NameReadsBack(const uint8_t* data, size_t size) {
  const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (name.contains(u"/>")) return;
  QStringList items;
  (void)lorvo::AsxFormat::Read(lorvo::AsxFormat::Write({{name, 0}}), [&items](const QString& item) {
    items << item;
    return false;
  });
  if (items.mid(0, 4) != QStringList{QStringLiteral("<Ref"), QStringLiteral("href"), name, QStringLiteral("/>")})
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzPlayListFile("list.asx", data, size);
  FuzzPlayListFile("list.wax", data, size);
  NameReadsBack(data, size);
  return 0;
}
