#pragma once
// Moving the playback position in milliseconds: every skip, the seek bar and
// the seek marks end here. Seeks go through the seek controller so a burst of
// requests costs as few graph seeks as the graph can take; a seek at or past
// the end is the end of the track instead.
#include <QObject>
#include <cstdint>

namespace lorvo {

class Player;
class TFilterGraph;
class TSeekControl;

class PositionControl : public QObject {
  Q_OBJECT
 public:
  // Hands the seek controller to the player and restarts a burst after each
  // completed frame step.
  PositionControl(Player& player, TFilterGraph& engine, TSeekControl& seek, QObject* parent = nullptr);
  ~PositionControl() override;

  // The requested target while a burst runs, else the graph's position.
  int32_t GetPositionMs() const;
  void SetPositionMs(int32_t ms);
  // n frames, negative = backward.
  void FrameStep(int n);
  TSeekControl& SeekControl() const { return seek_; }

 signals:
  // After a frame step, for the skip message.
  void FramesStepped(int frames);
  // After every seek, with its target; the player passes it on as its own.
  void Seeked(int32_t ms);

 private:
  Player& player_;
  TFilterGraph& engine_;
  TSeekControl& seek_;
};

}  // namespace lorvo
