/*
 * Registers one handler per kOpenRows row. Run sends each action to a dialog that yields an
 * address, files or a folder, then to a TrackCommands built on the spot from the stored
 * references. The row's Add flag decides between opening and appending. Typed addresses resolve
 * against programFolder_. The folder dialog starts where it was last left.
 */
#include "playlist/track_open_actions.h"

#include <QAction>

#include "core/message_table.h"
#include "input/action_catalogue.h"
#include "playlist/file_types.h"
#include "playlist/open_dialogs.h"
#include "playlist/play_list.h"
#include "playlist/track_commands.h"

namespace lorvo {

enum class OpenSource { Address, Files, Folder, Browse, Position };

struct OpenRow {
  const char* Name;
  OpenSource Source;
  bool Add;  // appends to the list instead of replacing it
};

namespace {

// The rows are in a static array, so the reference each handler lambda captures stays valid as
// long as the program runs.
constexpr OpenRow kOpenRows[] = {
    {"OpenAddressAction", OpenSource::Address, false}, {"AddAddressAction", OpenSource::Address, true},
    {"OpenFileAction", OpenSource::Files, false},      {"AddFileAction", OpenSource::Files, true},
    {"OpenDirectoryAction", OpenSource::Folder, false}, {"AddDirectoryAction", OpenSource::Folder, true},
    {"BrowseAction", OpenSource::Browse, false},       {"AddPositionAction", OpenSource::Position, true},
};

}  // namespace

TrackOpenActions::TrackOpenActions(ActionCatalogue& actions, PlayList& list, TrackPlayer& player,
                                   const FileTypes& types, OpenDialogs& dialogs, const QString& programFolder)
    : actions_(actions), list_(list), player_(player), types_(types), dialogs_(dialogs), programFolder_(programFolder) {
  // The sender's tooltip becomes the hint, which only the address dialog uses; a handler called
  // without a sender passes an empty hint.
  for (const OpenRow& row : kOpenRows)
    actions_.SetHandler(QLatin1String(row.Name),
                        [this, &row](QAction* sender) { Run(row, sender ? sender->toolTip() : QString()); });
}

void TrackOpenActions::Run(const OpenRow& row, const QString& hint) {
  switch (row.Source) {
    case OpenSource::Address: AskAddress(row, hint); break;
    case OpenSource::Files: Take(row, dialogs_.ChooseFiles(types_.MediaFilter())); break;
    case OpenSource::Folder: ChooseFolder(row); break;
    case OpenSource::Browse: {
      const QString chosen =
          dialogs_.ChooseFolder({WordingText(Wording::BrowseTitle), WordingText(Wording::BrowseText),
                                 list_.PlayFileName(), true});
      if (!chosen.isEmpty()) Take(row, {chosen});
      break;
    }
    // AddPosition itself returns -1 and leaves the list unchanged when no media is loaded.
    case OpenSource::Position: TrackCommands(list_, player_, programFolder_).AddPosition(); break;
  }
}

void TrackOpenActions::AskAddress(const OpenRow& row, const QString& hint) {
  const OpenDialogs::TextAnswer answer = dialogs_.AskText({hint, WordingText(Wording::AddressPrompt), list_.ListFileName(), true});
  // A Browse answer hands over to the file action of the same kind, open or add, and the typed
  // text is dropped.
  if (answer.Result == OpenDialogs::TextResult::Browse) {
    actions_.Execute(QLatin1String(row.Add ? "AddFileAction" : "OpenFileAction"));
    return;
  }
  // A cancelled dialog or an empty text does nothing.
  if (answer.Result != OpenDialogs::TextResult::Ok || answer.Text.isEmpty()) return;
  TrackCommands commands(list_, player_, programFolder_);
  if (row.Add)
    commands.AddAddress(answer.Text);
  else
    commands.OpenAddress(answer.Text);
}

void TrackOpenActions::ChooseFolder(const OpenRow& row) {
  const QString folder = dialogs_.ChooseFolder(
      {WordingText(Wording::FolderTitle), WordingText(Wording::FolderText), lastFolder_, false});
  if (folder.isEmpty()) return;
  // The folder is remembered only after one is chosen, so a cancel keeps the previous start
  // folder.
  lastFolder_ = folder;
  Take(row, {folder});
}

void TrackOpenActions::Take(const OpenRow& row, const QStringList& names) {
  // An empty file choice ends here, before any TrackCommands is made.
  if (names.isEmpty()) return;
  TrackCommands commands(list_, player_, programFolder_);
  if (row.Add)
    commands.AddNames(names);
  else
    commands.OpenNames(names);
}

}  // namespace lorvo
