// The screen saver held off through python3-dbusmock services on a session
// bus of the test's own: org.freedesktop.ScreenSaver, and the desktop
// portal when that is missing.
#include "system/screen_saver_inhibitor.h"

#include <QCoreApplication>

#include "dbus_mock.h"

namespace lorvo {
namespace {

// The object paths the two mocks serve: the screen saver service and the desktop portal tried when
// it is absent.
const QString kSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kReason = QStringLiteral("再生中");

// Gives each test a private bus of its own and skips when dbus-daemon or python3-dbusmock is
// missing, so no test touches the real session bus.
class ScreenSaverInhibitorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::DbusMock::Installed()) GTEST_SKIP() << "needs dbus-daemon and python3-dbusmock";
    ASSERT_TRUE(bus_.Start());
    session_ = bus_.Connect(QStringLiteral("session"));
    ASSERT_TRUE(session_.isConnected());
  }
  // True only when SetUp neither skipped nor failed; every test body checks it before touching the
  // bus.
  bool Started() const { return !IsSkipped() && !HasFailure(); }

  // A screen saver that hands out cookie 42.
  std::unique_ptr<test::DbusMock> ScreenSaver() {
    auto saver = std::make_unique<test::DbusMock>(session_, bus_.Address());
    const QString name = QStringLiteral("org.freedesktop.ScreenSaver");
    // The mock owns the well-known name and serves one object at kSaverPath whose interface has
    // the same name.
    EXPECT_TRUE(saver->Start(name, {QStringLiteral("--session"), name, kSaverPath, name}));
    // Inhibit takes two strings and answers the uint 42; UnInhibit takes that uint and answers
    // nothing.
    saver->AddMethod(kSaverPath, QString(), QStringLiteral("Inhibit"), QStringLiteral("ss"), QStringLiteral("u"),
                     QStringLiteral("ret = 42"));
    saver->AddMethod(kSaverPath, QString(), QStringLiteral("UnInhibit"), QStringLiteral("u"), QString(), QString());
    return saver;
  }
  // Until the object at `path` has received `count` calls.
  static bool WaitForCalls(test::DbusMock& mock, const QString& path, qsizetype count) {
    // Polls up to 10000 ms; at least `count` calls passes, so later checks on the exact count
    // catch any extra call.
    return test::WaitFor([&] { return mock.Calls(path).size() >= count; }, 10000);
  }

  test::PrivateSessionBus bus_;
  // Not connected until SetUp assigns the private bus connection.
  QDBusConnection session_{QString()};
};

TEST_F(ScreenSaverInhibitorTest, OneInhibitionPerHoldAndItsCookieGivesItBack) {
  if (!Started()) return;
  auto saver = ScreenSaver();
  ScreenSaverInhibitor inhibitor(session_);
  inhibitor.Inhibit(kReason);
  // A second Inhibit while one is pending or held sends nothing more; the count of two calls below
  // checks this.
  inhibitor.Inhibit(kReason);
  // Held turns true only once the cookie answer has arrived, so the wait covers the asynchronous
  // reply.
  ASSERT_TRUE(test::WaitFor([&] { return inhibitor.Held(); }, 10000));
  inhibitor.Release();
  inhibitor.Release();
  // Held is false as soon as Release returns, before UnInhibit has reached the service.
  EXPECT_FALSE(inhibitor.Held());
  ASSERT_TRUE(WaitForCalls(*saver, kSaverPath, 2));
  // A wait that always runs its full 200 ms, giving any stray call time to arrive before the count
  // is checked.
  test::WaitFor([] { return false; }, 200);  // nothing more follows
  const QList<test::MockCall> calls = saver->Calls(kSaverPath);
  ASSERT_EQ(calls.size(), 2);
  EXPECT_EQ(calls[0].method, "Inhibit");
  // Inhibit is sent the application name first and the reason second.
  EXPECT_EQ(calls[0].arguments, (QVariantList{QCoreApplication::applicationName(), kReason}));
  EXPECT_EQ(calls[1].method, "UnInhibit");
  EXPECT_EQ(calls[1].arguments, QVariantList{42u});
  // The cookie returned is the 42 the mock handed out, and it goes over the bus as a uint.
  EXPECT_EQ(calls[1].Types(), "uint");
}

TEST_F(ScreenSaverInhibitorTest, AHoldIsGivenBackWhenReleasedBeforeTheAnswerOrAtTheEnd) {
  if (!Started()) return;
  auto saver = ScreenSaver();
  {
    ScreenSaverInhibitor inhibitor(session_);
    // Released before the answer could come in: the cookie is returned once it does.
    inhibitor.Inhibit(kReason);
    // No cookie is known yet, so the UnInhibit can only be sent once the Inhibit answer comes in.
    inhibitor.Release();
    ASSERT_TRUE(WaitForCalls(*saver, kSaverPath, 2));
    EXPECT_EQ(saver->Called(kSaverPath), (QStringList{"Inhibit", "UnInhibit"}));
    EXPECT_FALSE(inhibitor.Held());
    // Released and wanted again before the answer: the hold is kept.
    inhibitor.Inhibit(kReason);
    inhibitor.Release();
    // Wanted again before the answer: the pending hold is kept, so no UnInhibit follows its answer
    // and Held becomes true.
    inhibitor.Inhibit(kReason);
    ASSERT_TRUE(test::WaitFor([&] { return inhibitor.Held(); }, 10000));
    EXPECT_EQ(saver->Called(kSaverPath), (QStringList{"Inhibit", "UnInhibit", "Inhibit"}));
  }
  // The inhibitor went while holding.
  ASSERT_TRUE(WaitForCalls(*saver, kSaverPath, 4));
  EXPECT_EQ(saver->Called(kSaverPath), (QStringList{"Inhibit", "UnInhibit", "Inhibit", "UnInhibit"}));
}

TEST_F(ScreenSaverInhibitorTest, WithoutAScreenSaverServiceThePortalHoldsIdleOff) {
  if (!Started()) return;
  auto portal = std::make_unique<test::DbusMock>(session_, bus_.Address());
  const QString name = QStringLiteral("org.freedesktop.portal.Desktop");
  ASSERT_TRUE(portal->Start(name, {QStringLiteral("--session"), name, kPortalPath,
                                   QStringLiteral("org.freedesktop.portal.Inhibit")}));
  // Like the portal, each call answers with a request object of its own.
  const QString request = QStringLiteral("/org/freedesktop/portal/desktop/request/1/t");
  // Each call answers with a request path ending in the count of logged calls, so the first call's
  // object is request plus 1, and adds a Request object there whose Close the test can watch.
  portal->AddMethod(kPortalPath, QString(), QStringLiteral("Inhibit"), QStringLiteral("sua{sv}"), QStringLiteral("o"),
                    QStringLiteral("ret = dbus.ObjectPath('%1%d' % len(self.call_log)); "
                                   "self.AddObject(ret, 'org.freedesktop.portal.Request', {}, [('Close', '', '', '')])")
                        .arg(request));
  ScreenSaverInhibitor inhibitor(session_);
  inhibitor.Inhibit(kReason);
  ASSERT_TRUE(test::WaitFor([&] { return inhibitor.Held(); }, 10000));
  const QList<test::MockCall> calls = portal->Calls(kPortalPath);
  ASSERT_EQ(calls.size(), 1);
  ASSERT_EQ(calls[0].arguments.size(), 3);
  // The second argument is the flags word; 8 asks for idle to be inhibited.
  EXPECT_EQ(calls[0].arguments[1], QVariant(8u)) << "idle";
  // The three arguments: a window identifier string, the flags as uint, and an options map.
  EXPECT_EQ(calls[0].Types(), "QString,uint,QVariantMap");
  EXPECT_EQ(calls[0].arguments[2].toMap().value(QStringLiteral("reason")), kReason);
  // Nothing is closed while the hold lasts; the request object stays open.
  EXPECT_TRUE(portal->Calls(request + u'1').isEmpty());
  inhibitor.Release();
  // Release ends the portal hold by calling Close on the request object the Inhibit answer named,
  // not by a call on the portal object itself.
  ASSERT_TRUE(WaitForCalls(*portal, request + u'1', 1));
  EXPECT_EQ(portal->Called(request + u'1'), QStringList{"Close"});
}

}  // namespace
}  // namespace lorvo
