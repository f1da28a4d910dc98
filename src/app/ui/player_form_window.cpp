// The main window's wiring of its window-level behaviour.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QToolBar>

#include "app/messages.h"
#include "app/session.h"
#include "app/form_settings.h"
#include "app/ui/client_area.h"
#include "app/ui/display_window.h"
#include "app/ui/menus/main_menus.h"
#include "app/ui/picture_drags.h"
#include "app/ui/picture_window.h"
#include "app/ui/player_form.h"
#include "app/ui/status_bar_panels.h"
#include "app/ui/status_bar_wiring.h"
#include "app/ui/window_drop.h"
#include "app/ui/window_frame.h"
#include "app/ui/window_manager.h"
#include "app/ui/window_states.h"
#include "controls/osd_panel.h"
#include "controls/tool_band_area.h"
#include "controls/track_bar_ex.h"
#include "engine/filter_graph.h"
#include "engine/ui/video_display.h"
#include "images/ui/display_picture_view.h"
#include "playback/player.h"
#include "playlist/play_list.h"
#include "controls/popup_list_box.h"
#include "playlist/ui/play_list_delegate.h"
#include "playlist/ui/play_list_popup.h"
#include "playlist/ui/play_list_view.h"
#include "app/ui/list_panel.h"

namespace lorvo {

// Collects the widgets the layout built earlier (client_, bands_, menuBar_, timePanel_,
// statusBar_, listPanel_, osd_, display_) into WindowLayoutParts, so it must run after they exist.
// The parts are then moved into the WindowFrame that frame_ owns, and the callbacks reach the
// list, the display and the messages back through this form.
void TPlayerForm::WireWindowFrame() {
  WindowLayoutParts parts;
  parts.Form = this;
  parts.Client = client_;
  parts.Bands = bands_;
  parts.MenuBar = menuBar_;
  parts.TimePanel = timePanel_;
  parts.StatusBar = statusBar_;
  parts.ListPanel = listPanel_;
  // The address box is looked up by object name; findChild gives nullptr when no child has that
  // name.
  parts.AddressBox = findChild<QWidget*>(QStringLiteral("AddressBox"));
  parts.ShowListBars = [this](bool buttonBar, bool subBox) {
    listPanel_->SetButtonBarVisible(buttonBar);
    listPanel_->SetSubBoxVisible(subBox);
  };
  parts.Osd = osd_;
  // The display window is made before the callbacks below that use it and before frame_ takes the
  // parts.
  displayWindow_ = new DisplayWindow(*display_, *session_, *ports_, this);
  // One colour goes to two places: the filter graph's border and the display window.
  parts.SetDisplayColor = [this](const QColor& color) {
    session_->Graph().SetBorderColor(color);
    displayWindow_->SetDisplayColor(color);
  };
  parts.SetDisplayTextStyle = [this](const DisplayTextStyle& style) { displayWindow_->SetTextStyle(style); };
  parts.ShowMessage = [this](const Message& message) { messages_->Show(message); };
  // The viewport is repainted so the rows already shown take the new style; the popup list only
  // takes the font.
  parts.SetListStyle = [this](const ListViewStyle& style, const QFont& font) {
    listBox_->Delegate().SetStyle(style);
    listBox_->viewport()->update();
    popupList_->Control().setFont(font);
  };
  // The parts are moved here, so they must not be used afterwards; the frame brings the window
  // forward only through ForceForeground.
  frame_ = std::make_unique<WindowFrame>(std::move(parts), *session_, firstInstance_, [this] { return ForceForeground(); });
  displayWindow_->WireDrop(frame_->Drop());
  // List entries dropped on the display play the list view's current row.
  frame_->Drop().SetListEntriesTarget(display_, [this] { session_->List().PlayTrack(listBox_->currentIndex().row()); });
  // Messages on the display stay above its picture and lines.
  osd_->raise();
  // What the menus ask of the window when they open.
  menus_->SetSituation([this] {
    MenuSituation situation;
    situation.FullScreen = isFullScreen();
    situation.TitleBarShown = frame_->Layout().Values().TitleBar;
    situation.MenuBarPanelShown = frame_->Layout().Values().MainMenuPanelVisible;
    situation.ClipboardHasText = !QGuiApplication::clipboard()->text().isEmpty();
    // The window counts as restorable whenever it is not in its normal state, that is, minimised
    // or maximised.
    situation.WindowRestorable = isMinimized() || isMaximized();
    return situation;
  });
}

// Needs frame_, statusWiring_ and popupList_ to be set already, because SetFullScreenWrap below
// calls frame_ at once and the callbacks read them later.
void TPlayerForm::WirePicture() {
  picture_ = new PictureWindowSide({*this, *display_, *actions_, session_->Player(), session_->Geometry(),
                                    [this] { return session_->Form().ResizeCenter.Value(); },
                                    [this] { return statusWiring_->PopupListShown(); },
                                    [this] { frame_->States().SetFullScreen(false); },
                                    [this] { return session_->Form().FullScreenOption.Value(); },
                                    [this] { return controlsHidden_; },
                                    [this](bool hidden) { SetControlsHidden(hidden); },
                                    [this](const Message& message) { messages_->Show(message); },
                                    [this] { frame_->Manager().SuspendSnapping(); }});
  // Full-screen changes made through the window states are routed through the picture side, which
  // is given the window switch to run.
  frame_->States().SetFullScreenWrap(
      [this](bool on, const std::function<void()>& switchWindow) { picture_->SwitchFullScreen(on, switchWindow); });
  // The position text, the file name and the popup state are read through callbacks each time, not
  // copied once.
  new PictureDrags({*this, *display_, *actions_, picture_->Controls(),
                    [this] { return session_->Player().PositionText(); },
                    [this] { return session_->Graph().FileName(); },
                    [this] { return popupList_->Shown(); }});
}

// The controls give the picture the whole window as they do when they hide
// by themselves, and come back at the pointer.
void TPlayerForm::SetControlsHidden(bool hidden) {
  // Asking for the current state again does nothing, so the modes are not reapplied.
  if (hidden == controlsHidden_) return;
  controlsHidden_ = hidden;
  const ControlSettings& stored = frame_->Layout().Values();
  // Hiding only adds to the stored full-display mode. With FullDisplay stored as true, showing the
  // controls again still leaves the display full. The list-panel and band modes always come from
  // the stored settings.
  client_->SetModes({hidden || stored.FullDisplay, stored.ListPanelHide, stored.CoolBarHide});
}

}  // namespace lorvo
