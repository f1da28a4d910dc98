// The play list's view in the real program on a private X server under a
// window manager (openbox): an entry dragged with the mouse to a new place is
// saved in that order, and the list panel shows numbers, folders and lengths.
#include <QRegularExpression>

#include "program_fixture.h"

namespace lorvo {
namespace {

class ListViewE2E : public test::ProgramE2E {
 protected:
  // A list of three clips in three folders, with lengths in the list file,
  // and a list panel wide enough for the folders.
  bool Prepare() {
    if (!UseXServer({"openbox", "xdotool", "xprop", "xwininfo"}, QStringLiteral("1024x768x24")) ||
        !X()->StartWindowManager())
      return false;
    for (const char* name : {"music/a/one.webm", "music/b/two.webm", "music/c/three.webm"})
      if (MakeClip(QLatin1String(name), 10).isEmpty()) return false;
    tmp_.Write(QStringLiteral("media/music/list.m3u"),
               "#EXTM3U\r\n#EXTINF:65,one\r\na/one.webm\r\n#EXTINF:125,two\r\nb/two.webm\r\n"
               "#EXTINF:3725,three\r\nc/three.webm\r\n");
    WriteSettings("[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Control]\r\nListPanelVisible=1\r\nListPanelWidth=420\r\n");
    return true;
  }

  // The list's rows in the window as last logged: x, y, width, height and
  // the row height; null until the list was shown.
  struct Rows {
    QRect Area;
    int Height = 0;
    // On the row's number: a drag starts only on an item's text.
    QPoint Text(int row) const { return {Area.left() + 8, Area.top() + row * Height + Height / 2}; }
  };
  Rows LoggedRows(QProcess& p) {
    static const QRegularExpression kRows(QStringLiteral("list rows: (-?\\d+) (-?\\d+) (\\d+) (\\d+) (\\d+)"));
    Rows rows;
    auto it = kRows.globalMatch(Log(p));
    while (it.hasNext()) {
      const auto match = it.next();
      rows.Area = QRect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                        match.captured(4).toInt());
      rows.Height = match.captured(5).toInt();
    }
    return rows;
  }
  // The main window, once the window manager shows it; empty before.
  QString MainWindow(QProcess& p) {
    return X()->Query(QStringLiteral("xdotool"),
                      QStringLiteral("search --onlyvisible --pid %1 --name Lorvo").arg(p.processId()))
        .section(u'\n', 0, 0)
        .trimmed();
  }
  bool Mouse(const QString& command) { return X()->Run(QStringLiteral("xdotool"), command).isEmpty(); }
  // A point in the window's client area.
  bool MoveTo(const QString& window, const QPoint& at) {
    return Mouse(QStringLiteral("mousemove --window %1 %2 %3").arg(window).arg(at.x()).arg(at.y()));
  }
};

TEST_F(ListViewE2E, AnEntryDraggedAboveTheFirstIsSavedFirst) {
  if (!Prepare()) GTEST_SKIP() << "Xvfb, openbox, xdotool or the encoders are missing";
  QProcess& player = Start({QStringLiteral("music/list.m3u")});
  Rows rows;
  ASSERT_TRUE(WaitFor([&] { return Listening() && (rows = LoggedRows(player)).Height > 0; }, 60000))
      << Log(player).toStdString();
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("state: "), 30000));
  rows = LoggedRows(player);
  QString window;
  ASSERT_TRUE(WaitFor([&] { return !(window = MainWindow(player)).isEmpty(); }, 30000));

  // Entry 3 pressed, dragged in steps, and released over the top half of entry 1.
  const qsizetype from = Log(player).size();
  const QPoint start = rows.Text(2);
  const QPoint end = rows.Text(0) - QPoint(0, rows.Height / 4);
  ASSERT_TRUE(MoveTo(window, start));
  ASSERT_TRUE(Mouse(QStringLiteral("mousedown 1")));
  for (int step = 1; step <= 8; ++step) ASSERT_TRUE(MoveTo(window, start + (end - start) * step / 8));
  ASSERT_TRUE(MoveTo(window, end + QPoint(1, 0)));
  // The insertion mark: two lines of pixels across the top edge of entry 1,
  // inverted from the white of the list (beside the pointer, which the
  // screenshot shows).
  const QRect area = rows.Area.translated(ClientRect(window).topLeft());
  const auto marked = [&area, &rows](const QImage& screen) {
    if (screen.isNull()) return false;
    for (int y = area.top(); y < area.top() + 2; ++y)
      for (int x = area.left() + 40; x < area.right() - 4; x += 8)
        if (qGray(screen.pixel(x, y)) > 64) return false;
    return qGray(screen.pixel(area.left() + area.width() / 2, area.top() + 3 * rows.Height + 4)) > 192;
  };
  EXPECT_TRUE(marked(ScreenWhen(marked)));
  ASSERT_TRUE(Mouse(QStringLiteral("mouseup 1")));
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("entry: ") + media_ + QStringLiteral("music/b/two.webm"), 20000, from))
      << Log(player).toStdString();
  const QString moved = Log(player).mid(from);
  EXPECT_LT(moved.indexOf(QStringLiteral("music/c/three.webm")), moved.indexOf(QStringLiteral("music/a/one.webm")))
      << moved.toStdString();

  ASSERT_EQ(RunSender({QStringLiteral("/SaveListAction")}), 0);
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 保存しました"), 10000)) << Log(player).toStdString();
  const QString saved = QString::fromUtf8(tmp_.Read(QStringLiteral("media/music/list.m3u")));
  const qsizetype three = saved.indexOf(QStringLiteral("c/three.webm"));
  const qsizetype one = saved.indexOf(QStringLiteral("a/one.webm"));
  const qsizetype two = saved.indexOf(QStringLiteral("b/two.webm"));
  EXPECT_TRUE(three >= 0 && three < one && one < two) << saved.toStdString();
  EXPECT_TRUE(Exit(player));
}

TEST_F(ListViewE2E, TheListPanelShowsNumbersFoldersAndLengths) {
  if (!Prepare()) GTEST_SKIP() << "Xvfb, openbox, xdotool or the encoders are missing";
  QProcess& player = Start({QStringLiteral("music/list.m3u")});
  ASSERT_TRUE(WaitFor([&] { return Listening() && LoggedRows(player).Height > 0; }, 60000))
      << Log(player).toStdString();
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("state: "), 30000));
  // Out of the list's way: the pointer's hint would cover the rows.
  ASSERT_TRUE(Mouse(QStringLiteral("mousemove 1000 740")));
  QString window;
  ASSERT_TRUE(WaitFor([&] { return !(window = MainWindow(player)).isEmpty(); }, 30000));
  Rows rows = LoggedRows(player);
  ASSERT_GT(rows.Area.width(), 309) << "the folders need the width";

  // Each of the three rows: ink at the left (the number), in the middle (the
  // caption and the folder, partly grey) and at the right edge (the length).
  const auto drawn = [&rows](const QImage& screen) {
    if (screen.isNull()) return false;
    const QColor base = screen.pixelColor(rows.Area.left() + rows.Area.width() / 2, rows.Area.top() + 3 * rows.Height + 4);
    for (int row = 0; row < 3; ++row) {
      const QRect line(rows.Area.left(), rows.Area.top() + row * rows.Height, rows.Area.width(), rows.Height);
      const auto inked = [&](int from, int to) {
        for (int y = line.top(); y <= line.bottom(); ++y)
          for (int x = line.left() + from; x < line.left() + to; ++x)
            if (screen.pixelColor(x, y) != base) return true;
        return false;
      };
      if (!inked(0, 30) || !inked(40, 200) || !inked(line.width() - 40, line.width() - 1)) return false;
    }
    return true;
  };
  // The window manager may still move the window: its place at each look.
  const auto placeRows = [&] {
    rows = LoggedRows(player);
    rows.Area.translate(ClientRect(window).topLeft());
  };
  const QImage screen = ScreenWhen([&](const QImage& shot) {
    placeRows();
    return drawn(shot);
  });
  ASSERT_FALSE(screen.isNull());
  const QImage panel = screen.copy(rows.Area.adjusted(0, 0, 0, -(rows.Area.height() - 4 * rows.Height)));
  const QString file = tmp_.File(QStringLiteral("list-panel.png"));
  ASSERT_TRUE(panel.save(file));
  std::printf("list panel: %s\n", qPrintable(file));
  EXPECT_TRUE(drawn(screen)) << "see " << file.toStdString();
  EXPECT_TRUE(Exit(player));
}

}  // namespace
}  // namespace lorvo
