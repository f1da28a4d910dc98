/*
 * Reads the title, artist, album, year, genre, comment and track of a local file with GStreamer's
 * discoverer. ReadContainerTags checks the file, makes a discoverer with the time limit and
 * discovers the file's URI. It then merges the container's tags with each stream's into one list
 * and reads every field from that list. Freeing adapts each GLib or GStreamer release function to
 * unique_ptr, so every owned object is released on each return path.
 */
#include "engine/container_tags.h"

#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>

#include <QFileInfo>
#include <climits>
#include <memory>

namespace lorvo {
namespace {

template <typename T, void (*Free)(T*)>
struct Freeing {
  void operator()(T* p) const {
    if (p) Free(p);
  }
};
void UnrefObject(GstDiscoverer* p) { g_object_unref(p); }
void UnrefInfo(GstDiscovererInfo* p) { g_object_unref(p); }
void FreeChars(gchar* p) { g_free(p); }
void UnrefTags(GstTagList* p) { gst_tag_list_unref(p); }

using Discoverer = std::unique_ptr<GstDiscoverer, Freeing<GstDiscoverer, UnrefObject>>;
using Info = std::unique_ptr<GstDiscovererInfo, Freeing<GstDiscovererInfo, UnrefInfo>>;
using Chars = std::unique_ptr<gchar, Freeing<gchar, FreeChars>>;
using Tags = std::unique_ptr<GstTagList, Freeing<GstTagList, UnrefTags>>;

// The container's own tags and those of each stream, the container's first.
Tags MergedTags(GstDiscovererInfo* info) {
  // Starts from an empty list so that each merge has a list to merge into.
  Tags merged(gst_tag_list_new_empty());
  auto add = [&merged](const GstTagList* tags) {
    // The merge returns a new list and reset releases the previous one; the tags passed in stay
    // owned by the info. KEEP holds values merged earlier, so the container's tags win over a
    // stream's, and earlier streams win over later ones.
    if (tags) merged.reset(gst_tag_list_merge(merged.get(), tags, GST_TAG_MERGE_KEEP));
  };
  // The top stream info is a new reference, released as soon as its tags are merged.
  if (GstDiscovererStreamInfo* top = gst_discoverer_info_get_stream_info(info)) {
    if (GST_IS_DISCOVERER_CONTAINER_INFO(top)) add(gst_discoverer_container_info_get_tags(GST_DISCOVERER_CONTAINER_INFO(top)));
    gst_discoverer_stream_info_unref(top);
  }
  GList* streams = gst_discoverer_info_get_stream_list(info);
  for (GList* s = streams; s; s = s->next) add(gst_discoverer_stream_info_get_tags(GST_DISCOVERER_STREAM_INFO(s->data)));
  // Frees the list together with the references it holds.
  gst_discoverer_stream_info_list_free(streams);
  return merged;
}

QString Text(const GstTagList* tags, const char* name) {
  gchar* value = nullptr;
  // A missing tag gives an empty string, which the caller counts as absent.
  if (!gst_tag_list_get_string(tags, name, &value)) return {};
  // Owns the copied string, so it is freed once it has been converted.
  const Chars owned(value);
  return QString::fromUtf8(value).trimmed();
}

QString YearOf(const GstTagList* tags) {
  GstDateTime* time = nullptr;
  // A full date-time is tried first; a plain date is used when the date-time has no year or is
  // missing.
  if (gst_tag_list_get_date_time(tags, GST_TAG_DATE_TIME, &time)) {
    const int year = gst_date_time_has_year(time) ? gst_date_time_get_year(time) : 0;
    gst_date_time_unref(time);
    if (year > 0) return QString::number(year);
  }
  GDate* date = nullptr;
  if (gst_tag_list_get_date(tags, GST_TAG_DATE, &date)) {
    const int year = g_date_valid(date) ? g_date_get_year(date) : 0;
    g_date_free(date);
    if (year > 0) return QString::number(year);
  }
  return {};
}

}  // namespace

std::optional<ContainerTags> ReadContainerTags(const QString& fileName, int timeoutMs) {
  // Only local files: reading an address would mean a network connection per list entry.
  const QFileInfo file(fileName);
  // Folders and missing or unreadable files fail here, before GStreamer is touched.
  if (!file.isFile() || !file.isReadable()) return std::nullopt;
  // Initialises GStreamer on first use, so callers do not have to.
  if (!gst_is_initialized()) gst_init(nullptr, nullptr);
  GError* error = nullptr;
  // Milliseconds become GstClockTime nanoseconds: 3000 ms gives a limit of 3 s.
  const Discoverer discoverer(gst_discoverer_new(GstClockTime(timeoutMs) * GST_MSECOND, &error));
  // The error's text is not used; only whether the object was made matters.
  g_clear_error(&error);
  if (!discoverer) return std::nullopt;
  const Chars uri(gst_filename_to_uri(QFile::encodeName(file.absoluteFilePath()).constData(), nullptr));
  if (!uri) return std::nullopt;
  const Info info(gst_discoverer_discover_uri(discoverer.get(), uri.get(), &error));
  g_clear_error(&error);
  // Any result other than OK, such as a timeout, gives nothing.
  if (!info || gst_discoverer_info_get_result(info.get()) != GST_DISCOVERER_OK) return std::nullopt;

  const Tags tags = MergedTags(info.get());
  ContainerTags read;
  read.Title = Text(tags.get(), GST_TAG_TITLE);
  read.Artist = Text(tags.get(), GST_TAG_ARTIST);
  read.Album = Text(tags.get(), GST_TAG_ALBUM);
  read.Genre = Text(tags.get(), GST_TAG_GENRE);
  read.Comment = Text(tags.get(), GST_TAG_COMMENT);
  read.Year = YearOf(tags.get());
  guint track = 0;
  // Clamped so that a track number above INT_MAX cannot wrap to a negative int.
  if (gst_tag_list_get_uint(tags.get(), GST_TAG_TRACK_NUMBER, &track)) read.Track = int(std::min<guint>(track, INT_MAX));
  // A track number of 0 counts as absent, like an empty text.
  const bool any = !read.Title.isEmpty() || !read.Artist.isEmpty() || !read.Album.isEmpty() || !read.Year.isEmpty() ||
                   !read.Genre.isEmpty() || !read.Comment.isEmpty() || read.Track;
  if (!any) return std::nullopt;
  return read;
}

}  // namespace lorvo
