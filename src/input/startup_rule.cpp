/*
 * Applies the start-up rules through two tables: kAlwaysInvert names toggles that invert whatever
 * the interactive flag says, and kFallbacks says, per family, what choosing the current radio
 * value again does. A family can map the current value through Map, fall back to a fixed Otherwise
 * value, or execute another action instead. A family missing from kFallbacks always selects the
 * chosen value.
 */
#include "input/startup_rule.h"

#include <QString>
#include <optional>
#include <span>
#include <utility>

namespace lorvo {
namespace {

using enum ActionFamily;

// Layout toggles that have no "on" of their own: they always invert.
constexpr const char* kAlwaysInvert[] = {"ZoomStretchAction", "AlignListPanelAction", "AlignCoolBarAction"};

using ModeMap = std::pair<int, int>;
// Choosing play mode 5 again while 5 is current selects 3; choosing 0 again selects 1.
constexpr ModeMap kPlayModeFallbacks[] = {{0, 1}, {1, 0}, {2, 0}, {3, 4}, {4, 3}, {5, 3}, {6, 4}};
constexpr ModeMap kSortModeFallbacks[] = {{0, 2}};

struct RadioFallback {
  ActionFamily Family;
  std::span<const ModeMap> Map;  // current value -> fallback
  // When this is empty and Map has no entry, the chosen value stays: re-choosing play mode 7 keeps
  // 7.
  std::optional<int> Otherwise;  // for values not in Map
  const char* ExecuteInstead = nullptr;
  // Only VideoStartMode sets this, so its fallback applies before start-up finishes too.
  bool AlsoDuringStartUp = false;
};

constexpr RadioFallback kFallbacks[] = {
    {PlayModes, kPlayModeFallbacks, std::nullopt},
    {CompletionModes, {}, 0},
    {SortModes, kSortModeFallbacks, 0},
    {Rates, {}, 100},
    {Zoom, {}, std::nullopt, "ZoomStretchAction"},
    {Aspect, {}, std::nullopt, "AspectVideoAction"},
    {Balance, {}, 0},
    {ColorPresets, {}, 255},
    {Priority, {}, 2},
    {Focus, {}, 0},
    {VideoStartMode, {}, 0, nullptr, true},
};

const RadioFallback* FallbackOf(ActionFamily family) {
  for (const RadioFallback& fallback : kFallbacks)
    if (fallback.Family == family) return &fallback;
  return nullptr;
}

}  // namespace

bool ToggleState(QStringView actionName, bool interactive, bool current) {
  for (const char* name : kAlwaysInvert)
    if (actionName == QLatin1String(name)) return !current;
  // Before start-up finishes every other toggle switches on, whatever its current state.
  return interactive ? !current : true;
}

RadioChoice RadioSelection(ActionFamily family, bool interactive, int value, int current) {
  const RadioFallback* fallback = FallbackOf(family);
  // Choosing a value other than the current one is an ordinary selection in every family.
  if (value != current || !fallback || !(interactive || fallback->AlsoDuringStartUp)) return {value};
  // Value is still filled in, though the handler runs the named action instead.
  if (fallback->ExecuteInstead) return {value, fallback->ExecuteInstead};
  for (const auto& [from, to] : fallback->Map)
    if (from == current) return {to};
  return {fallback->Otherwise.value_or(value)};
}

}  // namespace lorvo
