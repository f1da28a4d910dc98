#pragma once
// The sort actions: the sort modes, whose chosen action follows the mode, and
// the directions up, down and reverse. A change sorts or reverses the list.
namespace lorvo {

class ActionCatalogue;
class PlayList;
class SortNotices;
struct SortSettings;

class SortActions {
 public:
  // Registers the handlers; the owner keeps this object as long as the
  // catalogue runs them.
  SortActions(ActionCatalogue& actions, PlayList& list, SortSettings& settings, SortNotices& notices);
  SortActions(const SortActions&) = delete;
  SortActions& operator=(const SortActions&) = delete;

  // Checks the action of the current sort mode, after the settings are read.
  void RefreshChecks();

 private:
  void ChooseSortMode(int value);
  void ChooseDirection(int value);

  ActionCatalogue& actions_;
  PlayList& list_;
  SortSettings& settings_;
  SortNotices& notices_;
};

}  // namespace lorvo
