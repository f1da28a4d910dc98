/*
 * Binds the play list's action names to ListActions methods through a table, and keeps two groups
 * of actions enabled from the list's signals. The constructor installs the handlers and both
 * connections, then sets the enabled states from the list's current track count and source. The
 * destructor cuts the connections. Each handler forwards to the play list, the saver or the folder
 * navigator, and reads RelativePath and the sort mode from the source settings at the moment it
 * runs.
 */
#include "playlist/list_actions.h"

#include <QAction>

#include "input/action_catalogue.h"
#include "input/action_families.h"
#include "playlist/folder_navigator.h"
#include "playlist/play_list.h"
#include "playlist/formats/play_list_saver.h"
#include "playlist/play_list_sources.h"
#include "playlist/sorting/sort_mode_control.h"

namespace lorvo {
namespace {

struct ListRow {
  const char* Name;
  void (*Run)(ListActions&);
};

// The lambdas capture nothing, so each converts to the plain Run function pointer, which lets the
// table be constexpr.
constexpr ListRow kListRows[] = {
    {"SaveListAction", [](ListActions& a) { a.SaveList(); }},
    {"SaveListAsAction", [](ListActions& a) { a.SaveListAs(); }},
    {"ParentDirectoryAction", [](ListActions& a) { a.ParentDirectory(); }},
    {"PreviousDirectoryAction", [](ListActions& a) { a.OpenSiblingDirectory(false); }},
    {"NextDirectoryAction", [](ListActions& a) { a.OpenSiblingDirectory(true); }},
    {"UpdateAction", [](ListActions& a) { a.Update(); }},
    {"ClearAction", [](ListActions& a) { a.Clear(); }},
    {"SortChangeAction", [](ListActions& a) { a.SortChange(); }},
    {"ListBoxPasteAction", [](ListActions& a) { a.Paste(); }},
};

// Enabled exactly while the list holds an entry.
constexpr const char* kNeedEntries[] = {"NextAction",       "PreviousAction",     "RandomAction",
                                        "UpdateAction",     "ClearAction",        "SearchAction",
                                        "SearchNextAction", "SyncListAction",     "PopupListBoxAction",
                                        "WheelListBoxAction"};
// Enabled exactly while the list has a source folder or play list file.
constexpr const char* kNeedSource[] = {"ParentDirectoryAction", "PreviousDirectoryAction", "NextDirectoryAction"};

}  // namespace

ListActions::ListActions(ActionCatalogue& actions, PlayList& list, PlayListSaver& saver,
                         const FolderNavigator& navigator, const PlayListSourceSettings& sources,
                         std::function<QString()> clipboardText)
    : actions_(actions),
      list_(list),
      saver_(saver),
      navigator_(navigator),
      sources_(sources),
      clipboardText_(std::move(clipboardText)) {
  for (const ListRow& row : kListRows)
    actions_.SetHandler(QLatin1String(row.Name), [this, &row](QAction*) { row.Run(*this); });
  listEnabled_ = QObject::connect(&list_, &PlayList::ListActionsEnabled, &actions_,
                                  [this](bool nonEmpty) { ListActionsEnabled(nonEmpty); });
  directoryEnabled_ = QObject::connect(&list_, &PlayList::DirectoryActionsEnabled, &actions_,
                                       [this](bool enabled) { DirectoryActionsEnabled(enabled); });
  // The states are set once here from the list as it stands, before any signal arrives.
  ListActionsEnabled(list_.TrackCount() > 0);
  DirectoryActionsEnabled(!list_.ListSource().isEmpty());
}

ListActions::~ListActions() {
  QObject::disconnect(listEnabled_);
  QObject::disconnect(directoryEnabled_);
}

void ListActions::SaveList() {
  const QString saved = saver_.SaveList(list_.ListFileName(), list_.ListSource(), list_.Entries(), sources_.RelativePath);
  if (!saved.isEmpty()) list_.SetListFileName(saved);
}

void ListActions::SaveListAs() {
  const QString saved = saver_.SaveListAs(list_.ListSource(), list_.Entries(), sources_.RelativePath);
  if (!saved.isEmpty()) list_.SetListFileName(saved);
}

void ListActions::ParentDirectory() {
  if (list_.ListSource().isEmpty()) return;
  list_.OpenTrackText(FolderNavigator::ParentFolder(list_.ListSource()));
}

void ListActions::OpenSiblingDirectory(bool next) {
  // The navigator calls back with a sibling path; the callback opens it and hands back the list
  // source the list has afterwards.
  navigator_.OpenSibling(list_.ListSource(), next, [this](const QString& sibling) {
    list_.OpenTrackText(sibling);
    return list_.ListSource();
  });
}

void ListActions::Update() { list_.UpdateList(); }

void ListActions::Clear() { list_.CloseList(); }

void ListActions::SortChange() {
  // The chosen sort-mode action sets the mode, marks it and sorts.
  const int next = SortModeControl::NextSortMode(sources_.Sort.SortMode);
  // The member whose value equals the next mode is run, and its handler does the work. If no
  // member has that value, nothing happens.
  for (const FamilyMember& member : ActionFamilyInfo(ActionFamily::SortModes).Members)
    if (member.Value == next) actions_.Execute(QLatin1String(member.Name));
}

void ListActions::Paste() {
  // A negative result selects nothing. Otherwise the selection runs from the returned index to the
  // last track.
  const int first = list_.PasteTracks(clipboardText_());
  if (first >= 0) list_.SelectTracks(first, list_.TrackCount() - 1);
}

void ListActions::ListActionsEnabled(bool listNonEmpty) {
  for (const char* name : kNeedEntries) actions_.SetEnabled(actions_.Find(QLatin1String(name)), listNonEmpty);
}

void ListActions::DirectoryActionsEnabled(bool enabled) {
  for (const char* name : kNeedSource) actions_.SetEnabled(actions_.Find(QLatin1String(name)), enabled);
}

}  // namespace lorvo
