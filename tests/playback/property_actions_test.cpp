// The filter menu, the filter actions and PropertyAction over the real player
// on the scripted engine.
#include "playback/property_actions.h"

#include <QAction>
#include <QLocale>

#include "core/message_table.h"
#include "engine/sample_grabber.h"
#include "playback/filter_menu.h"
#include "playback/skips_fixture.h"

namespace lorvo {
namespace {

using test::SkipsFixture;

// Seven pixels a character, as a plain menu font might measure.
int Measure(const QString& text) { return int(text.size()) * 7; }

// Thirty-seven names cover every accelerator kind the captions show: digits 1 to 9 and then 0 for
// entries 0 to 9, letters A to Z for entries 10 to 35, and none for entry 36. Name 3 holds an
// ampersand and name 4 a path too wide for the menu.
TEST(FilterMenu, ItemsCarryTheirAcceleratorAndTheNameCutToTheMenuWidth) {
  QStringList names;
  for (int i = 0; i < 37; ++i) names << QStringLiteral("F%1").arg(i);
  names[3] = QStringLiteral("R&B filter");
  names[4] = QStringLiteral("/home/user/videos/holidays/2024/summer/the beach at night.avi");
  QList<int> chosen;
  // The arguments are the names, a test for which entries are enabled (all but F1 here), the width
  // measure and the callback each entry's Choose runs with its index.
  const auto entries = FilterMenuEntries(
      names, [](const QString& name) { return name != QLatin1String("F1"); }, Measure,
      [&chosen](int i) { chosen << i; });
  ASSERT_EQ(entries.size(), 37u);
  const struct {
    int index;
    const char16_t* caption;
  } cases[] = {
      {0, u"&1: F0"},  {3, u"&4: R&&B filter"}, {8, u"&9: F8"}, {9, u"&0: F9"},
      {10, u"&A: F10"}, {35, u"&Z: F35"},       {36, u": F36"},
      // Leading folders give way first: the name fits 210 pixels (30 characters).
      {4, u"&5: /.../the beach at night.avi"},
  };
  // The streamed index names the failing case. In entry 3 the name's ampersand is doubled, so it
  // shows as itself and does not become a second accelerator.
  for (const auto& c : cases) EXPECT_EQ(entries[c.index].Caption, QString::fromUtf16(c.caption)) << c.index;
  EXPECT_EQ(entries[4].Hint, names[4]);
  EXPECT_EQ(entries[9].ShortcutOf, QStringLiteral("Filter9Action"));
  // Entry 9 carries the Filter9Action shortcut, while entry 10, past the ten filter actions,
  // carries none.
  EXPECT_TRUE(entries[10].ShortcutOf.isEmpty());
  EXPECT_FALSE(entries[1].Enabled);
  EXPECT_TRUE(entries[2].Enabled);
  // Choosing runs the callback with the entry's own index, in the order chosen: 36 then 0.
  entries[36].Choose();
  entries[0].Choose();
  EXPECT_EQ(chosen, (QList<int>{36, 0}));
  // A name that cannot give way is cut at its end.
  const auto wide = FilterMenuEntries({QString(40, u'x')}, [](const QString&) { return true; }, Measure, [](int) {});
  // Forty characters, 280 pixels, are cut to 27 characters plus three dots: 30 characters or 210
  // pixels, the width the path in entry 4 was fitted to.
  EXPECT_EQ(wide[0].Caption, QStringLiteral("&1: ") + QString(27, u'x') + QStringLiteral("..."));
}

// Wires PropertyActions to ports that only record. Each call to the pages, file manager, dialog or
// tag port appends a line to shown, and the pages and dialog ports also note the catalogue's modal
// depth while they run.
class PropertyActionsTest : public SkipsFixture {
 protected:
  // A 10 s address medium, so a test can open a track that is not a local file.
  PropertyActionsTest() { backend.AddMedia(kAddress, {10 * test::kSecond, 0.04, QSize(320, 240)}); }

  std::vector<MenuEntry> MenuEntries() { return actions.FilterMenuFiller().Entries(); }

  const QString kAddress = QStringLiteral("http://example.com/clip.avi");
  QStringList shown;
  // Both stay -1 until their port runs.
  int modalDepthInPages = -1;
  int modalDepthInDialog = -1;
  // What the dialog answers each time it opens, in turn; then it is closed.
  QList<std::optional<QString>> dialogAnswers;
  // Runs inside the dialog port before it answers, so a test can act while the dialog is open.
  std::function<void()> whileDialogOpen = [] {};
  PropertyActions actions{
      catalogue, player, list, graph,
      PropertyPorts{[this](const QString& filter) {
                      modalDepthInPages = catalogue.Modal().Depth();
                      shown << QStringLiteral("pages ") + filter;
                    },
                    [this](const QString& file) { shown << QStringLiteral("file manager ") + file; },
                    [this](const PropertySheet& sheet, std::optional<PropertyPage> page) -> std::optional<QString> {
                      modalDepthInDialog = catalogue.Modal().Depth();
                      shown << QStringLiteral("dialog %1 on %2 with %3 filters")
                                   .arg(sheet.fileName, page ? QString::number(int(*page)) : QStringLiteral("stored"))
                                   .arg(sheet.filters.size());
                      whileDialogOpen();
                      // Each opening takes the next answer. An empty list answers nullopt, which
                      // closes the dialog.
                      return dialogAnswers.isEmpty() ? std::nullopt : dialogAnswers.takeFirst();
                    },
                    [this](const QString& file) {
                      shown << QStringLiteral("tags ") + file;
                      return TrackTags();
                    },
                    Measure}};
};

TEST_F(PropertyActionsTest, FilterActionsShowThePagesOrTheSourceFileAndFollowTheOpenTrack) {
  EXPECT_FALSE(Action("Filter0Action")->isEnabled());
  EXPECT_FALSE(Action("PropertyAction")->isEnabled());
  Open(video);
  EXPECT_TRUE(Action("Filter0Action")->isEnabled());
  EXPECT_TRUE(Action("Filter9Action")->isEnabled());
  EXPECT_TRUE(Action("PropertyAction")->isEnabled());
  // The fake graph: the source (named by its file), the video and the audio renderer.
  ASSERT_EQ(graph.FilterNames(), (QStringList{video, "Video Renderer", "Audio Renderer"}));
  // Filter1Action is the second filter, the video renderer, which has pages. The modal depth is 1
  // only while those pages are shown and is back to 0 after.
  ASSERT_TRUE(Run("Filter1Action"));
  EXPECT_EQ(modalDepthInPages, 1) << "global hot keys rest while the pages are open";
  EXPECT_EQ(catalogue.Modal().Depth(), 0);
  // Filter0Action is the source, shown in the file manager by its file. Filter9Action finds no
  // filter among three and shows nothing, yet Run still succeeds.
  ASSERT_TRUE(Run("Filter0Action"));
  ASSERT_TRUE(Run("Filter9Action"));  // there is no tenth filter
  EXPECT_EQ(shown, (QStringList{"pages Video Renderer", "file manager " + video}));
  // A track that fails to open has no filters to show.
  list.ClearList();
  list.AddTracks({folder.Path() + QStringLiteral("/missing.avi")});
  list.PlayTrack(0);
  // The missing file leaves the player in psError, and the actions are disabled as they were
  // before the first track.
  ASSERT_EQ(player.State(), psError);
  EXPECT_FALSE(Action("Filter0Action")->isEnabled());
  EXPECT_FALSE(Action("PropertyAction")->isEnabled());
}

// With no track open, a grabber attached to the graph is listed alone, by its name, and disabled.
// Once a track opens, the menu has four entries with the grabber second.
TEST_F(PropertyActionsTest, FilterMenuEnablesFiltersWithPagesOrAFileAndListsCommonFiltersWithoutAGraph) {
  TSampleGrabber grabber;
  grabber.SetFilterGraph(&graph);
  const auto closed = MenuEntries();
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].Caption, QStringLiteral("&1: SampleGrabber"));
  EXPECT_FALSE(closed[0].Enabled);

  Open(video);
  const auto open = MenuEntries();
  ASSERT_EQ(open.size(), 4u);
  EXPECT_EQ(open[0].Hint, video);
  EXPECT_TRUE(open[0].Enabled) << "the source's file exists";
  EXPECT_FALSE(open[1].Enabled) << "the capture filter has no pages";
  EXPECT_TRUE(open[2].Enabled);
  EXPECT_EQ(open[2].ShortcutOf, QStringLiteral("Filter2Action"));
  open[2].Choose();
  EXPECT_EQ(shown, QStringList{"pages Video Renderer"});
  // Detaches the grabber from the graph before the grabber is destroyed at the end of the test.
  grabber.SetFilterGraph(nullptr);
}

TEST_F(PropertyActionsTest, PropertyActionOpensTheDialogAndReopensItOnTheFilterPageAfterAFiltersPages) {
  Open(video);
  // Two answers drive three openings. The video renderer's name shows its pages, and the source's
  // file shows the file manager. The third opening finds no answer left and closes.
  dialogAnswers = {QStringLiteral("Video Renderer"), video};
  ASSERT_TRUE(Run("PropertyAction"));
  EXPECT_EQ(modalDepthInDialog, 1) << "global hot keys rest while the dialog is open";
  EXPECT_EQ(catalogue.Modal().Depth(), 0);
  const QString dialog = QStringLiteral("dialog ") + video;
  // Every opening reads the tags again. The first opens on the stored page, and each one after a
  // filter's pages or file opens on page 2.
  EXPECT_EQ(shown, (QStringList{"tags " + video, dialog + " on stored with 3 filters", "pages Video Renderer",
                                "tags " + video, dialog + " on 2 with 3 filters", "file manager " + video,
                                "tags " + video, dialog + " on 2 with 3 filters"}));

  // An address has its dialog too, without tags read from it.
  shown.clear();
  // The address gets no tags line, because only files are read for tags.
  Open(kAddress);
  ASSERT_TRUE(Run("PropertyAction"));
  EXPECT_EQ(shown, QStringList{"dialog " + kAddress + " on stored with 3 filters"});
}

TEST_F(PropertyActionsTest, TheDialogIsShownOnceAtATime) {
  Open(video);
  // Asks for the dialog again from inside the open dialog, and the second request shows no second
  // dialog.
  whileDialogOpen = [this] { actions.ShowProperties(); };
  ASSERT_TRUE(Run("PropertyAction"));
  EXPECT_EQ(shown.filter(QStringLiteral("dialog ")).size(), 1);
  // Closed, it opens again.
  whileDialogOpen = [] {};
  ASSERT_TRUE(Run("PropertyAction"));
  EXPECT_EQ(shown.filter(QStringLiteral("dialog ")).size(), 2);
}

}  // namespace
}  // namespace lorvo
