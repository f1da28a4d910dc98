#pragma once
// Whether this machine has anywhere to send sound. Without a sound server or
// a sound card, the default output would try every kind of output at each
// start (and warn about each); the engine then plays into a silent sink that
// keeps time instead.
#include <QString>

namespace lorvo {

struct SoundPlaces {
  QString pulseServer;     // $PULSE_SERVER
  QString runtimeFolder;   // $XDG_RUNTIME_DIR, where sound servers put their sockets
  QString deviceFolder;    // the kernel's sound devices ("/dev/snd")
};

// The places of this process.
SoundPlaces ThisMachine();

// A sound server answers at its socket (PulseAudio, or PipeWire under either
// name) or the kernel has a playback device.
bool HasSoundOutput(const SoundPlaces& places);

}  // namespace lorvo
