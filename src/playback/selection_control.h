#pragma once
// The selection of the open track: the range on the seek bar that playback
// loops in or stops at. Its edges keep to the track, its actions and their
// enabling, and the message of each change the user makes.
#include <QObject>
#include <cstdint>
#include <functional>

namespace lorvo {

class ActionCatalogue;
class Player;
struct Message;
enum class PlayerActions;

class SelectionControl : public QObject {
  Q_OBJECT

 public:
  SelectionControl(ActionCatalogue& actions, Player& player, std::function<void(const Message&)> showMessage,
                   QObject* parent = nullptr);

  // Edges fall on the seek bar's steps; an empty or inverted range clears
  // it. A position outside the new range moves to its start.
  void SetSelection(int32_t startMs, int32_t endMs);
  // A start at or after the end stretches the end to the track's; an end at
  // or before the start moves the start to the track's.
  void SetSelStart(int32_t ms);
  void SetSelEnd(int32_t ms);
  void SelectAll();
  void CancelSelection();
  bool IsWhole() const;

 private:
  void WireActions();
  void RefreshActions();

  ActionCatalogue& actions_;
  Player& player_;
  std::function<void(const Message&)> showMessage_;
  bool allowed_ = false;  // a track is open
};

}  // namespace lorvo
