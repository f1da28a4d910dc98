/*
 * Exposes a StatusNotifierItem over D-Bus. Each property getter either reads the item or returns a
 * fixed value. The slots turn incoming calls into the item's signals, and the signals announce
 * changes to the bus. The item is the adaptor's QObject parent, and the adaptor also keeps a
 * reference to it.
 */
#pragma once
// The org.kde.StatusNotifierItem interface of the icon object; the item holds
// the state.
#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>

#include "system/status_notifier_item.h"

namespace lorvo {

class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
  Q_PROPERTY(QString Category READ Category)
  Q_PROPERTY(QString Id READ Id)
  Q_PROPERTY(QString Title READ Title)
  Q_PROPERTY(QString Status READ Status)
  Q_PROPERTY(int WindowId READ WindowId)
  Q_PROPERTY(QString IconName READ IconName)
  Q_PROPERTY(lorvo::SniPixmaps IconPixmap READ IconPixmap)
  Q_PROPERTY(QString OverlayIconName READ Empty)
  Q_PROPERTY(lorvo::SniPixmaps OverlayIconPixmap READ NoPixmaps)
  Q_PROPERTY(QString AttentionIconName READ Empty)
  Q_PROPERTY(lorvo::SniPixmaps AttentionIconPixmap READ NoPixmaps)
  Q_PROPERTY(QString AttentionMovieName READ Empty)
  Q_PROPERTY(lorvo::SniToolTip ToolTip READ ToolTip)
  Q_PROPERTY(bool ItemIsMenu READ ItemIsMenu)
  Q_PROPERTY(QDBusObjectPath Menu READ Menu)

 public:
  explicit StatusNotifierItemAdaptor(StatusNotifierItem& item);

  QString Category() const { return QStringLiteral("ApplicationStatus"); }
  QString Id() const { return QStringLiteral("lorvo-player"); }
  QString Title() const { return item_.Title(); }
  QString Status() const { return QStringLiteral("Active"); }
  int WindowId() const { return 0; }
  QString IconName() const { return item_.IconName(); }
  SniPixmaps IconPixmap() const { return item_.IconPixmap(); }
  // Empty and NoPixmaps answer the overlay and attention properties, so readers get an empty name
  // or an empty pixmap list.
  QString Empty() const { return {}; }
  SniPixmaps NoPixmaps() const { return {}; }
  SniToolTip ToolTip() const { return item_.ToolTip(); }
  // Clicks are the player's own: the menu comes from the right-click slot.
  bool ItemIsMenu() const { return false; }
  // A fixed path meaning that no menu object is exported; it goes together with ItemIsMenu being
  // false.
  QDBusObjectPath Menu() const { return QDBusObjectPath(QStringLiteral("/NO_DBUSMENU")); }

 public slots:
  void Activate(int x, int y);
  void SecondaryActivate(int x, int y);
  void ContextMenu(int x, int y);
  void Scroll(int delta, const QString& orientation);

 signals:
  void NewTitle();
  void NewIcon();
  // Unlike NewTitle, NewIcon and NewToolTip, these two are not connected to the item by the
  // constructor.
  void NewAttentionIcon();
  void NewOverlayIcon();
  void NewToolTip();
  // Part of the interface; the item is always "Active".
  void NewStatus(const QString& status);

 private:
  // The item is also the QObject parent, so it is destroyed with the adaptor or after it, and this
  // reference stays valid for every call.
  StatusNotifierItem& item_;
};

}  // namespace lorvo
