/*
 * Creates the MPRIS service over the session's player, list, graph, sound and display. A status
 * function rebuilds the whole status whenever the service asks for it. Setters and a seek function
 * pass remote requests back to the sound controls, the list and the player. Signals from the
 * player, the sound controls and the display tell the service to read the status again. Every
 * lambda holds references to session members, so those members must outlive the returned service.
 */
#include "app/media_service.h"

#include <algorithm>
#include <cmath>

#include <QUrl>

#include "app/form_settings.h"
#include "app/session.h"
#include "input/mpris_service.h"
#include "engine/filter_graph.h"
#include "images/display_information.h"
#include "app/track_tag_source.h"
#include "playback/player.h"
#include "playback/sound_controls.h"
#include "playlist/play_list.h"
#include "playlist/track_text.h"

namespace lorvo {

MprisService* StartMediaService(Session& session, QDBusConnection bus, QObject* parent) {
  auto* mpris = new MprisService(session.Actions(), std::move(bus), parent);
  Player& player = session.Player();
  PlayList& list = session.List();
  TFilterGraph& graph = session.Graph();
  SoundControls& sound = session.Sound();
  DisplayInformation& display = session.Display();
  mpris->SetStatusFunction([&player, &list, &graph, &display, &tags = session.PlayingTags()] {
    MprisStatus status;
    status.PlaybackStatus = MprisPlaybackStatus(player.State());
    status.Index = list.PlayIndex();
    // While no media is open, the tags are asked for an empty name rather than for the list's play
    // file.
    const TrackTags& track = tags.Of(IsMediaOpen(player.State()) ? list.PlayFileName() : QString());
    const QString title = track.Title();
    // A title that is empty or made only of spaces gives way to the list's caption for the playing
    // entry.
    status.Title = title.trimmed().isEmpty() ? list.PlayCaption() : title;
    status.Artist = track.Artist();
    status.Album = track.Album();
    status.Genre = track.Texts().Genre;
    status.TrackNumber = track.Texts().Track;
    if (display.Kind() == DisplayPictureKind::Audio && !display.PictureFile().isEmpty())
      status.ArtUrl = QUrl::fromLocalFile(display.PictureFile()).toString();
    status.Url = MprisUrl(list.PlayFileName());
    status.LengthMs = player.PlayLength();
    status.PositionMs = player.Position();
    status.CanSeek = IsMediaOpen(player.State()) && player.PlayLength() > 0;
    // The graph's volume is divided by 10000 here and multiplied by 10000 in the volume setter
    // below. For example, 7500 is reported as 0.75, and a remote 0.75 is rounded back to 7500.
    status.Volume = graph.Volume() / 10000.0;
    status.Rate = graph.Rate();
    return status;
  });
  mpris->SetSetters({[&sound](double volume) { sound.ChangeVolume(int(std::lround(volume * 10000))); },
                     [&sound](double rate) { sound.SetRate(rate); },
                     [&list](const QString& fileName) {
                       TFileInfo track;
                       track.FileName = fileName;
                       // A remote request to open a file becomes a one-entry track list that holds
                       // only the file name.
                       list.OpenTracks({EncodeTrack(track)});
                     }});
  QObject::connect(&sound, &SoundControls::Changed, mpris, [mpris] { mpris->NotifyChanged(); });
  QObject::connect(&display, &DisplayInformation::PictureChanged, mpris, [mpris] { mpris->NotifyChanged(); });
  mpris->SetSeekFunction([&player](qint64 ms) {
    // A seek is ignored while no media is open, and the target is clamped to 0..PlayLength. With a
    // length of 60000, a request of -500 goes to 0 and one of 90000 goes to 60000.
    if (IsMediaOpen(player.State())) player.SeekTo(static_cast<int32_t>(std::clamp<qint64>(ms, 0, player.PlayLength())));
  });
  // The service's mode follows the MultiMediaKey form setting.
  session.Form().MultiMediaKey.Follow([mpris](MultiMediaKeyMode mode) { mpris->SetMode(mode); });
  QObject::connect(&player, &Player::StateChanged, mpris, [mpris] { mpris->NotifyChanged(); });
  QObject::connect(&player, &Player::Seeked, mpris, [mpris](int32_t ms) { mpris->NotifySeeked(ms); });
  return mpris;
}

}  // namespace lorvo
