/*
 * Bridges the MPRIS bus interfaces to the player: bus commands become catalogue actions or calls
 * of the installed seek and setter functions, and property reads come from the status function.
 * The constructor attaches both adaptors; Register exports them under the fixed object path and
 * claims a bus name, and Unregister undoes both. NotifyChanged compares a fresh property snapshot
 * with the one sent last and announces only the entries that differ. Every incoming command is
 * dropped while the catalogue reports a modal dialog.
 */
#include "input/mpris_service.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "core/path_rules.h"
#include "input/action_catalogue.h"
#include "input/mpris_player_adaptor.h"
#include "input/mpris_root_adaptor.h"

namespace lorvo {
namespace {

struct MethodAction {
  const char* Method;
  const char* Action;
};
// MPRIS method names to catalogue action names; ExecuteMethod ignores a method not listed here.
constexpr MethodAction kMethods[] = {
    {"PlayPause", "PlayOrPauseAction"}, {"Play", "PlayAction"},         {"Pause", "PauseAction"},
    {"Stop", "StopAction"},             {"Next", "NextAction"},         {"Previous", "PreviousAction"},
    {"Raise", "ForegroundAction"},      {"Quit", "ExitAction"},
};

const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
// The track id reported whenever there is no current track (Index below 0).
const QString kNoTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");

}  // namespace

QString MprisUrl(const QString& fileName) {
  if (fileName.isEmpty() || IsInternetAddress(fileName)) return fileName;
  return QUrl::fromLocalFile(fileName).toString(QUrl::FullyEncoded);
}

QString MprisPlaybackStatus(int playerState) {
  switch (playerState) {
    case 6: return QStringLiteral("Playing");
    case 5: return QStringLiteral("Paused");
    // Any state other than 6 and 5 counts as stopped.
    default: return QStringLiteral("Stopped");
  }
}

MprisService::MprisService(ActionCatalogue& catalogue, QDBusConnection bus, QObject* parent)
    : QObject(parent), catalogue_(catalogue), bus_(std::move(bus)) {
  // Both adaptors exist before any registration, so that ExportAdaptors in Register finds them on
  // this object.
  new MprisRootAdaptor(*this);
  new MprisPlayerAdaptor(*this);
}

MprisService::~MprisService() { Unregister(); }

// A non-None mode registers only when no name is held yet, so switching between two non-None modes
// changes nothing; after a failed Register the name stays empty and the next call tries again.
void MprisService::SetMode(MultiMediaKeyMode mode) {
  if (mode == MultiMediaKeyMode::None)
    Unregister();
  else if (serviceName_.isEmpty())
    Register();
}

bool MprisService::Register() {
  if (!bus_.isConnected() || !bus_.registerObject(QLatin1String(kObjectPath), this, QDBusConnection::ExportAdaptors))
    return false;
  // One name per instance: the common one for the first, then one by process.
  const QString common = QLatin1String(kServiceName);
  // With process id 4242 this is "org.mpris.MediaPlayer2.LorvoPlayer.instance4242".
  const QString own = common + QStringLiteral(".instance") + QString::number(QCoreApplication::applicationPid());
  for (const QString& name : {common, own}) {
    if (bus_.registerService(name)) {
      serviceName_ = name;
      // The snapshot taken at registration is the baseline the first NotifyChanged compares
      // against.
      sent_ = PlayerProperties();
      return true;
    }
  }
  // Neither name could be taken: the object export is undone so the bus is left as before.
  bus_.unregisterObject(QLatin1String(kObjectPath));
  return false;
}

void MprisService::Unregister() {
  // An empty name means not registered, which makes repeated calls, and the call from the
  // destructor, do nothing.
  if (serviceName_.isEmpty()) return;
  bus_.unregisterService(serviceName_);
  bus_.unregisterObject(QLatin1String(kObjectPath));
  serviceName_.clear();
}

void MprisService::ExecuteMethod(const char* method) {
  // Like hot keys, the bus cannot reach the player past a modal dialog.
  if (catalogue_.Modal().Active()) return;
  // The method names are unique, so at most one action runs even though the loop does not stop at
  // a match.
  for (const MethodAction& entry : kMethods)
    if (qstrcmp(entry.Method, method) == 0) catalogue_.Execute(QLatin1String(entry.Action));
}

bool MprisService::ActionEnabled(const char* name) const {
  const QAction* action = catalogue_.Find(QLatin1String(name));
  return action && action->isEnabled();
}

// Both need a current track as well as an enabled play-or-pause action.
bool MprisService::CanPlayOrPause() const { return Status().Index >= 0 && ActionEnabled("PlayOrPauseAction"); }

QString MprisService::TrackId(const MprisStatus& status) const {
  if (status.Index < 0) return kNoTrack;
  // Index 3 gives "/org/lorvo/LorvoPlayer/Track/3".
  return QStringLiteral("/org/lorvo/LorvoPlayer/Track/") + QString::number(status.Index);
}

QVariantMap MprisService::Metadata() const {
  const MprisStatus status = Status();
  QVariantMap metadata{{QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(TrackId(status)))}};
  // Without a track only the NoTrack id is sent.
  if (status.Index < 0) return metadata;
  metadata.insert(QStringLiteral("xesam:title"), status.Title);
  // xesam lists several artists and genres; a tag gives one text each.
  if (!status.Artist.isEmpty()) metadata.insert(QStringLiteral("xesam:artist"), QStringList{status.Artist});
  if (!status.Album.isEmpty()) metadata.insert(QStringLiteral("xesam:album"), status.Album);
  if (!status.Genre.isEmpty()) metadata.insert(QStringLiteral("xesam:genre"), QStringList{status.Genre});
  if (status.TrackNumber > 0) metadata.insert(QStringLiteral("xesam:trackNumber"), status.TrackNumber);
  if (!status.ArtUrl.isEmpty()) metadata.insert(QStringLiteral("mpris:artUrl"), status.ArtUrl);
  if (!status.Url.isEmpty()) metadata.insert(QStringLiteral("xesam:url"), status.Url);
  // Milliseconds to microseconds: 215000 ms is sent as 215000000.
  if (status.LengthMs > 0) metadata.insert(QStringLiteral("mpris:length"), status.LengthMs * 1000);
  return metadata;
}

void MprisService::Seek(qint64 offsetUs) {
  const MprisStatus status = Status();
  if (catalogue_.Modal().Active() || !status.CanSeek || !seek_) return;
  // The microsecond offset is truncated toward zero to milliseconds; at 10000 ms an offset of
  // -15000000 gives -5000, which the clamp below turns into 0.
  const qint64 target = status.PositionMs + offsetUs / 1000;
  // Past the end acts as Next, as MPRIS clients expect.
  if (status.LengthMs > 0 && target > status.LengthMs) {
    ExecuteMethod("Next");
    return;
  }
  seek_(std::max<qint64>(target, 0));
}

void MprisService::SetPosition(const QString& trackId, qint64 positionUs) {
  const MprisStatus status = Status();
  // A request naming any track other than the current one is dropped, so a late call cannot move a
  // newer track.
  if (catalogue_.Modal().Active() || !status.CanSeek || !seek_ || trackId != TrackId(status)) return;
  const qint64 target = positionUs / 1000;
  // Unlike Seek, an out-of-range position is ignored rather than clamped.
  if (target < 0 || (status.LengthMs > 0 && target > status.LengthMs)) return;
  seek_(target);
}

void MprisService::SetVolume(double volume) {
  if (catalogue_.Modal().Active() || !setters_.volume || !std::isfinite(volume)) return;
  // NaN and infinities are dropped; 1.5 is applied as 1.0 and -0.2 as 0.0.
  setters_.volume(std::clamp(volume, 0.0, 1.0));
}

void MprisService::SetRate(double rate) {
  if (catalogue_.Modal().Active() || !setters_.rate || !std::isfinite(rate)) return;
  if (rate == 0) {
    ExecuteMethod("Pause");
    return;
  }
  // 20 becomes 16 and 0.05 or any negative rate becomes 0.1.
  setters_.rate(std::clamp(rate, kMprisMinimumRate, kMprisMaximumRate));
}

void MprisService::OpenUri(const QString& uri) {
  if (catalogue_.Modal().Active() || !setters_.open) return;
  const QUrl url(uri, QUrl::StrictMode);
  // isLocalFile holds only for the file scheme; any other address must also pass
  // IsInternetAddress, and whatever fails both is ignored.
  if (url.isLocalFile())
    setters_.open(url.toLocalFile());
  else if (url.isValid() && IsInternetAddress(uri))
    setters_.open(uri);
}

// Position is left out, so playback progress never raises PropertiesChanged; jumps are reported
// through Seeked instead.
QVariantMap MprisService::PlayerProperties() const {
  const MprisStatus status = Status();
  return {
      {QStringLiteral("Volume"), status.Volume},
      {QStringLiteral("Rate"), status.Rate},
      {QStringLiteral("PlaybackStatus"), status.PlaybackStatus},
      {QStringLiteral("Metadata"), Metadata()},
      {QStringLiteral("CanGoNext"), ActionEnabled("NextAction")},
      {QStringLiteral("CanGoPrevious"), ActionEnabled("PreviousAction")},
      {QStringLiteral("CanPlay"), CanPlayOrPause()},
      {QStringLiteral("CanPause"), CanPlayOrPause()},
      {QStringLiteral("CanSeek"), status.CanSeek},
  };
}

void MprisService::NotifyChanged() {
  if (serviceName_.isEmpty()) return;
  const QVariantMap now = PlayerProperties();
  QVariantMap changed;
  for (auto it = now.cbegin(); it != now.cend(); ++it)
    if (sent_.value(it.key()) != it.value()) changed.insert(it.key(), it.value());
  // The snapshot is replaced even when nothing differs, so the next call compares against the
  // latest state.
  sent_ = now;
  if (changed.isEmpty()) return;
  QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(kObjectPath),
                                                   QStringLiteral("org.freedesktop.DBus.Properties"),
                                                   QStringLiteral("PropertiesChanged"));
  // PropertiesChanged carries the interface name, the changed values and an empty list of
  // invalidated names.
  signal << kPlayerInterface << changed << QStringList();
  bus_.send(signal);
}

void MprisService::NotifySeeked(qint64 positionMs) {
  // Milliseconds to microseconds, and only while a bus name is held.
  if (!serviceName_.isEmpty()) emit Seeked(positionMs * 1000);
}

}  // namespace lorvo
