#pragma once
// The player's icon in the panel: a StatusNotifierItem object of our own on
// the session bus, offered to the panel's StatusNotifierWatcher. It reports
// activation, secondary activation, the context-menu request and scrolling
// as the desktop sends them; the tool-tip and the icon are its properties.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

class QDBusServiceWatcher;

namespace lorvo {

// One picture of the icon: ARGB32 in network byte order.
struct SniPixmap {
  int Width = 0;
  int Height = 0;
  QByteArray Bytes;
};
using SniPixmaps = QList<SniPixmap>;
struct SniToolTip {
  QString IconName;
  SniPixmaps Icon;
  QString Title;
  QString Text;
};

QDBusArgument& operator<<(QDBusArgument& argument, const SniPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& tip);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& tip);

// The icon's pictures at the sizes panels draw.
SniPixmaps SniPixmapsOf(const QIcon& icon);

class StatusNotifierItem : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kObjectPath = "/StatusNotifierItem";
  static constexpr const char* kWatcherService = "org.kde.StatusNotifierWatcher";

  StatusNotifierItem(QDBusConnection bus, QObject* parent = nullptr);
  ~StatusNotifierItem() override;

  void SetIcon(const QIcon& icon);
  void SetTitle(const QString& title);
  // Panels read the tip when they show it; a change is announced.
  void SetToolTip(const QString& text);

  // Offers the item to the watcher: true when the watcher took it and a host
  // shows items. A bus without a watcher has no tray.
  bool Show();
  void Hide();
  bool Visible() const { return visible_; }
  QString ServiceName() const { return serviceName_; }

  // For the bus adaptor.
  QString Title() const { return title_; }
  QString IconName() const { return iconName_; }
  SniPixmaps IconPixmap() const { return pixmaps_; }
  SniToolTip ToolTip() const;

 signals:
  void Activated(QPoint at);
  void SecondaryActivated(QPoint at);
  void ContextMenuRequested(QPoint at);
  void Scrolled(int delta, Qt::Orientation orientation);
  // The panel went away while the item was shown and did not come back:
  // nothing shows it now.
  void Lost();
  // For the adaptor's bus signals.
  void NewTitle();
  void NewIcon();
  void NewToolTip();

 private:
  bool Register();

  QDBusConnection bus_;
  QDBusServiceWatcher* watcher_;
  QTimer lostTimer_;
  QString serviceName_;
  QString title_;
  QString iconName_;
  SniPixmaps pixmaps_;
  QString toolTip_;
  bool visible_ = false;
};

}  // namespace lorvo

Q_DECLARE_METATYPE(lorvo::SniPixmap)
Q_DECLARE_METATYPE(lorvo::SniToolTip)
