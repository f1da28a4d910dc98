#include "skins/style_file.h"

#include "core/message_table.h"
#include "settings/settings_question.h"
#include "settings/settings_upgrade.h"
#include "settings/tool_section.h"

namespace lorvo {
namespace {

const QString kTool = QStringLiteral("Tool");
// A question box stays readable; the rest of a long list is counted.
constexpr int kToolLinesShown = 20;

}  // namespace

std::optional<StyleFile> StyleFile::Load(const QString& fileName, const SettingsUpgrade& upgrade) {
  IniFile ini;
  if (ini.Load(fileName) != IniFile::LoadResult::Loaded) return std::nullopt;
  // The question is read before the upgrade, which rewrites names anywhere in the text.
  QString question = SettingsFileQuestion(ini);
  upgrade.Upgrade(ini);
  return StyleFile(std::move(question), std::move(ini));
}

const QStringList& StyleFile::AppliedSections() {
  static const QStringList sections{QStringLiteral("General"),  QStringLiteral("Window"),   QStringLiteral("Control"),
                                    QStringLiteral("Button"),   QStringLiteral("NotifyIcon"), QStringLiteral("Mouse"),
                                    QStringLiteral("ShortCut"), QStringLiteral("HotKey"),   kTool,
                                    QStringLiteral("FileExt")};
  return sections;
}

QString StyleFile::ToolsQuestion() const {
  if (!upgraded_.HasSection(kTool)) return {};
  // Read as the tools will be read, so the list shows what would be run.
  ToolSettings tools;
  ToolSection(tools).Read(upgraded_);
  QStringList lines;
  int programs = 0;
  for (const ToolEntry& tool : tools.Tools) {
    if (tool.FileName.isEmpty()) continue;
    if (++programs <= kToolLinesShown)
      lines << (tool.Parameters.isEmpty() ? tool.FileName : tool.FileName + u' ' + tool.Parameters);
  }
  if (programs > kToolLinesShown) lines << WordingText(Wording::StyleToolsMoreLine).arg(programs - kToolLinesShown);
  if (lines.isEmpty()) lines << WordingText(Wording::StyleToolsNone);
  return WordingText(Wording::StyleToolsQuestion).arg(lines.join(QStringLiteral("\r\n")));
}

IniFile StyleFile::Settings(bool withTools) const {
  // Built as text so that a section without keys stays: it still replaces its list.
  QString text;
  for (const QString& section : AppliedSections()) {
    if (!upgraded_.HasSection(section) || (section == kTool && !withTools)) continue;
    text += u'[' + section + QStringLiteral("]\r\n");
    for (const QString& key : upgraded_.KeyNames(section))
      text += key + u'=' + upgraded_.Value(section, key).value_or(QString()) + QStringLiteral("\r\n");
  }
  return IniFile::FromText(text);
}

}  // namespace lorvo
