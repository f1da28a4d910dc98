/*
 * Builds the play list's action handlers over one session and the window's ports, and turns the
 * player's report of a file of unknown type into a later question about adding its extension. The
 * wiring owns every handler, so they live exactly as long as it does.
 */
#include "app/list_action_wiring.h"

#include "app/session.h"
#include "playback/player.h"
#include "playlist/entry_edit_actions.h"
#include "playlist/extension_offer.h"
#include "playlist/file_actions.h"
#include "playlist/file_types.h"
#include "playlist/folder_navigator.h"
#include "playlist/list_actions.h"
#include "playlist/formats/play_list_file.h"
#include "playlist/formats/play_list_saver.h"
#include "playlist/play_list_sources.h"
#include "playlist/play_order.h"
#include "playlist/track_open_actions.h"

namespace lorvo {
namespace {

// The list an extension joins, by the kind the player found the file to be.
FileKind KindList(MediaKind kind) {
  // Only audio and image are told apart here; every other media kind goes to the video list.
  switch (kind) {
    case mkAudio: return FileKind::Audio;
    case mkImage: return FileKind::Image;
    default: return FileKind::Video;
  }
}

}  // namespace

// The members are initialised in declaration order, and that order matters: files_ comes before
// saver_, and saver_ and navigator_ come before listActions_, because each later object is built
// on the one made before it.
ListActionWiring::ListActionWiring(Session& session, ListActionPorts ports)
    : files_(std::make_unique<PlayListFile>(session.Types())),
      saver_(std::make_unique<PlayListSaver>(*files_, ports.Saving)),
      navigator_(std::make_unique<FolderNavigator>(session.Types(), session.Sort().SortCompare)),
      offer_(std::make_unique<ExtensionOffer>(session.Types(), ports.Question)),
      listActions_(std::make_unique<ListActions>(session.Actions(), session.List(), *saver_, *navigator_,
                                                 session.Sources(), std::move(ports.ClipboardText))),
      openActions_(std::make_unique<TrackOpenActions>(session.Actions(), session.List(), session.Player(),
                                                      session.Types(), ports.Dialogs,
                                                      session.Startup().ProgramFolder)),
      fileActions_(std::make_unique<FileActions>(
          session.Actions(), session.List(), session.Order(), session.Player(),
          FileActionPorts{ports.Questions, ports.Dialogs, ports.Files, ports.Selection,
                          std::move(ports.ShowFileProperties)})),
      editActions_(std::make_unique<EntryEditActions>(session.Actions(), session.List(), session.Types(),
                                                      ports.Dialogs, ports.Selection)) {
  // Asked once the opening is over, so the question's own event loop never
  // runs inside the player's change of state.
  ExtensionOffer& offer = *offer_;
  // The lambda holds only a reference to the offer. Tying the connection to receiver_ means that
  // destroying receiver_ drops the connection, along with any queued call, before offer_ is freed.
  QObject::connect(
      &session.Player(), &Player::UnknownTypePlayed, &receiver_,
      [&offer](const QString& fileName, MediaKind kind) { offer.OfferExtension(fileName, KindList(kind)); },
      Qt::QueuedConnection);
}

// Defined here, where the handler types are complete, so the unique_ptr members can delete them.
ListActionWiring::~ListActionWiring() = default;

}  // namespace lorvo
