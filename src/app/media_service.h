#pragma once
// The MPRIS service over the session: desktop media keys and player widgets
// reach the player, and the service follows the MultiMediaKey setting.
#include <QDBusConnection>

namespace lorvo {

class MprisService;
class Session;

MprisService* StartMediaService(Session& session, QDBusConnection bus, QObject* parent);

}  // namespace lorvo
