#pragma once
// The features that own values of the "General" section. Reading applies each
// group of values through the owner's setters (which clamp, update the screen
// and the engine); writing first collects the values the owners hold now.
#include "settings/general_settings.h"

namespace lorvo {

// The units in which "General" is applied, in reading order. Most are one
// key; the groups hold keys that only make sense applied together.
enum class GeneralGroup {
  RestoreWindow, RestorePlayList, RestorePlayState, RestoreSearch, RestoreHistory, ForcePlay, HistoryMax,
  MultipleInstances, MinToTray, Snap, SafeInner, ControlForm, BalloonHint, MultiLineHint, AudioInfo, OsdMode,
  FullScreenOption, AutoRestore, AutoSave, AutoAddType, AutoStayOnTop, StayOnTop, ResumeMode, FindDirectory,
  FindSameType, FindLevel, ExcludeFilter, RelativePath, ShowExt, SortCompare, MouseMargin, MouseWaitTime,
  WheelMode, CursorMode, MultiMediaKey, SeekMode,
  Steps,  // StepFast, StepMedium, StepSlow
  ImageDuration, ResizeImage, RenderingMode, VideoRenderer, AudioRenderer, SampleGrabber, SaveImagePath,
  SaveImageExt, PlayMode, SelectRepeat, AutoSizeForm, ResizeCenter, VideoMode, Volume, Balance, Mute, AutoUnmute,
  StepVolume, ResetSound, Rate, ResetRate, SortReversedFilePath, SortReversedFileName, SortReversedFileType,
  SortReversedFileSize, SortReversedFileTime, SortMode, Zoom, ZoomStretch,
  VideoPosition,  // VideoPosX, VideoPosY
  CustomAspect,   // CustomAspectX, CustomAspectY, before the aspect that may use them
  Aspect,         // AspectX, AspectY
  AspectVideo, DisableSaver, DisablePower, Priority, ResetColor,
  ColorPresets,  // Color0Brightness ... Color2Saturation, before the index that selects one
  ColorIndex,
  CustomColor,  // Brightness, Contrast, Hue, Saturation: read only when no preset is selected
  AddressMode, SearchTarget, SearchMode, SearchPrev, SearchTop, SearchMatchCase, SearchMatchByte, OptionPage,
  PropertyPage,
  Count
};

class GeneralSettingsTarget {
 public:
  virtual ~GeneralSettingsTarget() = default;
  // Called once per group, in reading order, with the values read so far.
  virtual void ApplyGeneral(GeneralGroup group, const GeneralSettings& values) = 0;
  // Copies the values the owners hold now into `values`; owners of nothing leave them.
  virtual void CollectGeneral(GeneralSettings& values) const = 0;
};

}  // namespace lorvo
