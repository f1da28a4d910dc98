#pragma once
// Status texts of the play list, shown through the program's message channel.
#include <QString>

namespace lorvo {

class ListMessages {
 public:
  virtual ~ListMessages() = default;
  // Loading texts: the status bar alone, until the next message.
  virtual void ShowMessage(const QString& text) = 0;
  // The favorites changed: a message of the message table, with its time-out
  // and over the video.
  virtual void ShowFavoritesChanged() = 0;
};

}  // namespace lorvo
