#pragma once
// The bus of one graph. Its messages arrive on GStreamer's threads: what a
// render waits for (prerolled, the first error, missing decoders) is kept
// here under a lock, and what the window hears of (the end, the length, a
// finished frame step, an error while playing) reaches the UI thread as
// signals. What is still queued when the handler goes is dropped with it, so
// nothing of a closed graph is heard.
#include <gst/gst.h>

#include <QByteArrayList>
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "engine/engine_types.h"

namespace lorvo {

class GstBusHandler : public QObject {
  Q_OBJECT

 public:
  // Sinks that draw into a native window are given windowHandle.
  GstBusHandler(GstElement* pipeline, quintptr windowHandle);
  // Only once the pipeline is at NULL, when no streaming thread posts.
  ~GstBusHandler() override;

  // Queues call to the UI thread, where it runs once the graph has rendered;
  // from any thread.
  void Post(std::function<void()> call);
  // The graph has rendered: what is queued runs from now on.
  void Open() { open_ = true; }

  // A render that waits: the preroll's result once the pipeline has settled,
  // kAbort when it has not by the time-out.
  int32_t WaitForPreroll(GstStateChangeReturn change, int timeoutMs);
  // An address prerolling while the window goes on: PrerollEnded follows
  // when it settles. False once it has ended.
  void PrerollOnItsOwn(bool onItsOwn) { prerolling_ = onItsOwn; }
  bool EndPreroll() { return prerolling_.exchange(false); }
  // The first error, kOk once prerolled, kAbort while neither.
  int32_t PrerollResult();
  // A graph that prerolled although decoders were missing: a partial result.
  int32_t MissingPluginsResult();

  // The target of a flushing seek until the pipeline has settled on it: the
  // position reads as the target meanwhile, as it does once the seek is done.
  void SetSeekTarget(int64_t target) { seekTarget_ = target; }
  int64_t SeekTarget() const { return seekTarget_; }

 signals:
  void PrerollEnded();
  void Complete();
  void LengthChanged();
  void StepComplete();
  void ErrorAbort(int32_t result);

 private:
  static GstBusSyncReply OnBusMessage(GstBus* bus, GstMessage* message, gpointer data);
  GstBusSyncReply OnMessage(GstMessage* message);
  void HandleMessage(GstMessage* message);
  void PostPrerollEnd();

  GstElement* pipeline_;
  quintptr windowHandle_;
  bool open_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool prerolled_ = false;
  int32_t error_ = result::kOk;  // the first error of the preroll
  QByteArrayList missing_;       // decoders that were not found
  std::atomic<bool> prerolling_{false};
  std::atomic<int64_t> seekTarget_{-1};
};

}  // namespace lorvo
