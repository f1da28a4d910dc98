#pragma once
// The confirmations asked before a list is emptied.
#include <QString>

namespace lorvo {

class ListQuestions {
 public:
  virtual ~ListQuestions() = default;
  // A Yes/No confirmation; true on Yes.
  virtual bool Confirm(const QString& text) = 0;
};

}  // namespace lorvo
