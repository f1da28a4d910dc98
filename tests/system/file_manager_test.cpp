// The file manager's properties window over a session bus of the test's own,
// with a file manager that answers, one that refuses, and none at all.
#include "system/file_manager.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>

#include "support/private_session_bus.h"

namespace lorvo {
namespace {

constexpr char kService[] = "org.freedesktop.FileManager1";
constexpr char kPath[] = "/org/freedesktop/FileManager1";

// Serves the file manager interface on the service connection and records each list of URIs it is
// asked to show; when refuses is set it answers with a D-Bus error instead of an empty reply.
class FakeFileManager : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

 public:
  QList<QStringList> shown;
  bool refuses = false;

 public slots:
  void ShowItemProperties(const QStringList& uris, const QString&) {
    shown << uris;
    // sendErrorReply comes from QDBusContext, which is why the class inherits it; the URIs were
    // recorded first, so a refused call still counts in shown.
    if (refuses) sendErrorReply(QDBusError::Failed, QStringLiteral("cannot show"));
  }
};

class FileManagerTest : public test::SessionBusTest {
 protected:
  // Registers the object first, then claims the service name; until Serve runs, nobody on the bus
  // answers for kService.
  void Serve() {
    ASSERT_TRUE(serviceBus_->registerObject(QLatin1String(kPath), &fake, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serviceBus_->registerService(QLatin1String(kService)));
  }
  // Asks, and waits for the answer or the fallback.
  bool Ask(const QString& fileName) {
    bool otherwise = false;
    // The count before the call lets Ask tell whether this call reached the fake.
    const qsizetype before = fake.shown.size();
    manager->ShowItemProperties(fileName, [&otherwise] { otherwise = true; });
    const bool settled = test::WaitFor([&] { return otherwise || fake.shown.size() > before; }, 5000);
    // A refusal's fallback arrives only after the call was recorded, so wait a little longer for
    // it; for an accepted call this wait just runs out and otherwise stays false.
    if (fake.shown.size() > before) test::WaitFor([&] { return otherwise; }, 300);  // a refusal follows its call
    EXPECT_TRUE(settled);
    return otherwise;
  }

  FakeFileManager fake;
  std::unique_ptr<FileManager> manager;
};

TEST_F(FileManagerTest, TheFileManagerShowsTheFilesPropertiesByItsAddress) {
  if (!Started()) return;
  Serve();
  manager = std::make_unique<FileManager>(*clientBus_);
  EXPECT_FALSE(Ask(QStringLiteral("/tmp/films/a b テスト.avi")));
  ASSERT_EQ(fake.shown.size(), 1);
  EXPECT_EQ(fake.shown[0], QStringList{"file:///tmp/films/a%20b%20%E3%83%86%E3%82%B9%E3%83%88.avi"});
}

TEST_F(FileManagerTest, WithoutAFileManagerOrWhenItRefusesTheProgramShowsItsOwn) {
  if (!Started()) return;
  manager = std::make_unique<FileManager>(*clientBus_);
  // No service is registered yet, so the call fails, the fallback runs and shown stays empty.
  EXPECT_TRUE(Ask(QStringLiteral("/tmp/a.avi"))) << "nobody answers";
  Serve();
  fake.refuses = true;
  EXPECT_TRUE(Ask(QStringLiteral("/tmp/a.avi")));
  // Only the refused call was recorded, because the first call had nobody to receive it.
  EXPECT_EQ(fake.shown.size(), 1);
}

}  // namespace
}  // namespace lorvo

#include "file_manager_test.moc"
