/*
 * Gives the clipboard actions their handlers and keeps them enabled only while the player reports
 * the clipboard family enabled. Each handler builds its text when the action runs, from the
 * player's position, the playing file's name or its tags. Copy then puts any non-empty text on the
 * clipboard and shows a copied notice.
 */
#include "app/ui/clipboard_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "app/track_tag_source.h"
#include "core/message_table.h"
#include "info/tag_info_text.h"
#include "input/action_catalogue.h"
#include "playback/player.h"
#include "playlist/play_list.h"

namespace lorvo {

ClipboardActions::ClipboardActions(ActionCatalogue& actions, Player& player, PlayList& list,
                                   std::function<void(const Message&)> showMessage, QObject* parent)
    : QObject(parent), showMessage_(std::move(showMessage)) {
  // Tags are read from the file each time, so an edited tag is copied as it is now.
  auto tags = [&list] { return ReadTags(list.PlayFileName()); };
  const ActionCatalogue::HandlerRow rows[] = {
      {"ClipPositionAction", [this, &player](QAction*) { Copy(player.PositionText()); }},
      {"ClipTagInfoAction", [this, tags](QAction*) { Copy(TagInfoText(tags().Texts())); }},
      {"ClipTagTitleAction", [this, tags](QAction*) { Copy(tags().Title()); }},
      {"ClipTagArtistAction", [this, tags](QAction*) { Copy(tags().Artist()); }},
      {"ClipTagAlbumAction", [this, tags](QAction*) { Copy(tags().Album()); }},
      {"ClipOpenFileNameAction", [this, &list](QAction*) { Copy(list.PlayFileName()); }},
  };
  actions.SetHandlers(rows);
  QList<QAction*> clips;
  // The QAction pointers are looked up once here and captured by the connection, so later signals
  // switch the same actions.
  for (const ActionCatalogue::HandlerRow& row : rows) clips << actions.Find(QLatin1String(row.Name));
  // All of them start disabled until the player enables the clipboard family.
  for (QAction* clip : clips) actions.SetEnabled(clip, false);
  connect(&player, &Player::ActionsEnabled, this, [&actions, clips](PlayerActions family, bool enabled) {
    if (family != PlayerActions::Clipboard) return;
    for (QAction* clip : clips) actions.SetEnabled(clip, enabled);
  });
}

void ClipboardActions::Copy(const QString& text) {
  // Empty text copies nothing and shows no notice.
  if (text.isEmpty()) return;
  QGuiApplication::clipboard()->setText(text);
  if (showMessage_) showMessage_(NoticeMessage(Notice::Copied));
}

}  // namespace lorvo
