#pragma once
// The values of the settings section "General", with their initial values.
// Features that own a value apply it through GeneralSettingsTarget; a value no
// feature owns yet simply stays here and is written back as it was read.
#include <QString>

#include <cstdint>

namespace lorvo {

struct GeneralSettings {
  bool RestoreWindow = true;
  bool RestorePlayList = true;
  bool RestorePlayState = true;
  bool RestoreSearch = true;
  bool RestoreHistory = true;
  bool ForcePlay = true;
  int HistoryMax = 1000;
  bool MultipleInstances = false;
  bool MinToTray = false;
  bool Snap = false;
  // Window managers on Linux report frame extents apart from the window, so
  // snapping measures from the inside of the frame.
  bool SafeInner = true;
  bool ControlForm = true;
  bool BalloonHint = false;
  bool MultiLineHint = false;
  bool AudioInfo = true;
  uint8_t OsdMode = 2;
  uint8_t FullScreenOption = 3;
  bool AutoRestore = true;
  bool AutoSave = false;
  bool AutoAddType = true;
  bool AutoStayOnTop = false;
  bool StayOnTop = false;
  uint8_t ResumeMode = 2;
  bool FindDirectory = true;
  bool FindSameType = true;
  int FindLevel = 3;
  QString ExcludeFilter;
  bool RelativePath = false;
  bool ShowExt = true;
  int SortCompare = 1;
  int MouseMargin = 5;
  int MouseWaitTime = 500;
  int WheelMode = 0;
  uint8_t CursorMode = 2;
  uint8_t MultiMediaKey = 2;
  uint8_t SeekMode = 1;
  int StepSlow = -1;
  int StepMedium = 5000;
  int StepFast = 30000;
  int ImageDuration = 0;
  bool ResizeImage = false;
  uint8_t RenderingMode = 1;
  // The widget renderer with colour control is this program's default.
  int VideoRenderer = 5;
  QString AudioRenderer;
  bool SampleGrabber = true;
  QString SaveImagePath;
  QString SaveImageExt = QStringLiteral(".jpg");
  uint8_t PlayMode = 3;
  bool SelectRepeat = true;
  bool AutoSizeForm = false;
  bool ResizeCenter = true;
  uint8_t VideoMode = 2;
  int Volume = 10000;
  int Balance = 0;
  bool Mute = false;
  bool AutoUnmute = false;
  int StepVolume = 500;
  bool ResetSound = false;
  double Rate = 1;
  bool ResetRate = false;
  bool SortReversedFilePath = false;
  bool SortReversedFileName = false;
  bool SortReversedFileType = false;
  bool SortReversedFileSize = false;
  bool SortReversedFileTime = false;
  uint8_t SortMode = 0;
  double Zoom = 1;
  bool ZoomStretch = true;
  double VideoPosX = 0.5;
  double VideoPosY = 0.5;
  int AspectX = -1;
  int AspectY = -1;
  int CustomAspectX = 1;
  int CustomAspectY = 1;
  bool AspectVideo = true;
  bool DisableSaver = true;
  bool DisablePower = true;
  uint8_t Priority = 2;
  bool ResetColor = false;
  int ColorIndex = -1;
  int Brightness = 0;
  int Contrast = 5000;
  int Hue = 0;
  int Saturation = 5000;
  int Color0Brightness = -811;
  int Color0Contrast = 4500;
  int Color0Hue = 0;
  int Color0Saturation = 5700;
  int Color1Brightness = 1000;
  int Color1Contrast = 5000;
  int Color1Hue = 0;
  int Color1Saturation = 5000;
  int Color2Brightness = 0;
  int Color2Contrast = 5000;
  int Color2Hue = 0;
  int Color2Saturation = -10000;
  uint8_t AddressMode = 0;
  uint8_t SearchTarget = 0;
  uint8_t SearchMode = 0;
  bool SearchPrev = false;
  bool SearchTop = true;
  bool SearchMatchCase = false;
  bool SearchMatchByte = false;
  int OptionPage = 0;
  int PropertyPage = 0;

  bool operator==(const GeneralSettings&) const = default;
};

// The clamps applied to the rate and the zoom wherever they are set.
double ClampRate(double rate);
double ClampZoom(double zoom);

}  // namespace lorvo
