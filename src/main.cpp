// Process entry: record the modifier keys, choose the folders, and either run
// the player or hand the command line to the instance that already runs.
#include <QApplication>
#include <QDir>

#include "app/startup.h"
#include "app/ui/player_form.h"
#include "platform/display_presence.h"

namespace {

QStringList ProcessArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// A start without a display (a script, ssh, a system service) still hands its
// command line over; only a player needs the GUI, which Qt cannot create there.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv, bool display) {
  if (!display) return std::make_unique<QCoreApplication>(argc, argv);
  auto app = std::make_unique<QApplication>(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Lorvo Player"));
  QApplication::setDesktopFileName(QStringLiteral("lorvo-player"));
  return app;
}

}  // namespace

int main(int argc, char** argv) {
  const bool display =
      lorvo::DisplayAvailable(QProcessEnvironment::systemEnvironment(), ProcessArguments(argc, argv));
  const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv, display);
  QCoreApplication::setApplicationName(QStringLiteral("Lorvo Player"));

  // Modifier keys count as up without a display.
  const Qt::KeyboardModifiers keys = display ? QGuiApplication::queryKeyboardModifiers() : Qt::NoModifier;
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  lorvo::StartupState startup =
      lorvo::DetectStartup(QCoreApplication::applicationDirPath(),
                           QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" LORVO_DATA_FROM_BINARY)),
                           arguments,
                           QDir::currentPath(), keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::ControlModifier));

  lorvo::InstanceChoice instance = lorvo::ChooseInstance(startup, QCoreApplication::arguments());
  if (instance.Role == lorvo::InstanceRole::HandedOver) return 0;
  if (!display) {
    qCritical("lorvo-player: no display to show the player on (DISPLAY and WAYLAND_DISPLAY are not set)");
    return 1;
  }

  // The first instance listens at once; hand-offs wait until its window is ready.
  std::unique_ptr<lorvo::InstanceServer> server;
  if (instance.Role == lorvo::InstanceRole::First) {
    server = std::make_unique<lorvo::InstanceServer>();
    server->Listen(std::move(instance.Lock));
  }
  const bool registrationRun = startup.RegistrationRun;
  lorvo::TPlayerForm form(std::move(startup), std::move(server));
  if (registrationRun)
    form.StartRegistrationRun();
  else
    form.show();
  return QCoreApplication::exec();
}
