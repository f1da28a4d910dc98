#include "engine/gst_color_balance.h"

#include <gst/video/colorbalance.h>

#include <QByteArray>
#include <cmath>

namespace lorvo {

namespace {

struct ChannelNames {
  const char* property;  // of videobalance
  const char* label;     // part of a colour-balance channel's label ("XV_BRIGHTNESS")
};

// Indexed by ColorChannel.
constexpr std::array<ChannelNames, 4> kNames{{
    {"brightness", "BRIGHTNESS"},
    {"contrast", "CONTRAST"},
    {"hue", "HUE"},
    {"saturation", "SATURATION"},
}};

const GList* ChannelsOf(GstElement* element) {
  return GST_IS_COLOR_BALANCE(element) ? gst_color_balance_list_channels(GST_COLOR_BALANCE(element)) : nullptr;
}

bool ApplyToProperties(GstElement* element, const ColorValues& values) {
  bool applied = false;
  for (ColorChannel channel : kColorChannels) {
    const char* name = kNames[size_t(channel)].property;
    GParamSpec* spec = g_object_class_find_property(G_OBJECT_GET_CLASS(element), name);
    if (!spec || !G_IS_PARAM_SPEC_DOUBLE(spec)) continue;
    const auto* range = G_PARAM_SPEC_DOUBLE(spec);
    g_object_set(element, name, ValueInRange(ColorFraction(values, channel), range->minimum, range->maximum), nullptr);
    applied = true;
  }
  return applied;
}

// A sink that adjusts the picture itself takes the overlay surface's record,
// each value mapped into the channel's range.
bool ApplyToChannels(GstElement* element, const ColorValues& values) {
  const OverlayColorRecord record = OverlayRecordOf(values);
  bool applied = false;
  for (const GList* item = ChannelsOf(element); item; item = item->next) {
    auto* channel = GST_COLOR_BALANCE_CHANNEL(item->data);
    const QByteArray label = QByteArray(channel->label).toUpper();
    for (ColorChannel which : kColorChannels) {
      if (!label.contains(kNames[size_t(which)].label)) continue;
      const double value = ValueInRange(OverlayFraction(record, which), channel->min_value, channel->max_value);
      gst_color_balance_set_value(GST_COLOR_BALANCE(element), channel, int(std::nearbyint(value)));
      applied = true;
      break;
    }
  }
  return applied;
}

}  // namespace

bool HasOwnColorBalance(GstElement* element) { return ChannelsOf(element) != nullptr; }

bool ApplyColorValues(GstElement* element, const ColorValues& values) {
  if (!element) return false;
  // videobalance takes exact values through its properties; its colour
  // balance would round them to thousandths of the range.
  return ApplyToProperties(element, values) || ApplyToChannels(element, values);
}

}  // namespace lorvo
