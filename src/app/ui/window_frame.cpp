/*
 * Builds the main window's helper objects in dependency order and registers their settings
 * sections. WindowStates must exist before PlayingWindow, WindowCommands and TWindowManager, which
 * all take it. Sections comes last, since it binds to the layout and the states. The Control
 * section is read at once. The Window section is read here and again at FirstPaint, each time only
 * when the session restores the window.
 */
#include "app/ui/window_frame.h"

#include <QMainWindow>

#include <algorithm>

#include "app/command_line_processor.h"
#include "app/session.h"
#include "app/ui/playing_window.h"
#include "app/ui/window_commands.h"
#include "app/ui/window_drop.h"
#include "app/ui/window_manager.h"
#include "app/ui/window_states.h"
#include "input/action_catalogue.h"
#include "playback/player.h"
#include "playlist/track_commands.h"
#include "settings/control_section.h"
#include "settings/settings_store.h"
#include "settings/window_section.h"

namespace lorvo {

struct WindowFrame::Sections {
  // Members are built in declaration order, so each values struct exists before the section that
  // refers to it.
  Sections(WindowLayout& layout, WindowStates& states)
      : control(controlValues, &layout), window(windowValues, &states) {}
  ControlSettings controlValues;
  ControlSection control;
  WindowSettings windowValues;
  WindowSection window;
};

WindowFrame::WindowFrame(WindowLayoutParts parts, Session& session, bool firstInstance,
                         std::function<bool()> forceForeground)
    : session_(session) {
  QMainWindow& form = *parts.Form;
  QWidget* list = parts.ListPanel;
  ActionCatalogue& actions = session.Actions();
  // The form, the list and the message callback are taken before parts is moved into the layout.
  auto showMessage = parts.ShowMessage;
  layout_ = std::make_unique<WindowLayout>(std::move(parts), actions, firstInstance);
  states_ = std::make_unique<WindowStates>(form, actions, showMessage);
  playing_ = std::make_unique<PlayingWindow>(form, session, *states_, std::move(showMessage));
  commands_ = std::make_unique<WindowCommands>(form, actions, *states_, session.Startup().ProgramFolder);
  // Drops are taken only once the session is ready and no modal scope is open.
  drop_ = std::make_unique<WindowDrop>(DropTargets{
      &form, list, [&session] { return session.Ready() && session.Actions().Modal().Depth() == 0; },
      [&session] { return TrackCommands(session.List(), session.Player(), session.Startup().ProgramFolder); },
      [forceForeground] { forceForeground(); }});
  manager_ = std::make_unique<TWindowManager>(form, session, *states_, std::move(forceForeground));
  sections_ = std::make_unique<Sections>(*layout_, *states_);

  SettingsStore& store = session.Store();
  store.AddSection(SaveItem::Window, sections_->window);
  store.AddSection(SaveItem::Control, sections_->control);
  sections_->control.Read(store.Memory());
  if (session.RestoresWindow()) sections_->window.Read(store.Memory());
}

WindowFrame::~WindowFrame() = default;

const ControlSettings& WindowFrame::Control() const { return sections_->controlValues; }

void WindowFrame::FirstPaint() {
  if (!session_.RestoresWindow()) return;
  states_->SetStateAllowed(!StartedWithFiles(session_.Startup().Arguments));
  sections_->window.Read(session_.Store().Memory());
  // State changes are allowed again once the stored state has been read.
  states_->SetStateAllowed(true);
}

bool WindowFrame::StartedWithFiles(const QStringList& arguments) {
  // Empty arguments are skipped, so for example {"", s}, with s a switch, gives false.
  return std::any_of(arguments.begin(), arguments.end(),
                     [](const QString& a) { return !a.isEmpty() && !CommandLineProcessor::IsSwitch(a); });
}

}  // namespace lorvo
