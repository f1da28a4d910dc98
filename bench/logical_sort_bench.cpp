// Sorts 100,000 file names by name in logical order, beside GNU `sort -V`
// on the same names.
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "bench_timer.h"
#include "playlist/sorting/file_sort_list.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QRandomGenerator random(7);
  lorvo::TFileList entries;
  QByteArray names;
  // The fixed seed 7 gives the same names on every start, so runs compare.
  for (int i = 0; i < 100000; ++i) {
    const QString name = QStringLiteral("Artist %1 - Track %2 take%3.mp3")
                             .arg(random.bounded(500))
                             .arg(random.bounded(10000))
                             .arg(random.bounded(30));
    // The entries carry a folder prefix while the file for sort -V holds the bare names; the same
    // folder on every entry leaves the order to the names.
    entries.append({QStringLiteral("/music/library/") + name, 0});
    names += name.toUtf8() + '\n';
  }
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("names.txt")));
  file.open(QIODevice::WriteOnly);
  file.write(names);
  file.close();

  const Timing ours = Best(5, [&] {
    // Built inside the run so each run sorts the unsorted entries again, with construction timed
    // too.
    lorvo::FileSortList list(entries, u'/', lorvo::kLogicalCompare);
    list.SortByName();
  });
  // LC_ALL fixes the locale, so the result does not depend on the user's settings.
  const Timing sortV = CommandTiming(5, QStringLiteral("LC_ALL=C.UTF-8 sort -V '%1'").arg(file.fileName()));
  Report("SortByName, logical, 100,000 names", ours, "sort -V", sortV);
  return 0;
}
