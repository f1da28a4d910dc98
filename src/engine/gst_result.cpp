/*
 * Turns GStreamer failures into render results. An error is matched against a table of domain and
 * code pairs, with a fallback that depends on whether a source element posted it. Missing-decoder
 * details are sorted into a video-only, audio-only or partial result.
 */
#include "engine/gst_result.h"

#include <array>

#include "engine/engine_types.h"

namespace lorvo {

namespace {

// GStreamer's error domains are quarks returned by function calls, not constants. This enum lets
// the table be constexpr, and InDomain compares the quarks at run time.
enum class Domain { Core, Resource, Stream };

struct ErrorRow {
  Domain domain;
  int code;
  int32_t result;
};

// Each domain and code pair appears once, so the order of the rows decides nothing.
constexpr std::array<ErrorRow, 14> kErrors{{
    {Domain::Resource, GST_RESOURCE_ERROR_NOT_FOUND, result::kNotFound},
    {Domain::Resource, GST_RESOURCE_ERROR_OPEN_READ, result::kCannotLoadSourceFilter},
    {Domain::Resource, GST_RESOURCE_ERROR_OPEN_READ_WRITE, result::kCannotLoadSourceFilter},
    {Domain::Resource, GST_RESOURCE_ERROR_READ, result::kCannotLoadSourceFilter},
    {Domain::Resource, GST_RESOURCE_ERROR_NOT_AUTHORIZED, result::kCannotLoadSourceFilter},
    {Domain::Resource, GST_RESOURCE_ERROR_NO_SPACE_LEFT, result::kOutOfMemory},
    {Domain::Stream, GST_STREAM_ERROR_TYPE_NOT_FOUND, result::kUnknownFileType},
    {Domain::Stream, GST_STREAM_ERROR_WRONG_TYPE, result::kUnknownFileType},
    {Domain::Stream, GST_STREAM_ERROR_CODEC_NOT_FOUND, result::kUnsupportedStream},
    {Domain::Stream, GST_STREAM_ERROR_NOT_IMPLEMENTED, result::kUnsupportedStream},
    {Domain::Stream, GST_STREAM_ERROR_DECODE, result::kInvalidFileFormat},
    {Domain::Stream, GST_STREAM_ERROR_DEMUX, result::kInvalidFileFormat},
    {Domain::Stream, GST_STREAM_ERROR_FORMAT, result::kCannotConnect},
    {Domain::Core, GST_CORE_ERROR_MISSING_PLUGIN, result::kCannotRender},
}};

bool InDomain(const GError* error, Domain domain) {
  switch (domain) {
    case Domain::Core: return error->domain == GST_CORE_ERROR;
    case Domain::Resource: return error->domain == GST_RESOURCE_ERROR;
    case Domain::Stream: return error->domain == GST_STREAM_ERROR;
  }
  return false;
}

}  // namespace

int32_t ResultOfError(const GError* error, bool fromSource) {
  // A null error skips the table and takes the fallback.
  if (error)
    for (const ErrorRow& row : kErrors)
      if (InDomain(error, row.domain) && error->code == row.code) return row.result;
  return fromSource ? result::kCannotLoadSourceFilter : result::kFail;
}

int32_t ResultOfMissingPlugins(const QByteArrayList& details) {
  if (details.isEmpty()) return result::kOk;
  bool video = false;
  bool audio = false;
  // A single "decoder-video/" detail gives kVideoNotRendered. Adding one "decoder-audio/" detail
  // gives kPartialRender, and so do details that name neither kind.
  for (const QByteArray& detail : details) {
    video = video || detail.contains("decoder-video/");
    audio = audio || detail.contains("decoder-audio/");
  }
  if (video && !audio) return result::kVideoNotRendered;
  if (audio && !video) return result::kAudioNotRendered;
  return result::kPartialRender;
}

}  // namespace lorvo
