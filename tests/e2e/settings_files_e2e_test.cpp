// The real program carrying its settings in a file: exported through the
// save dialog, a setting changed, and the file read back through the open
// dialog brings the setting back.
#include "program_fixture.h"

namespace lorvo {
namespace {

class SettingsFilesE2E : public test::ProgramE2E {
 protected:
  // The dialog that became the active window in place of `main`, typed into
  // and accepted with `fileName`.
  bool AnswerFileDialog(const QString& main, const QString& fileName) {
    QString dialog;
    if (!WaitFor([&] {
          dialog = X()->Query(QStringLiteral("xdotool"), QStringLiteral("getactivewindow")).trimmed();
          return !dialog.isEmpty() && dialog != main;
        }, 30000))
      return false;
    QThread::msleep(500);  // the dialog's name field takes the keys once it is shown
    return X()->Run(QStringLiteral("xdotool"), QStringLiteral("type --delay 5 ") + fileName).isEmpty() &&
           X()->Run(QStringLiteral("xdotool"), QStringLiteral("key Return")).isEmpty();
  }
};

TEST_F(SettingsFilesE2E, AllSettingsExportedThenImportedBringBackAChangedSetting) {
  if (!UseXServer({"openbox", "xdotool"}) || !X()->StartWindowManager())
    GTEST_SKIP() << "Xvfb, openbox or xdotool is missing";
  WriteGeneral("PlayMode=3");
  const QString folder = tmp_.MakeFolder(QStringLiteral("export"));
  QProcess& run = Start({});
  const std::optional<ShownWindow> main = FindWindow(run);
  ASSERT_TRUE(main);
  ASSERT_TRUE(WaitFor([&] { return Listening(); }, 30000));

  // Typed without its extension: the kind's ".ini" is added.
  // The later start that asks for the dialog ends once the dialog is answered.
  QProcess& save = Start({QStringLiteral("/SaveConfigAction")});
  ASSERT_TRUE(AnswerFileDialog(main->Id, folder + QStringLiteral("all")));
  ASSERT_TRUE(save.waitForFinished(30000));
  const QString exported = folder + QStringLiteral("all.ini");
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(exported); }, 10000)) << Log(run).toStdString();
  const QByteArray text = tmp_.Read(QStringLiteral("export/all.ini"));
  EXPECT_TRUE(text.startsWith("[System]")) << text.toStdString();
  EXPECT_TRUE(text.contains("PlayMode=3")) << text.toStdString();
  for (const char* section : {"[Window]", "[Control]", "[ShortCut]", "[Tool]", "[FileExt]"})
    EXPECT_TRUE(text.contains(section)) << section;
  EXPECT_FALSE(text.contains("[Play]"));

  ASSERT_EQ(RunSender({QStringLiteral("/PlayModeRandomAction")}), 0);
  QProcess& load = Start({QStringLiteral("/LoadConfigAction")});
  ASSERT_TRUE(AnswerFileDialog(main->Id, exported));
  ASSERT_TRUE(load.waitForFinished(30000));
  ASSERT_TRUE(Exit(run)) << Log(run).toStdString();
  EXPECT_TRUE(Settings().contains("PlayMode=3")) << Settings().toStdString();
}

}  // namespace
}  // namespace lorvo
