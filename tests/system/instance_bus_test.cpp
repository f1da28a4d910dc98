#include "system/instance_bus.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>

#include "support/private_session_bus.h"

namespace lorvo {
namespace {

class StillWindow : public InstanceWindow {
 public:
  InstanceWindowState State() const override { return {QRect(10, 20, 300, 200), true, true, false, 0}; }
  void Restore() override {}
  void Minimize() override {}
  void Raise() override {}
  void SetGeometry(const QRect&) override {}
};

class InstanceBusTest : public test::SessionBusTest {};

TEST_F(InstanceBusTest, OffersTheWindowUnderANameWithTheProcessId) {
  if (!Started()) return;
  InstanceBus bus(std::make_shared<StillWindow>(), *serviceBus_, {});
  const QString name = QLatin1String(InstanceBus::kServicePrefix) + QString::number(QCoreApplication::applicationPid());
  EXPECT_EQ(bus.ServiceName(), name);
  EXPECT_TRUE(clientBus_->interface()->isServiceRegistered(name).value());
}

TEST_F(InstanceBusTest, PlayersThatDoNotAnswerAreLeftOutWithoutHoldingUp) {
  if (!Started()) return;
  // A name of the prefix with no window behind it, and a player whose
  // answer waits for this very thread, which is busy asking: a hung peer.
  QDBusConnection stranger = bus_.Connect(QStringLiteral("stranger"));
  ASSERT_TRUE(stranger.registerService(QLatin1String(InstanceBus::kServicePrefix) + QStringLiteral("1")));
  InstanceBus hung(std::make_shared<StillWindow>(), *clientBus_, {});
  ASSERT_FALSE(hung.ServiceName().isEmpty());
  auto own = std::make_shared<StillWindow>();
  InstanceBus asking(own, *serviceBus_, {});

  QElapsedTimer clock;
  clock.start();
  const InstanceList found = asking.Collect();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front(), own);
  // Two names, each given up after the call timeout at most.
  EXPECT_LT(clock.elapsed(), 4 * InstanceBus::kCallTimeoutMs);
}

TEST_F(InstanceBusTest, WithoutABusTheWindowIsAlone) {
  if (!Started()) return;
  auto own = std::make_shared<StillWindow>();
  InstanceBus bus(own, QDBusConnection(QStringLiteral("not connected")), {});
  EXPECT_TRUE(bus.ServiceName().isEmpty());
  EXPECT_EQ(bus.Collect(), InstanceList{own});
}

}  // namespace
}  // namespace lorvo
