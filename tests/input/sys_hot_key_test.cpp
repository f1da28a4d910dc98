/*
 * Tests the list of system-wide hot keys against a fake grabber that logs each Register as
 * "+id:code" and each Unregister as "-id". An entry's grab id is its position in the list. Add
 * returns that position even when the grabber refuses the key. A press arrives as an id through
 * Pressed, and the entry's action runs through the catalogue. Enabling grabs every entry in list
 * order, and disabling releases them all.
 */
#include "input/sys_hot_key.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSet>

#include "input/action_catalogue.h"
#include "input/virtual_keys.h"

namespace lorvo {
namespace {

using namespace vk;

// Records what the component asks of the display server.
class FakeGrabber : public HotKeyGrabber {
 public:
  bool Available() const override { return true; }
  // A refused code is still logged, but its id is not added to held.
  bool Register(int id, uint16_t code) override {
    calls.append(QStringLiteral("+%1:%2").arg(id).arg(code));
    if (refused.contains(code)) return false;
    held.insert(id);
    return true;
  }
  void Unregister(int id) override {
    calls.append(QStringLiteral("-%1").arg(id));
    held.remove(id);
  }
  // Lets a test deliver an id through Pressed as the display server would.
  void Press(int id) { Pressed(id); }

  QStringList calls;
  QSet<uint16_t> refused;
  QSet<int> held;
};

class SysHotKeyTest : public testing::Test {
 protected:
  SysHotKeyTest() {
    auto grabber = std::make_unique<FakeGrabber>();
    // The raw pointer is taken before ownership moves into hotKeys_. It stays valid while hotKeys_
    // lives, and hotKeys_ is declared after catalogue_, so it is destroyed before the catalogue.
    grabber_ = grabber.get();
    hotKeys_ = std::make_unique<TSysHotKey>(catalogue_, std::move(grabber));
    catalogue_.SetGateOpen(true);
    for (const char* name : {"PlayOrPauseAction", "NextAction", "StopAction"})
      catalogue_.SetHandler(QLatin1String(name), [this](QAction* sender) { ran_.append(sender->objectName()); });
  }
  QAction* Action(const char* name) { return catalogue_.Find(QLatin1String(name)); }

  ActionCatalogue catalogue_;
  FakeGrabber* grabber_;
  std::unique_ptr<TSysHotKey> hotKeys_;
  QStringList ran_;
};

TEST_F(SysHotKeyTest, EntriesAreGrabbedByPositionAndARefusedKeyKeepsItsNumber) {
  grabber_->refused.insert(Ctrl | 'N');
  EXPECT_EQ(hotKeys_->Add(Ctrl | 'P', Action("PlayOrPauseAction")), 0);
  EXPECT_EQ(hotKeys_->Add(Ctrl | 'N', Action("NextAction")), 1);
  EXPECT_EQ(hotKeys_->Add(Alt | 'S', Action("StopAction")), 2);
  EXPECT_EQ(hotKeys_->Add(Shift | 'X', nullptr), 3);
  // The log shows ids with codes in decimal: 16464 is Ctrl | 'P' and 32851 is Alt | 'S'. The
  // refused Ctrl | 'N' keeps id 1, and entry 3 is grabbed even though it has no action.
  EXPECT_EQ(grabber_->calls, QStringList({"+0:16464", "+1:16462", "+2:32851", "+3:8280"}));
  EXPECT_EQ(grabber_->held, QSet<int>({0, 2, 3}));

  EXPECT_EQ(hotKeys_->Count(), 4);
  EXPECT_EQ(hotKeys_->ShortCut(2), Alt | 'S');
  EXPECT_EQ(hotKeys_->Action(1), Action("NextAction"));
  EXPECT_EQ(hotKeys_->Action(3), nullptr);
  EXPECT_EQ(hotKeys_->IndexOf(Action("StopAction")), 2);
  EXPECT_EQ(hotKeys_->IndexOf(Action("PauseAction")), -1);
}

TEST_F(SysHotKeyTest, DisablingDropsEveryGrabAndEnablingGrabsInListOrder) {
  hotKeys_->Add(Ctrl | 'P', Action("PlayOrPauseAction"));
  hotKeys_->Add(Ctrl | 'N', Action("NextAction"));
  grabber_->calls.clear();

  hotKeys_->SetEnabled(false);
  // Disabling releases the grabs in list order.
  EXPECT_EQ(grabber_->calls, QStringList({"-0", "-1"}));
  EXPECT_TRUE(grabber_->held.isEmpty());
  // Added while disabled: grabbed with the rest when enabled.
  hotKeys_->Add(Alt | 'S', Action("StopAction"));
  hotKeys_->SetEnabled(false);
  // An Add while disabled grabs nothing, and a second disable releases nothing again.
  EXPECT_EQ(grabber_->calls, QStringList({"-0", "-1"}));

  grabber_->calls.clear();
  hotKeys_->SetEnabled(true);
  EXPECT_EQ(grabber_->calls, QStringList({"+0:16464", "+1:16462", "+2:32851"}));

  grabber_->calls.clear();
  hotKeys_->Clear();
  // Clear releases every grab and empties the list, so numbering starts again at 0.
  EXPECT_EQ(grabber_->calls, QStringList({"-0", "-1", "-2"}));
  EXPECT_EQ(hotKeys_->Count(), 0);
  EXPECT_EQ(hotKeys_->Add(Ctrl | 'Q', nullptr), 0);
  EXPECT_EQ(grabber_->calls.last(), QLatin1String("+0:16465"));
}

TEST_F(SysHotKeyTest, APressRunsTheEntrysActionUnlessAModalDialogIsOpen) {
  hotKeys_->Add(Ctrl | 'P', Action("PlayOrPauseAction"));
  hotKeys_->Add(Ctrl | 'X', nullptr);
  hotKeys_->Add(Ctrl | 'S', Action("StopAction"));
  grabber_->Press(2);
  grabber_->Press(0);
  // Ids for entries without an action, and ids outside the list, are ignored.
  grabber_->Press(1);   // no action: nothing
  grabber_->Press(7);   // not ours
  grabber_->Press(-1);
  EXPECT_EQ(ran_, QStringList({"StopAction", "PlayOrPauseAction"}));

  // The main window wires the modal depth to the component like this.
  catalogue_.Modal().SetHooks({[this] { hotKeys_->SetEnabled(false); }, [this] { hotKeys_->SetEnabled(true); }, {}});
  catalogue_.Modal().Enter();
  EXPECT_TRUE(grabber_->held.isEmpty());
  grabber_->Press(0);  // a press already queued when the dialog opened
  // ran_ staying at 2 shows that presses are ignored while disabled, not only kept away by the
  // released grabs.
  EXPECT_EQ(ran_.size(), 2);
  catalogue_.Modal().Leave();
  // Leaving the dialog regrabs all three entries, including the one without an action.
  EXPECT_EQ(grabber_->held, QSet<int>({0, 1, 2}));
  grabber_->Press(0);
  EXPECT_EQ(ran_.size(), 3);
}

TEST_F(SysHotKeyTest, ARemovedActionLeavesItsEntryWithoutAction) {
  auto* transient = new QAction(&catalogue_);
  hotKeys_->Add(Ctrl | 'T', transient);
  delete transient;
  // The entry follows the QAction's destruction, so the deleted action reads as null and its press
  // does nothing.
  EXPECT_EQ(hotKeys_->Action(0), nullptr);
  grabber_->Press(0);
  EXPECT_TRUE(ran_.isEmpty());
}

TEST(SysHotKey, NoGrabsOnTheOffscreenPlatform) {
  ActionCatalogue catalogue;
  // The platform's grabber is unavailable here, yet Add still numbers and keeps entries.
  TSysHotKey hotKeys(catalogue, MakeHotKeyGrabber());
  EXPECT_FALSE(hotKeys.Available());
  EXPECT_EQ(hotKeys.Add(Ctrl | 'P', catalogue.Find(u"PlayOrPauseAction")), 0);
  EXPECT_EQ(hotKeys.Count(), 1);
}

}  // namespace
}  // namespace lorvo
