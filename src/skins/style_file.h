#pragma once
// A skin's "Style.ini": settings sections applied once when the skin is
// chosen from the menu. It is read and upgraded in memory only: the skin
// folder is never written. Its external tools are never taken without the
// user's consent: a style with a `Tool` section always asks, listing each
// tool's program and parameters, even when it carries no question of its own.
#include <QString>
#include <QStringList>
#include <optional>

#include "settings/ini_file.h"

namespace lorvo {

class SettingsUpgrade;

class StyleFile {
 public:
  // Nothing when the file is missing or cannot be read.
  static std::optional<StyleFile> Load(const QString& fileName, const SettingsUpgrade& upgrade);

  // The sections a style may apply, in the order their readers run.
  static const QStringList& AppliedSections();

  // The style's own question (DialogTitle, DialogText), as written in the
  // file; empty: no question. A No ends the choice with nothing changed.
  QString Question() const { return question_; }
  // The tools question; empty when the style has no `Tool` section. A No
  // applies the rest without the tools.
  QString ToolsQuestion() const;
  // The sections to run the readers on, upgraded: only those of
  // AppliedSections the style has, without `Tool` unless `withTools`.
  IniFile Settings(bool withTools) const;

 private:
  explicit StyleFile(QString question, IniFile upgraded)
      : question_(std::move(question)), upgraded_(std::move(upgraded)) {}

  QString question_;
  IniFile upgraded_;
};

}  // namespace lorvo
