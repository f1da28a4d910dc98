// The real program on a private session bus, as a desktop's MPRIS client
// (playerctl) and a bus monitor see it: what plays, where it is, and the
// jumps of its position.
#include <QStandardPaths>
#include <QUrl>
#include <cmath>
#include <optional>

#include "program_fixture.h"

namespace lorvo {
namespace {

class MprisE2E : public test::ProgramE2E {
 protected:
  void SetUp() override {
    ProgramE2E::SetUp();
    for (const char* tool : {"dbus-daemon", "dbus-monitor", "playerctl"})
      if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) GTEST_SKIP() << "needs " << tool;
    address_ = UsePrivateBus();
    ASSERT_FALSE(address_.isEmpty());
  }

  void TearDown() override {
    ProgramE2E::TearDown();
    if (monitor_.state() != QProcess::NotRunning) {
      monitor_.kill();
      monitor_.waitForFinished(5000);
    }
  }

  QProcessEnvironment BusEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    return env;
  }

  // A generated MP3 of `seconds` as media/`name`; empty on failure.
  QString MakeSong(const QString& name, int seconds) {
    const QString song = media_ + name;
    QProcess make;
    make.start(QStringLiteral("gst-launch-1.0"),
               {QStringLiteral("-q"), QStringLiteral("audiotestsrc"), QStringLiteral("wave=sine"),
                QStringLiteral("samplesperbuffer=4410"), QStringLiteral("num-buffers=%1").arg(seconds * 10),
                QStringLiteral("!"), QStringLiteral("audio/x-raw,rate=44100,channels=2"), QStringLiteral("!"),
                QStringLiteral("lamemp3enc"), QStringLiteral("target=bitrate"), QStringLiteral("cbr=true"),
                QStringLiteral("!"), QStringLiteral("filesink"),
                QStringLiteral("location=") + song});
    return make.waitForFinished(60000) && make.exitCode() == 0 ? song : QString();
  }

  // Everything the monitor printed so far.
  QString Monitored() {
    monitored_ += QString::fromUtf8(monitor_.readAllStandardOutput());
    return monitored_;
  }

  QString address_;
  QProcess monitor_;
  QString monitored_;
};

TEST_F(MprisE2E, APlayingSongHasItsMetadataAndSeeksAreAnnounced) {
  const QString song = MakeSong(QStringLiteral("a song.mp3"), 60);
  ASSERT_FALSE(song.isEmpty());
  QProcess& player = Start({QStringLiteral("a song.mp3")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("state: 6"), 90000)) << Log(player).toStdString();

  // What a panel shows for the song: its title and where it is.
  std::optional<QString> title, url;
  EXPECT_TRUE(WaitFor(
      [&] {
        title = Playerctl({QStringLiteral("metadata"), QStringLiteral("xesam:title")});
        url = Playerctl({QStringLiteral("metadata"), QStringLiteral("xesam:url")});
        return title && url && !title->isEmpty();
      },
      30000))
      << Playerctl({QStringLiteral("metadata")}).value_or(QStringLiteral("(no answer)")).toStdString();
  // The caption as the list shows it.
  EXPECT_TRUE(title.value_or(QString()).startsWith(QStringLiteral("a song"))) << title.value_or(QString()).toStdString();
  EXPECT_EQ(url.value_or(QString()), QUrl::fromLocalFile(song).toString(QUrl::FullyEncoded));
  QString length;
  EXPECT_TRUE(WaitFor(
      [&] {
        length = Playerctl({QStringLiteral("metadata"), QStringLiteral("mpris:length")}).value_or(QString());
        return std::abs(length.toLongLong() / 1000000.0 - 60) < 2;
      },
      30000))
      << length.toStdString();

  // A jump of the position is announced. The monitor takes a moment to
  // listen, so the seek is repeated until it sees one.
  monitor_.setProcessEnvironment(BusEnvironment());
  monitor_.start(QStringLiteral("dbus-monitor"),
                 {QStringLiteral("--address"), address_,
                  QStringLiteral("type='signal',interface='org.mpris.MediaPlayer2.Player',member='Seeked'")});
  ASSERT_TRUE(monitor_.waitForStarted(10000));
  EXPECT_TRUE(WaitFor(
      [&] {
        const qsizetype from = Monitored().size();
        const auto seen = [&] {
          monitor_.waitForReadyRead(50);
          return Monitored().indexOf(QStringLiteral("member=Seeked"), from) >= 0;
        };
        return Playerctl({QStringLiteral("position"), QStringLiteral("30")}) && WaitFor(seen, 3000);
      },
      30000))
      << Monitored().toStdString();
  EXPECT_TRUE(WaitFor(
      [&] {
        const double at = Playerctl({QStringLiteral("position")}).value_or(QStringLiteral("-1")).toDouble();
        return at >= 29 && at < 40;
      },
      30000))
      << Playerctl({QStringLiteral("position")}).value_or(QString()).toStdString();
}

// A panel's volume slider and position: set with playerctl, read back with
// it, and the volume kept in the settings at exit.
TEST_F(MprisE2E, PlayerctlSetsTheVolumeAndThePositionOfAPlayingFile) {
  ASSERT_FALSE(MakeSong(QStringLiteral("twenty.mp3"), 20).isEmpty());
  QProcess& player = Start({QStringLiteral("twenty.mp3")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("state: 6"), 90000)) << Log(player).toStdString();
  std::optional<QString> volume;
  EXPECT_TRUE(WaitFor(
      [&] {
        Playerctl({QStringLiteral("volume"), QStringLiteral("0.5")});
        volume = Playerctl({QStringLiteral("volume")});
        return volume && std::abs(volume->toDouble() - 0.5) < 0.001;
      },
      30000))
      << volume.value_or(QStringLiteral("(no answer)")).toStdString();
  // Seeking waits until the length is known.
  double at = -1;
  EXPECT_TRUE(WaitFor(
      [&] {
        if (!Playerctl({QStringLiteral("position"), QStringLiteral("12")})) return false;
        at = Playerctl({QStringLiteral("position")}).value_or(QStringLiteral("-1")).toDouble();
        return at >= 12 && at < 16;
      },
      30000))
      << at;
  EXPECT_TRUE(Exit(player));
  EXPECT_TRUE(Settings().contains("Volume=5000")) << Settings().toStdString();
}

}  // namespace
}  // namespace lorvo
