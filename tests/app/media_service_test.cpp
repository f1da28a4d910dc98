// The MPRIS service as the session starts it: it follows the MultiMediaKey
// setting whenever the setting changes, as the keys in the window do.
#include "app/media_service.h"

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>

#include "app/form_settings.h"
#include "app/session.h"
#include "engine/fake_backend.h"
#include "input/mpris_service.h"
#include "settings/general_settings_target.h"
#include "support/private_session_bus.h"
#include "support/quiet_session_ui.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// Runs on a private session bus; when that bus did not start, SetUp builds no session.
class MediaServiceTest : public test::SessionBusTest {
 protected:
  void SetUp() override {
    SessionBusTest::SetUp();
    if (!Started()) return;

    StartupState startup;
    startup.ProgramFolder = startup.DataFolder = startup.WorkingFolder = folder_.Path();
    session_ = std::make_unique<Session>(startup, backend_, ui_, ui_);
    session_->Create();
  }

  // Asks the bus daemon, over a separate client connection, whether the service name is currently
  // registered.
  bool OnTheBus() const {
    return clientBus_->interface()->isServiceRegistered(QLatin1String(MprisService::kServiceName)).value();
  }
  // Applies only the MultiMediaKey group through the general settings channel.
  void ChangeMediaKeys(uint8_t mode) {
    GeneralSettings values;
    values.MultiMediaKey = mode;
    session_->GeneralChannel().ApplyGeneral(GeneralGroup::MultiMediaKey, values);
  }

  test::TempFolder folder_;
  FakeBackend backend_;
  test::QuietSessionUi ui_;
  std::unique_ptr<Session> session_;
};

TEST_F(MediaServiceTest, AChangedMediaKeySettingReachesTheServiceAndTheKeys) {
  QObject parent;
  StartMediaService(*session_, *serviceBus_, &parent);
  ASSERT_TRUE(OnTheBus());

  // Mode 0 takes the service off the bus, sets the window's keys to None and is written back as 0;
  // mode 1 registers it again and sets the keys to All.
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

// The setting is off before the service starts, so the service never registers.
TEST_F(MediaServiceTest, TheServiceStaysOffTheBusWhenTheFileTurnsMediaKeysOff) {
  ChangeMediaKeys(0);
  QObject parent;
  StartMediaService(*session_, *serviceBus_, &parent);
  EXPECT_FALSE(OnTheBus());
}

}  // namespace
}  // namespace lorvo
