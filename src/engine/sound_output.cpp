/*
 * Decides whether sound has anywhere to go by checking, in order, a set pulse server, a sound
 * server socket in the runtime folder, and a kernel playback device.
 */
#include "engine/sound_output.h"

#include <QDir>
#include <QFileInfo>

namespace lorvo {

SoundPlaces ThisMachine() {
  return {qEnvironmentVariable("PULSE_SERVER"), qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("/dev/snd")};
}

bool HasSoundOutput(const SoundPlaces& places) {
  // A named server counts without checking that it answers.
  if (!places.pulseServer.isEmpty()) return true;
  if (!places.runtimeFolder.isEmpty()) {
    const QDir runtime(places.runtimeFolder);
    for (const char* socket : {"pulse/native", "pipewire-0"})
      if (QFileInfo::exists(runtime.filePath(QLatin1String(socket)))) return true;
  }
  // Playback devices are named pcmC<card>D<device>p.
  return !places.deviceFolder.isEmpty() && !QDir(places.deviceFolder).entryList({QStringLiteral("pcmC*p")}, QDir::System | QDir::Files).isEmpty();
}

}  // namespace lorvo
