#include "app/media_service.h"

#include <algorithm>

#include "app/form_settings.h"
#include "app/session.h"
#include "input/mpris_service.h"
#include "playback/player.h"
#include "playlist/play_list.h"

namespace lorvo {

MprisService* StartMediaService(Session& session, QDBusConnection bus, QObject* parent) {
  auto* mpris = new MprisService(session.Actions(), std::move(bus), parent);
  Player& player = session.Player();
  PlayList& list = session.List();
  mpris->SetStatusFunction([&player, &list] {
    MprisStatus status;
    status.PlaybackStatus = MprisPlaybackStatus(player.State());
    status.Index = list.PlayIndex();
    status.Title = list.PlayCaption();
    status.Url = MprisUrl(list.PlayFileName());
    status.LengthMs = player.PlayLength();
    status.PositionMs = player.Position();
    status.CanSeek = IsMediaOpen(player.State()) && player.PlayLength() > 0;
    return status;
  });
  mpris->SetSeekFunction([&player](qint64 ms) {
    if (IsMediaOpen(player.State())) player.SeekTo(static_cast<int32_t>(std::clamp<qint64>(ms, 0, player.PlayLength())));
  });
  session.Form().MultiMediaKey.Follow([mpris](MultiMediaKeyMode mode) { mpris->SetMode(mode); });
  QObject::connect(&player, &Player::StateChanged, mpris, [mpris] { mpris->NotifyChanged(); });
  QObject::connect(&player, &Player::Seeked, mpris, [mpris](int32_t ms) { mpris->NotifySeeked(ms); });
  return mpris;
}

}  // namespace lorvo
