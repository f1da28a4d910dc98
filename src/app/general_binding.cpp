/*
 * Holds a table of rows that move each stored General value between the settings record and the
 * object that uses it. Each row names one group, an apply function that hands the read value to
 * its owner, and a collect function that reads the owner's current value back. ApplyGeneral runs
 * only the rows of one group. CollectGeneral runs every row's collect, so one call fills all keys
 * that have a row. The macros build the common kinds of row: plain fields, graph setters, values
 * pushed to the window's parts, and picture geometry.
 */
#include "app/general_binding.h"

#include "engine/filter_graph.h"
#include "engine/sample_grabber.h"
#include "playback/color_presets.h"
#include "playback/seek_bar_control.h"
#include "playback/skips.h"
#include "playback/video_geometry.h"

#include <array>
#include <type_traits>

namespace lorvo {
namespace {

// The stored keys of the colour presets, Color0Brightness … Color2Saturation.
using PresetKeys = std::array<int GeneralSettings::*, 4>;
// One row per preset number, with its four keys in the order of ColorValues (brightness, contrast,
// hue, saturation); StoredPreset and StorePreset rely on that order.
constexpr std::array<PresetKeys, ColorPresets::kPresetCount> kPresetKeys{{
    {&GeneralSettings::Color0Brightness, &GeneralSettings::Color0Contrast, &GeneralSettings::Color0Hue,
     &GeneralSettings::Color0Saturation},
    {&GeneralSettings::Color1Brightness, &GeneralSettings::Color1Contrast, &GeneralSettings::Color1Hue,
     &GeneralSettings::Color1Saturation},
    {&GeneralSettings::Color2Brightness, &GeneralSettings::Color2Contrast, &GeneralSettings::Color2Hue,
     &GeneralSettings::Color2Saturation},
}};

// The index must be from 0 to kPresetCount - 1; preset 1, for example, reads Color1Brightness,
// Color1Contrast, Color1Hue and Color1Saturation.
ColorValues StoredPreset(const GeneralSettings& v, int index) {
  const PresetKeys& keys = kPresetKeys[size_t(index)];
  return ColorValues{v.*keys[0], v.*keys[1], v.*keys[2], v.*keys[3]};
}

// Writes the four values back under the preset's keys, the reverse of StoredPreset.
void StorePreset(GeneralSettings& v, int index, const ColorValues& values) {
  const PresetKeys& keys = kPresetKeys[size_t(index)];
  v.*keys[0] = values.Brightness;
  v.*keys[1] = values.Contrast;
  v.*keys[2] = values.Hue;
  v.*keys[3] = values.Saturation;
}

// One row per group the play list owns: how a read value reaches the feature
// and how the feature's current value goes back to be written.
struct Binding {
  // Several rows may share a group; ApplyGeneral matches on this field alone.
  GeneralGroup group;
  // Takes the stored value to its owner; called only for rows of the group being applied.
  void (*apply)(const GeneralSettings&, GeneralOwners&);
  // Takes the owner's current value back to the record; every row's collect runs on each
  // collection.
  void (*collect)(GeneralSettings&, const GeneralOwners&);
};

// `field` names where the owner keeps the value (o: the owners).
#define LORVO_BIND(key, field)                                                        \
  Binding {                                                                           \
    GeneralGroup::key, [](const GeneralSettings& v, GeneralOwners& o) { field = v.key; }, \
        [](GeneralSettings& v, const GeneralOwners& o) { v.key = field; }            \
  }
// Values the owner takes through its setter, which clamps and applies them.
#define LORVO_BIND_SET(key, setter, getter)                                                      \
  Binding {                                                                                      \
    GeneralGroup::key, [](const GeneralSettings& v, GeneralOwners& o) { o.graph.setter(v.key); }, \
        [](GeneralSettings& v, const GeneralOwners& o) { v.key = o.graph.getter(); }            \
  }

// Values the window's parts follow: setting one tells every part.
#define LORVO_BIND_PUSH(key, field)                                                                         \
  Binding {                                                                                                 \
    GeneralGroup::key,                                                                                      \
        [](const GeneralSettings& v, GeneralOwners& o) {                                                    \
          field.Set(static_cast<std::decay_t<decltype(field.Value())>>(v.key));                              \
        },                                                                                                  \
        [](GeneralSettings& v, const GeneralOwners& o) { v.key = static_cast<decltype(v.key)>(field.Value()); } \
  }

// Values of the picture's geometry, which takes them all at once (clamped).
#define LORVO_BIND_GEOMETRY(group, ...)                                    \
  Binding {                                                                \
    GeneralGroup::group,                                                   \
        [](const GeneralSettings& v, GeneralOwners& o) {                   \
          GeometryValues g = o.geometry.Values();                          \
          for (auto [to, from] : {__VA_ARGS__}) g.*to = v.*from;           \
          o.geometry.Restore(g);                                           \
        },                                                                 \
        [](GeneralSettings& v, const GeneralOwners& o) {                   \
          const GeometryValues& g = o.geometry.Values();                   \
          for (auto [to, from] : {__VA_ARGS__}) v.*from = g.*to;           \
        }                                                                  \
  }
using GI = std::pair<int GeometryValues::*, int GeneralSettings::*>;
using GD = std::pair<double GeometryValues::*, double GeneralSettings::*>;
using GB = std::pair<bool GeometryValues::*, bool GeneralSettings::*>;

// Rows of one group apply in table order. RelativePath has two rows: the first gives the value to
// o.sources and collects it back, and the second copies it to o.stored and collects nothing, so
// the key is written only once. Geometry rows read the whole current geometry, overwrite only
// their own fields and restore all of it, so the other geometry values stay as they are; an Aspect
// row, for example, changes AspectX and AspectY and leaves Zoom. Pushed rows cast between the
// stored type and the type of the pushed value.
const std::array kBindings = {
    LORVO_BIND(ForcePlay, o.list.ForcePlay),
    LORVO_BIND(AutoSave, o.list.AutoSave),
    LORVO_BIND(ResumeMode, o.list.ResumeMode),
    LORVO_BIND(FindDirectory, o.list.FindDirectory),
    LORVO_BIND(FindSameType, o.list.FindSameType),
    LORVO_BIND(ShowExt, o.list.ShowExt),
    LORVO_BIND(PlayMode, o.list.PlayMode),
    LORVO_BIND(FindLevel, o.sources.Scan.FindLevel),
    LORVO_BIND(ExcludeFilter, o.sources.Scan.ExcludeFilter),
    LORVO_BIND(RelativePath, o.sources.RelativePath),
    Binding{GeneralGroup::RelativePath,
            [](const GeneralSettings& v, GeneralOwners& o) { o.stored.RelativePath = v.RelativePath; },
            [](GeneralSettings&, const GeneralOwners&) {}},
    LORVO_BIND(HistoryMax, o.stored.HistoryMax),
    LORVO_BIND(SortCompare, o.sources.Sort.SortCompare),
    LORVO_BIND(SortMode, o.sources.Sort.SortMode),
    LORVO_BIND(SortReversedFilePath, o.sources.Sort.SortReversed[kSortPath]),
    LORVO_BIND(SortReversedFileName, o.sources.Sort.SortReversed[kSortName]),
    LORVO_BIND(SortReversedFileType, o.sources.Sort.SortReversed[kSortType]),
    LORVO_BIND(SortReversedFileSize, o.sources.Sort.SortReversed[kSortSize]),
    LORVO_BIND(SortReversedFileTime, o.sources.Sort.SortReversed[kSortTime]),
    LORVO_BIND(ImageDuration, o.player.ImageDuration),
    LORVO_BIND(AutoAddType, o.player.AutoAddType),
    LORVO_BIND(ResetSound, o.player.ResetSound),
    LORVO_BIND(ResetRate, o.player.ResetRate),
    Binding{GeneralGroup::ResetColor,
            [](const GeneralSettings& v, GeneralOwners& o) { o.color.RestoreResetColor(v.ResetColor); },
            [](GeneralSettings& v, const GeneralOwners& o) { v.ResetColor = o.color.ResetColor(); }},
    LORVO_BIND(SelectRepeat, o.player.SelectRepeat),
    LORVO_BIND(VideoMode, o.player.VideoMode),
    LORVO_BIND(AutoSizeForm, o.player.AutoSizeForm),
    LORVO_BIND(AutoRestore, o.player.AutoRestore),
    LORVO_BIND(AutoStayOnTop, o.player.AutoStayOnTop),
    LORVO_BIND(AudioInfo, o.player.AudioInfo),
    LORVO_BIND_SET(VideoRenderer, SetVideoRenderer, VideoRenderer),
    LORVO_BIND_SET(RenderingMode, SetRenderingMode, RenderingMode),
    // The capture filter is in every graph built while the setting is on.
    Binding{GeneralGroup::SampleGrabber,
            [](const GeneralSettings& v, GeneralOwners& o) {
              // A null graph turns the capture filter off; collect derives the stored flag from
              // whether a graph is set, so nothing else keeps it.
              o.grabber.SetFilterGraph(v.SampleGrabber ? &o.graph : nullptr);
            },
            [](GeneralSettings& v, const GeneralOwners& o) { v.SampleGrabber = o.grabber.FilterGraph() != nullptr; }},
    LORVO_BIND_SET(AudioRenderer, SetAudioRenderer, AudioRenderer),
    LORVO_BIND_SET(Volume, SetVolume, Volume),
    LORVO_BIND_SET(Balance, SetBalance, Balance),
    LORVO_BIND_SET(Mute, SetMute, Mute),
    LORVO_BIND(StepVolume, o.sound.StepVolume),
    LORVO_BIND(AutoUnmute, o.sound.AutoUnmute),
    LORVO_BIND_SET(Rate, SetRate, Rate),
    Binding{GeneralGroup::Steps,
            [](const GeneralSettings& v, GeneralOwners& o) {
              // The three steps are set together, in the order slow, medium, fast.
              o.skips.SetSteps({v.StepSlow, v.StepMedium, v.StepFast});
            },
            [](GeneralSettings& v, const GeneralOwners& o) {
              // Written back to the same three keys from the owner's current steps.
              v.StepSlow = o.skips.Steps().Slow;
              v.StepMedium = o.skips.Steps().Medium;
              v.StepFast = o.skips.Steps().Fast;
            }},
    LORVO_BIND_PUSH(MultiMediaKey, o.form.MultiMediaKey),
    LORVO_BIND_PUSH(ControlForm, o.form.ControlForm),
    LORVO_BIND_PUSH(OsdMode, o.form.OsdMode),
    LORVO_BIND_PUSH(StayOnTop, o.form.StayOnTop),
    LORVO_BIND_PUSH(FullScreenOption, o.form.FullScreenOption),
    LORVO_BIND_PUSH(ResizeCenter, o.form.ResizeCenter),
    LORVO_BIND_GEOMETRY(Zoom, GD{&GeometryValues::Zoom, &GeneralSettings::Zoom}),
    LORVO_BIND_GEOMETRY(ZoomStretch, GB{&GeometryValues::ZoomStretch, &GeneralSettings::ZoomStretch}),
    LORVO_BIND_GEOMETRY(VideoPosition, GD{&GeometryValues::VideoPosX, &GeneralSettings::VideoPosX},
                        GD{&GeometryValues::VideoPosY, &GeneralSettings::VideoPosY}),
    LORVO_BIND_GEOMETRY(CustomAspect, GI{&GeometryValues::CustomAspectX, &GeneralSettings::CustomAspectX},
                        GI{&GeometryValues::CustomAspectY, &GeneralSettings::CustomAspectY}),
    LORVO_BIND_GEOMETRY(Aspect, GI{&GeometryValues::AspectX, &GeneralSettings::AspectX},
                        GI{&GeometryValues::AspectY, &GeneralSettings::AspectY}),
    LORVO_BIND_GEOMETRY(AspectVideo, GB{&GeometryValues::AspectVideo, &GeneralSettings::AspectVideo}),
    LORVO_BIND_PUSH(Snap, o.form.Snap),
    LORVO_BIND_PUSH(SafeInner, o.form.SafeInner),
    Binding{GeneralGroup::ColorPresets,
            [](const GeneralSettings& v, GeneralOwners& o) {
              // Each preset is restored from its own four keys, for presets 0 to kPresetCount - 1.
              for (int i = 0; i < ColorPresets::kPresetCount; ++i) o.color.SetPreset(i, StoredPreset(v, i));
            },
            [](GeneralSettings& v, const GeneralOwners& o) {
              // Collect writes every preset back, so an edited preset is stored under its own
              // number.
              for (int i = 0; i < ColorPresets::kPresetCount; ++i) StorePreset(v, i, o.color.Preset(i));
            }},
    Binding{GeneralGroup::ColorIndex,
            [](const GeneralSettings& v, GeneralOwners& o) { o.color.RestoreColorIndex(v.ColorIndex); },
            [](GeneralSettings& v, const GeneralOwners& o) { v.ColorIndex = o.color.ColorIndex(); }},
    Binding{GeneralGroup::CustomColor,
            [](const GeneralSettings& v, GeneralOwners& o) {
              // The unnumbered Brightness, Contrast, Hue and Saturation keys hold the custom
              // colour, which is restored as one value.
              o.color.RestoreCustomColor(ColorValues{v.Brightness, v.Contrast, v.Hue, v.Saturation});
            },
            [](GeneralSettings& v, const GeneralOwners& o) {
              // Collect stores the colour in use now, taken once through Current(), into those
              // same four keys.
              const ColorValues current = o.color.Current();
              v.Brightness = current.Brightness;
              v.Contrast = current.Contrast;
              v.Hue = current.Hue;
              v.Saturation = current.Saturation;
            }},
    Binding{GeneralGroup::SeekMode,
            [](const GeneralSettings& v, GeneralOwners& o) { o.seekBar.SetSeekMode(v.SeekMode); },
            [](GeneralSettings& v, const GeneralOwners& o) { v.SeekMode = o.seekBar.SeekMode(); }},
};

#undef LORVO_BIND
#undef LORVO_BIND_GEOMETRY
#undef LORVO_BIND_SET
#undef LORVO_BIND_PUSH

}  // namespace

void GeneralBinding::ApplyGeneral(GeneralGroup group, const GeneralSettings& values) {
  // Scans the whole table; a group with no row changes nothing, and a group with several rows runs
  // them all.
  for (const Binding& b : kBindings)
    if (b.group == group) b.apply(values, owners_);
}

void GeneralBinding::CollectGeneral(GeneralSettings& values) const {
  // Ignores groups: every row's collect runs, and keys that no row covers keep whatever the caller
  // put in them.
  for (const Binding& b : kBindings) b.collect(values, owners_);
}

}  // namespace lorvo
