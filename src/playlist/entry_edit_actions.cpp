/*
 * Handles the list box's entry edits: giving the first selected entry another file or address,
 * giving it a caption of its own, and stripping the options from all selected entries. Single
 * edits go through Replace, and stripping goes through ReplaceTrack inside a
 * BeginListChange/EndListChange bracket. Afterwards the selection is restored, and the current
 * entry is played again when its text changed under the player.
 */
#include "playlist/entry_edit_actions.h"

#include <QAction>

#include "core/message_table.h"
#include "input/action_catalogue.h"
#include "playlist/file_types.h"
#include "playlist/list_selection.h"
#include "playlist/open_dialogs.h"
#include "playlist/play_list.h"
#include "playlist/track_caption.h"
#include "playlist/track_text.h"

namespace lorvo {

// An entry whose text already equals its file name is left out, so ClearInfo does nothing when no
// entry changes.
QList<StrippedEntry> StripOptions(const QList<int>& indexes, const std::function<QString(int)>& textOf) {
  QList<StrippedEntry> changed;
  for (const int index : indexes) {
    const QString text = textOf(index);
    const QString file = TrackFileName(text);
    if (file != text) changed.append({index, file});
  }
  return changed;
}

EntryEditActions::EntryEditActions(ActionCatalogue& actions, PlayList& list, const FileTypes& types,
                                   OpenDialogs& dialogs, ListSelection& selection)
    : list_(list), types_(types), dialogs_(dialogs), selection_(selection) {
  // The text dialog takes the action's hint as its caption.
  const auto hint = [](QAction* sender) { return sender ? sender->toolTip() : QString(); };
  // Each action name maps to a handler; the sender's tooltip becomes the dialog's caption, and the
  // caption is empty when the action runs without a sender.
  const ActionCatalogue::HandlerRow rows[] = {
      {"ListBoxChangeFileAction", [this, hint](QAction* sender) { ChangeFile(hint(sender)); }},
      {"ListBoxChangeCaptionAction", [this, hint](QAction* sender) { ChangeCaption(hint(sender)); }},
      {"ListBoxClearInfoAction", [this](QAction*) { ClearInfo(); }},
  };
  actions.SetHandlers(rows);
}

void EntryEditActions::Replace(int index, const QString& text) {
  // Whether the entry is the current one is read before the replace; when it is, the entry is
  // played again afterwards so the player opens the new text.
  const bool current = index == list_.PlayIndex();
  list_.ReplaceTrack(index, text);
  selection_.SelectIndexes({index});
  if (current) list_.PlayTrack(index);
}

void EntryEditActions::ChangeFile(const QString& caption) {
  const QList<int> selected = selection_.SelectedIndexes();
  if (selected.isEmpty()) return;
  const int index = selected.first();
  const QString old = list_.TrackText(index);
  const OpenDialogs::TextAnswer answer =
      dialogs_.AskText({caption, WordingText(Wording::AddressPrompt), old, true});
  QString text;
  // Browse opens the file chooser with the media filter and takes the first chosen file; value(0)
  // is empty when nothing was chosen.
  if (answer.Result == OpenDialogs::TextResult::Browse)
    text = dialogs_.ChooseFiles(types_.MediaFilter()).value(0);
  else if (answer.Result == OpenDialogs::TextResult::Ok)
    text = answer.Text;
  // An empty text would leave an entry that names nothing: taken as a cancel.
  if (text.isEmpty() || text == old) return;
  Replace(index, text);
}

void EntryEditActions::ChangeCaption(const QString& caption) {
  const QList<int> selected = selection_.SelectedIndexes();
  if (selected.isEmpty()) return;
  const int index = selected.first();
  TFileInfo info = DecodeTrack(list_.TrackText(index));
  // An entry without its own caption is offered its derived caption, with the extension always
  // dropped, as the starting text.
  const QString shown = info.Caption.isEmpty()
                            ? MakeTrackCaption(list_.TrackText(index), list_.Settings().ShowExt, ExtensionMode::AlwaysDrop)
                            : info.Caption;
  const OpenDialogs::TextAnswer answer = dialogs_.AskText({caption, WordingText(Wording::CaptionPrompt), shown, false});
  // Cancel, or an unchanged text, does nothing; an empty answer stores an empty caption.
  if (answer.Result != OpenDialogs::TextResult::Ok || answer.Text == shown) return;
  info.Caption = answer.Text;
  Replace(index, EncodeTrack(info));
}

void EntryEditActions::ClearInfo() {
  const QList<int> selected = selection_.SelectedIndexes();
  const QList<StrippedEntry> changed = StripOptions(selected, [this](int index) { return list_.TrackText(index); });
  if (changed.isEmpty()) return;
  const int current = list_.PlayIndex();
  // The replacements are bracketed so the list handles them as one change.
  list_.BeginListChange();
  // Entries are replaced in the order of the selection.
  for (const StrippedEntry& entry : changed) list_.ReplaceTrack(entry.Index, entry.Text);
  list_.EndListChange(true);
  // All entries selected before are selected again, including those that did not change.
  selection_.SelectIndexes(selected);
  // The current entry's record changed under the player (or one above it
  // moved the search for it): it is opened again from its new text.
  if (selected.contains(current) && changed.first().Index <= current) list_.PlayTrack(current);
}

}  // namespace lorvo
