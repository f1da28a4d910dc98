/*
 * Declares the adaptor for the root MPRIS interface on the service's object. CanQuit, CanRaise,
 * Raise and Quit go through the service; every other property is a fixed answer: no track list, a
 * constant identity and desktop entry name, and empty lists of URI schemes and MIME types.
 */
#pragma once
// The org.mpris.MediaPlayer2 interface of the player object; the service
// holds the rules.
#include <QDBusAbstractAdaptor>
#include <QStringList>

namespace lorvo {

class MprisService;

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

}  // namespace lorvo
