#pragma once
// The completion mode gets the first say when a track ends: it can close the
// program or the session instead of moving on through the list.
namespace lorvo {

class CompletionMode {
 public:
  virtual ~CompletionMode() = default;
  // Runs the completion when a mode is set (resetting it) and says whether
  // it acted; the play mode is then not consulted.
  virtual bool CompleteTrack() = 0;
  // Choosing a play mode sets the completion mode back to none.
  virtual void ResetCompletionMode() = 0;
};

}  // namespace lorvo
