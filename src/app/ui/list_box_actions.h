#pragma once
// The list box's own actions over the play list's view: play the focused
// entry, select all or the others, move the selection by one, scroll to the
// playing entry, delete, cut and copy the selected entries, and the pop-up
// list. The entries themselves change through the play list.
#include <QList>
#include <QObject>

namespace lorvo {

class ActionCatalogue;
class PlayList;
class PlayListPopup;
class PlayListView;

class ListBoxActions : public QObject {
  Q_OBJECT
 public:
  // A child of the view's window, as long-lived as the view.
  ListBoxActions(ActionCatalogue& actions, PlayList& list, PlayListView& view, PlayListPopup& popup,
                 QObject* parent);

  // With any item selected, the focused item's entry plays.
  void Open();
  // The first visible item stays where it is.
  void SelectAll();
  void SelectReverse();
  void MovePrevious();
  void MoveNext();
  // Only when the playing entry is out of sight does it become the first
  // visible item.
  void ScrollToCurrent();
  // The item at the first deleted position (or the last) is selected after;
  // the player closes when the playing entry went.
  void Delete();
  void Cut();
  // The selected entries' track texts, one per line.
  void Clip();
  void Popup();

 private:
  void MoveByOne(int step);

  PlayList& list_;
  PlayListView& view_;
  PlayListPopup& popup_;
};

}  // namespace lorvo
