/*
 * Holds the built-in mouse gesture bindings and reads and writes the "Mouse" section as an indexed
 * list of Gesture/Action pairs. DefaultBindings turns the constant table into MouseBinding values
 * in table order. Reading replaces the whole binding list with the items up to the clamped Count,
 * each action passed through the catalogue's Canonical. Writing emits Count and then each item
 * from 0 into the section that OwnedSection has just erased.
 */
#include "settings/mouse_section.h"

#include "settings/action_names.h"
#include "settings/indexed_list.h"

namespace lorvo {
namespace {

// A row of the built-in table; the strings are static literals.
struct DefaultBinding {
  const char* gesture;  // UTF-8
  const char* action;   // nullptr: none
};

// Order matters: the drags try the video first and fall back to the window,
// "R→" tries the history first and falls back to the next track.
constexpr DefaultBinding kDefaults[] = {
    {"L", "PlayOrPauseAction"},        {"R", "StandardMenuAction"},     {"M", "NextAction"},
    {"X1", "PreviousHistoryAction"},   {"X2", "NextHistoryAction"},     {"W↑", "BackwardAction"},
    {"W↓", "ForwardAction"},           {"S+L", "DisplayDragAction"},    {"S+R", "RateMenuAction"},
    {"S+M", "Rate100Action"},          {"S+X1", nullptr},               {"S+X2", nullptr},
    {"S+W↑", "RateUpAction"},          {"S+W↓", "RateDownAction"},      {"C+L", "ZoomDragAction"},
    {"C+R", "ZoomMenuAction"},         {"C+M", "Zoom100Action"},        {"C+X1", nullptr},
    {"C+X2", nullptr},                 {"C+W↑", "ZoomUpAction"},        {"C+W↓", "ZoomDownAction"},
    {"L…", "ZoomDragAction"},          {"LL", "FullScreenAction"},      {"L↑", "VideoDragAction"},
    {"L↑", "FormDragAction"},          {"L↓", "VideoDragAction"},       {"L↓", "FormDragAction"},
    {"L←", "VideoDragAction"},         {"L←", "FormDragAction"},        {"L→", "VideoDragAction"},
    {"L→", "FormDragAction"},          {"R…", "WheelListBoxAction"},    {"RL", "AutoSizeFormAction"},
    {"RM", "MuteChangeAction"},        {"RX1", "PreviousDirectoryAction"}, {"RX2", "NextDirectoryAction"},
    {"RW↑", "VolumeUpAction"},         {"RW↓", "VolumeDownAction"},     {"R↑", "SelChangeAction"},
    {"R↑←", "SelStartAction"},         {"R↑→", "SelEndAction"},         {"R↓", "SaveImageAction"},
    {"R←", "PreviousHistoryAction"},   {"R→", "NextHistoryAction"},     {"R→", "NextAction"},
    {"R→←", "RandomAction"},           {"R←→", "ListPanelAction"},
};

}  // namespace

std::vector<MouseBinding> MouseSettings::DefaultBindings() {
  std::vector<MouseBinding> bindings;
  for (const DefaultBinding& d : kDefaults)
    bindings.push_back({QString::fromUtf8(d.gesture), d.action ? QLatin1String(d.action) : QString()});
  return bindings;
}

void MouseSection::ReadValues(const IniFile& ini) {
  const int count = ReadItemCount(ini, Name());
  std::vector<MouseBinding> bindings;
  // The count is at most kMaxListCount, which bounds this reservation.
  bindings.reserve(count);
  for (int n = 0; n < count; ++n)
    bindings.push_back({ini.ReadString(Name(), ItemKey(n, "Gesture"), QString()),
                        names_.Canonical(ini.ReadString(Name(), ItemKey(n, "Action"), QString()))});
  // The old list is replaced only once the new one is complete, even when the count is 0.
  values_.Bindings = std::move(bindings);
}

void MouseSection::WriteValues(IniFile& ini) const {
  // The section was erased before this call, so no ItemN key beyond the new Count survives from an
  // older, longer list.
  WriteItemCount(ini, Name(), static_cast<qsizetype>(values_.Bindings.size()));
  for (size_t n = 0; n < values_.Bindings.size(); ++n) {
    const auto i = static_cast<qsizetype>(n);
    ini.WriteString(Name(), ItemKey(i, "Gesture"), values_.Bindings[n].Gesture);
    ini.WriteString(Name(), ItemKey(i, "Action"), values_.Bindings[n].Action);
  }
}

}  // namespace lorvo
