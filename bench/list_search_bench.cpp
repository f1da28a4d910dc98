// One search over 100,000 entries, every entry tested, for each search
// target: the time a "select all matches" spends matching.
#include <QCoreApplication>
#include <QRandomGenerator>

#include "bench_timer.h"
#include "playlist/file_list.h"
#include "playlist/list_search.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QRandomGenerator random(7);
  lorvo::TFileList entries;
  for (int i = 0; i < 100000; ++i)
    entries.append({QStringLiteral("\"/music/Artist %1/Track %2 take%3.mp3\" /p %4")
                        .arg(random.bounded(500))
                        .arg(random.bounded(10000))
                        .arg(random.bounded(30))
                        .arg(random.bounded(100000)),
                    0});
  const lorvo::SearchQuery query(QStringLiteral("ｔｒａｃｋ 12 *.mp3"), false, false);
  const char* names[] = {"search, track names, 100,000 entries", "search, file names, 100,000 entries",
                         "search, folder names, 100,000 entries", "search, addresses, 100,000 entries"};
  for (int target = 0; target < 4; ++target) {
    int found = 0;
    const Timing ours = Best(5, [&] {
      found = 0;
      for (const lorvo::TrackEntry& entry : entries)
        if (query.Matches(lorvo::SearchTextOf(entry.Text, lorvo::SearchTarget(target), false))) ++found;
    });
    Report(names[target], ours);
    std::printf("  %d found\n", found);
  }
  return 0;
}
