#pragma once
// The window's side of skins: the skin menu, the chosen skin's pictures on
// the actions, the bars and the window icon, and its style applied.
#include <QObject>
#include <functional>
#include <memory>

class QMainWindow;

namespace lorvo {

class ActionImages;
class IniFile;
class MainMenus;
class Messages;
class Session;
class SkinChoice;

class SkinWindow : public QObject {
  Q_OBJECT

 public:
  // `statePicture` gives the state picture's index now (0 idle … 3 stopped).
  SkinWindow(QMainWindow& form, Session& session, Messages& messages, MainMenus& menus, ActionImages& images,
             std::function<int()> statePicture, std::function<void(const IniFile&)> applyStyle,
             QObject* parent = nullptr);
  ~SkinWindow() override;

  // The stored skin's state pictures now, its action pictures at the first paint.
  void LoadAtFirstPaint();

 private:
  void TakePictures();

  QMainWindow& form_;
  Session& session_;
  ActionImages& images_;
  std::function<int()> statePicture_;
  std::unique_ptr<SkinChoice> choice_;
  std::unique_ptr<class SkinMenuFiller> menu_;
};

}  // namespace lorvo
