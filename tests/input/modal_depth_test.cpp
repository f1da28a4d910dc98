#include "input/modal_depth.h"

#include <gtest/gtest.h>

#include <QStringList>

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

}  // namespace
}  // namespace lorvo
