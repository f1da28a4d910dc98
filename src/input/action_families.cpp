/*
 * Holds, for each action family, the constant list of its member actions with the integer each
 * stands for, and the value a sender outside the family gives. kFamilies is indexed by
 * ActionFamily, which a compile-time check enforces, so ActionFamilyInfo is a plain array lookup.
 * The catalogue finds members by name, so each name here must match a name in the action table.
 */
#include "input/action_families.h"

namespace lorvo {
namespace {

using enum ActionFamily;

// Each slot's value is the digit in its name; the family's no-match value 255 lies outside 0 to 9.
constexpr FamilyMember kSeekSlots[] = {
    {"Seek0Action", 0}, {"Seek1Action", 1}, {"Seek2Action", 2}, {"Seek3Action", 3}, {"Seek4Action", 4},
    {"Seek5Action", 5}, {"Seek6Action", 6}, {"Seek7Action", 7}, {"Seek8Action", 8}, {"Seek9Action", 9},
};
// Values 0 to 9 as in kSeekSlots, with the same no-match value.
constexpr FamilyMember kSeekSlotRecording[] = {
    {"SeekSet0Action", 0}, {"SeekSet1Action", 1}, {"SeekSet2Action", 2}, {"SeekSet3Action", 3},
    {"SeekSet4Action", 4}, {"SeekSet5Action", 5}, {"SeekSet6Action", 6}, {"SeekSet7Action", 7},
    {"SeekSet8Action", 8}, {"SeekSet9Action", 9},
};
// Values are the number in the name, 10 to 200 in steps of 10; a sender outside the family gives
// 100, the value of Rate100Action.
constexpr FamilyMember kRates[] = {
    {"Rate10Action", 10},   {"Rate20Action", 20},   {"Rate30Action", 30},   {"Rate40Action", 40},
    {"Rate50Action", 50},   {"Rate60Action", 60},   {"Rate70Action", 70},   {"Rate80Action", 80},
    {"Rate90Action", 90},   {"Rate100Action", 100}, {"Rate110Action", 110}, {"Rate120Action", 120},
    {"Rate130Action", 130}, {"Rate140Action", 140}, {"Rate150Action", 150}, {"Rate160Action", 160},
    {"Rate170Action", 170}, {"Rate180Action", 180}, {"Rate190Action", 190}, {"Rate200Action", 200},
};
// Steps are uneven above 150 (200, 400, 800); the no-match value 100 is Zoom100Action's.
constexpr FamilyMember kZoom[] = {
    {"Zoom25Action", 25},   {"Zoom50Action", 50},   {"Zoom75Action", 75},
    {"Zoom100Action", 100}, {"Zoom125Action", 125}, {"Zoom150Action", 150},
    {"Zoom200Action", 200}, {"Zoom400Action", 400}, {"Zoom800Action", 800},
};
// The four fixed ratios take 0 to 3 in listed order; the custom one takes kAspectCustom, which is
// also the family's no-match value.
constexpr FamilyMember kAspect[] = {
    {"Aspect5x4Action", 0}, {"Aspect4x3Action", 1}, {"Aspect8x5Action", 2},
    {"Aspect16x9Action", 3}, {"AspectCustomAction", kAspectCustom},
};
// Values are a hundred times the percent in the name, so Volume50Action gives 5000 and the scale
// runs 0 to 10000; with no no-match value, a handler gets none for a sender outside.
constexpr FamilyMember kVolume[] = {
    {"Volume0Action", 0},       {"Volume10Action", 1000}, {"Volume20Action", 2000},
    {"Volume30Action", 3000},   {"Volume40Action", 4000}, {"Volume50Action", 5000},
    {"Volume60Action", 6000},   {"Volume70Action", 7000}, {"Volume80Action", 8000},
    {"Volume90Action", 9000},   {"Volume100Action", 10000},
};
// Only the two ends and the centre, at -10000, 0 and 10000; an outside sender gives 0, the centre.
constexpr FamilyMember kBalance[] = {
    {"BalanceLeft100Action", -10000}, {"BalanceCenterAction", 0}, {"BalanceRight100Action", 10000},
};
// ColorDefaultAction is listed first but carries 255, which is also the no-match value; the others
// take 0 to 2.
constexpr FamilyMember kColorPresets[] = {
    {"ColorDefaultAction", 255}, {"Color0Action", 0}, {"Color1Action", 1}, {"Color2Action", 2},
};
// An outside sender gives 0, the same as Filter0Action, whereas in kTracks below it gives 255.
constexpr FamilyMember kFilters[] = {
    {"Filter0Action", 0}, {"Filter1Action", 1}, {"Filter2Action", 2}, {"Filter3Action", 3},
    {"Filter4Action", 4}, {"Filter5Action", 5}, {"Filter6Action", 6}, {"Filter7Action", 7},
    {"Filter8Action", 8}, {"Filter9Action", 9},
};
constexpr FamilyMember kTracks[] = {
    {"Track0Action", 0}, {"Track1Action", 1}, {"Track2Action", 2}, {"Track3Action", 3},
    {"Track4Action", 4}, {"Track5Action", 5}, {"Track6Action", 6}, {"Track7Action", 7},
    {"Track8Action", 8}, {"Track9Action", 9},
};
// Favorites and Tools below have no no-match value, so an outside sender gives none.
constexpr FamilyMember kFavorites[] = {
    {"Favorite0Action", 0}, {"Favorite1Action", 1}, {"Favorite2Action", 2}, {"Favorite3Action", 3},
    {"Favorite4Action", 4}, {"Favorite5Action", 5}, {"Favorite6Action", 6}, {"Favorite7Action", 7},
    {"Favorite8Action", 8}, {"Favorite9Action", 9},
};
constexpr FamilyMember kTools[] = {
    {"Tool0Action", 0}, {"Tool1Action", 1}, {"Tool2Action", 2}, {"Tool3Action", 3}, {"Tool4Action", 4},
    {"Tool5Action", 5}, {"Tool6Action", 6}, {"Tool7Action", 7}, {"Tool8Action", 8}, {"Tool9Action", 9},
};
// Values 0 to 6 in listed order; the no-match value 0 is PlayModeTrackAction's.
constexpr FamilyMember kPlayModes[] = {
    {"PlayModeTrackAction", 0},      {"PlayModeTrackRepeatAction", 1}, {"PlayModeTrackExitAction", 2},
    {"PlayModeListAction", 3},       {"PlayModeListRepeatAction", 4},  {"PlayModeListExitAction", 5},
    {"PlayModeRandomAction", 6},
};
// The mode numbers follow the stored CompMode values, not the menu order.
constexpr FamilyMember kCompletionModes[] = {
    {"CompModeNoneAction", 0},      {"CompModeExitAction", 1},     {"CompModeStandbyAction", 2},
    {"CompModeHibernateAction", 3}, {"CompModeShutdownAction", 4}, {"CompModeLogoffAction", 5},
};
constexpr FamilyMember kSortModes[] = {
    {"SortNoneAction", 0},     {"SortShuffleAction", 1},  {"SortFileAction", 2},     {"SortFileNameAction", 3},
    {"SortFileTypeAction", 4}, {"SortFileSizeAction", 5}, {"SortFileTimeAction", 6},
};
// No no-match value, so only its three members give one.
constexpr FamilyMember kSortDirection[] = {
    {"SortUpAction", 0}, {"SortDownAction", 1}, {"SortReverseAction", 2},
};
// Values start at 1, so the no-match value 0 belongs to no member.
constexpr FamilyMember kVideoStartMode[] = {
    {"VideoModeResetAction", 1}, {"VideoModeStretchAction", 2},
};
// The no-match value 2 is PriorityNormalAction's.
constexpr FamilyMember kPriority[] = {
    {"PriorityIdleAction", 0},       {"PriorityBelowNormalAction", 1}, {"PriorityNormalAction", 2},
    {"PriorityAboveNomalAction", 3}, {"PriorityHighAction", 4},        {"PriorityRealAction", 5},
};
constexpr FamilyMember kFocus[] = {
    {"FocusDisplayAction", 0}, {"FocusAddressBoxAction", 1}, {"FocusSubBoxAction", 2}, {"FocusListBoxAction", 3},
};
// OptionAction takes kLastOptionPage, which is also the no-match value; the named pages take 0 to
// 10.
constexpr FamilyMember kOptionPages[] = {
    {"OptionPlayerAction", 0},     {"OptionStyleAction", 1},      {"OptionPlayAction", 2},
    {"OptionListAction", 3},       {"OptionFileAction", 4},       {"OptionButtonAction", 5},
    {"OptionNotifyIconAction", 6}, {"OptionMouseAction", 7},      {"OptionShortCutAction", 8},
    {"OptionFavoriteAction", 9},   {"OptionToolAction", 10},      {"OptionAction", kLastOptionPage},
};
// Numbered 0 to 24 in listed order, with no no-match value.
constexpr FamilyMember kPopupMenus[] = {
    {"AllMenuAction", 0},          {"StandardMenuAction", 1},      {"NotifyIconMenuAction", 2},
    {"FileMenuAction", 3},         {"PlayMenuAction", 4},          {"VisibleMenuAction", 5},
    {"FavoriteMenuAction", 6},     {"ToolMenuAction", 7},          {"HelpMenuAction", 8},
    {"HistoryMenuAction", 9},      {"NextHistoryMenuAction", 10},  {"PreviousHistoryMenuAction", 11},
    {"PlayCompMenuAction", 12},    {"PlayModeMenuAction", 13},     {"CompModeMenuAction", 14},
    {"SeekMenuAction", 15},        {"RateMenuAction", 16},         {"ColorMenuAction", 17},
    {"ZoomMenuAction", 18},        {"AspectMenuAction", 19},       {"VolumeMenuAction", 20},
    {"BalanceMenuAction", 21},     {"SortMenuAction", 22},         {"FilterMenuAction", 23},
    {"StreamMenuAction", 24},
};
// Up, down and reset of each of four controls take three consecutive values, 0 to 11, and
// ColorResetAction takes 12.
constexpr FamilyMember kColorControls[] = {
    {"BrightnessUpAction", 0},  {"BrightnessDownAction", 1},  {"BrightnessResetAction", 2},
    {"ContrastUpAction", 3},    {"ContrastDownAction", 4},    {"ContrastResetAction", 5},
    {"HueUpAction", 6},         {"HueDownAction", 7},         {"HueResetAction", 8},
    {"SaturationUpAction", 9},  {"SaturationDownAction", 10}, {"SaturationResetAction", 11},
    {"ColorResetAction", 12},
};
constexpr FamilyMember kPower[] = {
    {"ShutdownAction", 0}, {"HibernateAction", 1}, {"StandbyAction", 2}, {"LogoffAction", 3},
};

// In ActionFamily order.
constexpr FamilyInfo kFamilies[] = {
    {SeekSlots, kSeekSlots, 255},
    {SeekSlotRecording, kSeekSlotRecording, 255},
    {Rates, kRates, 100},
    {Zoom, kZoom, 100},
    {Aspect, kAspect, kAspectCustom},
    {Volume, kVolume, std::nullopt},
    {Balance, kBalance, 0},
    {ColorPresets, kColorPresets, 255},
    {Filters, kFilters, 0},
    {Tracks, kTracks, 255},
    {Favorites, kFavorites, std::nullopt},
    {Tools, kTools, std::nullopt},
    {PlayModes, kPlayModes, 0},
    {CompletionModes, kCompletionModes, 0},
    {SortModes, kSortModes, 0},
    {SortDirection, kSortDirection, std::nullopt},
    {VideoStartMode, kVideoStartMode, 0},
    {Priority, kPriority, 2},
    {Focus, kFocus, 0},
    {OptionPages, kOptionPages, kLastOptionPage},
    {PopupMenus, kPopupMenus, std::nullopt},
    {ColorControls, kColorControls, std::nullopt},
    {Power, kPower, std::nullopt},
};

// Each entry's Family, as a number, must equal its position in kFamilies.
constexpr bool InFamilyOrder() {
  for (size_t i = 0; i < std::size(kFamilies); ++i)
    if (static_cast<size_t>(kFamilies[i].Family) != i) return false;
  return true;
}
static_assert(InFamilyOrder(), "kFamilies is indexed by ActionFamily");

}  // namespace

std::span<const FamilyInfo> ActionFamilies() { return kFamilies; }

// A direct index, which the InFamilyOrder check keeps pointing at the right entry.
const FamilyInfo& ActionFamilyInfo(ActionFamily family) {
  return kFamilies[static_cast<size_t>(family)];
}

}  // namespace lorvo
