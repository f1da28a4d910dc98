/*
 * Puts the main window among the other running players: it wraps the form in a FormInstanceWindow,
 * offers that handle on the session bus, and builds the arrangement and the snapping on top of the
 * bus. Both of them reach the other windows only through lambdas that call `bus_` when they run.
 * The members are destroyed in reverse order of declaration, so the snapping and the arrangement
 * go before the bus their lambdas use. The catalogue's "ForegroundAction" is routed to Foreground.
 */
#include "app/ui/window_manager.h"

#include <QDBusConnection>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QScreen>

#include "app/form_settings.h"
#include "app/session.h"
#include "app/ui/form_instance_window.h"
#include "app/ui/window_snapping.h"
#include "app/ui/window_states.h"
#include "input/action_catalogue.h"
#include "system/instance_bus.h"
#include "system/window_arrangement.h"
#include "system/window_stacking.h"

Q_LOGGING_CATEGORY(lcArrangement, "lorvo.arrangement", QtWarningMsg)

namespace lorvo {
namespace {

// The cascade's step where the window has no title bar of the window manager.
constexpr int kStepWithoutTitleBar = 24;

}  // namespace

TWindowManager::TWindowManager(QMainWindow& form, Session& session, WindowStates& states,
                               std::function<bool()> forceForeground)
    : form_(form), states_(states), forceForeground_(std::move(forceForeground)) {
  ActionCatalogue& actions = session.Actions();
  own_ = std::make_shared<FormInstanceWindow>(form, states, actions.Modal(), forceForeground_);
  bus_ = std::make_unique<InstanceBus>(own_, QDBusConnection::sessionBus(), &ClientStacking);

  ArrangementPorts ports;
  // The list comes from the bus each time; at debug level every window's geometry is logged, and
  // the own one is found by comparing its shared pointer with `own_`.
  ports.Collect = [this] {
    InstanceList windows = bus_->Collect();
    for (const auto& window : windows)
      qCDebug(lcArrangement) << "player window:" << window->State().Geometry << "own:" << (window == own_);
    return windows;
  };
  ports.WorkArea = [this] { return form_.screen() ? form_.screen()->availableGeometry() : QRect(); };
  // The cascade step is the height of the title bar: the gap between the top of the frame and the
  // top of the client area. For example, a frame top of 100 and a client top of 128 give a step of
  // 28. An undecorated window has a gap of 0, so it falls back to 24.
  ports.CascadeStep = [this] {
    const int titleBar = form_.geometry().top() - form_.frameGeometry().top();
    return titleBar > 0 ? titleBar : kStepWithoutTitleBar;
  };
  arrangement_ = std::make_unique<WindowArrangement>(actions, std::move(ports));
  // The peers are asked of the bus anew at every settle, so windows that join or leave are seen.
  snapping_ = std::make_unique<WindowSnapping>(form, session.Form(), [this] { return bus_->Peers(); });

  const ActionCatalogue::HandlerRow rows[] = {
      {"ForegroundAction", [this](QAction*) { Foreground(); }},
  };
  actions.SetHandlers(rows);
}

TWindowManager::~TWindowManager() = default;

void TWindowManager::SuspendSnapping() { snapping_->SuspendUntilSettled(); }

void TWindowManager::Foreground() {
  // As the restore command does, leaving full screen first.
  if (form_.isMinimized()) states_.Restore();
  // The result of the foreground call is ignored here.
  forceForeground_();
}

}  // namespace lorvo
