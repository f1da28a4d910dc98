/*
 * Wires the favorite actions of the catalogue to FavoriteCommands and keeps their captions, hints
 * and enabled states in step with FavoriteList. The constructor installs the handlers, connects
 * FavoritesChanged to Refresh and refreshes once. The destructor cuts that connection, so that no
 * later change reaches a destroyed object.
 */
#include "playlist/history/favorite_actions.h"

#include <QAction>

#include "input/action_catalogue.h"
#include "playlist/history/favorite_commands.h"
#include "playlist/history/favorite_list.h"
#include "playlist/list_menu_item.h"

namespace lorvo {

FavoriteActions::FavoriteActions(ActionCatalogue& actions, FavoriteList& favorites, FavoriteCommands& commands,
                                 std::function<QList<int>()> selection, std::function<bool()> showExt)
    : actions_(actions), favorites_(favorites), showExt_(std::move(showExt)) {
  // The handlers capture the commands by pointer, so FavoriteCommands must outlive the catalogue's
  // handlers.
  FavoriteCommands* c = &commands;
  const struct {
    const char* name;
    std::function<void()> run;
  } handlers[] = {
      {"FavoriteAddFileAction", [c] { c->AddFile(); }},
      {"FavoriteAddDirectoryAction", [c] { c->AddDirectory(); }},
      {"FavoriteAddSrcAction", [c] { c->AddSource(); }},
      {"FavoriteAddListAction", [c] { c->AddList(); }},
      {"FavoriteAddNewListAction", [c] { c->AddNewList(); }},
      {"FavoriteOpenAction", [c] { c->OpenAll(); }},
      {"FavoriteClearAction", [c] { c->Clear(); }},
      {"ListBoxAddFavoriteAction", [c, selection = std::move(selection)] { c->AddSelected(selection()); }},
  };
  for (const auto& h : handlers) actions_.SetHandler(QLatin1String(h.name), [run = h.run](QAction*) { run(); });
  // The numbered favorite actions arrive here with their index; a trigger without a value does
  // nothing.
  actions_.SetHandler(ActionFamily::Favorites, [c](QAction*, std::optional<int> value) {
    if (value) c->OpenFavorite(*value);
  });
  // With the catalogue as the context object, the connection also ends when the catalogue is
  // destroyed.
  changed_ = QObject::connect(&favorites_, &FavoriteList::FavoritesChanged, &actions_, [this] { Refresh(); });
  Refresh();
}

FavoriteActions::~FavoriteActions() { QObject::disconnect(changed_); }

void FavoriteActions::Refresh() {
  const bool showExt = showExt_();
  for (int i = 0; i < FavoriteList::kActionCount; ++i) {
    QAction* action = actions_.Find(QStringLiteral("Favorite%1Action").arg(i));
    // A numbered action missing from the catalogue is skipped.
    if (!action) continue;
    const FavoriteActionState state = favorites_.ActionState(i, showExt);
    // A favorite's caption is shown as written; the empty ones carry an accelerator.
    action->setText(state.Enabled ? MenuText(state.Caption) : state.Caption);
    action->setStatusTip(state.Hint);
    action->setToolTip(state.Hint);
    actions_.SetEnabled(action, state.Enabled);
  }
  actions_.SetEnabled(actions_.Find(QLatin1String("FavoriteClearAction")), favorites_.ClearEnabled());
  actions_.SetEnabled(actions_.Find(QLatin1String("FavoriteOpenAction")), favorites_.OpenEnabled());
}

}  // namespace lorvo
