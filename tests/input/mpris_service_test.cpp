/*
 * Tests the MPRIS D-Bus service end to end over a private session bus. A client connection sends
 * method calls and Properties Get/Set messages. The fixture records which catalogue actions ran,
 * which seeks and setters were requested, and which PropertiesChanged signals arrived. The service
 * reads the fixture's status_ through its status function on every property read, so a test
 * changes playback state by assigning status_ before the next call. SetUp must run first: it opens
 * the catalogue gate, installs recording handlers, builds the service on the service connection
 * and switches it on with a mode, after which ServiceName must equal the well-known name.
 */
#include "input/mpris_service.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

#include "support/private_session_bus.h"
#include "support/wait_for.h"
#include "input/action_catalogue.h"

namespace lorvo {
namespace {

// The interface names are used both as the interface of method calls and as the first argument of
// Properties Get and Set.
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kRoot = QStringLiteral("org.mpris.MediaPlayer2");

// Collects every PropertiesChanged signal the client receives. The slot's parameter list must
// match the SLOT string in ChangesAreAnnouncedOnce or the connection fails; the third argument,
// the invalidated names, is ignored.
class PropertiesListener : public QObject {
  Q_OBJECT
 public slots:
  void Changed(const QString& interface, const QVariantMap& changed, const QStringList&) {
    Interfaces.append(interface);
    Changes.append(changed);
  }

 public:
  // Kept in step with Changes: entry i of each list comes from the same signal.
  QStringList Interfaces;
  QList<QVariantMap> Changes;
};

// A session bus of the test's own; the service and a client connect to it.
class MprisServiceTest : public test::SessionBusTest {
 protected:
  // If the base class reports that the private bus did not start, nothing else is set up.
  void SetUp() override {
    SessionBusTest::SetUp();
    if (!Started()) return;

    catalogue_.SetGateOpen(true);
    // Each handler appends the sender's object name, so ran_ lists the triggered actions in the
    // order the service ran them.
    for (const char* name : {"PlayOrPauseAction", "PlayAction", "PauseAction", "StopAction", "NextAction",
                             "PreviousAction", "ForegroundAction", "ExitAction"})
      catalogue_.SetHandler(QLatin1String(name), [this](QAction* sender) { ran_.append(sender->objectName()); });
    service_ = std::make_unique<MprisService>(catalogue_, *serviceBus_);
    // The lambda reads status_ each time it is called, which is why later tests see new values
    // without calling NotifyChanged.
    service_->SetStatusFunction([this] { return status_; });
    // The seek function receives absolute milliseconds, while MPRIS speaks microseconds;
    // SeekAndSetPositionMoveWithinTheTrack checks the conversion.
    service_->SetSeekFunction([this](qint64 ms) { seeks_.append(ms); });
    service_->SetMode(MultiMediaKeyMode::AllButVolume);
    ASSERT_EQ(service_->ServiceName(), QLatin1String(MprisService::kServiceName));
  }
  void TearDown() override {
    // The service is destroyed before the connection it was built on, and both connections are
    // destroyed after it.
    service_.reset();
    serviceBus_.reset();
    clientBus_.reset();
  }

  // Blocking calls keep the event loop turning: the service answers from this thread.
  QDBusMessage Call(const QString& interface, const QString& method, const QVariantList& arguments = {},
                    const QString& service = QLatin1String(MprisService::kServiceName)) {
    // Every call targets the service's object path. The optional service argument lets a test
    // address another bus name, and the 5000 ms timeout bounds a call that is never answered.
    QDBusMessage message = QDBusMessage::createMethodCall(service, QLatin1String(MprisService::kObjectPath),
                                                          interface, method);
    message.setArguments(arguments);
    return clientBus_->call(message, QDBus::BlockWithGui, 5000);
  }
  QVariant Property(const QString& interface, const QString& name) {
    const QDBusMessage reply = Call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                    {interface, name});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    // Get answers with one QDBusVariant argument. On an error reply the list is empty, so the
    // result is an invalid QVariant, which reads as false or zero in the callers' checks.
    return reply.arguments().value(0).value<QDBusVariant>().variant();
  }
  QVariantMap Metadata() {
    QVariantMap map;
    // Metadata is an a{sv} that Qt hands over as a QDBusArgument; streaming it into a QVariantMap
    // demarshals the dictionary.
    Property(kPlayer, QStringLiteral("Metadata")).value<QDBusArgument>() >> map;
    return map;
  }

  ActionCatalogue catalogue_;
  std::unique_ptr<MprisService> service_;
  MprisStatus status_;
  QStringList ran_;
  QList<qint64> seeks_;
};

// Each Player method must reply without error and trigger exactly its own action. ran_ is cleared
// per case, so a second, stray trigger would fail the comparison.
TEST_F(MprisServiceTest, MethodsExecuteTheirActions) {
  const std::pair<const char*, const char*> cases[] = {
      {"PlayPause", "PlayOrPauseAction"}, {"Play", "PlayAction"},     {"Pause", "PauseAction"},
      {"Stop", "StopAction"},             {"Next", "NextAction"},     {"Previous", "PreviousAction"},
  };
  for (const auto& [method, action] : cases) {
    ran_.clear();
    const QDBusMessage reply = Call(kPlayer, QLatin1String(method));
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << method << reply.errorMessage().toStdString();
    EXPECT_EQ(ran_, QStringList{QLatin1String(action)}) << method;
  }
  ran_.clear();
  // Root-interface Raise and Quit map to the foreground and exit actions, and they run in call
  // order.
  Call(kRoot, QStringLiteral("Raise"));
  Call(kRoot, QStringLiteral("Quit"));
  EXPECT_EQ(ran_, QStringList({"ForegroundAction", "ExitAction"}));
}

// An open modal dialog swallows PlayPause. Disabling NextAction both swallows Next and turns
// CanGoNext false, while CanGoPrevious stays true, so the Can properties follow each action's
// enabled state.
TEST_F(MprisServiceTest, NothingRunsWhileAModalDialogIsOpenOrAnActionIsDisabled) {
  catalogue_.Modal().Enter();
  Call(kPlayer, QStringLiteral("PlayPause"));
  catalogue_.Modal().Leave();
  catalogue_.SetEnabled(catalogue_.Find(u"NextAction"), false);
  Call(kPlayer, QStringLiteral("Next"));
  EXPECT_TRUE(ran_.isEmpty());
  EXPECT_FALSE(Property(kPlayer, QStringLiteral("CanGoNext")).toBool());
  EXPECT_TRUE(Property(kPlayer, QStringLiteral("CanGoPrevious")).toBool());
}

TEST_F(MprisServiceTest, PropertiesReportTheStatusTheTitleAndThePosition) {
  // The default status has nothing loaded: Stopped, with the MPRIS NoTrack path as the track id.
  EXPECT_EQ(Property(kPlayer, QStringLiteral("PlaybackStatus")).toString(), QLatin1String("Stopped"));
  EXPECT_EQ(Metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path(),
            QLatin1String("/org/mpris/MediaPlayer2/TrackList/NoTrack"));

  // Status 6 reads as Playing. Times go out in microseconds: position 1234 ms becomes 1234000, and
  // length 5000 ms becomes mpris:length 5000000. The second value, 2, becomes the last element of
  // the track id.
  status_ = {MprisPlaybackStatus(6), 2, QStringLiteral("テスト曲"), QStringLiteral("file:///music/a.mp3"), 5000, 1234, true};
  EXPECT_EQ(Property(kPlayer, QStringLiteral("PlaybackStatus")).toString(), QLatin1String("Playing"));
  EXPECT_EQ(Property(kPlayer, QStringLiteral("Position")).toLongLong(), 1234000);
  EXPECT_TRUE(Property(kPlayer, QStringLiteral("CanSeek")).toBool());
  const QVariantMap metadata = Metadata();
  EXPECT_EQ(metadata.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("テスト曲"));
  EXPECT_EQ(metadata.value(QStringLiteral("xesam:url")).toString(), QLatin1String("file:///music/a.mp3"));
  EXPECT_EQ(metadata.value(QStringLiteral("mpris:length")).toLongLong(), 5000000);
  EXPECT_EQ(metadata.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path(),
            QLatin1String("/org/lorvo/LorvoPlayer/Track/2"));
  // A track without tags or cover gives none of their keys.
  for (const char* key : {"xesam:artist", "xesam:album", "xesam:genre", "xesam:trackNumber", "mpris:artUrl"})
    EXPECT_FALSE(metadata.contains(QLatin1String(key))) << key;
  // Filling the optional tags adds their keys. Artist and genre go out as string lists; album,
  // track number and art URL go out as single values.
  status_.Artist = QStringLiteral("テスト");
  status_.Album = QStringLiteral("アルバム");
  status_.Genre = QStringLiteral("Pop");
  status_.TrackNumber = 3;
  status_.ArtUrl = QStringLiteral("file:///music/Folder.jpg");
  const QVariantMap tagged = Metadata();
  EXPECT_EQ(tagged.value(QStringLiteral("xesam:artist")).toStringList(), QStringList{QStringLiteral("テスト")});
  EXPECT_EQ(tagged.value(QStringLiteral("xesam:album")).toString(), QStringLiteral("アルバム"));
  EXPECT_EQ(tagged.value(QStringLiteral("xesam:genre")).toStringList(), QStringList{QStringLiteral("Pop")});
  EXPECT_EQ(tagged.value(QStringLiteral("xesam:trackNumber")).toInt(), 3);
  EXPECT_EQ(tagged.value(QStringLiteral("mpris:artUrl")).toString(), QLatin1String("file:///music/Folder.jpg"));
  EXPECT_EQ(Property(kRoot, QStringLiteral("Identity")).toString(), QLatin1String("Lorvo Player"));
  // The same function also maps 5 and 4 to their names directly, without the bus.
  EXPECT_EQ(MprisPlaybackStatus(5), QLatin1String("Paused"));
  EXPECT_EQ(MprisPlaybackStatus(4), QLatin1String("Stopped"));
}

TEST_F(MprisServiceTest, ACurrentTrackCanPlayAndPauseWhateverItsState) {
  // With nothing loaded the player cannot play.
  EXPECT_FALSE(Property(kPlayer, QStringLiteral("CanPlay")).toBool());
  // Playing: the play action is off, yet the track can play (playerctl
  // answers nothing for a player that cannot).
  status_ = {MprisPlaybackStatus(6), 0, QStringLiteral("a"), {}, 10000, 4000, true};
  catalogue_.SetEnabled(catalogue_.Find(u"PlayAction"), false);
  EXPECT_TRUE(Property(kPlayer, QStringLiteral("CanPlay")).toBool());
  EXPECT_TRUE(Property(kPlayer, QStringLiteral("CanPause")).toBool());
  status_.PlaybackStatus = MprisPlaybackStatus(5);
  catalogue_.SetEnabled(catalogue_.Find(u"PauseAction"), false);
  EXPECT_TRUE(Property(kPlayer, QStringLiteral("CanPause")).toBool());
}

TEST_F(MprisServiceTest, SeekAndSetPositionMoveWithinTheTrack) {
  // Positions are read from status_, which the seek function never updates, so every seek below
  // starts from 4000 ms in a 10000 ms track.
  status_ = {MprisPlaybackStatus(6), 0, QStringLiteral("a"), {}, 10000, 4000, true};
  // Relative microseconds added to the current position: 4000 + 2500 gives 6500 ms, and 4000 -
  // 9000 would be -5000, so it is clamped to 0.
  Call(kPlayer, QStringLiteral("Seek"), {qlonglong(2500000)});
  Call(kPlayer, QStringLiteral("Seek"), {qlonglong(-9000000)});  // before the start: the start
  Call(kPlayer, QStringLiteral("SetPosition"),
       {QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/lorvo/LorvoPlayer/Track/0"))), qlonglong(7000000)});
  // Another track's id, or a position past the end, is ignored.
  Call(kPlayer, QStringLiteral("SetPosition"),
       {QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/lorvo/LorvoPlayer/Track/1"))), qlonglong(1000000)});
  Call(kPlayer, QStringLiteral("SetPosition"),
       {QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/lorvo/LorvoPlayer/Track/0"))), qlonglong(11000000)});
  // SetPosition on the current id to 7000000 µs gives 7000 ms. The other id and the 11000 ms
  // target, which lies past the 10000 ms length, added nothing.
  EXPECT_EQ(seeks_, QList<qint64>({6500, 0, 7000}));
  EXPECT_TRUE(ran_.isEmpty());
  // 4000 + 7000 = 11000 ms lies beyond the 10000 ms length, so no seek is recorded and NextAction
  // runs instead.
  Call(kPlayer, QStringLiteral("Seek"), {qlonglong(7000000)});  // past the end: the next track
  EXPECT_EQ(ran_, QStringList{"NextAction"});

  status_.CanSeek = false;
  Call(kPlayer, QStringLiteral("Seek"), {qlonglong(1000000)});
  // With CanSeek false the seek is dropped, leaving the three earlier entries.
  EXPECT_EQ(seeks_.size(), 3);
}

TEST_F(MprisServiceTest, VolumeRateAndOpenUriReachThePlayerWithinTheirBounds) {
  QList<double> volumes, rates;
  QStringList opened;
  // The setters are given in order: volume, rate, open URI.
  service_->SetSetters({[&](double v) { volumes << v; }, [&](double r) { rates << r; },
                        [&](const QString& name) { opened << name; }});
  const auto set = [this](const char* name, double value) {
    Call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
         {kPlayer, QLatin1String(name), QVariant::fromValue(QDBusVariant(value))});
  };
  set("Volume", 0.5);
  set("Volume", 3.0);
  set("Volume", -1.0);
  set("Rate", 1.5);
  set("Rate", 100.0);
  set("Rate", 0.0);  // pauses
  // Volume is clamped to 0..1: 3.0 becomes 1.0 and -1.0 becomes 0.0.
  EXPECT_EQ(volumes, QList<double>({0.5, 1.0, 0.0}));
  // A rate of 100 is clamped to kMprisMaximumRate. A rate of 0 never reaches the rate setter; it
  // runs PauseAction instead.
  EXPECT_EQ(rates, QList<double>({1.5, kMprisMaximumRate}));
  EXPECT_EQ(ran_, QStringList{"PauseAction"});
  // Reads come from status_, not from what the setters received.
  status_.Volume = 0.25;
  status_.Rate = 1.5;
  EXPECT_EQ(Property(kPlayer, QStringLiteral("Volume")).toDouble(), 0.25);
  EXPECT_EQ(Property(kPlayer, QStringLiteral("Rate")).toDouble(), 1.5);
  EXPECT_EQ(Property(kPlayer, QStringLiteral("MinimumRate")).toDouble(), kMprisMinimumRate);
  EXPECT_EQ(Property(kPlayer, QStringLiteral("MaximumRate")).toDouble(), kMprisMaximumRate);

  for (const char* uri : {"file:///music/%E6%B5%B7.ogg", "http://example.com/a.mp3", "javascript:alert(1)",
                          "not a uri", "/music/plain.ogg"})
    Call(kPlayer, QStringLiteral("OpenUri"), {QLatin1String(uri)});
  // A file URL becomes a local path with its percent escapes decoded, and an http URL passes
  // unchanged. The other three inputs are rejected, including a bare path with no scheme.
  EXPECT_EQ(opened, (QStringList{"/music/海.ogg", "http://example.com/a.mp3"}));
  // A modal dialog holds the bus off.
  catalogue_.Modal().Enter();
  set("Volume", 0.7);
  catalogue_.Modal().Leave();
  // The volume set while the dialog was open was not passed on.
  EXPECT_EQ(volumes.size(), 3);
}

// NotifyChanged sends only the properties that differ from the last announcement, under the Player
// interface.
TEST_F(MprisServiceTest, ChangesAreAnnouncedOnce) {
  PropertiesListener listener;
  ASSERT_TRUE(clientBus_->connect(QString(), QLatin1String(MprisService::kObjectPath),
                                  QStringLiteral("org.freedesktop.DBus.Properties"),
                                  QStringLiteral("PropertiesChanged"), &listener,
                                  SLOT(Changed(QString, QVariantMap, QStringList))));
  // The bus may take the match rule after the signal unless a call made
  // after it has come back: the bus answers a connection's messages in order.
  ASSERT_TRUE(clientBus_->interface()->isServiceRegistered(QLatin1String(MprisService::kServiceName)).value());
  // Compared with the initial state, PlaybackStatus, Metadata and CanSeek now differ, while
  // CanGoNext does not.
  status_ = {MprisPlaybackStatus(6), 0, QStringLiteral("a"), {}, 10000, 4000, true};
  service_->NotifyChanged();
  // WaitFor keeps the event loop turning until the signal is delivered, for at most 10000 ms.
  ASSERT_TRUE(test::WaitFor([&] { return listener.Changes.size() == 1; }, 10000));
  const QVariantMap first = listener.Changes.first();
  EXPECT_EQ(listener.Interfaces.first(), kPlayer);
  EXPECT_EQ(first.value(QStringLiteral("PlaybackStatus")).toString(), QLatin1String("Playing"));
  EXPECT_TRUE(first.contains(QStringLiteral("Metadata")));
  EXPECT_TRUE(first.value(QStringLiteral("CanSeek")).toBool());
  EXPECT_FALSE(first.contains(QStringLiteral("CanGoNext")));  // unchanged

  // Only the position moved: nothing to announce.
  status_.PositionMs = 5000;
  service_->NotifyChanged();
  status_.PlaybackStatus = MprisPlaybackStatus(5);
  service_->NotifyChanged();
  // Waiting for exactly two signals also shows that the position-only notification sent none.
  ASSERT_TRUE(test::WaitFor([&] { return listener.Changes.size() == 2; }, 10000));
  EXPECT_EQ(listener.Changes.last().keys(), QStringList{"PlaybackStatus"});
}

// A second service on another connection finds the well-known name taken and registers a name that
// begins with kServiceName followed by ".instance".
TEST_F(MprisServiceTest, ASecondInstanceTakesANameOfItsOwnAndModeNoneLeavesTheBus) {
  QDBusConnection secondBus = bus_.Connect(QStringLiteral("second"));
  MprisService second(catalogue_, secondBus);
  second.SetMode(MultiMediaKeyMode::All);
  EXPECT_TRUE(second.ServiceName().startsWith(QLatin1String(MprisService::kServiceName) + QStringLiteral(".instance")));

  // Mode None gives the name up: ServiceName becomes empty, and the bus no longer lists the name.
  service_->SetMode(MultiMediaKeyMode::None);
  EXPECT_TRUE(service_->ServiceName().isEmpty());
  const QDBusReply<bool> registered =
      clientBus_->interface()->isServiceRegistered(QLatin1String(MprisService::kServiceName));
  EXPECT_FALSE(registered.value());
  // Switched off as well, so neither instance still holds a name when the test ends.
  second.SetMode(MultiMediaKeyMode::None);
}

}  // namespace
}  // namespace lorvo

#include "mpris_service_test.moc"
