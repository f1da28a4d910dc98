// Scans a generated tree of 100,000 media files three levels deep, beside
// `find` listing the same tree.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench_timer.h"
#include "playlist/file_types.h"
#include "playlist/folder_scanner.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir root;
  // 10 x 10 x 10 folders with 100 files each; the extensions vary like a real library.
  const char* extensions[] = {".mp3", ".flac", ".mkv", ".mp4", ".jpg"};
  // Counts files across all folders; made % 5 picks the extension, so the five extensions take
  // turns and each folder of 100 ends up with 20 of each, 10 x 10 x 10 x 100 = 100,000 in all.
  int made = 0;
  for (int a = 0; a < 10; ++a)
    for (int b = 0; b < 10; ++b)
      for (int c = 0; c < 10; ++c) {
        const QString folder = QStringLiteral("%1/artist %2/album %3/disc %4/").arg(root.path()).arg(a).arg(b).arg(c);
        QDir().mkpath(folder);
        for (int f = 0; f < 100; ++f) {
          QFile file(folder + QStringLiteral("track %1%2").arg(f).arg(QLatin1String(extensions[made % 5])));
          file.open(QIODevice::WriteOnly);
          ++made;
        }
      }
  const lorvo::FileTypes types;
  lorvo::ScanSettings settings;
  settings.FindLevel = 3;
  settings.ExcludeFilter = QStringLiteral("sample");
  lorvo::FolderScanner scanner(settings);
  scanner.SetScanExtensions(types.ScanExtensions());
  qsizetype found = 0;
  // Each run fills a fresh list, so found holds the count from the last run only.
  const Timing ours = Best(5, [&] {
    QStringList files;
    scanner.ScanFolder(root.path(), files);
    found = files.size();
  });
  // Files sit four levels below the root (artist, album, disc, then the file), hence -maxdepth 4
  // to reach the same files the scan does.
  const Timing find = CommandTiming(5, QStringLiteral("find '%1' -maxdepth 4 -type f").arg(root.path()));
  std::printf("%d files made, %lld found\n", made, static_cast<long long>(found));
  Report("ScanFolder, 100,000 files, depth 3", ours, "find -type f", find);
  // Exit status is 0 only when the scan found exactly as many files as were made.
  return found == made ? 0 : 1;
}
