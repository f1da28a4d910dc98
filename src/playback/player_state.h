#pragma once
#include <cstdint>

namespace lorvo {

// The player's one state byte; stored as `Play`/`State` and in track texts.
enum PlayerState : uint8_t {
  psIdle = 0,
  psOpening = 1,
  psReady = 2,
  psError = 3,
  psStopped = 4,
  psPaused = 5,
  psPlaying = 6,
};

// Positions, selections and time texts mean something only in these states.
constexpr bool IsMediaOpen(uint8_t state) {
  return state == psReady || state == psStopped || state == psPaused || state == psPlaying;
}

// The state picture a state shows: 0 idle or error, 1 playing, 2 paused,
// 3 stopped. Opening and ready pass quickly and keep the picture they found (-1).
inline constexpr int8_t kStatePictures[] = {0, -1, -1, 0, 3, 2, 1};
constexpr int StatePictureIndex(uint8_t state) { return state < sizeof(kStatePictures) ? kStatePictures[state] : -1; }

// 0 video, 1 audio only, 2 still image.
enum MediaKind : uint8_t { mkVideo = 0, mkAudio = 1, mkImage = 2 };

}  // namespace lorvo
