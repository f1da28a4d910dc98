#include "app/ui/list_menu_wiring.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QMessageBox>
#include <algorithm>

#include "playlist/history/favorite_actions.h"
#include "playlist/history/history_actions.h"
#include "playlist/history/list_menus.h"
#include "app/session.h"
#include "app/ui/history_dialog.h"
#include "app/ui/list_action_window.h"
#include "app/ui/menus/main_menus.h"
#include "app/ui/player_form.h"
#include "input/action_catalogue.h"
#include "playback/player.h"
#include "playlist/history/favorite_commands.h"
#include "playlist/play_list.h"
#include "playlist/formats/play_list_file.h"
#include "playlist/formats/play_list_saver.h"
#include "playlist/sorting/sort_mode_control.h"

namespace lorvo {

// The window's dialogs and questions as the lists' features ask for them;
// each one counts as modal while it is open.
class ListMenuWiring::Dialogs : public SaveListUi, public ListQuestions, public HistoryChooser {
 public:
  Dialogs(TPlayerForm& form, ActionCatalogue& actions, std::function<bool()> showExt)
      : form_(form), actions_(actions), showExt_(std::move(showExt)) {}

  std::optional<Choice> AskSaveName(const QString& proposedName, const QStringList& filters,
                                    int selectedFilter) override {
    const auto chosen = ListActionWindow::AskSaveFileName(form_, actions_.Modal(), proposedName, filters, selectedFilter);
    if (!chosen) return std::nullopt;
    return Choice{chosen->first, chosen->second};
  }
  void ShowMessage(const QString& text) override { form_.ShowStatus(text); }
  void ShowError(const QString& text) override { form_.ShowWarningBox(text); }

  bool Confirm(const QString& text) override {
    actions_.Modal().Enter();
    const auto answer = QMessageBox::question(&form_, QApplication::applicationDisplayName(), text,
                                              QMessageBox::Yes | QMessageBox::No);
    actions_.Modal().Leave();
    return answer == QMessageBox::Yes;
  }

  std::optional<QStringList> ChooseHistoryTexts(const Texts& texts) override {
    HistoryDialog dialog(texts, showExt_(), &form_);
    actions_.Modal().Enter();
    const int result = dialog.exec();
    actions_.Modal().Leave();
    if (result != QDialog::Accepted) return std::nullopt;
    return dialog.Chosen();
  }

 private:
  TPlayerForm& form_;
  ActionCatalogue& actions_;
  std::function<bool()> showExt_;
};

ListMenuWiring::ListMenuWiring(Session& session, MainMenus& menus, TPlayerForm& form, QListWidget& listBox)
    : QObject(&form) {
  ActionCatalogue& actions = session.Actions();
  PlayList& list = session.List();
  Player& player = session.Player();
  const auto showExt = [&list] { return list.Settings().ShowExt; };
  dialogs_ = std::make_unique<Dialogs>(form, actions, showExt);
  files_ = std::make_unique<PlayListFile>(session.Types());
  saver_ = std::make_unique<PlayListSaver>(*files_, *dialogs_);
  favoriteCommands_ =
      std::make_unique<FavoriteCommands>(session.Favorites(), list, player, session.Control(), *saver_, *files_,
                                         session.Types(), session.StoredLists(), *dialogs_);

  const ListMenuParts parts{actions, list, session.History(), session.Order(), player, session.Favorites(),
                            *favoriteCommands_, session.Types(), *files_};
  listMenus_ = std::make_unique<ListMenus>(parts, [&list, &session] {
    MenuSettings settings;
    settings.ShowExt = list.Settings().ShowExt;
    settings.SortCompare = session.Sort().SortCompare;
    settings.Measure = [metrics = QFontMetrics(QApplication::font("QMenu"))](const QString& text) {
      return metrics.horizontalAdvance(text);
    };
    return settings;
  });
  for (const MenuPlace place : {MenuPlace::History, MenuPlace::NewerHistory, MenuPlace::OlderHistory,
                                MenuPlace::Tracks, MenuPlace::Favorites})
    menus.SetFiller(place, listMenus_->Filler(place));

  favoriteActions_ = std::make_unique<FavoriteActions>(
      actions, session.Favorites(), *favoriteCommands_,
      [&listBox] {
        QList<int> rows;
        for (const QModelIndex& index : listBox.selectionModel()->selectedRows()) rows << index.row();
        std::sort(rows.begin(), rows.end());
        return rows;
      },
      showExt);
  historyActions_ = std::make_unique<HistoryActions>(actions, session.History(), list, player, session.Sort(),
                                                     session.Types(), *dialogs_, *dialogs_, showExt);
  // Whether an older entry exists depends on whether a track is open.
  connect(&player, &Player::StateChanged, this, [this] { historyActions_->Refresh(); });
}

ListMenuWiring::~ListMenuWiring() = default;

}  // namespace lorvo
