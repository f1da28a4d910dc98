#include "engine/seek_control.h"

#include <chrono>

#include "engine/filter_graph.h"

namespace lorvo {

namespace {
constexpr int kRunning = int(GraphState::Running);
constexpr int kPaused = int(GraphState::Paused);
}  // namespace

TSeekControl::TSeekControl(QObject* parent) : QObject(parent) {
  endTimer_.setSingleShot(true);
  endTimer_.setInterval(300);
  connect(&endTimer_, &QTimer::timeout, this, &TSeekControl::EndSeek);
  worker_ = std::thread(&TSeekControl::WorkerLoop, this);
}

TSeekControl::~TSeekControl() {
  {
    std::lock_guard lock(mutex_);
    terminated_ = true;
  }
  wake_.notify_all();
  appliedChanged_.notify_all();
  // A seek the worker queued to the UI thread is dropped with this object.
  worker_.join();
}

void TSeekControl::SetFilterGraph(TFilterGraph* graph) {
  std::lock_guard lock(graphMutex_);
  graph_ = graph;
  seeking_ = false;
}

void TSeekControl::SetGraphInterval(int ms) {
  std::lock_guard lock(mutex_);
  graphInterval_ = ms;
}

void TSeekControl::SetGraphDelay(int ms) {
  std::lock_guard lock(mutex_);
  graphDelay_ = ms;
}

EngineTime TSeekControl::GetPosition() const {
  if (seeking_) {
    std::lock_guard lock(mutex_);
    return requested_;
  }
  return graph_ ? graph_->GetCurrentPosition() : -1;
}

void TSeekControl::Seek(EngineTime position) {
  endTimer_.stop();
  if (autoEnd_) endTimer_.start();
  if (!seeking_) {
    if (graph_) graph_->SetCurrentPosition(position);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    if (position == requested_) return;
    targetRequested_ = true;
    requested_ = position;
    wakeRequested_ = true;
  }
  wake_.notify_one();
}

void TSeekControl::BeginSeek(bool autoEnd, bool toKeyFrames) {
  autoEnd_ = autoEnd;
  if (!seeking_) toKeyFrames_ = toKeyFrames;
  BeginBurst();
}

void TSeekControl::BeginBurst() {
  if (seeking_ || !graph_) return;
  const int state = graph_->GetState(0);
  if (state != kRunning && state != kPaused) return;
  wasRunning_ = state == kRunning;
  if (wasRunning_) graph_->Pause();
  {
    std::lock_guard lock(mutex_);
    requested_ = applied_ = graph_->GetCurrentPosition();
  }
  targetRequested_ = false;
  seeking_ = true;
}

void TSeekControl::EndSeek() { EndBurst(true); }

void TSeekControl::EndBurst(bool resume) {
  endTimer_.stop();
  if (!seeking_) return;
  EngineTime target;
  {
    std::lock_guard lock(mutex_);
    target = requested_;
    requested_ = 0;
  }
  seeking_ = false;
  const int state = graph_ ? graph_->GetState(0) : 0;
  if (state == kRunning || state == kPaused) {
    // The burst's key frames are near the target only: the end is accurate.
    if (targetRequested_ && (toKeyFrames_ || graph_->GetCurrentPosition() != target))
      graph_->SetCurrentPosition(target);
    if (resume && wasRunning_ && state == kPaused) graph_->Run();
  }
  targetRequested_ = false;
}

void TSeekControl::ApplyTarget() {
  if (graph_) graph_->SetCurrentPosition(GetPosition());
}

void TSeekControl::RestartSeek() {
  if (!seeking_) return;
  EndSeek();
  BeginSeek(false);
}

bool TSeekControl::Pause() {
  EndBurst(false);
  return graph_ && graph_->Pause();
}

void TSeekControl::ApplyOnUiThread(uint64_t ticket) {
  // The newest target when the UI thread gets to it: requests made since the
  // worker woke collapse into this one seek.
  // A target the graph was last sought to is not sought again.
  EngineTime target;
  bool changed;
  {
    std::lock_guard lock(mutex_);
    target = requested_;
    changed = target != applied_;
    applied_ = target;
  }
  if (changed && graph_ && seeking_) graph_->SetCurrentPosition(target, toKeyFrames_);
  {
    std::lock_guard lock(mutex_);
    doneTicket_ = ticket;
  }
  appliedChanged_.notify_all();
}

void TSeekControl::WorkerLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // The flag is set under the lock, so a request made between the last test
    // and this wait is not lost.
    wake_.wait(lock, [this] { return terminated_ || wakeRequested_; });
    if (terminated_) return;
    wakeRequested_ = false;
    if (graphDelay_ > 0 &&
        wake_.wait_for(lock, std::chrono::milliseconds(graphDelay_), [this] { return terminated_; }))
      return;
    while (!terminated_ && seeking_ && requested_ != applied_) {
      const uint64_t ticket = ++ticket_;
      QMetaObject::invokeMethod(this, [this, ticket] { ApplyOnUiThread(ticket); }, Qt::QueuedConnection);
      appliedChanged_.wait(lock, [&] { return terminated_ || doneTicket_ >= ticket; });
      if (terminated_) return;
      const int interval = graphInterval_;
      lock.unlock();
      {
        std::lock_guard graphLock(graphMutex_);
        if (graph_) graph_->GetState(interval);
      }
      lock.lock();
    }
  }
}

}  // namespace lorvo
