// Colour on screen: the monochrome preset chosen by a second start turns a
// solid red clip grey in the real program's window.
#include "program_fixture.h"

namespace lorvo {
namespace {

class ColourE2E : public test::ProgramE2E {
 protected:
  void SetUp() override {
    ProgramE2E::SetUp();
    if (!UseXServer()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_FALSE(MakeClip(QStringLiteral("red.webm"), 750, QStringLiteral("red")).isEmpty());
  }

  static bool Red(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
  // Red without its colour: the red's own brightness in grey.
  static bool Grey(const QColor& c) {
    return std::abs(c.red() - c.green()) < 16 && std::abs(c.green() - c.blue()) < 16 && c.red() > 40 &&
           c.red() < 140;
  }
  // The rectangle of red pixels; empty without any.
  static QRect RedRect(const QImage& image) {
    QRect found;
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2)
        if (Red(image.pixelColor(x, y))) found |= QRect(x, y, 1, 1);
    return found;
  }
  static double Share(const QImage& image, const QRect& area, bool (*test)(const QColor&)) {
    int hits = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x, ++all)
        if (test(image.pixelColor(x, y))) ++hits;
    return all ? double(hits) / all : 0.0;
  }
};

TEST_F(ColourE2E, TheMonochromePresetPaintsARedClipGrey) {
  QProcess& player = Start({QStringLiteral("red.webm")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 再生中"), 60000)) << Log(player).toStdString();
  const QImage before = ScreenWhen([](const QImage& s) { return RedRect(s).width() > 100; });
  const QRect picture = RedRect(before).adjusted(4, 4, -4, -4);
  ASSERT_GT(picture.width(), 100) << "no red picture on screen";
  EXPECT_GT(Share(before, picture, &Red), 0.9);

  ASSERT_EQ(RunSender({QStringLiteral("/Color2Action")}), 0);
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 彩度: 0"))) << Log(player).toStdString();
  const QImage after = ScreenWhen([&](const QImage& s) { return Share(s, picture, &Grey) > 0.9; });
  EXPECT_GT(Share(after, picture, &Grey), 0.9);
  EXPECT_EQ(Share(after, picture, &Red), 0.0);
  EXPECT_TRUE(Exit(player));
  // The selection is kept for the next run.
  EXPECT_TRUE(Settings().contains("ColorIndex=2")) << Settings().toStdString();
}

// Stored colour reaches the first graph, unless the adjustments are reset at
// every opening.
TEST_F(ColourE2E, StoredColourShowsFromTheStartUnlessResetAtOpening) {
  const struct {
    QByteArray general;
    bool (*shows)(const QColor&);
  } cases[] = {
      {"ColorIndex=-1\r\nSaturation=0\r\n", &Grey},
      {"ColorIndex=2\r\nResetColor=1\r\n", &Red},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.general.constData());
    WriteGeneral(c.general);
    QProcess& player = Start({QStringLiteral("red.webm")});
    ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 再生中"), 60000)) << Log(player).toStdString();
    // The picture fills the window's display area, in the middle of the screen.
    const QImage screen = ScreenWhen([&](const QImage& s) {
      const QRect middle(s.width() / 2 - 20, s.height() / 2 - 20, 40, 40);
      return Share(s, middle, c.shows) > 0.9;
    });
    const QRect middle(screen.width() / 2 - 20, screen.height() / 2 - 20, 40, 40);
    EXPECT_GT(Share(screen, middle, c.shows), 0.9);
    EXPECT_TRUE(Exit(player));
  }
}

}  // namespace
}  // namespace lorvo
