#include "input/modal_depth.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "input/modal_scope.h"

namespace lorvo {
namespace {

TEST(ModalDepth, HotKeysFollowTheOutermostDialog) {
  QStringList calls;
  ModalDepth modal;
  modal.SetHooks({[&] { calls.append("off"); }, [&] { calls.append("on"); }, [&] { calls.append("front"); }});
  modal.Enter();
  modal.Enter();
  EXPECT_EQ(modal.Depth(), 2);
  EXPECT_TRUE(modal.Active());
  modal.Leave();
  EXPECT_EQ(calls, (QStringList{"off", "front"}));
  modal.Leave();
  EXPECT_FALSE(modal.Active());
  modal.Leave();  // unmatched: stays at 0
  EXPECT_EQ(modal.Depth(), 0);
  EXPECT_EQ(calls, (QStringList{"off", "front", "on"}));
  modal.Enter();
  EXPECT_EQ(calls.size(), 5);
}

// A dialog may end by returning early or by an exception thrown from its event
// loop; either way the scope leaves, so hand-offs and hot keys come back.
TEST(ModalDepth, ScopeLeavesOnEveryPath) {
  QStringList calls;
  ModalDepth modal;
  modal.SetHooks({[&] { calls.append("off"); }, [&] { calls.append("on"); }, {}});
  const auto dialog = [&](int ending) {
    ModalScope scope(modal);
    EXPECT_EQ(modal.Depth(), 1);
    if (ending == 1) return false;
    if (ending == 2) throw std::runtime_error("dialog failed");
    return true;
  };
  EXPECT_TRUE(dialog(0));
  EXPECT_FALSE(dialog(1));
  EXPECT_THROW(dialog(2), std::runtime_error);
  EXPECT_EQ(modal.Depth(), 0);
  EXPECT_EQ(calls, (QStringList{"off", "on", "off", "on", "off", "on"}));
  {
    ModalScope outer(modal);
    ModalScope inner(modal);
    EXPECT_EQ(modal.Depth(), 2);
  }
  EXPECT_FALSE(modal.Active());
}

}  // namespace
}  // namespace lorvo
