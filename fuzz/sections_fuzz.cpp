// The sections read whatever a settings file holds: any bytes
// must read without crashing or hanging, and after one write/read pass the
// values must survive the file unchanged. The comma lists they hold join back
// to the entries they split into, and any text is one entry of its own.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "core/text_codec.h"
#include "settings/action_names.h"
#include "settings/button_section.h"
#include "settings/comma_text.h"
#include "settings/control_section.h"
#include "settings/file_ext_section.h"
#include "settings/general_settings.h"
#include "settings/history_section.h"
#include "settings/hot_key_section.h"
#include "settings/ini_file.h"
#include "settings/mouse_section.h"
#include "settings/notify_icon_section.h"
#include "settings/play_list_section.h"
#include "settings/play_section.h"
#include "settings/short_cut_section.h"
#include "settings/skin_section.h"
#include "settings/system_section.h"
#include "settings/tool_section.h"
#include "settings/window_section.h"

namespace {

// Three fixed action names stand in for a catalogue; Find matches them ignoring case, so
// "stopaction" finds 1 and any other name finds kNoAction.
class FewNames : public lorvo::ActionNames {
 public:
  int Count() const override { return static_cast<int>(names_.size()); }
  // Valid only for indexes 0 to Count() - 1.
  QString NameOf(int action) const override { return names_[action]; }
  int Find(QStringView name) const override {
    for (int i = 0; i < Count(); ++i)
      if (names_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return kNoAction;
  }

 private:
  QStringList names_{QStringLiteral("PlayOrPauseAction"), QStringLiteral("StopAction"), QStringLiteral("NextAction")};
};

// Holds one value set per section that Pass builds; the defaulted comparison covers all fourteen
// members, so one test checks every section.
struct AllValues {
  lorvo::ButtonSettings button;
  lorvo::SkinSettings skin;
  lorvo::FileExtSettings fileExt;
  lorvo::MouseSettings mouse;
  lorvo::HotKeySettings hotKey;
  lorvo::ShortCutSettings shortCut;
  lorvo::NotifyIconSettings notifyIcon;
  lorvo::ToolSettings tool;
  lorvo::PlaySettings play;
  lorvo::HistorySettings history;
  lorvo::PlayListSectionSettings playList;
  lorvo::SystemSettings system;
  lorvo::WindowSettings window;
  lorvo::ControlSettings control;
  bool operator==(const AllValues&) const = default;
};

// Reads every section of `ini` into `v` and writes them all back.
void Pass(lorvo::IniFile& ini, AllValues& v, const lorvo::GeneralSettings& general) {
  // Built once and shared by every pass and every input, so all passes look names up in the same
  // list.
  static const FewNames names;
  // A fixed folder, the same on every pass, for the play list section to use alongside the general
  // settings.
  const QString program = QStringLiteral("/opt/lorvo/");
  lorvo::ButtonSection button(v.button, names);
  lorvo::SkinSection skin(v.skin);
  lorvo::FileExtSection fileExt(v.fileExt);
  lorvo::MouseSection mouse(v.mouse, names);
  lorvo::HotKeySection hotKey(v.hotKey, names);
  lorvo::ShortCutSection shortCut(v.shortCut, names);
  lorvo::NotifyIconSection notifyIcon(v.notifyIcon, names);
  lorvo::ToolSection tool(v.tool);
  lorvo::PlaySection play(v.play);
  lorvo::HistorySection history(v.history);
  lorvo::PlayListSection playList(v.playList, program, general);
  lorvo::SystemSection system(v.system);
  lorvo::WindowSection window(v.window);
  lorvo::ControlSection control(v.control);
  lorvo::SettingsSection* sections[] = {&button, &skin,    &fileExt, &mouse,    &hotKey, &shortCut, &notifyIcon,
                                        &tool,   &play,    &history, &playList, &system, &window,   &control};
  // Every section reads before any of them writes, so within a pass each one reads the file as the
  // previous pass left it, not keys another section has just written.
  for (lorvo::SettingsSection* s : sections) s->Read(ini);
  for (lorvo::SettingsSection* s : sections) s->Write(ini);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte is a flag, so an empty input leaves nothing to test.
  if (size == 0) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  lorvo::GeneralSettings general;
  // Only the low bit counts: a first byte of 0x03 turns relative paths on and 0x02 leaves them
  // off; the remaining bytes are the file.
  general.RelativePath = data[0] & 1;
  const QString text = lorvo::DecodeStoredText(bytes);
  const QStringList entries = lorvo::SplitCommaText(text);
  if (lorvo::SplitCommaText(lorvo::JoinCommaText(entries)) != entries) std::abort();
  if (lorvo::SplitCommaText(lorvo::JoinCommaText({text})) != QStringList{text}) std::abort();
  lorvo::IniFile ini = lorvo::IniFile::FromText(text);
  // The first pass reads the raw text, whose values the file may not hold exactly; the second
  // reads what the first wrote and the third what the second wrote, and only those two must agree.
  AllValues first;
  Pass(ini, first, general);
  AllValues second;
  Pass(ini, second, general);
  AllValues third;
  Pass(ini, third, general);
  // A difference here means a value changed on its way through a file the sections wrote
  // themselves.
  if (!(third == second)) std::abort();
  return 0;
}
