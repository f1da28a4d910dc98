/*
 * Declares the adaptor that publishes the MPRIS Player interface on the service's object:
 * read-only properties for status, metadata, position and abilities, writable Volume and Rate, and
 * slots for the transport commands, Seek, SetPosition and OpenUri. Each instance holds a reference
 * to one MprisService for its whole life, so the service has to outlive it. Qt publishes these
 * properties and slots because Register exports the object with ExportAdaptors.
 */
#pragma once
// The org.mpris.MediaPlayer2.Player interface of the player object; the
// service holds the rules.
#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QVariantMap>

namespace lorvo {

class MprisService;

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
  Q_PROPERTY(double Volume READ Volume WRITE SetVolume)
  Q_PROPERTY(double Rate READ Rate WRITE SetRate)
  Q_PROPERTY(double MinimumRate READ MinimumRate)
  Q_PROPERTY(double MaximumRate READ MaximumRate)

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
  // Answers true whatever the player's state.
  bool CanControl() const { return true; }
  double Volume() const;
  void SetVolume(double volume);
  double Rate() const;
  void SetRate(double rate);
  double MinimumRate() const;
  double MaximumRate() const;

 public slots:
  void Next();
  void Previous();
  void Pause();
  void PlayPause();
  void Stop();
  void Play();
  void Seek(qlonglong offset);
  // The track id arrives as an object path; the service drops the request unless it matches the
  // current track's id.
  void SetPosition(const QDBusObjectPath& trackId, qlonglong position);
  void OpenUri(const QString& uri);

 signals:
  void Seeked(qlonglong position);

 private:
  MprisService& service_;
};

}  // namespace lorvo
