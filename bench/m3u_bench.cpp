// Writes and reads an M3U play list of 100,000 entries.
#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench_timer.h"
#include "playlist/file_types.h"
#include "playlist/formats/play_list_file.h"
#include "playlist/track_text.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  lorvo::TFileList entries;
  for (int i = 0; i < 100000; ++i) {
    lorvo::TFileInfo info;
    // 100 tracks per album folder, the same layout the list view benchmark uses.
    info.FileName = dir.filePath(QStringLiteral("音楽/album %1/track %2.mp3").arg(i / 100).arg(i % 100));
    if (i % 10 == 0) info.Caption = QStringLiteral("曲 %1").arg(i);
    entries.append({lorvo::EncodeTrack(info), 1000 * (i % 600)});
  }
  const lorvo::FileTypes types;
  const lorvo::PlayListFile files(types);
  const QString path = dir.filePath(QStringLiteral("list.m3u"));
  bool ok = true;
  // ok is combined over all five runs, so one failed write fails the exit status.
  const Timing write = Best(5, [&] { ok = files.WritePlayListFile(path, entries, true) && ok; });
  qsizetype read = 0;
  // A failed read counts as zero entries through value_or.
  const Timing readTime = Best(5, [&] { read = files.ReadPlayListFile(path).value_or(lorvo::TFileList()).size(); });
  Report("WritePlayListFile, M3U, 100,000", write);
  Report("ReadPlayListFile, M3U, 100,000", readTime);
  std::printf("%lld entries read back\n", static_cast<long long>(read));
  // Exit status is 0 only if every write succeeded and the last read gave back as many entries as
  // were written.
  return ok && read == entries.size() ? 0 : 1;
}
