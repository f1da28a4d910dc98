#pragma once
// What the open track puts on the clipboard: its position as a track text,
// which the play list, the address box and the favorites take back; its file
// name; and what its tags say.
#include <QObject>
#include <functional>

namespace lorvo {

class ActionCatalogue;
class Player;
class PlayList;
struct Message;

class ClipboardActions : public QObject {
  Q_OBJECT

 public:
  ClipboardActions(ActionCatalogue& actions, Player& player, PlayList& list,
                   std::function<void(const Message&)> showMessage, QObject* parent);

 private:
  void Copy(const QString& text);

  std::function<void(const Message&)> showMessage_;
};

}  // namespace lorvo
