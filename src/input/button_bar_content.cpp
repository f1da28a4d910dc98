/*
 * Decides how each bar button is made from its action, and keeps the bar's ordered list of action
 * names, in which an empty name is a separator. MakeButton checks the pop-up menu bindings first,
 * then the drop-down table, then the action's kind, and otherwise settles on a plain button. The
 * list is copied to and from ButtonSettings unchanged.
 */
#include "input/button_bar_content.h"

#include "input/menu_table.h"
#include "settings/button_section.h"

namespace lorvo {
namespace {

// Actions whose button gets an arrow that opens a menu beside the action.
struct DropDownRow {
  const char* Action;
  const char* Menu;
};

constexpr DropDownRow kDropDowns[] = {
    {"OpenAddressAction", "HistoryMenu"},
    {"OpenFileAction", "HistoryMenu"},
    {"OpenDirectoryAction", "HistoryMenu"},
    {"BrowseAction", "HistoryMenu"},
    {"PreviousHistoryAction", "PreviousHistoryMenu"},
    {"NextHistoryAction", "NextHistoryMenu"},
    {"PlayModeChangeAction", "PlayModeMenu"},
    {"CompModeChangeAction", "CompleteModeMenu"},
    {"SortChangeAction", "SortMenu"},
    {"RateInputAction", "RateMenu"},
    {"SeekInputAction", "SeekMenu"},
    {"ColorInputAction", "ColorMenu"},
    {"ZoomInputAction", "ZoomMenu"},
    {"AspectInputAction", "AspectMenu"},
    {"VolumeInputAction", "VolumeMenu"},
    {"BalanceInputAction", "BalanceMenu"},
    {"PropertyAction", "FilterMenu"},
    {"StreamChangeAction", "StreamMenu"},
};

struct KindRow {
  ActionKind Kind;
  ButtonStyle Style;
};

// The kinds absent here (Ordinary, Drag and DoubleClickUndo) give a plain button.
constexpr KindRow kKinds[] = {
    {ActionKind::Check, ButtonStyle::Check},
    {ActionKind::Repeat, ButtonStyle::Hold},
    {ActionKind::HoldForward, ButtonStyle::Hold},
    {ActionKind::HoldBackward, ButtonStyle::Hold},
};

// Names are compared ignoring case, as the picture lookup does.
bool SameName(const char* a, const char* b) { return QLatin1String(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

}  // namespace

ButtonMaking MakeButton(const ActionInfo* action) {
  if (!action) return {};
  // The pop-up menu actions open their menu from the whole button.
  for (const PopupMenuBinding& row : PopupMenuBindings())
    if (SameName(row.Action, action->Name)) return {ButtonStyle::Menu, row.Menu};
  // A pop-up binding wins over a drop-down row for the same name, because it is checked first.
  for (const DropDownRow& row : kDropDowns)
    if (SameName(row.Action, action->Name)) return {ButtonStyle::DropDown, row.Menu};
  for (const KindRow& row : kKinds)
    if (row.Kind == action->Tag) return {row.Style};
  return {ButtonStyle::Plain};
}

void ButtonBarContent::InsertButton(const QString& action) { entries_.prepend(action); }

void ButtonBarContent::SetButtons(const QStringList& entries) {
  ClearButtons();
  // Prepending from the last entry keeps the original order: [A, "", B] is built as [B], then ["",
  // B], then [A, "", B].
  for (qsizetype i = entries.size() - 1; i >= 0; --i) InsertButton(entries[i]);
}

void ButtonBarContent::SetDefaultButtons() { SetButtons(ButtonSettings::DefaultItems()); }

void ButtonBarContent::Read(const ButtonSettings& settings) { SetButtons(settings.Items); }

void ButtonBarContent::Write(ButtonSettings& settings) const { settings.Items = entries_; }

}  // namespace lorvo
