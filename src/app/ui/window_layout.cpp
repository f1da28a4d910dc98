/*
 * Keeps the main window's look and layout in one ControlSettings value, values_, and pushes it to
 * the widgets handed in through parts_. Each setter changes one field and reapplies only the part
 * it touches. It then ends with RefreshChecks, so the toggle actions' check marks follow values_.
 * Apply replaces all values, places the window and reapplies everything. Collect hands the values
 * back with the normal geometry the event filter records. The toggle actions are driven from the
 * kToggleRows table, where each row reads, sets and announces one value.
 */
#include "app/ui/window_layout.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <numeric>

#include "core/message_table.h"
#include "app/stored_appearance.h"
#include "app/ui/client_area.h"
#include "app/ui/seek_time_panel.h"
#include "controls/tool_band_area.h"
#include "app/window_placement.h"
#include "controls/osd_panel.h"
#include "images/ui/display_picture_view.h"
#include "input/action_catalogue.h"
#include "playlist/ui/play_list_delegate.h"

namespace lorvo {
namespace {

// The tray icon's image in the stand-in for the title bar, with its margin.
constexpr int kIconSize = 16;
constexpr int kIndentMargin = 6;
// The identities of the tool bands the window has.

// The fonts without a stored name are the system's menu font.
ControlSettings SystemDefaults() {
  // Every font takes the family of the system's general font. Only ControlFont takes its size, and
  // only when pointSize is positive, since a font sized in pixels reports -1.
  ControlSettings values;
  const QFont menu = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  for (FontSetting* font : {&values.ControlFont, &values.OsdFont, &values.TitleFont, &values.SubTitleFont,
                            &values.InfoFont})
    font->Name = menu.family();
  if (menu.pointSize() > 0) values.ControlFont.Size = menu.pointSize();
  return values;
}

}  // namespace

WindowLayout::WindowLayout(WindowLayoutParts parts, ActionCatalogue& actions, bool firstInstance)
    : QObject(parts.Form), parts_(std::move(parts)), actions_(actions), firstInstance_(firstInstance),
      values_(SystemDefaults()) {
  QMainWindow* form = parts_.Form;
  // Seeded from the form, so Collect has a geometry before any move or resize arrives.
  normalPosition_ = form->pos();
  normalSize_ = form->size();
  form->installEventFilter(this);
  // The list keeps its width as the window changes; its grip changes it.
  connect(parts_.Client, &ClientArea::ListPanelWidthChanged, this,
          [this](int width) { values_.ListPanelWidth = width; });
  // A drag in the band area copies the bands' order, breaks and widths back into values_.
  connect(parts_.Bands, &ToolBandArea::BandsChanged, this, &WindowLayout::TakeDraggedBands);
  if (parts_.TimePanel)
    connect(parts_.TimePanel, &SeekTimePanel::TimeModeChanged, this, [this](uint8_t mode) { values_.TimeMode = mode; });
  WireToggles();
  // The constructor only applies the look; the window is placed when Apply runs with the stored
  // values.
  ApplyAppearance();
}

void WindowLayout::Apply(const ControlSettings& values) {
  // values_ is set first, since Place reads the stored position, size and start position from it.
  values_ = values;
  Place();
  ApplyAppearance();
}

void WindowLayout::Collect(ControlSettings& values) const {
  values = values_;
  // Geometry comes from the last normal position and size, not from values_, whose Left, Top,
  // Width and Height this class sets only through Apply. A window that is maximised at exit
  // therefore still stores where it was before.
  values.Left = normalPosition_.x();
  values.Top = normalPosition_.y();
  values.Width = normalSize_.width();
  values.Height = normalSize_.height();
}

void WindowLayout::Place() {
  QMainWindow* form = parts_.Form;
  PlacementInput in;
  in.StartPosition = values_.StartPosition;
  in.FirstInstance = firstInstance_;
  in.StoredPosition = QPoint(values_.Left, values_.Top);
  in.StoredSize = QSize(values_.Width, values_.Height);
  // Without a screen, Monitor and Desktop keep their defaults.
  if (const QScreen* screen = form->screen()) {
    in.Monitor = screen->geometry();
    in.Desktop = screen->virtualGeometry();
  }
  const Placement placed = PlaceWindow(in);
  // PlaceWindow may leave either part unset; only the parts it gives are applied.
  if (placed.Size) form->resize(*placed.Size);
  if (placed.Position) form->move(*placed.Position);
  // Read back from the form, since the event filter records nothing while the window is hidden.
  normalPosition_ = form->pos();
  normalSize_ = form->size();
}

void WindowLayout::ApplyAppearance() {
  // Each stored colour and font is resolved against the application palette and the system's
  // general font.
  const QPalette system = QApplication::palette();
  const QFont systemFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);

  // The list, the boxes and the bars share one font; the list and the boxes
  // one background.
  const QFont controlFont = StoredFont(values_.ControlFont, systemFont);
  for (QWidget* control : {parts_.ListPanel, parts_.AddressBox}) {
    // Missing parts are skipped. Only the list and the address box get the stored background and
    // text colours.
    if (!control) continue;
    QPalette colours = control->palette();
    colours.setColor(QPalette::Base, StoredColor(values_.ControlColor, system));
    colours.setColor(QPalette::Text, StoredColor(values_.ControlFont.Color, system));
    control->setPalette(colours);
    control->setFont(controlFont);
  }
  if (parts_.TimePanel) parts_.TimePanel->setFont(controlFont);
  // Optional callbacks run only when they are set.
  if (parts_.SetListStyle)
    parts_.SetListStyle({values_.ShowTrackInfo, StoredColor(values_.HotFontColor, system),
                         StoredColor(values_.DisableFontColor, system), StoredColor(values_.SubFontColor, system)},
                        controlFont);
  parts_.StatusBar->setFont(controlFont);

  if (parts_.SetDisplayColor) parts_.SetDisplayColor(StoredColor(values_.DisplayColor, system));
  if (parts_.SetDisplayTextStyle)
    parts_.SetDisplayTextStyle({StoredFont(values_.TitleFont, systemFont), StoredFont(values_.SubTitleFont, systemFont),
                                StoredFont(values_.InfoFont, systemFont), StoredColor(values_.TitleFont.Color, system),
                                StoredColor(values_.SubTitleFont.Color, system),
                                StoredColor(values_.InfoFont.Color, system)});
  if (OsdPanel* osd = parts_.Osd) {
    QPalette osdColours = osd->palette();
    osdColours.setColor(QPalette::WindowText, StoredColor(values_.OsdFont.Color, system));
    osd->setPalette(osdColours);
    osd->SetOsdColor(StoredColor(values_.OsdColor, system));
    osd->SetOsdFont(StoredFont(values_.OsdFont, systemFont));
  }

  if (SeekTimePanel* time = parts_.TimePanel) {
    time->SetTimeMode(values_.TimeMode);
    time->SetTrackBarStyle(values_.TrackBarStyle);
  }
  parts_.Bands->SetBorderStyle(values_.BorderStyle);
  // Without drawn menus the menus show their captions alone.
  QApplication::setAttribute(Qt::AA_DontShowIconsInMenus, !values_.MenuOwnerDraw);

  parts_.StatusBar->setVisible(values_.StatusBarVisible);
  // These run after the colours and fonts, and RefreshChecks runs last, so the check marks reflect
  // every value just applied.
  ShowBars();
  ApplyListPanel();
  ApplyAutoHide();
  SetTitleBar(values_.TitleBar);
  RefreshChecks();
}

void WindowLayout::ApplyListPanel() {
  parts_.ListPanel->setVisible(values_.ListPanelVisible);
  if (parts_.ShowListBars) parts_.ShowListBars(values_.ListButtonPanelVisible, values_.SubBoxPanelVisible);
  // Any alignment other than kAlignRight puts the list at the left.
  parts_.Client->SetListPanel(values_.ListPanelWidth, values_.ListPanelAlign == kAlignRight);
}

void WindowLayout::ApplyAutoHide() {
  // Likewise, any value other than kAlignBottom puts the bars at the top.
  parts_.Client->SetCoolBarAtBottom(values_.CoolBarAlign == kAlignBottom);
  parts_.Client->SetModes({values_.FullDisplay, values_.ListPanelHide, values_.CoolBarHide});
}

void WindowLayout::SetStatusBarVisible(bool visible) {
  values_.StatusBarVisible = visible;
  parts_.StatusBar->setVisible(visible);
  RefreshChecks();
}

void WindowLayout::SetMainMenuPanelVisible(bool visible) {
  values_.MainMenuPanelVisible = visible;
  ShowBars();
  RefreshChecks();
}

bool WindowLayout::BandVisible(int id) const {
  // The first band with the ID decides; an unknown ID reads as hidden.
  for (const CoolBand& band : values_.Bands)
    if (band.ID == id) return band.Visible;
  return false;
}

void WindowLayout::SetBandVisible(int id, bool visible) {
  // Every band with the ID changes. An unknown ID changes nothing, yet the bars are still
  // reapplied.
  for (CoolBand& band : values_.Bands)
    if (band.ID == id) band.Visible = visible;
  ShowBars();
  RefreshChecks();
}

// One menu bar stands for both the menu bar panel and the menu bar band, so
// its band shows while either is on.
void WindowLayout::ShowBars() {
  std::vector<ToolBandArea::BandState> bands;
  // Example: a menu band stored as hidden is shown while MainMenuPanelVisible is on, and it stays
  // hidden in values_.
  for (const CoolBand& band : values_.Bands)
    bands.push_back({band.ID, band.Break, band.Visible || (band.ID == kMenuBandId && values_.MainMenuPanelVisible),
                     band.Width});
  parts_.Bands->SetBands(bands);
  parts_.Bands->SetGrippers(!values_.CoolBarFixed);
}

// The bands as the user left them, each at its width; whether a band shows
// stays the band's own setting.
void WindowLayout::TakeDraggedBands() {
  const std::vector<ToolBandArea::BandState> bands = parts_.Bands->Bands();
  // A copy starts from the stored bands, so entries beyond those the area reports keep their
  // values. BandVisible also keeps reading the old settings until the copy is stored.
  std::array<CoolBand, kCoolBandCount> taken = values_.Bands;
  for (size_t n = 0; n < taken.size() && n < bands.size(); ++n) {
    // Visibility comes from values_ by ID, not from the area, where the menu band may show only
    // because of the menu bar panel.
    const bool visible = BandVisible(bands[n].Id);
    taken[n] = {bands[n].Id, bands[n].Break, visible, bands[n].Width};
  }
  values_.Bands = taken;
}

void WindowLayout::SetCoolBarFixed(bool fixed) {
  values_.CoolBarFixed = fixed;
  parts_.Bands->SetGrippers(!fixed);
  RefreshChecks();
}

void WindowLayout::SetCoolBarAlign(uint8_t align) {
  values_.CoolBarAlign = align;
  ApplyAutoHide();
  RefreshChecks();
}

void WindowLayout::SetFullDisplay(bool on) {
  values_.FullDisplay = on;
  ApplyAutoHide();
  RefreshChecks();
}

void WindowLayout::SetListPanelHide(bool on) {
  values_.ListPanelHide = on;
  ApplyAutoHide();
  RefreshChecks();
}

void WindowLayout::SetCoolBarHide(bool on) {
  values_.CoolBarHide = on;
  ApplyAutoHide();
  RefreshChecks();
}

void WindowLayout::SetListPanelVisible(bool visible) {
  values_.ListPanelVisible = visible;
  ApplyListPanel();
  RefreshChecks();
}

void WindowLayout::SetListButtonPanelVisible(bool visible) {
  values_.ListButtonPanelVisible = visible;
  ApplyListPanel();
  RefreshChecks();
}

void WindowLayout::SetSubBoxPanelVisible(bool visible) {
  values_.SubBoxPanelVisible = visible;
  ApplyListPanel();
  RefreshChecks();
}

void WindowLayout::SetListPanelAlign(uint8_t align) {
  values_.ListPanelAlign = align;
  ApplyListPanel();
  RefreshChecks();
}

void WindowLayout::SetTitleBar(bool shown) {
  values_.TitleBar = shown;
  QMainWindow* form = parts_.Form;
  const bool frameless = !shown;
  // The flags change only when the frame must change. Calls with the same value, as from
  // ApplyAppearance, therefore don't hide and reshow the window.
  if (form->windowFlags().testFlag(Qt::FramelessWindowHint) != frameless) {
    // Changing the frame hides the window; it comes back in the same state.
    const bool visible = form->isVisible();
    form->setWindowFlag(Qt::FramelessWindowHint, frameless);
    // A window that was hidden stays hidden after the change.
    if (visible) form->show();
  }
  ShowTitleBarStandIn();
  RefreshChecks();
}

// Without a title bar the menu bar stands in for it: the window's icon at its
// left (click: play or pause, right button: system menu, double click: exit)
// and an exit button at its right.
void WindowLayout::ShowTitleBarStandIn() {
  QMenuBar* bar = parts_.MenuBar;
  // Both widgets are created on the first call and kept. iconIndent_ alone guards both, as they
  // are always made together.
  if (!iconIndent_) {
    iconIndent_ = new QLabel(bar);
    iconIndent_->setAlignment(Qt::AlignCenter);
    iconIndent_->setFixedWidth(kIconSize + kIndentMargin);
    iconIndent_->installEventFilter(this);
    exitPanel_ = new QToolButton(bar);
    exitPanel_->setObjectName(QStringLiteral("MainExitPanel"));
    exitPanel_->setAutoRaise(true);
    exitPanel_->setFixedSize(18, 20);
    exitPanel_->setText(QStringLiteral("×"));
    exitPanel_->setToolTip(QStringLiteral("終了"));
    connect(exitPanel_, &QToolButton::clicked, this, [this] { actions_.Execute(QStringLiteral("ExitAction")); });
    // The corner widgets put the icon before the menus and the exit button after them.
    bar->setCornerWidget(iconIndent_, Qt::TopLeftCorner);
    bar->setCornerWidget(exitPanel_, Qt::TopRightCorner);
  }
  const bool standIn = !values_.TitleBar;
  if (standIn) iconIndent_->setPixmap(parts_.Form->windowIcon().pixmap(kIconSize, kIconSize));
  iconIndent_->setVisible(standIn);
  exitPanel_->setVisible(standIn);
  // adjustSize makes the menu bar take the shown or hidden corner widgets into account.
  bar->adjustSize();
}

bool WindowLayout::eventFilter(QObject* watched, QEvent* event) {
  QMainWindow* form = parts_.Form;
  if (watched == form && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    // Only a visible window in its normal state updates the normal geometry. Minimising,
    // maximising or going full screen therefore leaves the last normal place for Collect.
    if (form->isVisible() && (form->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized |
                                                       Qt::WindowFullScreen)) == 0) {
      normalPosition_ = form->pos();
      normalSize_ = form->size();
    }
  } else if (watched == iconIndent_) {
    const struct {
      QEvent::Type type;
      Qt::MouseButton button;
      const char* action;
    } clicks[] = {
        {QEvent::MouseButtonRelease, Qt::LeftButton, "PlayOrPauseAction"},
        {QEvent::MouseButtonPress, Qt::RightButton, "SystemMenuAction"},
        {QEvent::MouseButtonDblClick, Qt::LeftButton, "ExitAction"},
    };
    // Qt sends a double click as press, release, double click, release. Both releases of a double
    // click therefore match the first row as well as the double click matching the third.
    for (const auto& click : clicks)
      if (event->type() == click.type && static_cast<QMouseEvent*>(event)->button() == click.button)
        actions_.Execute(QLatin1String(click.action));
  }
  // Nothing is consumed here; every event goes on to the watched object.
  return QObject::eventFilter(watched, event);
}

// The list's alignment tells "left" when it is switched off.
struct WindowLayout::ToggleRow {
  const char* Name;
  bool (*State)(const WindowLayout&);
  void (*Set)(WindowLayout&, bool on);
  Toggle Message;
  // Example: turning the list's alignment to the right gives on = true against MessageOn = false,
  // so ToggleMessage gets false.
  bool MessageOn;  // the message tells the new state, or else its opposite
};

// The lambdas capture nothing, so they convert to the plain function pointers the rows hold. The
// table is static, so handlers may keep references to its rows.
const WindowLayout::ToggleRow WindowLayout::kToggleRows[] = {
    {"StatusBarAction", [](const WindowLayout& w) { return w.values_.StatusBarVisible; },
     [](WindowLayout& w, bool on) { w.SetStatusBarVisible(on); }, Toggle::StatusBarVisible, true},
    {"MainMenuBarAction", [](const WindowLayout& w) { return w.values_.MainMenuPanelVisible; },
     [](WindowLayout& w, bool on) { w.SetMainMenuPanelVisible(on); }, Toggle::MainMenuPanelVisible, true},
    {"ListPanelAction", [](const WindowLayout& w) { return w.values_.ListPanelVisible; },
     [](WindowLayout& w, bool on) { w.SetListPanelVisible(on); }, Toggle::ListPanelVisible, true},
    {"ListButtonAction", [](const WindowLayout& w) { return w.values_.ListButtonPanelVisible; },
     [](WindowLayout& w, bool on) { w.SetListButtonPanelVisible(on); }, Toggle::ListButtonPanelVisible, true},
    {"SubBoxAction", [](const WindowLayout& w) { return w.values_.SubBoxPanelVisible; },
     [](WindowLayout& w, bool on) { w.SetSubBoxPanelVisible(on); }, Toggle::SubBoxPanelVisible, true},
    {"TitleBarAction", [](const WindowLayout& w) { return w.values_.TitleBar; },
     [](WindowLayout& w, bool on) { w.SetTitleBar(on); }, Toggle::TitleBar, true},
    {"AlignListPanelAction", [](const WindowLayout& w) { return w.values_.ListPanelAlign == kAlignRight; },
     [](WindowLayout& w, bool on) { w.SetListPanelAlign(on ? kAlignRight : kAlignLeft); }, Toggle::ListPanelAlign,
     false},
    {"MenuBarAction", [](const WindowLayout& w) { return w.BandVisible(kMenuBandId); },
     [](WindowLayout& w, bool on) { w.SetBandVisible(kMenuBandId, on); }, Toggle::MenuBand, true},
    {"ButtonBarAction", [](const WindowLayout& w) { return w.BandVisible(kButtonBandId); },
     [](WindowLayout& w, bool on) { w.SetBandVisible(kButtonBandId, on); }, Toggle::ButtonBand, true},
    {"SoundBarAction", [](const WindowLayout& w) { return w.BandVisible(kVolumeBandId); },
     [](WindowLayout& w, bool on) { w.SetBandVisible(kVolumeBandId, on); }, Toggle::VolumeBand, true},
    {"TimeBarAction", [](const WindowLayout& w) { return w.BandVisible(kTimeBandId); },
     [](WindowLayout& w, bool on) { w.SetBandVisible(kTimeBandId, on); }, Toggle::TimeBand, true},
    {"AddressBarAction", [](const WindowLayout& w) { return w.BandVisible(kAddressBandId); },
     [](WindowLayout& w, bool on) { w.SetBandVisible(kAddressBandId, on); }, Toggle::AddressBand, true},
    {"AlignCoolBarAction", [](const WindowLayout& w) { return w.values_.CoolBarAlign == kAlignBottom; },
     [](WindowLayout& w, bool on) { w.SetCoolBarAlign(on ? kAlignBottom : kAlignTop); }, Toggle::CoolBarAlign, false},
    {"FixedCoolBarAction", [](const WindowLayout& w) { return w.values_.CoolBarFixed; },
     [](WindowLayout& w, bool on) { w.SetCoolBarFixed(on); }, Toggle::CoolBarFixed, true},
    {"FullDisplayAction", [](const WindowLayout& w) { return w.values_.FullDisplay; },
     [](WindowLayout& w, bool on) { w.SetFullDisplay(on); }, Toggle::FullDisplay, true},
    {"HideListPanelAction", [](const WindowLayout& w) { return w.values_.ListPanelHide; },
     [](WindowLayout& w, bool on) { w.SetListPanelHide(on); }, Toggle::ListPanelHide, true},
    {"HideCoolBarAction", [](const WindowLayout& w) { return w.values_.CoolBarHide; },
     [](WindowLayout& w, bool on) { w.SetCoolBarHide(on); }, Toggle::CoolBarHide, true},
};

void WindowLayout::WireToggles() {
  for (const ToggleRow& row : kToggleRows)
    actions_.SetHandler(QLatin1String(row.Name), [this, &row](QAction* sender) {
      // The catalogue works out the new state from the sender and the current one. Set then
      // applies it, and every row's Set ends in RefreshChecks.
      const bool on = actions_.ToggleState(sender, row.State(*this));
      row.Set(*this, on);
      // The message is only sent when a ShowMessage callback was given.
      if (parts_.ShowMessage) parts_.ShowMessage(ToggleMessage(row.Message, on == row.MessageOn));
    });
}

void WindowLayout::RefreshChecks() {
  // Every toggle action's check mark is set from its row's current state.
  for (const ToggleRow& row : kToggleRows) actions_.SetChecked(actions_.Find(QLatin1String(row.Name)), row.State(*this));
}

}  // namespace lorvo
