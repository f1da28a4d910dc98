/*
 * Builds the address bar's tool band and the folder box over the list, creates the controls behind
 * them, binds the focus actions and context menus, and keeps both boxes in step with the player
 * and the list. The constructor works in a fixed order: widgets first, then the controls bound to
 * them, then keys and menus, and finally the signal connections in WireSession. The file manager,
 * navigator and folder-box control are owned here through unique_ptr. The address control is a Qt
 * child of this object, and the widgets belong to their Qt parents.
 */
#include "app/ui/address_bar_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolBar>

#include "app/session.h"
#include "app/ui/menus/main_menus.h"
#include "app/ui/list_panel.h"
#include "app/ui/window_ports.h"
#include "input/action_catalogue.h"
#include "input/ui/shortcut_key_filter.h"
#include "playback/player.h"
#include "playback/player_state.h"
#include "playlist/folder_navigator.h"
#include "controls/tool_band_area.h"
#include "settings/control_section.h"
#include "playlist/play_list.h"
#include "playlist/ui/address_box.h"
#include "playlist/ui/sub_box.h"
#include "settings/general_settings.h"
#include "playlist/sorting/sort_mode_control.h"
#include "system/file_manager.h"

namespace lorvo {

AddressBarWindow::AddressBarWindow(Session& session, WindowPorts& ports, MainMenus& menus, ShortcutKeyFilter& keys,
                                   ListSearch& search, SearchActions& searchActions,
                                   std::function<void(const Message&)> showMessage, ToolBandArea& bands,
                                   ListPanel& listPanel, QMainWindow& form)
    : QObject(&form), fileManager_(std::make_unique<FileManager>(QDBusConnection::sessionBus())) {
  auto* bar = new QToolBar(QStringLiteral("AddressBar"), &form);
  bar->setObjectName(QStringLiteral("AddressBar"));
  bar->setMovable(false);
  address_ = new AddressBox(bar);
  // The folder box is parented to the list panel rather than to the bar.
  subBox_ = new SubBox(&listPanel);
  bar->addWidget(address_);
  bands.AddBand(kAddressBandId, bar);
  listPanel.SetSubBox(*subBox_);

  FileManager& fileManager = *fileManager_;
  // A factory rather than a single value, because each control gets its own BoxFilePorts. The
  // lambdas capture the ports and the file manager by reference, so both are used in place.
  const auto files = [&ports, &fileManager] {
    return BoxFilePorts{ports, ports, ports,
                        [&fileManager](const QString& fileName, std::function<void()> otherwise) {
                          fileManager.ShowItemProperties(fileName, std::move(otherwise));
                        },
                        [](const QString& text) {
                          // Text widths are measured in the font Qt assigns to message boxes.
                          return QFontMetrics(QApplication::font("QMessageBox")).horizontalAdvance(text);
                        }};
  };
  ActionCatalogue& actions = session.Actions();
  // showMessage is moved into the address control, so the parameter is empty after this statement.
  addressControl_ = new AddressBoxControl(
      {actions, session.General(), session.List(), session.Order(), session.History(), session.Searches(), search,
       session.Startup().ProgramFolder, QDir::homePath(), std::move(showMessage)},
      files(), *address_, this);
  address_->Bind(*addressControl_);
  searchActions.SetAddressBox(addressControl_);

  // The navigator must exist before the folder-box control, because that control is given
  // *navigator_.
  navigator_ = std::make_unique<FolderNavigator>(session.Types(), session.Sort().SortCompare);
  subControl_ = std::make_unique<SubBoxControl>(
      SubBoxParts{actions, session.List(), *navigator_, session.Types(),
                  [](const QString& text) { QGuiApplication::clipboard()->setText(text); }},
      files());
  subBox_->Bind(*subControl_);

  // Focusing the address box also selects its text, so typing replaces it.
  actions.SetHandler(QStringLiteral("FocusAddressBoxAction"), [this](QAction*) {
    address_->setFocus(Qt::ShortcutFocusReason);
    address_->lineEdit()->selectAll();
  });
  actions.SetHandler(QStringLiteral("FocusSubBoxAction"),
                     [this](QAction*) { subBox_->setFocus(Qt::ShortcutFocusReason); });

  // The keys of each box's menu come first while the box has the focus.
  menus.AttachContextMenu(&address_->ImageLabel(), QStringLiteral("AddressImageMenu"));
  menus.AttachContextMenu(subBox_, QStringLiteral("SubBoxMenu"));
  menus.AttachContextMenu(bar, QStringLiteral("AddressBarMenu"));
  // While the address box has the focus, its keys follow the image label's menu attached just
  // above.
  keys.SetContextMenu(address_, menus.Menu(QStringLiteral("AddressImageMenu")));
  keys.SetContextMenu(subBox_, menus.Menu(QStringLiteral("SubBoxMenu")));
  // The connections come last, once both controls exist, because their handlers call those
  // controls.
  WireSession(session);
}

AddressBarWindow::~AddressBarWindow() = default;

void AddressBarWindow::WireSession(Session& session) {
  PlayList& list = session.List();
  connect(&session.Player(), &Player::StateChanged, this, [this, &list](uint8_t state, uint8_t) {
    // When a track is opening, the address shows the list's play text. On idle, the address is
    // cleared only when the list has no play index.
    if (state == psOpening)
      addressControl_->ShowAddress(list.PlayText());
    else if (state == psIdle && list.PlayIndex() < 0)
      addressControl_->ShowAddress(QString());
  });
  // Every change of where the list came from passes here.
  connect(&list, &PlayList::DirectoryActionsEnabled, this, [this, &list] {
    // The folder box is updated only when the source differs from the text it already holds, so a
    // repeated signal leaves the box alone.
    if (list.ListSource() != subControl_->Text()) subBox_->ShowListSource(list.ListSource());
  });
}

}  // namespace lorvo
