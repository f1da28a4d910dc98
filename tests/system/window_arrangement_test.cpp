/*
 * Drives WindowArrangement only through the action catalogue, by action name, and checks the order
 * of the calls it makes on each window. The fixture's ports hand it the test's window list, a 900
 * by 600 work area and a 20-pixel cascade step. The fake windows write every call into one shared
 * log, so a single list comparison checks both which calls came and in what order.
 */
#include "system/window_arrangement.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "input/action_catalogue.h"

namespace lorvo {
namespace {

// A player's window that writes what it is asked into a shared log.
class LoggingWindow : public InstanceWindow {
 public:
  // The log is held by reference, so every window appends to the fixture's one list.
  LoggingWindow(QString name, QStringList& log) : name_(std::move(name)), log_(log) {}
  InstanceWindowState State() const override { return {}; }
  void Restore() override { log_ << name_ + QStringLiteral(" restore"); }
  void Minimize() override { log_ << name_ + QStringLiteral(" minimize"); }
  void Raise() override { log_ << name_ + QStringLiteral(" raise"); }
  void SetGeometry(const QRect& r) override {
    log_ << QStringLiteral("%1 at %2,%3 %4x%5").arg(name_).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  }

 private:
  QString name_;
  QStringList& log_;
};

class WindowArrangementTest : public ::testing::Test {
 protected:
  WindowArrangementTest() {
    actions_.SetGateOpen(true);
    ArrangementPorts ports;
    // Returns windows_ as it stands at each call, so windows added after construction are still
    // collected.
    ports.Collect = [this] { return windows_; };
    ports.WorkArea = [] { return QRect(0, 0, 900, 600); };
    ports.CascadeStep = [] { return 20; };
    arrangement_ = std::make_unique<WindowArrangement>(actions_, std::move(ports));
  }
  // Front first: A in front, C at the back.
  void ThreeWindows() {
    for (const char* name : {"A", "B", "C"})
      windows_.push_back(std::make_shared<LoggingWindow>(QLatin1String(name), log_));
  }

  ActionCatalogue actions_;
  InstanceList windows_;
  QStringList log_;
  std::unique_ptr<WindowArrangement> arrangement_;
};

TEST_F(WindowArrangementTest, TileSideBySideRaisesFromTheBackThenPlacesTheFrontFirst) {
  ThreeWindows();
  actions_.Execute(QStringLiteral("TileVerticalAction"));
  // 900 split three ways gives 300-pixel columns, placed from the front window, A, at the left.
  EXPECT_EQ(log_, QStringList({"C raise", "C restore", "B raise", "B restore", "A raise", "A restore",
                               "A at 0,0 300x600", "B at 300,0 300x600", "C at 600,0 300x600"}));
}

TEST_F(WindowArrangementTest, TileAboveBelowSplitsTheHeight) {
  ThreeWindows();
  actions_.Execute(QStringLiteral("TileOrizontalAction"));
  // mid(6) skips the six raise and restore entries; 600 split three ways gives 200-pixel rows.
  EXPECT_EQ(log_.mid(6), QStringList({"A at 0,0 900x200", "B at 0,200 900x200", "C at 0,400 900x200"}));
}

TEST_F(WindowArrangementTest, CascadeRestoresWithoutRaising) {
  ThreeWindows();
  actions_.Execute(QStringLiteral("CascadeAction"));
  // 675 by 450 is three quarters of the 900 by 600 area, and the front window, two steps from the
  // corner, sits at 40,40.
  EXPECT_EQ(log_, QStringList({"C restore", "B restore", "A restore", "A at 40,40 675x450", "B at 20,20 675x450",
                               "C at 0,0 675x450"}));
}

TEST_F(WindowArrangementTest, MinimizeAllFromTheBack) {
  ThreeWindows();
  actions_.Execute(QStringLiteral("AllMinimizeAction"));
  EXPECT_EQ(log_, QStringList({"C minimize", "B minimize", "A minimize"}));
}

TEST_F(WindowArrangementTest, NoWindowsNothingHappens) {
  for (const char* action : {"TileVerticalAction", "TileOrizontalAction", "CascadeAction", "AllMinimizeAction"})
    actions_.Execute(QLatin1String(action));
  EXPECT_TRUE(log_.isEmpty());
}

}  // namespace
}  // namespace lorvo
