// The properties dialog of a playing H.264 video in the real program: its
// file page names the codec and the picture's size, it appears on screen,
// and the page it closes on is kept for the next run.
#include "program_fixture.h"

namespace lorvo {
namespace {

class PropertiesE2E : public test::ProgramE2E {
 protected:
  void SetUp() override {
    ProgramE2E::SetUp();
    if (!UseXServer({"xdotool"})) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    // Ten seconds of H.264 with MP3 sound in MP4.
    QProcess make;
    make.start(QStringLiteral("gst-launch-1.0"),
               QProcess::splitCommand(
                   QStringLiteral("-q videotestsrc num-buffers=250 ! video/x-raw,format=I420,width=320,height=240,"
                                  "framerate=25/1 ! x264enc speed-preset=ultrafast ! h264parse ! mp4mux name=mux ! "
                                  "filesink location=%1 audiotestsrc num-buffers=500 samplesperbuffer=882 ! "
                                  "audio/x-raw,rate=44100,channels=2 ! lamemp3enc ! mpegaudioparse ! mux.")
                       .arg(media_ + QStringLiteral("clip.mp4"))));
    ASSERT_TRUE(make.waitForFinished(60000) && make.exitCode() == 0) << make.readAllStandardError().toStdString();
  }

  // The visible windows of the instance, oldest first.
  QStringList Windows(QProcess& p) {
    return X()->Query(QStringLiteral("xdotool"), QStringLiteral("search --onlyvisible --pid %1").arg(p.processId()))
        .split(u'\n', Qt::SkipEmptyParts);
  }
};

TEST_F(PropertiesE2E, ThePropertiesOfAPlayingVideoShowItsCodecAndSize) {
  WriteGeneral("PropertyPage=2\r\n");
  QProcess& player = Start({QStringLiteral("clip.mp4")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 再生中"), 60000)) << Log(player).toStdString();
  const int before = int(Windows(player).size());

  // The hand-off returns once the dialog has closed.
  QProcess& sender = Start({QStringLiteral("/PropertyAction")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("property ビデオコーデック: H.264"))) << Log(player).toStdString();
  for (const char* row : {"property ビデオサイズ: 320 x 240", "property アスペクト比: 4:3",
                          "property オーディオコーデック: MPEG-1 Layer 3", "property チャンネル数: 2",
                          "property 長さ: 00:10", "property サイズ: "})
    EXPECT_TRUE(Logged(player, QString::fromUtf8(row))) << row << '\n' << Log(player).toStdString();
  EXPECT_TRUE(Logged(player, QStringLiteral(" fps"))) << Log(player).toStdString();

  // The dialog is on screen, above the main window.
  QString dialog;
  ASSERT_TRUE(WaitFor([&] {
    const QStringList windows = Windows(player);
    if (int(windows.size()) <= before) return false;
    dialog = windows.last();
    return true;
  }, 20000));
  // The toolkit adds the program's name to a dialog's title.
  const QString title = X()->Query(QStringLiteral("xdotool"), QStringLiteral("getwindowname ") + dialog);
  EXPECT_TRUE(title.startsWith(QStringLiteral("プロパティ"))) << title.toStdString();
  EXPECT_FALSE(ScreenWhen([](const QImage& s) { return !s.isNull(); }).isNull());

  // It opened on the stored filter page; one page back, then closed.
  EXPECT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("windowfocus --sync ") + dialog), QString());
  EXPECT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("key ctrl+shift+Tab Escape")), QString());
  ASSERT_TRUE(sender.waitForFinished(30000)) << Log(player).toStdString();
  EXPECT_EQ(sender.exitCode(), 0);
  EXPECT_TRUE(WaitFor([&] { return int(Windows(player).size()) == before; }, 10000));
  EXPECT_TRUE(Exit(player));
  EXPECT_TRUE(Settings().contains("PropertyPage=1")) << Settings().toStdString();
}

}  // namespace
}  // namespace lorvo
