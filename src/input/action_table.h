#pragma once
// The fixed list of every named action, in catalogue order. The order matters:
// shortcut conflicts are resolved by it, the ShortCut section is written in it
// and the binding editors list actions in it.
#include <QString>
#include <cstdint>
#include <span>

namespace lorvo {

enum class ActionCategory : uint8_t {
  File, Control, Position, Rate, Color, Video, Sound, Information, List,
  View, Favorite, Tool, Help, AddressBox, FolderBox, ListBox, Menu, Mouse,
};
inline constexpr int kActionCategoryCount = 18;

// The kind code (`Tag`) read by the input channels; handlers ignore it.
enum class ActionKind : int {
  Ordinary = 0,
  Check = 1,            // shows a checked state; a check-style button
  Repeat = 2,           // a held button repeats it
  HoldForward = 3,      // click runs it, holding repeats MediumForwardAction
  HoldBackward = 4,     // click runs it, holding repeats MediumBackwardAction
  Drag = 100,           // runs while the mouse button is still down
  DoubleClickUndo = 200 // run again when its click becomes half of a double click
};

struct ActionInfo {
  const char* Name;     // stored in settings files; never rename
  const char* Caption;  // UTF-8 menu text with its accelerator
  ActionCategory Category;
  uint16_t ShortCut = 0;  // default shortcut code (virtual_keys.h)
  ActionKind Tag = ActionKind::Ordinary;
  int GroupIndex = 0;         // radio group, 0 none
  const char* Hint = nullptr; // nullptr: the caption without accelerator and "..."
  int ImageIndex = -1;        // picture in the button image lists, -1 none
};

std::span<const ActionInfo> ActionTable();
// The caption shown for a category in the binding editors.
QString ActionCategoryCaption(ActionCategory category);
QString ActionCaption(const ActionInfo& info);
QString ActionHint(const ActionInfo& info);
// The caption without its accelerator and "...".
QString ActionPlainCaption(const ActionInfo& info);

}  // namespace lorvo
