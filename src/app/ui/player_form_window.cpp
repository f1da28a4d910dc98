// The main window's wiring of its window-level behaviour.
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QSplitter>

#include "app/messages.h"
#include "app/session.h"
#include "app/ui/menus/main_menus.h"
#include "app/ui/player_form.h"
#include "app/ui/window_frame.h"
#include "engine/filter_graph.h"

namespace lorvo {

void TPlayerForm::WireWindowFrame() {
  WindowLayoutParts parts;
  parts.Form = this;
  parts.Splitter = qobject_cast<QSplitter*>(listBox_->parentWidget());
  parts.ListPanel = listBox_;
  parts.Osd = osd_;
  parts.SetDisplayColor = [this](const QColor& color) { session_->Graph().SetBorderColor(color); };
  parts.ShowMessage = [this](const Message& message) { messages_->Show(message); };
  frame_ = std::make_unique<WindowFrame>(std::move(parts), *session_, firstInstance_, [this] { return ForceForeground(); });
  // What the menus ask of the window when they open.
  menus_->SetSituation([this] {
    MenuSituation situation;
    situation.FullScreen = isFullScreen();
    situation.TitleBarShown = frame_->Layout().Values().TitleBar;
    situation.MenuBarPanelShown = frame_->Layout().Values().MainMenuPanelVisible;
    situation.ClipboardHasText = !QGuiApplication::clipboard()->text().isEmpty();
    situation.WindowRestorable = isMinimized() || isMaximized();
    return situation;
  });
}

}  // namespace lorvo
