#pragma once
// The audio and subtitle streams of the open track as the user reaches them:
// the stream menu's radio items, StreamChangeAction moving on to the next
// language, and the stream actions' enabled state while a track is open.
#include <QObject>
#include <functional>

#include "input/menu_filler.h"

namespace lorvo {

class ActionCatalogue;
class Player;
class TFilterGraph;
struct Message;

class StreamActions : public QObject, public MenuFiller {
  Q_OBJECT

 public:
  StreamActions(ActionCatalogue& actions, Player& player, TFilterGraph& graph,
                std::function<void(const Message&)> showMessage, QObject* parent = nullptr);

  // A separator before each group, then one radio item per stream, checked
  // when it is enabled; choosing one enables it.
  std::vector<MenuEntry> Entries() override;
  void StreamChange();

 private:
  void Announce(int index);

  TFilterGraph& graph_;
  std::function<void(const Message&)> showMessage_;
};

}  // namespace lorvo
