// Process entry: record the modifier keys, choose the folders, and either run
// the player or hand the command line to the instance that already runs.
#include <QApplication>
#include <QDir>

#include "app/forwarded_text.h"
#include "app/startup.h"
#include "app/startup_rules.h"
#include "app/ui/player_form.h"
#include "platform/instance_channel.h"

namespace {
constexpr int kConnectMs = 2000;
// The sender waits while the receiver opens the tracks; it gives up only when
// the receiver is plainly stuck, and ends with 0 either way.
constexpr int kProcessedMs = 120000;
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lorvo Player"));
  QApplication::setApplicationDisplayName(QStringLiteral("Lorvo Player"));
  QApplication::setDesktopFileName(QStringLiteral("lorvo-player"));

  const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
  const QStringList arguments = QApplication::arguments().mid(1);
  lorvo::StartupState startup =
      lorvo::DetectStartup(QApplication::applicationDirPath(),
                           QDir::cleanPath(QApplication::applicationDirPath() + QStringLiteral("/" LORVO_DATA_FROM_BINARY)),
                           arguments,
                           QDir::currentPath(), keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::ControlModifier));

  const QString runtime = lorvo::RuntimeFolder();
  lorvo::InstanceLock lock(runtime);
  const bool first = !runtime.isEmpty() && lock.TryTake();
  if (!first && !runtime.isEmpty()) {
    lorvo::HandOffClient client;
    const bool previousWindow = client.Connect(lock.SocketPath(), kConnectMs);
    if (previousWindow &&
        !lorvo::MultipleInstancesAllowed(startup.ControlAtStart, startup.ShiftAtStart, arguments,
                                         lorvo::ReadMultipleInstancesSetting(startup.DataFolder))) {
      lorvo::HandOffMessage message;
      message.CommandLine = lorvo::JoinForwardedText(QApplication::arguments());
      message.WorkingFolder = startup.WorkingFolder;
      message.ActivationToken = qEnvironmentVariable("XDG_ACTIVATION_TOKEN", qEnvironmentVariable("DESKTOP_STARTUP_ID"));
      client.Send(message, kProcessedMs);
      return 0;
    }
  }

  const bool registrationRun = startup.RegistrationRun;
  lorvo::TPlayerForm form(std::move(startup), first ? lock.SocketPath() : QString());
  if (registrationRun)
    form.StartRegistrationRun();
  else
    form.show();
  return QApplication::exec();
}
