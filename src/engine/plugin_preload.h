#pragma once
// Loads the plugins that opening a file needs on a thread of its own, so that
// a start with a file to play loads them while the window is being built
// rather than after it (the FFmpeg plugin alone takes a fifth of a second).
// Loading is shared: an element made meanwhile waits for its plugin instead of
// loading it twice.
#include <thread>

namespace lorvo {

class PluginPreload {
 public:
  // Starts at once; GStreamer is initialised already.
  PluginPreload();
  // Waits for the loading to end: a plugin is never left half loaded.
  ~PluginPreload();
  PluginPreload(const PluginPreload&) = delete;
  PluginPreload& operator=(const PluginPreload&) = delete;

 private:
  std::thread thread_;
};

}  // namespace lorvo
