/*
 * Declares the D-Bus face of the player object: one adaptor for the org.mpris.MediaPlayer2 root
 * interface and one for its Player interface. Qt exports each Q_PROPERTY as a readable D-Bus
 * property, each public slot as a D-Bus method and the Seeked signal as a D-Bus signal. Getters
 * with a body here give fixed answers; the rest read from or call the service given at
 * construction.
 */
#pragma once
// The two MPRIS2 interfaces of the player object; each forwards to the
// service, which holds the rules.
#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

namespace lorvo {

class MprisService;

// No track list and empty URI scheme and MIME type lists are reported, whatever the player can
// open.
class MprisRootAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
  Q_PROPERTY(bool CanQuit READ CanQuit)
  Q_PROPERTY(bool CanRaise READ CanRaise)
  Q_PROPERTY(bool HasTrackList READ HasTrackList)
  Q_PROPERTY(QString Identity READ Identity)
  Q_PROPERTY(QString DesktopEntry READ DesktopEntry)
  Q_PROPERTY(QStringList SupportedUriSchemes READ SupportedUriSchemes)
  Q_PROPERTY(QStringList SupportedMimeTypes READ SupportedMimeTypes)

 public:
  explicit MprisRootAdaptor(MprisService& service);
  bool CanQuit() const;
  bool CanRaise() const;
  bool HasTrackList() const { return false; }
  QString Identity() const { return QStringLiteral("Lorvo Player"); }
  QString DesktopEntry() const { return QStringLiteral("lorvo-player"); }
  QStringList SupportedUriSchemes() const { return {}; }
  QStringList SupportedMimeTypes() const { return {}; }

 public slots:
  void Raise();
  void Quit();

 private:
  MprisService& service_;
};

class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
  Q_PROPERTY(QString PlaybackStatus READ PlaybackStatus)
  Q_PROPERTY(QVariantMap Metadata READ Metadata)
  Q_PROPERTY(qlonglong Position READ Position)
  Q_PROPERTY(bool CanGoNext READ CanGoNext)
  Q_PROPERTY(bool CanGoPrevious READ CanGoPrevious)
  Q_PROPERTY(bool CanPlay READ CanPlay)
  Q_PROPERTY(bool CanPause READ CanPause)
  Q_PROPERTY(bool CanSeek READ CanSeek)
  Q_PROPERTY(bool CanControl READ CanControl)

 public:
  explicit MprisPlayerAdaptor(MprisService& service);
  QString PlaybackStatus() const;
  QVariantMap Metadata() const;
  qlonglong Position() const;
  bool CanGoNext() const;
  bool CanGoPrevious() const;
  bool CanPlay() const;
  bool CanPause() const;
  bool CanSeek() const;
  // Control is always reported, so clients may call every method; each slot still passes through
  // the service.
  bool CanControl() const { return true; }

 public slots:
  void Next();
  void Previous();
  void Pause();
  void PlayPause();
  void Stop();
  void Play();
  // Seek takes an offset relative to the current position, SetPosition an absolute position for a
  // track id, as the MPRIS interface defines them.
  void Seek(qlonglong offset);
  void SetPosition(const QDBusObjectPath& trackId, qlonglong position);

 signals:
  void Seeked(qlonglong position);

 private:
  MprisService& service_;
};

}  // namespace lorvo
