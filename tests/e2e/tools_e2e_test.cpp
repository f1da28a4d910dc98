// The real program running an external tool: a script that records its
// arguments gets the playing file's name and title as single arguments,
// whatever quotes, blanks, semicolons and macro names they hold, and a tool
// that keeps playback waiting gives the track back where it was when it ends.
#include "program_fixture.h"

namespace lorvo {
namespace {

class ToolsE2E : public test::ProgramE2E {
 protected:
  // A clip whose container carries `title`.
  QString MakeTitledClip(const QString& name, const QString& title) {
    const QString clip = media_ + name;
    QProcess make;
    make.start(QStringLiteral("gst-launch-1.0"),
               {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("num-buffers=250"),
                QStringLiteral("!"), QStringLiteral("video/x-raw,width=160,height=120,framerate=25/1"),
                QStringLiteral("!"), QStringLiteral("vp8enc"), QStringLiteral("deadline=1"), QStringLiteral("!"),
                QStringLiteral("taginject"), QStringLiteral("tags=\"title=\\\"%1\\\"\"").arg(title), QStringLiteral("!"),
                QStringLiteral("webmmux"), QStringLiteral("!"), QStringLiteral("filesink"),
                QStringLiteral("location=") + clip});
    return make.waitForFinished(60000) && make.exitCode() == 0 ? clip : QString();
  }
};

TEST_F(ToolsE2E, AScriptGetsTheFileAndTitleAsTheyAreAndPlaybackComesBackWhenItEnds) {
  const QString title = QStringLiteral("x$IMGDIR y");
  const QString clip = MakeTitledClip(QStringLiteral("a \"b\" $DIR; c.webm"), title);
  ASSERT_FALSE(clip.isEmpty());
  // The tool records its arguments one per line, then takes a moment.
  const QString script = tmp_.Write(QStringLiteral("record.sh"),
                                    "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nsleep 1\n");
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  WriteSettings("[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Tool]\r\nCount=1\r\nItem0Caption=\"Record\"\r\nItem0FileName=\"" +
                script.toUtf8() +
                "\"\r\nItem0Parameters=\"--file $FILE --title $TITLE --at $POS x$NAME\"\r\nItem0Directory=\"\"\r\n"
                "Item0ShowCmd=11\r\nItem0Option=2\r\n");

  QProcess& run = Start({clip});
  ASSERT_TRUE(WaitFor([&] { return Listening() && Logged(run, QStringLiteral("state: 6")); }, 60000))
      << Log(run).toStdString();
  ASSERT_EQ(RunSender({QStringLiteral("/Pause"), QStringLiteral("3000")}), 0);
  ASSERT_TRUE(WaitForLog(run, QStringLiteral("state: 5"), 10000)) << Log(run).toStdString();

  const qsizetype from = Log(run).size();
  ASSERT_EQ(RunSender({QStringLiteral("/Tool0Action")}), 0);
  // The track closes while the tool runs.
  ASSERT_TRUE(WaitForLog(run, QStringLiteral("state: 0"), 10000, from)) << Log(run).toStdString();
  const QString args = tmp_.File(QStringLiteral("record.sh.args"));
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(args); }, 10000));
  const QStringList received = QString::fromUtf8(tmp_.Read(QStringLiteral("record.sh.args"))).split(u'\n');
  ASSERT_EQ(received.size(), 8) << received.join(u'|').toStdString();
  EXPECT_EQ(received[0], QStringLiteral("--file"));
  EXPECT_EQ(received[1], clip);
  EXPECT_EQ(received[2], QStringLiteral("--title"));
  EXPECT_EQ(received[3], title);
  EXPECT_EQ(received[4], QStringLiteral("--at"));
  EXPECT_NEAR(received[5].toInt(), 3000, 200) << received[5].toStdString();
  EXPECT_EQ(received[6], QStringLiteral("xa \"b\" $DIR; c"));
  EXPECT_EQ(received[7], QString());

  // Opened again where it was left, and playing on from there.
  const qsizetype closed = Log(run).indexOf(QStringLiteral("state: 0"), from);
  ASSERT_TRUE(WaitForLog(run, QStringLiteral("opening: ") + clip, 15000, closed)) << Log(run).toStdString();
  ASSERT_TRUE(WaitForLog(run, QStringLiteral("state: 6"), 15000, closed)) << Log(run).toStdString();
  const QString log = Log(run);
  const qsizetype back = log.indexOf(QStringLiteral("state: 6 position: "), closed);
  EXPECT_NEAR(log.mid(back + 19).section(u'\n', 0, 0).toInt(), 3000, 300) << log.toStdString();
  EXPECT_TRUE(Exit(run));
}

}  // namespace
}  // namespace lorvo
