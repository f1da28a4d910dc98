#pragma once
// The window-level behaviour of the main window gathered in one place: its
// look and layout ("Control"), its state ("Window"), dropped files, the
// system menu, help and about commands, and its place among the other
// players (arrangement and snapping). The form creates it after the
// settings file is loaded; it reads its sections then and at the first
// paint, and the settings store writes them at exit.
#include <QStringList>
#include <functional>
#include <memory>

#include "app/ui/window_layout.h"

namespace lorvo {

struct ControlSettings;
class PlayingWindow;
class Session;
class TWindowManager;
class WindowCommands;
class WindowDrop;
class WindowStates;

class WindowFrame {
 public:
  WindowFrame(WindowLayoutParts parts, Session& session, bool firstInstance, std::function<bool()> forceForeground);
  ~WindowFrame();

  // Before the session's first paint: the stored state again, now that the
  // window is visible; minimised or maximised only when no files were given.
  void FirstPaint();
  WindowLayout& Layout() { return *layout_; }
  WindowStates& States() { return *states_; }
  WindowDrop& Drop() { return *drop_; }
  TWindowManager& Manager() { return *manager_; }
  const ControlSettings& Control() const;

  // Some argument names a track rather than a switch (an absolute path
  // begins with "/" too).
  static bool StartedWithFiles(const QStringList& arguments);

 private:
  struct Sections;
  Session& session_;
  std::unique_ptr<WindowLayout> layout_;
  std::unique_ptr<WindowStates> states_;
  std::unique_ptr<PlayingWindow> playing_;
  std::unique_ptr<WindowCommands> commands_;
  std::unique_ptr<WindowDrop> drop_;
  std::unique_ptr<TWindowManager> manager_;
  std::unique_ptr<Sections> sections_;
};

}  // namespace lorvo
