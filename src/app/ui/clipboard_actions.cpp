#include "app/ui/clipboard_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "core/message_table.h"
#include "input/action_catalogue.h"
#include "playback/player.h"

namespace lorvo {

ClipboardActions::ClipboardActions(ActionCatalogue& actions, Player& player,
                                   std::function<void(const Message&)> showMessage, QObject* parent)
    : QObject(parent), showMessage_(std::move(showMessage)) {
  const ActionCatalogue::HandlerRow rows[] = {
      {"ClipPositionAction", [this, &player](QAction*) { Copy(player.PositionText()); }},
  };
  actions.SetHandlers(rows);
  QAction* position = actions.Find(QStringLiteral("ClipPositionAction"));
  actions.SetEnabled(position, false);
  connect(&player, &Player::ActionsEnabled, this, [&actions, position](PlayerActions family, bool enabled) {
    if (family == PlayerActions::Clipboard) actions.SetEnabled(position, enabled);
  });
}

void ClipboardActions::Copy(const QString& text) {
  if (text.isEmpty()) return;
  QGuiApplication::clipboard()->setText(text);
  if (showMessage_) showMessage_(NoticeMessage(Notice::Copied));
}

}  // namespace lorvo
