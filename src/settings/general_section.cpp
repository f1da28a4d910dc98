/*
 * Loads and saves the "General" section from one table that pairs each key with a GeneralSettings
 * member, a GeneralGroup and an optional clamp. Writing collects the owners' values, empties the
 * section and writes every key in table order. Reading collects the owners' values first, so they
 * become the defaults. It then walks the groups in enum order: it reads the table's keys for each
 * group and hands that group to the target, which applies them together. The custom colour group
 * is skipped whenever a preset index is selected.
 */
#include "settings/general_section.h"

#include <variant>

#include "settings/ini_file.h"

namespace lorvo {
namespace {

using S = GeneralSettings;
using G = GeneralGroup;
using Member = std::variant<bool S::*, int S::*, uint8_t S::*, double S::*, QString S::*>;

// One table row: the key name, the member it fills, and the group whose application it waits for.
struct Key {
  const char* name;
  Member member;
  G group;
  double (*clamp)(double) = nullptr;  // for the reals that are clamped when read
};

const QString kSection = QStringLiteral("General");

// Written order. A group's keys are applied together once all are read.
const Key kKeys[] = {
    {"RestoreWindow", &S::RestoreWindow, G::RestoreWindow},
    {"RestorePlayList", &S::RestorePlayList, G::RestorePlayList},
    {"RestorePlayState", &S::RestorePlayState, G::RestorePlayState},
    {"RestoreSearch", &S::RestoreSearch, G::RestoreSearch},
    {"RestoreHistory", &S::RestoreHistory, G::RestoreHistory},
    {"ForcePlay", &S::ForcePlay, G::ForcePlay},
    {"HistoryMax", &S::HistoryMax, G::HistoryMax},
    {"MultipleInstances", &S::MultipleInstances, G::MultipleInstances},
    {"MinToTray", &S::MinToTray, G::MinToTray},
    {"Snap", &S::Snap, G::Snap},
    {"SafeInner", &S::SafeInner, G::SafeInner},
    {"ControlForm", &S::ControlForm, G::ControlForm},
    {"BalloonHint", &S::BalloonHint, G::BalloonHint},
    {"MultiLineHint", &S::MultiLineHint, G::MultiLineHint},
    {"AudioInfo", &S::AudioInfo, G::AudioInfo},
    {"OsdMode", &S::OsdMode, G::OsdMode},
    {"FullScreenOption", &S::FullScreenOption, G::FullScreenOption},
    {"AutoRestore", &S::AutoRestore, G::AutoRestore},
    {"AutoSave", &S::AutoSave, G::AutoSave},
    {"AutoAddType", &S::AutoAddType, G::AutoAddType},
    {"AutoStayOnTop", &S::AutoStayOnTop, G::AutoStayOnTop},
    {"StayOnTop", &S::StayOnTop, G::StayOnTop},
    {"ResumeMode", &S::ResumeMode, G::ResumeMode},
    {"FindDirectory", &S::FindDirectory, G::FindDirectory},
    {"FindSameType", &S::FindSameType, G::FindSameType},
    {"FindLevel", &S::FindLevel, G::FindLevel},
    {"ExcludeFilter", &S::ExcludeFilter, G::ExcludeFilter},
    {"RelativePath", &S::RelativePath, G::RelativePath},
    {"ShowExt", &S::ShowExt, G::ShowExt},
    {"SortCompare", &S::SortCompare, G::SortCompare},
    {"MouseMargin", &S::MouseMargin, G::MouseMargin},
    {"MouseWaitTime", &S::MouseWaitTime, G::MouseWaitTime},
    {"WheelMode", &S::WheelMode, G::WheelMode},
    {"CursorMode", &S::CursorMode, G::CursorMode},
    {"MultiMediaKey", &S::MultiMediaKey, G::MultiMediaKey},
    {"SeekMode", &S::SeekMode, G::SeekMode},
    {"StepSlow", &S::StepSlow, G::Steps},
    {"StepMedium", &S::StepMedium, G::Steps},
    {"StepFast", &S::StepFast, G::Steps},
    {"ImageDuration", &S::ImageDuration, G::ImageDuration},
    {"ResizeImage", &S::ResizeImage, G::ResizeImage},
    {"RenderingMode", &S::RenderingMode, G::RenderingMode},
    {"VideoRenderer", &S::VideoRenderer, G::VideoRenderer},
    {"AudioRenderer", &S::AudioRenderer, G::AudioRenderer},
    {"SampleGrabber", &S::SampleGrabber, G::SampleGrabber},
    {"SaveImagePath", &S::SaveImagePath, G::SaveImagePath},
    {"SaveImageExt", &S::SaveImageExt, G::SaveImageExt},
    {"PlayMode", &S::PlayMode, G::PlayMode},
    {"SelectRepeat", &S::SelectRepeat, G::SelectRepeat},
    {"AutoSizeForm", &S::AutoSizeForm, G::AutoSizeForm},
    {"ResizeCenter", &S::ResizeCenter, G::ResizeCenter},
    {"VideoMode", &S::VideoMode, G::VideoMode},
    {"Volume", &S::Volume, G::Volume},
    {"Balance", &S::Balance, G::Balance},
    {"Mute", &S::Mute, G::Mute},
    {"AutoUnmute", &S::AutoUnmute, G::AutoUnmute},
    {"StepVolume", &S::StepVolume, G::StepVolume},
    {"ResetSound", &S::ResetSound, G::ResetSound},
    {"Rate", &S::Rate, G::Rate, ClampRate},
    {"ResetRate", &S::ResetRate, G::ResetRate},
    {"SortReversedFilePath", &S::SortReversedFilePath, G::SortReversedFilePath},
    {"SortReversedFileName", &S::SortReversedFileName, G::SortReversedFileName},
    {"SortReversedFileType", &S::SortReversedFileType, G::SortReversedFileType},
    {"SortReversedFileSize", &S::SortReversedFileSize, G::SortReversedFileSize},
    {"SortReversedFileTime", &S::SortReversedFileTime, G::SortReversedFileTime},
    {"SortMode", &S::SortMode, G::SortMode},
    {"Zoom", &S::Zoom, G::Zoom, ClampZoom},
    {"ZoomStretch", &S::ZoomStretch, G::ZoomStretch},
    {"VideoPosX", &S::VideoPosX, G::VideoPosition},
    {"VideoPosY", &S::VideoPosY, G::VideoPosition},
    {"AspectX", &S::AspectX, G::Aspect},
    {"AspectY", &S::AspectY, G::Aspect},
    {"CustomAspectX", &S::CustomAspectX, G::CustomAspect},
    {"CustomAspectY", &S::CustomAspectY, G::CustomAspect},
    {"AspectVideo", &S::AspectVideo, G::AspectVideo},
    {"DisableSaver", &S::DisableSaver, G::DisableSaver},
    {"DisablePower", &S::DisablePower, G::DisablePower},
    {"Priority", &S::Priority, G::Priority},
    {"ResetColor", &S::ResetColor, G::ResetColor},
    {"ColorIndex", &S::ColorIndex, G::ColorIndex},
    {"Brightness", &S::Brightness, G::CustomColor},
    {"Contrast", &S::Contrast, G::CustomColor},
    {"Hue", &S::Hue, G::CustomColor},
    {"Saturation", &S::Saturation, G::CustomColor},
    {"Color0Brightness", &S::Color0Brightness, G::ColorPresets},
    {"Color0Contrast", &S::Color0Contrast, G::ColorPresets},
    {"Color0Hue", &S::Color0Hue, G::ColorPresets},
    {"Color0Saturation", &S::Color0Saturation, G::ColorPresets},
    {"Color1Brightness", &S::Color1Brightness, G::ColorPresets},
    {"Color1Contrast", &S::Color1Contrast, G::ColorPresets},
    {"Color1Hue", &S::Color1Hue, G::ColorPresets},
    {"Color1Saturation", &S::Color1Saturation, G::ColorPresets},
    {"Color2Brightness", &S::Color2Brightness, G::ColorPresets},
    {"Color2Contrast", &S::Color2Contrast, G::ColorPresets},
    {"Color2Hue", &S::Color2Hue, G::ColorPresets},
    {"Color2Saturation", &S::Color2Saturation, G::ColorPresets},
    {"AddressMode", &S::AddressMode, G::AddressMode},
    {"SearchTarget", &S::SearchTarget, G::SearchTarget},
    {"SearchMode", &S::SearchMode, G::SearchMode},
    {"SearchPrev", &S::SearchPrev, G::SearchPrev},
    {"SearchTop", &S::SearchTop, G::SearchTop},
    {"SearchMatchCase", &S::SearchMatchCase, G::SearchMatchCase},
    {"SearchMatchByte", &S::SearchMatchByte, G::SearchMatchByte},
    {"OptionPage", &S::OptionPage, G::OptionPage},
    {"PropertyPage", &S::PropertyPage, G::PropertyPage},
};

// Overload set for std::visit, with one lambda for each alternative of Member.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Writes one key according to its member's type. Bytes go out as plain integers, and no clamp
// applies when writing.
void WriteKey(IniFile& ini, const Key& k, const S& v) {
  const QString name = QLatin1String(k.name);
  std::visit(Overloaded{[&](bool S::*m) { ini.WriteBool(kSection, name, v.*m); },
                        [&](int S::*m) { ini.WriteInteger(kSection, name, v.*m); },
                        [&](uint8_t S::*m) { ini.WriteInteger(kSection, name, v.*m); },
                        [&](double S::*m) { ini.WriteReal(kSection, name, v.*m); },
                        [&](QString S::*m) { ini.WriteString(kSection, name, v.*m); }},
             k.member);
}

// Reads one key with the member's current value as its default. A missing key therefore keeps the
// value collected from the owners, or whatever was set before.
void ReadKey(const IniFile& ini, const Key& k, S& v) {
  const QString name = QLatin1String(k.name);
  std::visit(Overloaded{[&](bool S::*m) { v.*m = ini.ReadBool(kSection, name, v.*m); },
                        [&](int S::*m) { v.*m = ini.ReadInteger(kSection, name, v.*m); },
                        [&](uint8_t S::*m) { v.*m = ini.ReadByte(kSection, name, v.*m); },
                        [&](double S::*m) {
                          v.*m = ini.ReadReal(kSection, name, v.*m);
                          // Only Rate and Zoom carry a clamp. For example, a stored Rate of 0
                          // becomes 0.0000001 and a Zoom of 120 becomes 99.4.
                          if (k.clamp) v.*m = k.clamp(v.*m);
                        },
                        [&](QString S::*m) { v.*m = ini.ReadString(kSection, name, v.*m); }},
             k.member);
}

// Indices 0 to 2 select the Color0 to Color2 presets. Any other value, such as the initial -1,
// leaves the custom colour in use.
bool PresetSelected(int colorIndex) { return colorIndex >= 0 && colorIndex <= 2; }

}  // namespace

void WriteGeneral(IniFile& ini, GeneralSettings& values, const GeneralSettingsTarget* target) {
  // Collecting first makes the file hold what the owners use now, and it leaves those values in
  // `values` for the caller.
  if (target) target->CollectGeneral(values);
  // Emptying the section first leaves only the table's keys in it.
  ini.EraseSection(kSection);
  for (const Key& k : kKeys) WriteKey(ini, k, values);
}

bool ReadGeneral(const IniFile& ini, GeneralSettings& values, GeneralSettingsTarget* target) {
  // This check comes before collecting, so a missing section changes neither `values` nor the
  // owners.
  if (!ini.HasSection(kSection)) return false;
  // The collected values become the defaults of every key, so a key absent from the file is
  // applied as its owner already holds it.
  if (target) target->CollectGeneral(values);
  // Groups are processed in enum order, not table order. CustomAspect is therefore read and
  // applied before Aspect, and ColorPresets before ColorIndex, which comes before CustomColor.
  for (int g = 0; g < static_cast<int>(G::Count); ++g) {
    const auto group = static_cast<G>(g);
    // ColorIndex has already been read by this point, because its group comes earlier. For
    // example, ColorIndex 1 skips Brightness, Contrast, Hue and Saturation, and no ApplyGeneral
    // call is made for CustomColor.
    if (group == G::CustomColor && PresetSelected(values.ColorIndex)) continue;
    // The whole table is scanned for each group, so the keys of one group are read in table order.
    // Each key belongs to exactly one group, so it is read only once.
    for (const Key& k : kKeys)
      if (k.group == group) ReadKey(ini, k, values);
    // Called for every group that is not skipped, even when none of its keys were in the file.
    if (target) target->ApplyGeneral(group, values);
  }
  return true;
}

}  // namespace lorvo
