// The frame on screen leaves the real program as a file: saved into the image
// folder under its automatic name, also when the caption is a hostile
// address, and printed into a PDF file when the machine has no printer.
#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include "program_fixture.h"

namespace lorvo {
namespace {

class ImagesE2E : public test::ProgramE2E {
 protected:
  void SetUp() override {
    ProgramE2E::SetUp();
    if (!UseXServer()) GTEST_SKIP() << "Xvfb is not installed";
    images_ = QDir::cleanPath(tmp_.MakeFolder(QStringLiteral("images")));
    ASSERT_FALSE(MakeClip(QStringLiteral("red.webm"), 250, QStringLiteral("red")).isEmpty());
  }
  void TearDown() override {
    if (server_.state() != QProcess::NotRunning) {
      server_.kill();
      server_.waitForFinished(5000);
    }
    ProgramE2E::TearDown();
  }

  // The settings with the image folder, and `more` General keys.
  void WriteImageSettings(const QByteArray& more = {}) {
    WriteGeneral("SaveImagePath=\"" + images_.toUtf8() + "\"\r\n" + more);
  }

  // Starts the player on `file` and waits until it plays.
  QProcess& StartPlaying(const QString& file) {
    QProcess& player = Start({file});
    EXPECT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 再生中"), 60000)) << Log(player).toStdString();
    return player;
  }

  // Files below the test's folder with this suffix, wherever they are.
  QStringList FilesEndingIn(const QString& suffix) const {
    QStringList found;
    for (QDirIterator it(tmp_.Path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
      const QString file = it.next();
      if (file.endsWith(suffix)) found << file;
    }
    return found;
  }

  static bool MostlyRed(const QImage& image, const QRect& area) {
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
      }
    return red > area.width() * area.height() * 9 / 10;
  }

  // Serves the media folder over HTTP on this machine; its port, 0 on failure.
  quint16 ServeMedia() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost)) return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    server_.start(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("http.server"),
                                               QString::number(port), QStringLiteral("--bind"),
                                               QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), media_});
    const bool up = WaitFor(
        [port] {
          QTcpSocket socket;
          socket.connectToHost(QHostAddress::LocalHost, port);
          return socket.waitForConnected(200);
        },
        10000);
    return up ? port : 0;
  }

  QString images_;
  QProcess server_;
};

TEST_F(ImagesE2E, SaveImageActionWritesTheRedFrameAsAJpegIntoTheImageFolder) {
  WriteImageSettings();
  QProcess& player = StartPlaying(QStringLiteral("red.webm"));
  const qsizetype from = Log(player).size();
  ASSERT_EQ(RunSender({QStringLiteral("/SaveImageAction")}), 0);
  ASSERT_TRUE(WaitFor([&] { return !QDir(images_).entryList(QDir::Files).isEmpty(); }, 30000));
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("保存しました"), 30000, from)) << Log(player).toStdString();
  const QStringList files = QDir(images_).entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1);
  static const QRegularExpression name(QStringLiteral("^red \\(\\d\\ds\\d\\d\\dms\\)\\.jpg$"));
  EXPECT_TRUE(name.match(files[0]).hasMatch()) << files[0].toStdString();
  QImageReader reader(images_ + QLatin1Char('/') + files[0]);
  EXPECT_EQ(reader.format(), "jpeg");
  const QImage frame = reader.read();
  ASSERT_EQ(frame.size(), QSize(160, 120));
  EXPECT_TRUE(MostlyRed(frame, frame.rect()));
  EXPECT_TRUE(Exit(player));
}

TEST_F(ImagesE2E, AnAddressWithDotDotStillSavesInsideTheImageFolder) {
  const quint16 port = ServeMedia();
  ASSERT_NE(port, 0) << "no HTTP server";
  WriteImageSettings();
  const QString address = QStringLiteral("http://127.0.0.1:%1/../../../../red.webm").arg(port);
  QProcess& player = StartPlaying(address);
  ASSERT_EQ(RunSender({QStringLiteral("/SaveImageAction")}), 0);
  ASSERT_TRUE(WaitFor([&] { return !FilesEndingIn(QStringLiteral(".jpg")).isEmpty(); }, 30000))
      << Log(player).toStdString();
  EXPECT_TRUE(Exit(player));
  const QStringList saved = FilesEndingIn(QStringLiteral(".jpg"));
  ASSERT_EQ(saved.size(), 1) << saved.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(QFileInfo(saved[0]).path(), images_);
  EXPECT_TRUE(QFileInfo(saved[0]).fileName().startsWith(QStringLiteral("http___127.0.0.1_"))) << saved[0].toStdString();
}

// Without the capture filter the frame comes from the display; without a
// printer the page goes into a PDF file named like a saved frame.
TEST_F(ImagesE2E, PrintImageActionPutsTheFrameOnAPdfPage) {
  WriteImageSettings("SampleGrabber=0\r\n");
  QProcess& player = StartPlaying(QStringLiteral("red.webm"));
  const qsizetype from = Log(player).size();
  ASSERT_EQ(RunSender({QStringLiteral("/PrintImageAction")}), 0);
  ASSERT_TRUE(WaitFor([&] { return !FilesEndingIn(QStringLiteral(".pdf")).isEmpty(); }, 30000))
      << Log(player).toStdString();
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("印刷を行います"), 30000, from)) << Log(player).toStdString();
  EXPECT_TRUE(Exit(player));
  const QStringList pdfs = FilesEndingIn(QStringLiteral(".pdf"));
  ASSERT_EQ(pdfs.size(), 1);
  EXPECT_EQ(QFileInfo(pdfs[0]).path(), images_);

  QProcess render;
  const QString prefix = tmp_.File(QStringLiteral("page"));
  render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("20"),
                                            QStringLiteral("-singlefile"), pdfs[0], prefix});
  ASSERT_TRUE(render.waitForFinished(30000) && render.exitCode() == 0) << render.readAllStandardError().toStdString();
  const QImage page(prefix + QStringLiteral(".png"));
  ASSERT_FALSE(page.isNull());
  // Landscape, and stretched over the page until the print dialog says otherwise.
  EXPECT_GT(page.width(), page.height());
  EXPECT_TRUE(MostlyRed(page, page.rect().adjusted(page.width() / 8, page.height() / 8, -page.width() / 8,
                                                   -page.height() / 8)));
}

}  // namespace
}  // namespace lorvo
