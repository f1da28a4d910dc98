#pragma once
// The look and layout of the main window as the "Control" section keeps it:
// placement, fonts and colours, the tool bands, the status bar, the list
// panel beside the display, the time panel and the title bar. Values of parts
// the window does not have yet are kept as read so they are written back
// unchanged.
#include <QObject>
#include <QPoint>
#include <QSize>
#include <functional>

#include "settings/control_section.h"
#include "settings/section_owner.h"

class QColor;
class QFont;
class QLabel;
class QMainWindow;
class QMenuBar;
class QToolButton;
class QWidget;

namespace lorvo {

class ActionCatalogue;
class ClientArea;
class OsdPanel;
class SeekTimePanel;
class ToolBandArea;
struct DisplayTextStyle;
struct ListViewStyle;
struct Message;
enum class Toggle;

struct WindowLayoutParts {
  QMainWindow* Form = nullptr;
  ClientArea* Client = nullptr;  // places the bars, the list panel and the display panel
  ToolBandArea* Bands = nullptr;
  QMenuBar* MenuBar = nullptr;   // the menu bar band
  QWidget* StatusBar = nullptr;
  QWidget* ListPanel = nullptr;
  OsdPanel* Osd = nullptr;
  std::function<void(const QColor&)> SetDisplayColor;  // the display's and the engine's border colour
  // A row of the message table, for the changes the user makes.
  std::function<void(const Message&)> ShowMessage;
  std::function<void(const DisplayTextStyle&)> SetDisplayTextStyle;  // the lines over the display
  std::function<void(const ListViewStyle&, const QFont&)> SetListStyle;  // the play list's items
  SeekTimePanel* TimePanel = nullptr;  // the time band
  // The list panel's button bar and folder box.
  std::function<void(bool buttonBar, bool subBox)> ShowListBars;
  QWidget* AddressBox = nullptr;  // in the colours and font of the list
};

class WindowLayout : public QObject, public SectionOwner<ControlSettings> {
  Q_OBJECT
 public:
  // Brings the window into the state the defaults describe and handles the
  // view toggles of the catalogue.
  WindowLayout(WindowLayoutParts parts, ActionCatalogue& actions, bool firstInstance);

  void Apply(const ControlSettings& values) override;
  void Collect(ControlSettings& values) const override;
  const ControlSettings& Values() const { return values_; }

  void SetStatusBarVisible(bool visible);
  void SetMainMenuPanelVisible(bool visible);
  void SetListPanelVisible(bool visible);
  void SetListPanelAlign(uint8_t align);
  void SetListButtonPanelVisible(bool visible);
  void SetSubBoxPanelVisible(bool visible);
  void SetTitleBar(bool shown);
  // Shows or hides the tool band of this identity (0 menu bar, 1 button bar,
  // 2 volume, 3 time, 4 address).
  void SetBandVisible(int id, bool visible);
  void SetCoolBarAlign(uint8_t align);
  // Fixed bands have no grippers and cannot be dragged.
  void SetCoolBarFixed(bool fixed);
  // The bars that hide by themselves.
  void SetFullDisplay(bool on);
  void SetListPanelHide(bool on);
  void SetCoolBarHide(bool on);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool BandVisible(int id) const;
  void ShowBars();
  void Place();
  void ApplyAppearance();
  void ApplyListPanel();
  void ApplyAutoHide();
  void TakeDraggedBands();
  void ShowTitleBarStandIn();
  struct ToggleRow;
  static const ToggleRow kToggleRows[];
  void WireToggles();
  void RefreshChecks();

  WindowLayoutParts parts_;
  ActionCatalogue& actions_;
  bool firstInstance_;
  ControlSettings values_;
  // The last rectangle of the normal state; maximised and full-screen sizes
  // are never stored.
  QPoint normalPosition_;
  QSize normalSize_;
  QLabel* iconIndent_ = nullptr;
  QToolButton* exitPanel_ = nullptr;
};

}  // namespace lorvo
