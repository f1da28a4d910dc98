#pragma once
// The window's side of settings files: the export and import dialogs, the
// presets submenu, and applying a settings file with its own question,
// messages off and the window's drawing held until it is done.
#include <QObject>
#include <functional>
#include <memory>

class QMainWindow;

namespace lorvo {

class IniFile;
class MainMenus;
class Messages;
class PresetMenu;
class Session;

class ConfigWindow : public QObject {
  Q_OBJECT

 public:
  // `replaced` runs after settings were read from a file, for the parts that
  // take their settings only at start (the button bar, the tools).
  ConfigWindow(QMainWindow& form, Session& session, Messages& messages, MainMenus& menus,
               std::function<void()> replaced, QObject* parent = nullptr);
  ~ConfigWindow() override;

  void ApplyPreset(const QString& path);
  // A skin's style: its settings read with messages off and drawing held.
  void ApplyStyle(const IniFile& settings);

 private:
  void Export();
  void Import();
  bool Confirmed(const QString& path);
  // Runs `read` with the window's drawing held; its answer.
  bool Held(const std::function<bool()>& read);
  // Runs `read` with messages off too.
  void Quietly(const std::function<bool()>& read);

  QMainWindow& form_;
  Session& session_;
  Messages& messages_;
  std::function<void()> replaced_;
  std::unique_ptr<PresetMenu> presets_;
  int importFilter_ = 0;  // the open dialog opens with the filter chosen last
  int held_ = 0;          // nesting of the held drawing
};

}  // namespace lorvo
