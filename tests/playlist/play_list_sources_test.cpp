/*
 * Exercises PlayListSources against real files, changing the settings object between calls to show
 * that each scan, sort and write reads the current values. The scans cover same-type versus all
 * media, hidden files and one level of subfolders; the sort covers logical order and reversal; the
 * round trip writes a play list and reads it back.
 */
#include <gtest/gtest.h>

#include "playlist/play_list_sources.h"
#include "playlist/sorting/text_compare.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// The sources as the play list uses them, over settings values that change
// between calls.
TEST(PlayListSources, ScansReadsWritesAndSortsWithTheCurrentSettings) {
  test::TempFolder folder;
  for (const char* name : {"b10.mp3", "b9.mp3", "clip.avi", ".dot.mp3", "sub/c.mp3"})
    folder.Write(QString::fromUtf8(name), "x");
  FileTypes types;
  PlayListSourceSettings settings;
  settings.Scan.FindLevel = 0;
  settings.Sort.SortMode = kSortPath;
  settings.Sort.SortCompare = kLogicalCompare;
  // The fourth argument maps a text to its part after the last '/'.
  PlayListSources sources(types, settings, [](const QString& t) { return t.section(u'/', -1); });

  EXPECT_TRUE(sources.IsMediaFile(QStringLiteral("x.MKV")));
  EXPECT_TRUE(sources.IsPlayListFile(QStringLiteral("x.pls")));

  sources.SetScanSameTypeAs(folder.File("b9.mp3"));
  sources.SetScanHidden(false);
  // Same type as an mp3 at FindLevel 0 without hidden files keeps b10.mp3 and b9.mp3, leaving out
  // clip.avi, .dot.mp3 and sub/c.mp3.
  QStringList found = sources.ScanFolder(folder.Path());
  found.sort();
  EXPECT_EQ(found, (QStringList{folder.File("b10.mp3"), folder.File("b9.mp3")}));

  sources.SetScanAllMedia();
  sources.SetScanHidden(true);
  settings.Scan.FindLevel = 1;
  EXPECT_EQ(sources.ScanFolder(folder.Path()).size(), 5);

  TFileList list;
  for (const QString& file : sources.ScanFolder(folder.Path())) list.append({file, 0});
  sources.SortPlayList(list);
  QStringList sorted;
  for (const TrackEntry& e : list) sorted.append(e.Text.mid(folder.Path().size()));
  // Logical comparison places b9 before b10, where plain text order would put b10 first.
  EXPECT_EQ(sorted, (QStringList{".dot.mp3", "b9.mp3", "b10.mp3", "clip.avi", "sub/c.mp3"}));

  settings.Sort.SortReversed[kSortPath] = true;
  sources.SortPlayList(list);
  EXPECT_EQ(list.first().Text, folder.File("sub/c.mp3"));

  // With absolute paths the written file contains b9.mp3's full path, and reading it back gives
  // the same entries.
  settings.RelativePath = false;
  ASSERT_TRUE(sources.WritePlayListFile(folder.File("l.m3u"), list));
  EXPECT_TRUE(folder.Read("l.m3u").contains(folder.File("b9.mp3").toUtf8()));
  EXPECT_EQ(sources.ReadPlayListFile(folder.File("l.m3u")), list);
  EXPECT_EQ(sources.ReadPlayListFile(folder.File("none.m3u")), TFileList{});
}

}  // namespace
}  // namespace lorvo
