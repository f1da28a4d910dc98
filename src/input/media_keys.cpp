/*
 * Two lookups: a Qt key becomes an application command number through kKeys, then the number
 * becomes a catalogue action name through kCommands. The MultiMediaKey mode decides whether that
 * name is handed out. Both tables are scanned linearly, first match first.
 */
#include "input/media_keys.h"

#include <Qt>

namespace lorvo {
namespace {

struct MediaCommand {
  int Number;
  const char* Action;
  bool Volume = false;  // left to the system unless every key is handled
};

// Command numbers without a row here, such as 4, 15 to 26 or 34 to 45, have no action. Only 8, 9
// and 10 are marked Volume.
constexpr MediaCommand kCommands[] = {
    {1, "PreviousHistoryAction"},   {2, "NextHistoryAction"},         {3, "UpdateAction"},
    {5, "ListPanelAction"},         {6, "FavoriteMenuAction"},        {7, "Track0Action"},
    {8, "MuteChangeAction", true},  {9, "VolumeDownAction", true},    {10, "VolumeUpAction", true},
    {11, "NextAction"},             {12, "PreviousAction"},           {13, "StopAction"},
    {14, "PlayOrPauseAction"},      {27, "HelpAction"},               {28, "SearchAction"},
    {29, "ClearAction"},            {30, "OpenAddressAction"},        {31, "ExitAction"},
    {32, "SaveListAsAction"},       {33, "PrintImageAsAction"},       {46, "PlayAction"},
    {47, "PauseAction"},            {48, "SaveImageAction"},          {49, "AutoMediumForwardAction"},
    {50, "AutoMediumBackwardAction"}, {51, "PreviousDirectoryAction"}, {52, "NextDirectoryAction"},
};

struct KeyCommand {
  int QtKey;
  int Number;
};

// The play key of Linux keyboards (XF86AudioPlay, Qt's MediaPlay) is the
// play/pause toggle, as desktops treat it.
constexpr KeyCommand kKeys[] = {
    {Qt::Key_Back, 1},          {Qt::Key_Forward, 2},       {Qt::Key_Refresh, 3},
    {Qt::Key_Search, 5},        {Qt::Key_Favorites, 6},     {Qt::Key_HomePage, 7},
    {Qt::Key_VolumeMute, 8},    {Qt::Key_VolumeDown, 9},    {Qt::Key_VolumeUp, 10},
    {Qt::Key_MediaNext, 11},    {Qt::Key_MediaPrevious, 12}, {Qt::Key_MediaStop, 13},
    {Qt::Key_MediaTogglePlayPause, 14}, {Qt::Key_MediaPlay, 14}, {Qt::Key_Help, 27},
    {Qt::Key_Find, 28},         {Qt::Key_New, 29},          {Qt::Key_Open, 30},
    {Qt::Key_Close, 31},        {Qt::Key_Save, 32},         {Qt::Key_Printer, 33},
    {Qt::Key_Play, 46},         {Qt::Key_MediaPause, 47},   {Qt::Key_MediaRecord, 48},
    {Qt::Key_AudioForward, 49}, {Qt::Key_AudioRewind, 50},  {Qt::Key_ChannelUp, 51},
    {Qt::Key_ChannelDown, 52},
};

}  // namespace

// Command 14 is reached by two keys. A key missing from kKeys gives 0, which has no row in
// kCommands, so MediaCommandAction then returns nullptr.
int MediaCommandOfKey(int qtKey) {
  for (const KeyCommand& key : kKeys)
    if (key.QtKey == qtKey) return key.Number;
  return 0;
}

// None is checked before any lookup. Command 9 gives VolumeDownAction under All but nullptr under
// AllButVolume, while command 14 gives PlayOrPauseAction under both.
const char* MediaCommandAction(int command, MultiMediaKeyMode mode) {
  if (mode == MultiMediaKeyMode::None) return nullptr;
  for (const MediaCommand& entry : kCommands)
    if (entry.Number == command) return entry.Volume && mode != MultiMediaKeyMode::All ? nullptr : entry.Action;
  return nullptr;
}

}  // namespace lorvo
