#pragma once
// Status texts of the play list, shown through the program's message channel.
#include <QString>

namespace lorvo {

class ListMessages {
 public:
  virtual ~ListMessages() = default;
  virtual void ShowMessage(const QString& text) = 0;
};

}  // namespace lorvo
