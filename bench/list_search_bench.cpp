// One search over 100,000 entries, every entry tested, for each search
// target: the time a "select all matches" spends matching.
#include <QCoreApplication>
#include <QRandomGenerator>

#include "bench_timer.h"
#include "playlist/file_list.h"
#include "playlist/list_search.h"

// Entries as a play list file gives them (plain paths), or every one with a
// quoted name and a position, the slowest to read.
static lorvo::TFileList MakeEntries(bool withOptions) {
  QRandomGenerator random(7);
  lorvo::TFileList entries;
  for (int i = 0; i < 100000; ++i) {
    const QString name = QStringLiteral("/music/Artist %1/Track %2 take%3.mp3")
                             .arg(random.bounded(500))
                             .arg(random.bounded(10000))
                             .arg(random.bounded(30));
    entries.append({withOptions ? QStringLiteral("\"%1\" /p %2").arg(name).arg(random.bounded(100000)) : name, 0});
  }
  return entries;
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const lorvo::SearchQuery query(QStringLiteral("ｔｒａｃｋ 12 *.mp3"), false, false);
  const char* names[] = {"track names", "file names", "folder names", "addresses"};
  for (const bool withOptions : {false, true}) {
    const lorvo::TFileList entries = MakeEntries(withOptions);
    for (int target = 0; target < 4; ++target) {
      int found = 0;
      const Timing ours = Best(5, [&] {
        found = 0;
        for (const lorvo::TrackEntry& entry : entries)
          if (query.Matches(lorvo::SearchTextOf(entry.Text, lorvo::SearchTarget(target), false))) ++found;
      });
      const QByteArray label = QStringLiteral("search, %1, 100,000 %2")
                                   .arg(QLatin1String(names[target]),
                                        withOptions ? QStringLiteral("entries with options") : QStringLiteral("plain entries"))
                                   .toUtf8();
      Report(label.constData(), ours);
      std::printf("  %d found\n", found);
    }
  }
  return 0;
}
