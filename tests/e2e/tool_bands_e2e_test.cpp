// The tool bands of the real program on a private X server with a window
// manager: a narrow window's button bar offers its cut-off buttons behind its
// chevron, bands dragged by their grippers and hidden by their view actions
// stay so across a restart, and the default layout shows its bars where the
// program says they are.
#include <QDir>
#include <QRegularExpression>
#include <QThread>

#include "program_fixture.h"

namespace lorvo {
namespace {

constexpr int kMenuBand = 0, kButtonBand = 1, kVolumeBand = 2, kTimeBand = 3, kAddressBand = 4;

// A band as the program logged it, in window coordinates.
struct BandPlace {
  QRect Rect;     // gripper included
  QRect Content;  // its child's room
  QRect Chevron;  // null while the band shows none
  bool operator==(const BandPlace&) const = default;
};
using BandLayout = std::map<int, BandPlace>;

std::string Describe(const BandLayout& bands) {
  QString text;
  for (const auto& [id, place] : bands)
    text += QStringLiteral("%1: %2,%3 %4x%5  ").arg(id).arg(place.Rect.x()).arg(place.Rect.y()).arg(place.Rect.width())
                .arg(place.Rect.height());
  return text.toStdString();
}

class ToolBandsE2E : public test::ProgramE2E {
 protected:
  bool StartDesktop() {
    return UseXServer({"openbox", "xdotool", "xwininfo"}, QStringLiteral("1024x768x24")) && X()->StartWindowManager();
  }
  bool Xdotool(const QString& arguments) { return X()->Run(QStringLiteral("xdotool"), arguments).isEmpty(); }

  static QRect Rect(const QRegularExpressionMatch& m, int first) {
    return {m.captured(first).toInt(), m.captured(first + 1).toInt(), m.captured(first + 2).toInt(),
            m.captured(first + 3).toInt()};
  }
  // The bands as the program last laid them out; empty before it did.
  BandLayout LoggedBands(QProcess& player) {
    const QString log = Log(player);
    const qsizetype at = log.lastIndexOf(QStringLiteral("tool bands: "));
    if (at < 0) return {};
    const QString line = log.mid(at + 12).section(u'\n', 0, 0);
    static const QString rect = QStringLiteral("QRect\\((-?\\d+),(-?\\d+) (\\d+)x(\\d+)\\)");
    static const QRegularExpression band(QStringLiteral("(\\d+) ") + rect + QStringLiteral(" content ") + rect +
                                         QStringLiteral("(?: chevron ") + rect + QStringLiteral(")?"));
    BandLayout bands;
    for (const QRegularExpressionMatch& m : band.globalMatch(line))
      bands[m.captured(1).toInt()] = {Rect(m, 2), Rect(m, 6), m.hasCaptured(10) ? Rect(m, 10) : QRect()};
    return bands;
  }
  // The button bar's buttons by their actions' names, where the window has them.
  std::map<QString, QRect> LoggedButtons(QProcess& player) {
    static const QRegularExpression button(QStringLiteral("button (\\w+Action) QRect\\((-?\\d+),(-?\\d+) (\\d+)x(\\d+)\\)"));
    std::map<QString, QRect> buttons;
    for (const QRegularExpressionMatch& m : button.globalMatch(Log(player))) buttons[m.captured(1)] = Rect(m, 2);
    return buttons;
  }
  // The player once its window shows and its button bar is built.
  std::optional<ShownWindow> Shown(QProcess& player) {
    if (!WaitForLog(player, QStringLiteral("button bar:"), 60000)) return std::nullopt;
    const std::optional<ShownWindow> window = FindWindow(player);
    if (window && !Xdotool(QStringLiteral("windowactivate --sync ") + window->Id)) return std::nullopt;
    return window;
  }
  bool MoveTo(const QPoint& at) { return Xdotool(QStringLiteral("mousemove --sync %1 %2").arg(at.x()).arg(at.y())); }
  // Holds the left button at `from` and lets it go at `to` (screen points),
  // moving in steps as a hand does.
  bool Drag(const QPoint& from, const QPoint& to) {
    if (!MoveTo(from) || !Xdotool(QStringLiteral("mousedown 1"))) return false;
    constexpr int kSteps = 5;
    for (int step = 1; step <= kSteps; ++step) {
      QThread::msleep(50);  // lets the program follow each step
      if (!MoveTo(from + (to - from) * step / kSteps)) return false;
    }
    return Xdotool(QStringLiteral("mouseup 1"));
  }
  static QPoint Gripper(const BandPlace& band) { return {band.Rect.x() + 3, band.Rect.center().y()}; }

  // The settings file's keys of one section.
  std::map<QString, QString> SettingsSection(const QString& section) {
    std::map<QString, QString> keys;
    bool inside = false;
    for (const QByteArray& raw : Settings().split('\n')) {
      const QString line = QString::fromLatin1(raw).trimmed();
      if (line.startsWith(u'[')) inside = line == u'[' + section + u']';
      else if (inside && line.contains(u'=')) keys[line.section(u'=', 0, 0)] = line.section(u'=', 1);
    }
    return keys;
  }
};

TEST_F(ToolBandsE2E, NarrowButtonBarsChevronListsExactlyTheButtonsItCutsOff) {
  if (!StartDesktop()) GTEST_SKIP() << "Xvfb, openbox, xdotool or xwininfo is missing";
  WriteSettings("[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Control]\r\nWidth=300\r\nHeight=400\r\n");
  QProcess& player = Start({});
  const std::optional<ShownWindow> window = Shown(player);
  ASSERT_TRUE(window) << Log(player).toStdString();
  EXPECT_EQ(window->Client.width(), 300);

  BandLayout bands;
  ASSERT_TRUE(WaitFor([&] { return !(bands = LoggedBands(player))[kButtonBand].Chevron.isNull(); }, 30000))
      << "no chevron on the button bar: " << Describe(bands) << Log(player).toStdString();
  const BandPlace bar = bands[kButtonBand];
  // At the band's right end, inside the window.
  EXPECT_EQ(bar.Chevron.right(), bar.Rect.right());
  EXPECT_LE(bar.Chevron.right(), window->Client.width() - 1);

  // Which buttons the band shows whole and which it cuts off, in bar order.
  std::map<QString, QRect> buttons;
  ASSERT_TRUE(WaitFor([&] { return (buttons = LoggedButtons(player)).size() == 15; }, 30000)) << Log(player).toStdString();
  std::vector<std::pair<int, QString>> cut;
  QStringList shown;
  for (const auto& [name, rect] : buttons) {
    EXPECT_TRUE(rect.top() >= bar.Content.top() && rect.bottom() <= bar.Content.bottom()) << name.toStdString();
    if (rect.right() > bar.Content.right())
      cut.emplace_back(rect.x(), name);
    else
      shown << name;
  }
  std::sort(cut.begin(), cut.end());
  QStringList expected;
  for (const auto& [x, name] : cut) expected << name;
  ASSERT_FALSE(expected.isEmpty()) << "300 pixels should not hold every button";
  ASSERT_FALSE(shown.isEmpty());

  // A click on the chevron opens its menu, a window of the player's beside
  // the main one; the menu's entries, separators left out.
  const auto windows = [&] {
    return X()->Query(QStringLiteral("xdotool"), QStringLiteral("search --onlyvisible --pid %1 --class .").arg(player.processId()))
        .split(u'\n', Qt::SkipEmptyParts)
        .size();
  };
  const qsizetype before = windows();
  const qsizetype from = Log(player).size();
  ASSERT_TRUE(MoveTo(window->Client.topLeft() + bar.Chevron.center()));
  ASSERT_TRUE(Xdotool(QStringLiteral("click 1")));
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("chevron menu of band 1"), 10000, from)) << Log(player).toStdString();
  QThread::msleep(200);  // the entries follow the heading in the same call
  const QString menuLog = Log(player).mid(Log(player).indexOf(QStringLiteral("chevron menu of band 1"), from));
  QStringList listed, captions;
  static const QRegularExpression item(QStringLiteral("chevron item: (\\S+) ?(.*)"));
  for (const QRegularExpressionMatch& m : item.globalMatch(menuLog)) {
    if (m.captured(1) == u'-') continue;
    listed << m.captured(1);
    captions << m.captured(2).trimmed();
  }
  EXPECT_EQ(listed, expected) << Log(player).right(3000).toStdString();
  for (const QString& name : shown) EXPECT_FALSE(listed.contains(name)) << name.toStdString() << " shows on the bar";
  // Each under a caption of its own, a drop-down's menu too.
  for (qsizetype i = 0; i < listed.size(); ++i)
    EXPECT_FALSE(captions[i].isEmpty()) << listed[i].toStdString() << " has no caption";

  EXPECT_TRUE(WaitFor([&] { return windows() > before; }, 10000)) << "no menu on the screen";
  ASSERT_TRUE(Xdotool(QStringLiteral("key Escape")));
  EXPECT_TRUE(Exit(player)) << Log(player).right(3000).toStdString();
}

TEST_F(ToolBandsE2E, DraggedAndHiddenBandsComeBackAsLeftAfterARestart) {
  if (!StartDesktop()) GTEST_SKIP() << "Xvfb, openbox, xdotool or xwininfo is missing";
  WriteSettings("[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Control]\r\nWidth=800\r\nHeight=560\r\n");
  QProcess& player = Start({});
  const std::optional<ShownWindow> window = Shown(player);
  ASSERT_TRUE(window) << Log(player).toStdString();
  const QPoint origin = window->Client.topLeft();
  BandLayout bands;
  ASSERT_TRUE(WaitFor([&] { return (bands = LoggedBands(player)).size() == 5; }, 30000)) << Log(player).toStdString();
  // The default rows: menus; buttons; volume and time; address.
  ASSERT_EQ(bands[kVolumeBand].Rect.y(), bands[kTimeBand].Rect.y()) << Describe(bands);
  ASSERT_GT(bands[kVolumeBand].Rect.y(), bands[kButtonBand].Rect.y()) << Describe(bands);

  // The time band onto the buttons' row, before the button bar.
  const BandPlace buttons = bands[kButtonBand];
  ASSERT_TRUE(Drag(origin + Gripper(bands[kTimeBand]), origin + QPoint(buttons.Rect.x() + 20, buttons.Rect.center().y())));
  ASSERT_TRUE(WaitFor([&] {
    bands = LoggedBands(player);
    return bands[kTimeBand].Rect.y() == bands[kButtonBand].Rect.y() && bands[kTimeBand].Rect.x() < bands[kButtonBand].Rect.x();
  }, 10000)) << Describe(bands);
  EXPECT_EQ(bands[kTimeBand].Rect.x(), 0);

  // The volume band, now alone on its row, below the last row: a row of its own at the bottom.
  int bottom = 0;
  for (const auto& [id, place] : bands) bottom = std::max(bottom, place.Rect.bottom());
  ASSERT_TRUE(Drag(origin + Gripper(bands[kVolumeBand]), origin + QPoint(200, bottom + 12)));
  ASSERT_TRUE(WaitFor([&] {
    bands = LoggedBands(player);
    return bands[kVolumeBand].Rect.y() > bands[kAddressBand].Rect.y();
  }, 10000)) << Describe(bands);
  EXPECT_EQ(bands[kVolumeBand].Rect.x(), 0);
  EXPECT_EQ(bands[kVolumeBand].Rect.width(), window->Client.width());

  // The address bar hidden by its view action, from the menu by its keys:
  // 表示 (Alt+V), ツールバー (T), アドレスバー (A).
  for (const char* key : {"alt+v", "t", "a"}) {
    ASSERT_TRUE(Xdotool(QStringLiteral("key ") + QLatin1String(key)));
    QThread::msleep(300);  // each menu opens before the next key
  }
  ASSERT_TRUE(WaitFor([&] { return !(bands = LoggedBands(player)).contains(kAddressBand) && bands.size() == 4; }, 10000))
      << Describe(bands) << Log(player).right(3000).toStdString();
  const BandLayout left = bands;
  EXPECT_EQ(left.at(kVolumeBand).Rect.y(), left.at(kTimeBand).Rect.bottom() + 1) << Describe(left);

  // Closed as the user closes it; the settings file keeps the layout.
  ASSERT_TRUE(Xdotool(QStringLiteral("key alt+F4")));
  ASSERT_TRUE(player.waitForFinished(30000));
  EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(player.exitCode(), 0);
  std::map<QString, QString> control = SettingsSection(QStringLiteral("Control"));
  const auto key = [&control](int position, const char* part) {
    return control[QStringLiteral("CoolBarBand%1%2").arg(position).arg(QLatin1String(part))];
  };
  const struct {
    int Id;
    const char* Break;
    const char* Visible;
  } stored[] = {{kMenuBand, "1", "1"}, {kTimeBand, "1", "1"}, {kButtonBand, "0", "1"},
                {kAddressBand, "1", "0"}, {kVolumeBand, "1", "1"}};
  for (int n = 0; n < 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(key(n, "ID"), QString::number(stored[n].Id));
    EXPECT_EQ(key(n, "Break"), QLatin1String(stored[n].Break));
    EXPECT_EQ(key(n, "Visible"), QLatin1String(stored[n].Visible));
    if (left.contains(stored[n].Id)) EXPECT_EQ(key(n, "Width"), QString::number(left.at(stored[n].Id).Rect.width()));
  }

  // The next start lays the bands out as they were left, the address bar still hidden.
  QProcess& next = Start({});
  const std::optional<ShownWindow> again = Shown(next);
  ASSERT_TRUE(again) << Log(next).toStdString();
  EXPECT_EQ(again->Client.size(), window->Client.size());
  EXPECT_TRUE(WaitFor([&] { return (bands = LoggedBands(next)) == left; }, 10000))
      << "left: " << Describe(left) << "\nnow:  " << Describe(bands);
  EXPECT_TRUE(Exit(next)) << Log(next).right(3000).toStdString();
}

TEST_F(ToolBandsE2E, DefaultLayoutShowsMenusPicturesAndSeekBarWhereTheWindowPutsThem) {
  if (!StartDesktop()) GTEST_SKIP() << "Xvfb, openbox, xdotool or xwininfo is missing";
  WriteSettings("[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Control]\r\nWidth=800\r\nHeight=560\r\n");
  ASSERT_FALSE(MakeClip(QStringLiteral("bars.webm"), 1500).isEmpty());
  QProcess& player = Start({QStringLiteral("bars.webm")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("state: 6"), 60000)) << Log(player).toStdString();
  const std::optional<ShownWindow> window = Shown(player);
  ASSERT_TRUE(window) << Log(player).toStdString();
  EXPECT_EQ(window->Client.size(), QSize(800, 560));
  BandLayout bands;
  ASSERT_TRUE(WaitFor([&] { return (bands = LoggedBands(player)).size() == 5; }, 30000)) << Log(player).toStdString();

  // Menus on top, the buttons below them, then volume and time on one row.
  const BandPlace menus = bands[kMenuBand], buttons = bands[kButtonBand], time = bands[kTimeBand];
  EXPECT_EQ(menus.Rect.topLeft(), QPoint(0, 2)) << "under the area's etched top edge";
  EXPECT_EQ(buttons.Rect.y(), menus.Rect.bottom() + 1);
  EXPECT_EQ(time.Rect.y(), buttons.Rect.bottom() + 1);
  EXPECT_EQ(bands[kVolumeBand].Rect.y(), time.Rect.y());
  for (const auto& [id, place] : bands) EXPECT_TRUE(place.Chevron.isNull()) << "band " << id << " is cut off";
  // The seek bar fills the time band's room (its own line in the log is
  // written at the first paint, before the button bar is read and grows).
  const QRect seekBar = time.Content;
  EXPECT_GT(seekBar.width(), 400);

  // With the pointer over the picture, the window as the screen shows it.
  ASSERT_TRUE(MoveTo(window->Client.center() + QPoint(0, 100)));
  QThread::msleep(300);  // hover highlights fade
  const QImage screen = Screenshot(tmp_.File(QStringLiteral("screen.png")));
  ASSERT_FALSE(screen.isNull());
  const QImage shot = screen.copy(window->Client);
  if (const QString folder = qEnvironmentVariable("LORVO_E2E_SHOTS"); !folder.isEmpty())
    EXPECT_TRUE(shot.save(QDir(folder).filePath(QStringLiteral("default-layout.png"))));

  // Pixels of `area` unlike the band's background (its room's first pixel),
  // and dark ones.
  const auto count = [&shot](const QRect& area, const std::function<bool(QRgb, QRgb)>& counts) {
    const QRgb background = shot.pixel(area.topLeft());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += counts(shot.pixel(x, y), background) ? 1 : 0;
    return n;
  };
  const auto inked = [](QRgb c, QRgb background) { return qAbs(qGray(c) - qGray(background)) > 60; };
  const auto dark = [](QRgb c, QRgb) { return qGray(c) < 80; };
  // Six menu captions in text.
  EXPECT_GT(count(menus.Content, inked), 6 * 20);
  // Every button in the band's room, and the pictures drawn in the dark ink
  // of enabled buttons, not only the grey of disabled ones.
  const std::map<QString, QRect> shownButtons = LoggedButtons(player);
  EXPECT_EQ(shownButtons.size(), 15u);
  int drawn = 0;
  for (const auto& [name, rect] : shownButtons) {
    EXPECT_TRUE(buttons.Content.contains(rect)) << name.toStdString();
    drawn += count(rect, dark) > 10 ? 1 : 0;
  }
  EXPECT_GE(drawn, 10) << "the button bar's pictures are missing or grey";
  // The seek bar draws its groove and its thumb.
  EXPECT_GT(count(seekBar, inked), seekBar.width());
  EXPECT_TRUE(Exit(player)) << Log(player).right(3000).toStdString();
}

}  // namespace
}  // namespace lorvo
