#pragma once
// The ten seek marks of the open track: positions to jump back to. They
// belong to one opening of one track: every close clears them, except the
// close of a reload, which brings the same track back.
#include <QObject>
#include <array>
#include <cstdint>
#include <functional>

class QString;

namespace lorvo {

class ActionCatalogue;
class Player;
class PositionControl;
struct Message;

class SeekMarks : public QObject {
  Q_OBJECT

 public:
  static constexpr int kCount = 10;

  struct Ports {
    // The user's yes to a question; no when not asked.
    std::function<bool(const QString&)> Confirm;
    std::function<void(const Message&)> ShowMessage;
  };
  SeekMarks(ActionCatalogue& actions, Player& player, PositionControl& position, Ports ports,
            QObject* parent = nullptr);

  // -1 outside 0 … 9; 0 for an empty mark.
  int32_t GetMark(int index) const;
  void SetMark(int index, int32_t ms);
  // Into the first empty mark; with all ten in use, over the last.
  void AddMark(int32_t ms);
  void ClearMarks();

 private:
  void WireActions();
  void Changed();

  ActionCatalogue& actions_;
  Player& player_;
  PositionControl& position_;
  Ports ports_;
  std::array<int32_t, kCount> marks_{};
};

}  // namespace lorvo
