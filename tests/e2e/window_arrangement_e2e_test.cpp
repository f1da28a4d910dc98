// Several players on one desktop under a real window manager (openbox): they
// find each other on a private session bus, tile side by side, and a window
// moved near another one docks against it.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "program_fixture.h"

namespace lorvo {
namespace {

class WindowArrangementE2E : public test::ProgramE2E {
 protected:
  // A private X server of `screen` size with openbox managing it, and a
  // private session bus; false when something is missing.
  bool StartDesktop(const QString& screen) {
    return UseXServer({"openbox", "xdotool", "xwininfo", "xprop", "dbus-daemon"}, screen) &&
           X()->StartWindowManager() && !UsePrivateBus().isEmpty();
  }

  // The program's main window, empty until the window manager has framed it.
  QString MainWindow(QProcess& p) {
    const QString window = X()->Query(QStringLiteral("xdotool"),
                                      QStringLiteral("search --all --onlyvisible --pid %1 --name .").arg(p.processId()))
                               .section(u'\n', 0, 0)
                               .trimmed();
    return window.isEmpty() || Frame(window).isNull() ? QString() : window;
  }

  // The window's frame on the screen: its client area as the X server has
  // it, grown by the frame the window manager put around it; null before it
  // has one.
  QRect Frame(const QString& window) {
    const QString info = X()->Query(QStringLiteral("xwininfo"), QStringLiteral("-id ") + window);
    auto number = [&info](const char* label) {
      const QRegularExpression re(QLatin1String(label) + QStringLiteral(":\\s+(-?\\d+)"));
      return re.match(info).captured(1).toInt();
    };
    const QString extents =
        X()->Query(QStringLiteral("xprop"), QStringLiteral("-id %1 _NET_FRAME_EXTENTS").arg(window)).section(u'=', 1);
    const QStringList sides = extents.split(u',', Qt::SkipEmptyParts);
    if (info.isEmpty() || sides.size() != 4) return {};
    const QRect client(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                       number("Height"));
    return client.adjusted(-sides[0].trimmed().toInt(), -sides[2].trimmed().toInt(), sides[1].trimmed().toInt(),
                           sides[3].trimmed().toInt());
  }

  static std::string Describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
  }
};

TEST_F(WindowArrangementE2E, TwoPlayersTiledSideBySideTakeTheHalvesOfTheScreen) {
  if (!StartDesktop(QStringLiteral("1024x768x24")))
    GTEST_SKIP() << "Xvfb, openbox, the X tools or dbus-daemon is missing";
  QProcess& first = Start({QStringLiteral("/Multiple")});
  QString firstWindow, secondWindow;
  ASSERT_TRUE(WaitFor([&] { return !(firstWindow = MainWindow(first)).isEmpty(); }, 60000)) << Log(first).toStdString();
  QProcess& second = Start({QStringLiteral("/Multiple"), QStringLiteral("/TileVerticalAction")});
  ASSERT_TRUE(WaitFor([&] { return !(secondWindow = MainWindow(second)).isEmpty(); }, 60000))
      << Log(second).toStdString();

  // Which one is in front decides which half it takes; a few pixels of
  // frame are allowed for.
  constexpr int kTolerance = 4;
  auto near = [](int a, int b) { return std::abs(a - b) <= kTolerance; };
  QRect left, right;
  const bool tiled = WaitFor(
      [&] {
        const QRect a = Frame(firstWindow), b = Frame(secondWindow);
        left = a.x() <= b.x() ? a : b;
        right = a.x() <= b.x() ? b : a;
        return near(left.left(), 0) && near(left.right() + 1, 512) && near(right.left(), 512) &&
               near(right.right() + 1, 1024) && near(left.top(), 0) && near(right.top(), 0);
      },
      30000);
  EXPECT_TRUE(tiled) << "left " << Describe(left) << ", right " << Describe(right) << " windows "
                     << firstWindow.toStdString() << " " << secondWindow.toStdString() << "\n"
                     << Log(second).toStdString();
  EXPECT_FALSE(left.intersects(right)) << Describe(left) << " and " << Describe(right);
  // Each reaches down most of the screen.
  EXPECT_GT(left.height(), 700);
  EXPECT_GT(right.height(), 700);
}

TEST_F(WindowArrangementE2E, AWindowMovedNearAnotherDocksAgainstIt) {
  if (!StartDesktop(QStringLiteral("1900x1000x24")))
    GTEST_SKIP() << "Xvfb, openbox, the X tools or dbus-daemon is missing";
  WriteGeneral("Snap=1\r\nSafeInner=0");
  QProcess& first = Start({QStringLiteral("/Multiple")});
  QString firstWindow, secondWindow;
  ASSERT_TRUE(WaitFor([&] { return !(firstWindow = MainWindow(first)).isEmpty(); }, 60000)) << Log(first).toStdString();
  QProcess& second = Start({QStringLiteral("/Multiple")});
  ASSERT_TRUE(WaitFor([&] { return !(secondWindow = MainWindow(second)).isEmpty(); }, 60000))
      << Log(second).toStdString();

  // The second window goes 5 pixels right of the first one's frame, a little
  // lower; the user's move settles and the window docks.
  const QRect other = Frame(firstWindow);
  const QRect moving = Frame(secondWindow);
  const QPoint target(other.right() + 1 + 5, other.top() + 40);
  ASSERT_EQ(X()->Run(QStringLiteral("xdotool"),
                     QStringLiteral("windowmove %1 %2 %3").arg(secondWindow).arg(target.x()).arg(target.y())),
            QString());
  QRect docked;
  EXPECT_TRUE(WaitFor(
      [&] {
        docked = Frame(secondWindow);
        return docked.left() == other.right() + 1;
      },
      30000))
      << "other " << Describe(other) << ", moved " << Describe(docked) << " from " << Describe(moving) << "\n"
      << Log(second).toStdString();
  // A move keeps the size.
  EXPECT_EQ(docked.size(), moving.size());
}

}  // namespace
}  // namespace lorvo
