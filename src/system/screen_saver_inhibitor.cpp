/*
 * Holds the desktop's idle actions off through one of two session-bus services, tried in table
 * order, and keeps the call that gives the hold back. Inhibit and Release only flip wanted_, and a
 * request already in flight (asking_) is never doubled. When its answer comes, wanted_ at that
 * moment decides whether the hold is kept in release_ or handed back at once. A failed answer
 * moves on to the next service while the hold is still wanted.
 */
#include "system/screen_saver_inhibitor.h"

#include <QCoreApplication>
#include <QDBusObjectPath>
#include <QLoggingCategory>
#include <array>
#include <utility>

#include "system/dbus_call.h"

namespace lorvo {

Q_LOGGING_CATEGORY(lcSaver, "lorvo.saver", QtWarningMsg)

namespace {

// A service started by the bus for the call needs a moment.
constexpr int kAnswerTimeoutMs = 10000;

// One way of holding the screen saver off: the call, and from its answer the
// call that releases the hold.
struct InhibitService {
  QDBusMessage (*inhibit)(const QString& reason);
  QDBusMessage (*release)(const QDBusMessage& answer);
};

const std::array<InhibitService, 2> kServices{{
    {[](const QString& reason) {
       QDBusMessage call = QDBusMessage::createMethodCall(
           QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
           QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("Inhibit"));
       call << QCoreApplication::applicationName() << reason;
       return call;
     },
     [](const QDBusMessage& answer) {
       QDBusMessage call = QDBusMessage::createMethodCall(
           QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
           QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("UnInhibit"));
       call << answer.arguments().value(0).toUInt();  // the cookie
       return call;
     }},
    {[](const QString& reason) {
       QDBusMessage call = QDBusMessage::createMethodCall(
           QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
           QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
       // No parent window; flag 8: the session going idle.
       call << QString() << uint(8) << QVariantMap{{QStringLiteral("reason"), reason}};
       return call;
     },
     [](const QDBusMessage& answer) {
       // The hold lasts as long as the request object the portal answered with.
       return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
                                             answer.arguments().value(0).value<QDBusObjectPath>().path(),
                                             QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Close"));
     }},
}};

}  // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QDBusConnection session, QObject* parent)
    : QObject(parent), bus_(std::move(session)) {}

ScreenSaverInhibitor::~ScreenSaverInhibitor() { Release(); }

void ScreenSaverInhibitor::Inhibit(const QString& reason) {
  // A second Inhibit while the hold is wanted keeps the first reason.
  if (wanted_) return;
  wanted_ = true;
  reason_ = reason;
  // An answer still outstanding is kept when it comes.
  if (!asking_ && !release_) Request(0);
}

void ScreenSaverInhibitor::Release() {
  if (!wanted_) return;
  wanted_ = false;
  // Only a hold already granted can be sent back here; one still being asked for is given back by
  // the answer handler.
  if (release_) bus_.send(*std::exchange(release_, std::nullopt));
}

void ScreenSaverInhibitor::Request(size_t service) {
  asking_ = true;
  const QDBusMessage inhibit = kServices[service].inhibit(reason_);
  CallWithoutWaiting(bus_, inhibit, kAnswerTimeoutMs, this,
                     [this, service, name = inhibit.service()](const QDBusMessage& answer) {
                       // On any answer other than a reply, the next service is tried while the
                       // hold is still wanted, so a failing ScreenSaver call leads to the portal.
                       // After the portal, or once Release has come, asking_ ends false and
                       // nothing is held.
                       if (answer.type() != QDBusMessage::ReplyMessage) {
                         qCInfo(lcSaver).noquote() << "no idle inhibition from" << name << answer.errorMessage();
                         asking_ = wanted_ && service + 1 < kServices.size();
                         if (asking_) Request(service + 1);
                         return;
                       }
                       asking_ = false;
                       // The release call is built from the answer because it needs the cookie or
                       // the request path that the service returned.
                       const QDBusMessage release = kServices[service].release(answer);
                       // If Release came while this call was in flight, the hold is returned at
                       // once instead of kept.
                       if (wanted_)
                         release_ = release;
                       else
                         bus_.send(release);
                     });
}

}  // namespace lorvo
