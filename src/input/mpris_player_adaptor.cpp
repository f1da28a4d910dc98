/*
 * Implements the Player interface by reading the service's status and forwarding each D-Bus call
 * to the service, turning the service's millisecond positions into MPRIS microseconds. The service
 * is the adaptor's Qt parent, and its Seeked signal is relayed as the D-Bus signal.
 */
#include "input/mpris_player_adaptor.h"

#include "input/mpris_service.h"

namespace lorvo {

// Parenting to the service attaches the adaptor to that object and deletes it along with the
// service, so service_ outlives every call.
MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService& service) : QDBusAbstractAdaptor(&service), service_(service) {
  connect(&service, &MprisService::Seeked, this, &MprisPlayerAdaptor::Seeked);
}
QString MprisPlayerAdaptor::PlaybackStatus() const { return service_.Status().PlaybackStatus; }
QVariantMap MprisPlayerAdaptor::Metadata() const { return service_.Metadata(); }
// The service keeps milliseconds and MPRIS expects microseconds: 1500 ms becomes 1,500,000.
qlonglong MprisPlayerAdaptor::Position() const { return service_.Status().PositionMs * 1000; }
bool MprisPlayerAdaptor::CanGoNext() const { return service_.ActionEnabled("NextAction"); }
bool MprisPlayerAdaptor::CanGoPrevious() const { return service_.ActionEnabled("PreviousAction"); }
// Play and pause share one check, so both report the same answer.
bool MprisPlayerAdaptor::CanPlay() const { return service_.CanPlayOrPause(); }
bool MprisPlayerAdaptor::CanPause() const { return service_.CanPlayOrPause(); }
bool MprisPlayerAdaptor::CanSeek() const { return service_.Status().CanSeek; }
double MprisPlayerAdaptor::Volume() const { return service_.Status().Volume; }
void MprisPlayerAdaptor::SetVolume(double volume) { service_.SetVolume(volume); }
double MprisPlayerAdaptor::Rate() const { return service_.Status().Rate; }
void MprisPlayerAdaptor::SetRate(double rate) { service_.SetRate(rate); }
double MprisPlayerAdaptor::MinimumRate() const { return kMprisMinimumRate; }
double MprisPlayerAdaptor::MaximumRate() const { return kMprisMaximumRate; }
// Transport methods pass their names to the service, which decides what each does.
void MprisPlayerAdaptor::Next() { service_.ExecuteMethod("Next"); }
void MprisPlayerAdaptor::Previous() { service_.ExecuteMethod("Previous"); }
void MprisPlayerAdaptor::Pause() { service_.ExecuteMethod("Pause"); }
void MprisPlayerAdaptor::PlayPause() { service_.ExecuteMethod("PlayPause"); }
void MprisPlayerAdaptor::Stop() { service_.ExecuteMethod("Stop"); }
void MprisPlayerAdaptor::Play() { service_.ExecuteMethod("Play"); }
void MprisPlayerAdaptor::Seek(qlonglong offset) { service_.Seek(offset); }
void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& trackId, qlonglong position) {
  service_.SetPosition(trackId.path(), position);
}
void MprisPlayerAdaptor::OpenUri(const QString& uri) { service_.OpenUri(uri); }

}  // namespace lorvo
