#pragma once
// The play list's loading texts stay in the status bar until the next message.
#include "app/messages.h"
#include "playlist/list_messages.h"

namespace lorvo {

class ListStatusMessages : public ListMessages {
 public:
  explicit ListStatusMessages(Messages& messages) : messages_(messages) {}
  void ShowMessage(const QString& text) override { messages_.SetStatusText(text, 0); }
  void ShowFavoritesChanged() override { messages_.Show(NoticeMessage(Notice::FavoritesChanged)); }

 private:
  Messages& messages_;
};

}  // namespace lorvo
