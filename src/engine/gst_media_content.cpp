#include "engine/gst_media_content.h"

namespace lorvo {

namespace {

// Each text from the first of its tags that the medium carries; a text no
// tag stands for stays empty.
struct ContentTag {
  QString MediaContentTexts::*text;
  const char* tags[2];
};
constexpr ContentTag kContentTags[] = {
    {&MediaContentTexts::author, {GST_TAG_ARTIST, GST_TAG_COMPOSER}},
    {&MediaContentTexts::title, {GST_TAG_TITLE, nullptr}},
    {&MediaContentTexts::rating, {GST_TAG_USER_RATING, nullptr}},
    {&MediaContentTexts::description, {GST_TAG_DESCRIPTION, GST_TAG_COMMENT}},
    {&MediaContentTexts::copyright, {GST_TAG_COPYRIGHT, nullptr}},
    {&MediaContentTexts::baseAddress, {GST_TAG_LOCATION, nullptr}},
    {&MediaContentTexts::moreInfoAddress, {GST_TAG_HOMEPAGE, GST_TAG_COPYRIGHT_URI}},
    {&MediaContentTexts::moreInfoText, {GST_TAG_CONTACT, nullptr}},
};

// Text tags as they are, numbers (the rating) as decimal text.
QString TagText(const GstTagList* tags, const char* tag) {
  const GValue* value = gst_tag_list_get_value_index(tags, tag, 0);
  if (!value) return {};
  if (G_VALUE_HOLDS_STRING(value)) return QString::fromUtf8(g_value_get_string(value));
  GValue text = G_VALUE_INIT;
  g_value_init(&text, G_TYPE_STRING);
  QString result;
  if (g_value_transform(value, &text)) result = QString::fromUtf8(g_value_get_string(&text));
  g_value_unset(&text);
  return result;
}

// The tags of every stream of one kind, merged into `merged`.
void MergeStreamTags(GstElement* playbin, const char* count, const char* signal, GstTagList*& merged) {
  gint streams = 0;
  g_object_get(playbin, count, &streams, nullptr);
  for (gint i = 0; i < streams; ++i) {
    GstTagList* tags = nullptr;
    g_signal_emit_by_name(playbin, signal, i, &tags);
    if (!tags) continue;
    gst_tag_list_insert(merged, tags, GST_TAG_MERGE_KEEP);
    gst_tag_list_unref(tags);
  }
}

}  // namespace

MediaContentTexts MediaContentOf(GstElement* playbin) {
  MediaContentTexts content;
  if (!playbin) return content;
  GstTagList* merged = gst_tag_list_new_empty();
  MergeStreamTags(playbin, "n-video", "get-video-tags", merged);
  MergeStreamTags(playbin, "n-audio", "get-audio-tags", merged);
  MergeStreamTags(playbin, "n-text", "get-text-tags", merged);
  for (const ContentTag& row : kContentTags)
    for (const char* tag : row.tags)
      if (tag && (content.*row.text).isEmpty()) content.*row.text = TagText(merged, tag);
  gst_tag_list_unref(merged);
  return content;
}

}  // namespace lorvo
