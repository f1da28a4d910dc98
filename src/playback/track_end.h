#pragma once
// What plays next: the end-of-track step and the next track.
namespace lorvo {

class TrackEnd {
 public:
  virtual ~TrackEnd() = default;
  // The track ended; true when the step acted.
  virtual bool EndOfTrack() = 0;
  // The next track by play mode (random under random play).
  virtual void PlayNext() = 0;
  // The first track to play of a list nothing played from yet (random under random play).
  virtual void PlayFirst() = 0;
  // Asks for an address to open (nothing in the list, nothing in the history).
  virtual void AskForAddress() = 0;
};

}  // namespace lorvo
