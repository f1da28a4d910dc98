// The MPRIS service as the session starts it: it follows the MultiMediaKey
// setting whenever the setting changes, as the keys in the window do.
#include "app/media_service.h"

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>

#include "app/form_settings.h"
#include "app/session.h"
#include "engine/fake_backend.h"
#include "input/mpris_service.h"
#include "settings/general_settings_target.h"
#include "support/quiet_session_ui.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

namespace lorvo {
namespace {

class MediaServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) GTEST_SKIP() << "no dbus-daemon";
    daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--print-address"),
                                                  QStringLiteral("--nofork"), QStringLiteral("--nopidfile")});
    ASSERT_TRUE(daemon_.waitForStarted());
    ASSERT_TRUE(test::WaitFor([this] { return daemon_.canReadLine(); }, 10000));
    const QString address = QString::fromUtf8(daemon_.readLine().trimmed());
    serviceBus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, QStringLiteral("service")));
    clientBus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, QStringLiteral("client")));
    ASSERT_TRUE(serviceBus_->isConnected() && clientBus_->isConnected());

    StartupState startup;
    startup.ProgramFolder = startup.DataFolder = startup.WorkingFolder = folder_.Path();
    session_ = std::make_unique<Session>(startup, backend_, ui_, ui_);
    session_->Create();
  }
  void TearDown() override {
    session_.reset();
    serviceBus_.reset();
    clientBus_.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    if (daemon_.state() != QProcess::NotRunning) {
      daemon_.terminate();
      daemon_.waitForFinished();
    }
  }

  bool OnTheBus() const {
    return clientBus_->interface()->isServiceRegistered(QLatin1String(MprisService::kServiceName)).value();
  }
  void ChangeMediaKeys(uint8_t mode) {
    GeneralSettings values;
    values.MultiMediaKey = mode;
    session_->GeneralChannel().ApplyGeneral(GeneralGroup::MultiMediaKey, values);
  }

  test::TempFolder folder_;
  FakeBackend backend_;
  test::QuietSessionUi ui_;
  QProcess daemon_;
  std::unique_ptr<QDBusConnection> serviceBus_, clientBus_;
  std::unique_ptr<Session> session_;
};

TEST_F(MediaServiceTest, AChangedMediaKeySettingReachesTheServiceAndTheKeys) {
  QObject parent;
  StartMediaService(*session_, *serviceBus_, &parent);
  ASSERT_TRUE(OnTheBus());

  ChangeMediaKeys(0);
  EXPECT_FALSE(OnTheBus());
  EXPECT_EQ(session_->Form().MultiMediaKey.Value(), MultiMediaKeyMode::None);
  GeneralSettings written;
  session_->GeneralChannel().CollectGeneral(written);
  EXPECT_EQ(written.MultiMediaKey, 0);

  ChangeMediaKeys(1);
  EXPECT_TRUE(OnTheBus());
  EXPECT_EQ(session_->Form().MultiMediaKey.Value(), MultiMediaKeyMode::All);
}

TEST_F(MediaServiceTest, TheServiceStaysOffTheBusWhenTheFileTurnsMediaKeysOff) {
  ChangeMediaKeys(0);
  QObject parent;
  StartMediaService(*session_, *serviceBus_, &parent);
  EXPECT_FALSE(OnTheBus());
}

}  // namespace
}  // namespace lorvo
