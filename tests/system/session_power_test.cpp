// Sleep, power-off and log-off against python3-dbusmock services: logind on a
// bus of the test's own standing in for the system bus, the desktops' session
// managers on another standing in for the session bus.
#include "system/session_power.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include "dbus_mock.h"

namespace lorvo {
namespace {

// logind's bus name, its manager object and interface, and the path of the session that
// AddLoginSession adds as c7.
const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/c7");

// Gives each test two private buses: one serves logind through the python3-dbusmock template as
// the system bus, the other carries any desktop session manager as the session bus.
class SessionPowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::DbusMock::Installed()) GTEST_SKIP() << "needs dbus-daemon and python3-dbusmock";
    // Both buses must start, or SetUp fails and every test body returns at once.
    ASSERT_TRUE(systemBus_.Start() && sessionBus_.Start());
    system_ = systemBus_.Connect(QStringLiteral("system"));
    session_ = sessionBus_.Connect(QStringLiteral("session"));
    ASSERT_TRUE(system_.isConnected() && session_.isConnected());
    logind_ = std::make_unique<test::DbusMock>(system_, systemBus_.Address());
    // The logind template provides the manager object the tests then add methods to and clear.
    ASSERT_TRUE(logind_->Start(kLogind, {QStringLiteral("--template"), QStringLiteral("logind")}));
  }
  // True only when SetUp neither skipped nor failed; every test body checks it first.
  bool Started() const { return !IsSkipped() && !HasFailure(); }

  // A mock on the session bus offering `method` on the object at `path`.
  std::unique_ptr<test::DbusMock> Desktop(const QString& service, const QString& path, const QString& interface,
                                          const QString& method, const QString& in, const QString& code = {}) {
    auto desktop = std::make_unique<test::DbusMock>(session_, sessionBus_.Address());
    // The service, object path and interface are passed to the mock as its start arguments.
    EXPECT_TRUE(desktop->Start(service, {service, path, interface}));
    // The method answers nothing; `code` is the Python run on each call, so a raise there makes
    // the session manager refuse.
    desktop->AddMethod(path, QString(), method, in, QString(), code);
    return desktop;
  }

  // Our login session, found by the process id.
  void AddLoginSession() {
    // Adds session c7 on seat0 for uid 1000, marked active.
    logind_->Mock(kLogindPath, QStringLiteral("AddSession"),
                  {QStringLiteral("c7"), QStringLiteral("seat0"), uint(1000), QStringLiteral("someone"), true});
    // Whatever process id it is given, GetSessionByPID answers kSessionPath, so LogOff finds the
    // session just added.
    logind_->AddMethod(kLogindPath, kManager, QStringLiteral("GetSessionByPID"), QStringLiteral("u"),
                       QStringLiteral("o"), QStringLiteral("ret = '%1'").arg(kSessionPath));
    // Leaves in the manager's log only the calls SessionPower makes afterwards.
    logind_->Mock(kLogindPath, QStringLiteral("ClearCalls"));  // the template's own calls
  }

  // Runs one request to its end; whether a service accepted it.
  bool Run(void (SessionPower::*request)()) {
    // A new SessionPower for every run, so no state passes from one request to the next; the spy
    // is connected before the request starts, so an early Finished is not missed.
    SessionPower power(system_, session_);
    QSignalSpy finished(&power, &SessionPower::Finished);
    (power.*request)();
    // If Finished never comes within 10000 ms, the failure is recorded and the run reports false.
    EXPECT_TRUE(test::WaitFor([&] { return !finished.isEmpty(); }, 10000));
    // The first argument of the first Finished says whether a service accepted the request.
    return !finished.isEmpty() && finished.first().first().toBool();
  }

  test::PrivateSessionBus systemBus_, sessionBus_;
  QDBusConnection system_{QString()};
  QDBusConnection session_{QString()};
  std::unique_ptr<test::DbusMock> logind_;
};

TEST_F(SessionPowerTest, LogindActsOnlyWhenItsAnswerAllowsTheAction) {
  if (!Started()) return;
  struct Request {
    void (SessionPower::*run)();
    const char* can;
    const char* method;
  };
  const Request requests[] = {{&SessionPower::Suspend, "CanSuspend", "Suspend"},
                              {&SessionPower::Hibernate, "CanHibernate", "Hibernate"},
                              {&SessionPower::PowerOff, "CanPowerOff", "PowerOff"}};
  const struct {
    const char* answer;
    bool acts;
  } answers[] = {{"yes", true}, {"challenge", true}, {"na", false}, {"no", false}, {"", false}};
  for (const Request& request : requests)
    for (const auto& answer : answers) {
      SCOPED_TRACE(std::string(request.can) + " answers \"" + answer.answer + '"');
      // Each pass replaces the Can method's answer and clears the log, so only this run's calls
      // are compared.
      logind_->AddMethod(kLogindPath, kManager, QLatin1String(request.can), QString(), QStringLiteral("s"),
                         QStringLiteral("ret = '%1'").arg(QLatin1String(answer.answer)));
      logind_->Mock(kLogindPath, QStringLiteral("ClearCalls"));
      EXPECT_EQ(Run(request.run), answer.acts);
      const QList<test::MockCall> calls = logind_->Calls(kLogindPath);
      QStringList expected{QLatin1String(request.can)};
      if (answer.acts) expected << QLatin1String(request.method);
      QStringList called;
      for (const test::MockCall& call : calls) called << call.method;
      // A refused request calls only the Can method; an allowed one follows it with the action.
      EXPECT_EQ(called, expected);
      // Interactive, so that logind may ask for a password rather than refuse.
      if (answer.acts && calls.size() == 2) {
        EXPECT_EQ(calls[1].arguments, QVariantList{true});
        EXPECT_EQ(calls[1].Types(), "bool");
      }
    }
}

TEST_F(SessionPowerTest, ARefusedOrUnansweredRequestEndsQuietly) {
  if (!Started()) return;
  // CanSuspend keeps the template's answer, which lets Suspend be called; Suspend then raises
  // AccessDenied, and the run must report false.
  logind_->AddMethod(kLogindPath, kManager, QStringLiteral("Suspend"), QStringLiteral("b"), QString(),
                     QStringLiteral("raise dbus.exceptions.DBusException('denied', "
                                    "name='org.freedesktop.DBus.Error.AccessDenied')"));
  EXPECT_FALSE(Run(&SessionPower::Suspend));
  EXPECT_EQ(logind_->Called(kLogindPath), (QStringList{"CanSuspend", "Suspend"}));

  // No logind at all, and no bus at all.
  logind_.reset();
  EXPECT_FALSE(Run(&SessionPower::PowerOff));
  // Connections under a name never connected: LogOff still emits Finished, with false.
  SessionPower unconnected(QDBusConnection(QStringLiteral("nowhere")), QDBusConnection(QStringLiteral("nowhere")));
  QSignalSpy finished(&unconnected, &SessionPower::Finished);
  unconnected.LogOff();
  ASSERT_TRUE(test::WaitFor([&] { return !finished.isEmpty(); }));
  EXPECT_FALSE(finished.first().first().toBool());
}

TEST_F(SessionPowerTest, GnomesSessionManagerLogsOutWithoutAskingAndTheLoginSessionStays) {
  if (!Started()) return;
  AddLoginSession();
  const QString path = QStringLiteral("/org/gnome/SessionManager");
  // GNOME's Logout takes one uint and, with no code, answers without error, which counts as
  // accepted.
  auto gnome = Desktop(QStringLiteral("org.gnome.SessionManager"), path, QStringLiteral("org.gnome.SessionManager"),
                       QStringLiteral("Logout"), QStringLiteral("u"));
  EXPECT_TRUE(Run(&SessionPower::LogOff));
  const QList<test::MockCall> calls = gnome->Calls(path);
  ASSERT_EQ(calls.size(), 1);
  EXPECT_EQ(calls[0].method, "Logout");
  EXPECT_EQ(calls[0].arguments, QVariantList{1u}) << "mode 1: no confirmation";
  EXPECT_EQ(calls[0].Types(), "uint");
  // Once a session manager accepts, logind's session is not terminated.
  EXPECT_TRUE(logind_->Calls(kSessionPath).isEmpty());
}

TEST_F(SessionPowerTest, ASessionManagerThatRefusesHandsTheLogOutToTheNext) {
  if (!Started()) return;
  AddLoginSession();
  const QString kdePath = QStringLiteral("/KSMServer"), xfcePath = QStringLiteral("/org/xfce/SessionManager");
  // Started in the other order than they are asked in.
  auto xfce = Desktop(QStringLiteral("org.xfce.SessionManager"), xfcePath, QStringLiteral("org.xfce.Session.Manager"),
                      QStringLiteral("Logout"), QStringLiteral("bb"));
  // KDE's logout raises an error, so LogOff must go on to XFCE, which accepts.
  auto kde = Desktop(QStringLiteral("org.kde.ksmserver"), kdePath, QStringLiteral("org.kde.KSMServerInterface"),
                     QStringLiteral("logout"), QStringLiteral("iii"),
                     QStringLiteral("raise dbus.exceptions.DBusException('busy', name='org.kde.Busy')"));
  EXPECT_TRUE(Run(&SessionPower::LogOff));
  const QList<test::MockCall> kdeCalls = kde->Calls(kdePath), xfceCalls = xfce->Calls(xfcePath);
  ASSERT_EQ(kdeCalls.size(), 1);
  // KDE is sent three zero ints.
  EXPECT_EQ(kdeCalls[0].arguments, (QVariantList{0, 0, 0})) << "no confirmation, log out";
  EXPECT_EQ(kdeCalls[0].Types(), "int,int,int");
  ASSERT_EQ(xfceCalls.size(), 1);
  EXPECT_EQ(xfceCalls[0].arguments, (QVariantList{false, true})) << "no dialog, saving allowed";
  EXPECT_EQ(xfceCalls[0].Types(), "bool,bool");
  // XFCE accepting is enough: the login session is left alone.
  EXPECT_TRUE(logind_->Calls(kSessionPath).isEmpty());
}

TEST_F(SessionPowerTest, WithoutASessionManagerLogindEndsTheLoginSessionOfThisProcess) {
  if (!Started()) return;
  AddLoginSession();
  // No session manager on the session bus, so LogOff falls to logind: it looks up this process's
  // session, then terminates it.
  EXPECT_TRUE(Run(&SessionPower::LogOff));
  const QList<test::MockCall> found = logind_->Calls(kLogindPath);
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0].method, "GetSessionByPID");
  // The process id is sent as a uint.
  EXPECT_EQ(found[0].arguments, QVariantList{uint(QCoreApplication::applicationPid())});
  EXPECT_EQ(found[0].Types(), "uint");
  EXPECT_EQ(logind_->Called(kSessionPath), QStringList{"Terminate"});

  // So does a session manager that refuses.
  logind_->Mock(kSessionPath, QStringLiteral("ClearCalls"));
  const QString path = QStringLiteral("/org/gnome/SessionManager");
  auto gnome = Desktop(QStringLiteral("org.gnome.SessionManager"), path, QStringLiteral("org.gnome.SessionManager"),
                       QStringLiteral("Logout"), QStringLiteral("u"),
                       QStringLiteral("raise dbus.exceptions.DBusException('no', name='org.gnome.No')"));
  EXPECT_TRUE(Run(&SessionPower::LogOff));
  EXPECT_EQ(gnome->Called(path), QStringList{"Logout"});
  EXPECT_EQ(logind_->Called(kSessionPath), QStringList{"Terminate"});
}

TEST_F(SessionPowerTest, WithoutALoginSessionLogOffEndsQuietly) {
  if (!Started()) return;
  // GetSessionByPID raising NoSessionForPID: no session path comes back, so no Terminate is sent
  // and LogOff reports false.
  logind_->AddMethod(kLogindPath, kManager, QStringLiteral("GetSessionByPID"), QStringLiteral("u"), QStringLiteral("o"),
                     QStringLiteral("raise dbus.exceptions.DBusException('no session', "
                                    "name='org.freedesktop.login1.NoSessionForPID')"));
  EXPECT_FALSE(Run(&SessionPower::LogOff));
  EXPECT_EQ(logind_->Called(kLogindPath), QStringList{"GetSessionByPID"});
}

}  // namespace
}  // namespace lorvo
