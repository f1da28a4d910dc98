#pragma once
// Turns a rapid stream of seek requests (dragging the seek bar, held skip
// keys) into as few graph seeks as the graph can take. During a burst the UI
// thread only records the newest target; a worker hands it to the graph on the
// UI thread and waits, on its own thread, for the graph to settle.
#include <QObject>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/engine_types.h"

namespace lorvo {

class TFilterGraph;

class TSeekControl : public QObject {
  Q_OBJECT

 public:
  explicit TSeekControl(QObject* parent = nullptr);
  ~TSeekControl() override;

  // Cleared before the filter graph goes away.
  void SetFilterGraph(TFilterGraph* graph);
  void SetGraphInterval(int ms);                  // wait for the graph after each seek
  void SetGraphDelay(int ms);                     // pause before each burst
  void SetRunDelay(int ms) { endTimer_.setInterval(ms); }  // quiet time ending an automatic burst

  bool IsSeeking() const { return seeking_; }
  EngineTime GetPosition() const;
  void Seek(EngineTime position);
  // With toKeyFrames the burst seeks to key frames, which is fast, and its
  // end seeks accurately to the last target (scrubbing the seek bar).
  void BeginSeek(bool autoEnd, bool toKeyFrames = false);
  void EndSeek();
  void ApplyTarget();
  void RestartSeek();
  // Pausing ends a burst without resuming: otherwise a burst begun while
  // playing would start playback again behind the user's back.
  bool Pause();

 private:
  void BeginBurst();
  void EndBurst(bool resume);
  void WorkerLoop();
  void ApplyOnUiThread(uint64_t ticket);

  TFilterGraph* graph_ = nullptr;   // written on the UI thread under graphMutex_
  std::mutex graphMutex_;           // held by the worker while it asks the graph

  mutable std::mutex mutex_;        // guards everything below shared with the worker
  std::condition_variable wake_;
  std::condition_variable appliedChanged_;
  bool terminated_ = false;
  bool wakeRequested_ = false;
  EngineTime requested_ = 0;
  EngineTime applied_ = 0;          // the target last handed to the graph
  uint64_t ticket_ = 0;             // seeks handed to the UI thread
  uint64_t doneTicket_ = 0;         // seeks the UI thread has made
  int graphInterval_ = 500;
  int graphDelay_ = 0;
  std::atomic<bool> seeking_{false};

  bool wasRunning_ = false;
  bool targetRequested_ = false;
  bool autoEnd_ = false;
  bool toKeyFrames_ = false;
  QTimer endTimer_;
  std::thread worker_;
};

}  // namespace lorvo
