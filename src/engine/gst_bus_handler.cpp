/*
 * Watches the playbin's bus synchronously, on whichever thread posts each message. The preroll's
 * end, the first error and missing-plugin details are recorded under a mutex, and WaitForPreroll
 * waits for them through a condition variable. Overlay window requests are answered at once. End
 * of stream, length changes, finished steps and errors are held by reference and posted as queued
 * calls, which HandleMessage turns into signals on the handler's thread. Every message is then
 * dropped from the bus, so nothing piles up there.
 */
#include "engine/gst_bus_handler.h"

#include <gst/pbutils/missing-plugins.h>
#include <gst/video/videooverlay.h>

#include <QMetaObject>
#include <chrono>
#include <memory>

#include "engine/gst_result.h"

namespace lorvo {

namespace {

bool IsSource(GstMessage* message) {
  // ResultOfError is told whether the failing element is a source, such as the file or network
  // reader.
  return GST_IS_ELEMENT(GST_MESSAGE_SRC(message)) && GST_OBJECT_FLAG_IS_SET(GST_MESSAGE_SRC(message), GST_ELEMENT_FLAG_SOURCE);
}

}  // namespace

GstBusHandler::GstBusHandler(GstElement* pipeline, quintptr windowHandle)
    : pipeline_(pipeline), windowHandle_(windowHandle) {
  GstBus* bus = gst_element_get_bus(pipeline_);
  // The sync handler runs on the posting thread; the destructor removes it.
  gst_bus_set_sync_handler(bus, &GstBusHandler::OnBusMessage, this, nullptr);
  gst_object_unref(bus);
}

GstBusHandler::~GstBusHandler() {
  GstBus* bus = gst_element_get_bus(pipeline_);
  gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
  gst_object_unref(bus);
}

void GstBusHandler::Post(std::function<void()> call) {
  QMetaObject::invokeMethod(
      this,
      [this, call = std::move(call)] {
        // open_ is checked when the call runs, so calls that run before Open are skipped.
        if (open_) call();
      },
      Qt::QueuedConnection);
}

int32_t GstBusHandler::WaitForPreroll(GstStateChangeReturn change, int timeoutMs) {
  std::unique_lock lock(mutex_);
  // Live sources do not preroll, so PAUSED is already usable.
  if (change == GST_STATE_CHANGE_NO_PREROLL) return result::kOk;  // live sources
  // Gives the error recorded for the failure, or kFail when none was.
  if (change == GST_STATE_CHANGE_FAILURE) return error_ != result::kOk ? error_ : result::kFail;
  // Wakes on the pipeline's ASYNC_DONE or on an error. A time-out with neither gives kAbort.
  const bool settled = changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                         [&] { return prerolled_ || error_ != result::kOk; });
  if (error_ != result::kOk) return error_;
  return settled ? result::kOk : result::kAbort;
}

int32_t GstBusHandler::PrerollResult() {
  std::lock_guard lock(mutex_);
  // Used on the asynchronous path, when the timer or PrerollEnded ends the wait.
  return error_ != result::kOk ? error_ : prerolled_ ? result::kOk : result::kAbort;
}

int32_t GstBusHandler::MissingPluginsResult() {
  std::lock_guard lock(mutex_);
  return ResultOfMissingPlugins(missing_);
}

void GstBusHandler::HandleMessage(GstMessage* message) {
  switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS: emit Complete(); break;
    case GST_MESSAGE_DURATION_CHANGED: emit LengthChanged(); break;
    case GST_MESSAGE_STEP_DONE: emit StepComplete(); break;
    case GST_MESSAGE_ERROR: {
      GError* error = nullptr;
      gst_message_parse_error(message, &error, nullptr);
      const int32_t code = ResultOfError(error, IsSource(message));
      g_error_free(error);
      emit ErrorAbort(code);
      break;
    }
    default: break;
  }
}

GstBusSyncReply GstBusHandler::OnBusMessage(GstBus*, GstMessage* message, gpointer data) {
  return static_cast<GstBusHandler*>(data)->OnMessage(message);
}

GstBusSyncReply GstBusHandler::OnMessage(GstMessage* message) {
  switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ERROR: {
      // The seek target is dropped so positions are queried again.
      seekTarget_ = -1;
      GError* error = nullptr;
      gst_message_parse_error(message, &error, nullptr);
      {
        std::lock_guard lock(mutex_);
        // Only the first error is kept.
        if (error_ == result::kOk) error_ = ResultOfError(error, IsSource(message));
      }
      g_error_free(error);
      changed_.notify_all();
      // The condition variable serves a blocking wait, and PrerollEnded serves an address that
      // prerolls on its own.
      if (prerolling_) PostPrerollEnd();
      break;
    }
    case GST_MESSAGE_ASYNC_DONE:
      // Only the pipeline's own ASYNC_DONE marks a finished preroll or seek; those from child
      // elements are ignored.
      if (GST_MESSAGE_SRC(message) == GST_OBJECT(pipeline_)) {
        seekTarget_ = -1;
        {
          std::lock_guard lock(mutex_);
          prerolled_ = true;
        }
        changed_.notify_all();
        if (prerolling_) PostPrerollEnd();
      }
      return GST_BUS_DROP;
    case GST_MESSAGE_ELEMENT:
      if (gst_is_missing_plugin_message(message)) {
        // Never handed to a codec installer: only noted for the render result.
        gchar* detail = gst_missing_plugin_message_get_installer_detail(message);
        std::lock_guard lock(mutex_);
        // A message without a detail is stored as an empty entry.
        missing_.append(QByteArray(detail ? detail : ""));
        g_free(detail);
      } else if (gst_is_video_overlay_prepare_window_handle_message(message) && windowHandle_) {
        GstVideoOverlay* overlay = GST_VIDEO_OVERLAY(GST_MESSAGE_SRC(message));
        gst_video_overlay_set_window_handle(overlay, windowHandle_);
        // Input over the video goes to the display widget, not to the sink.
        gst_video_overlay_handle_events(overlay, FALSE);
      }
      return GST_BUS_DROP;
    case GST_MESSAGE_EOS:
      seekTarget_ = -1;
      break;
    case GST_MESSAGE_DURATION_CHANGED:
    case GST_MESSAGE_STEP_DONE:
      break;
    default:
      return GST_BUS_DROP;
  }
  // The extra reference keeps the message alive until the queued call runs or is dropped; the last
  // copy unrefs it.
  std::shared_ptr<GstMessage> held(gst_message_ref(message), gst_message_unref);
  Post([this, held] { HandleMessage(held.get()); });
  return GST_BUS_DROP;
}

void GstBusHandler::PostPrerollEnd() {
  // Queued, so FinishPreroll runs on the handler's thread and not on the streaming thread.
  QMetaObject::invokeMethod(this, [this] { emit PrerollEnded(); }, Qt::QueuedConnection);
}

}  // namespace lorvo
