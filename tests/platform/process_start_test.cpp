// The platform pieces of a start and an end: whether a display is there, and
// the signals that ask the process to end.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "platform/display_presence.h"
#include "platform/termination_signals.h"

namespace lorvo {
namespace {

TEST(DisplayPresence, NeedsADisplayOrANamedPlatform) {
  const struct {
    const char* variable;
    const char* value;
    QStringList arguments;
    bool available;
  } cases[] = {
      {nullptr, nullptr, {}, false},
      {"DISPLAY", ":1", {}, true},
      {"WAYLAND_DISPLAY", "wayland-0", {}, true},
      {"QT_QPA_PLATFORM", "offscreen", {}, true},
      {"DISPLAY", "", {}, false},
      {"HOME", "/home/u", {QStringLiteral("/Pause")}, false},
      {nullptr, nullptr, {QStringLiteral("-platform"), QStringLiteral("offscreen")}, true},
  };
  for (const auto& c : cases) {
    QProcessEnvironment environment;
    if (c.variable) environment.insert(QLatin1String(c.variable), QLatin1String(c.value));
    EXPECT_EQ(DisplayAvailable(environment, c.arguments), c.available) << (c.variable ? c.variable : "none");
  }
}

bool SpinUntil(const std::function<bool()>& done) {
  QDeadlineTimer deadline(5000);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

TEST(TerminationSignals, EachReachesTheEventLoopAndTheOldHandlersComeBack) {
  struct sigaction before {};
  ::sigaction(SIGTERM, nullptr, &before);
  {
    TerminationSignals catcher;
    ASSERT_TRUE(catcher.Active());
    QList<int> received;
    QObject::connect(&catcher, &TerminationSignals::Received, [&](int number) { received << number; });
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
      ASSERT_EQ(::raise(number), 0);
      EXPECT_TRUE(SpinUntil([&] { return received.contains(number); })) << number;
    }
    EXPECT_EQ(received, (QList<int>{SIGTERM, SIGINT, SIGHUP}));
    // One object at a time: a second one catches nothing.
    EXPECT_FALSE(TerminationSignals().Active());
  }
  struct sigaction after {};
  ::sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST(TerminationSignals, ASignalIgnoredAtStartStaysIgnored) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction before {};
  ::sigaction(SIGHUP, &ignore, &before);
  {
    TerminationSignals catcher;
    int received = 0;
    QObject::connect(&catcher, &TerminationSignals::Received, [&] { ++received; });
    ASSERT_EQ(::raise(SIGHUP), 0);
    // A signal that is caught is seen at once; one that is ignored never comes.
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_TRUE(SpinUntil([&] { return received > 0; }));
    EXPECT_EQ(received, 1);
  }
  ::sigaction(SIGHUP, &before, nullptr);
}

}  // namespace
}  // namespace lorvo
