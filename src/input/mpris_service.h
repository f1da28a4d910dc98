#pragma once
// The player on the session bus as an MPRIS2 media player, so desktop media
// keys, panels and playerctl reach it. Its methods execute catalogue actions
// by name; its properties come from the player through a status function.
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

#include "input/media_keys.h"

namespace lorvo {

class ActionCatalogue;

struct MprisStatus {
  QString PlaybackStatus = QStringLiteral("Stopped");  // "Playing", "Paused", "Stopped"
  int Index = -1;  // the track's position in the play list, -1 none
  QString Title;
  QString Url;
  qint64 LengthMs = 0;
  qint64 PositionMs = 0;
  bool CanSeek = false;
  double Volume = 1.0;  // 0 … 1
  double Rate = 1.0;
  QString Artist, Album, Genre;  // empty when the track's tags give none
  int TrackNumber = 0;           // 0 none
  QString ArtUrl;                // the cover shown, as a file:// address
};

// The rates offered to MPRIS clients (the rate menu's and the steps' range).
inline constexpr double kMprisMinimumRate = 0.1;
inline constexpr double kMprisMaximumRate = 16.0;

// The playback status for a player state (6 playing, 5 paused).
QString MprisPlaybackStatus(int playerState);
// A track's file name as MPRIS clients take it: a local name becomes a
// file:// address, an Internet address stays as it is.
QString MprisUrl(const QString& fileName);

class MprisService : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kObjectPath = "/org/mpris/MediaPlayer2";
  static constexpr const char* kServiceName = "org.mpris.MediaPlayer2.LorvoPlayer";

  MprisService(ActionCatalogue& catalogue, QDBusConnection bus, QObject* parent = nullptr);
  ~MprisService() override;

  void SetStatusFunction(std::function<MprisStatus()> status) { status_ = std::move(status); }
  void SetSeekFunction(std::function<void(qint64 positionMs)> seek) { seek_ = std::move(seek); }
  // What the writable properties and OpenUri do; `open` takes a local path or
  // an Internet address.
  struct Setters {
    std::function<void(double volume)> volume;
    std::function<void(double rate)> rate;
    std::function<void(const QString& fileName)> open;
  };
  void SetSetters(Setters setters) { setters_ = std::move(setters); }
  // With every media key off the player leaves the bus; otherwise it takes
  // the common name, or a name of its own when another instance holds it.
  void SetMode(MultiMediaKeyMode mode);
  QString ServiceName() const { return serviceName_; }

  // Tell listeners what changed since the last call (status, track, abilities).
  void NotifyChanged();
  // The position jumped (a seek, a new track).
  void NotifySeeked(qint64 positionMs);

  // For the bus adaptors.
  void ExecuteMethod(const char* method);
  MprisStatus Status() const { return status_ ? status_() : MprisStatus(); }
  QVariantMap Metadata() const;
  bool ActionEnabled(const char* name) const;
  // CanPlay and CanPause belong to the current track, whether it plays or
  // not (clients such as playerctl ignore a player that cannot play).
  bool CanPlayOrPause() const;
  void Seek(qint64 offsetUs);
  void SetPosition(const QString& trackId, qint64 positionUs);
  void SetVolume(double volume);
  // A rate of 0 pauses, as MPRIS asks; others are kept to the offered range.
  void SetRate(double rate);
  // A file:// address opens the local file; an Internet address opens as it
  // is; anything else is ignored.
  void OpenUri(const QString& uri);
  QString TrackId(const MprisStatus& status) const;

 signals:
  void Seeked(qint64 positionUs);

 private:
  bool Register();
  void Unregister();
  QVariantMap PlayerProperties() const;

  ActionCatalogue& catalogue_;
  QDBusConnection bus_;
  QString serviceName_;
  std::function<MprisStatus()> status_;
  std::function<void(qint64)> seek_;
  Setters setters_;
  QVariantMap sent_;  // the player properties last announced
};

}  // namespace lorvo
