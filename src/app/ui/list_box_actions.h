#pragma once
// The list box's own actions over the play list's view: play the focused
// entry, select all or the others, move the selection by one, and scroll to
// the playing entry. The entries themselves change through the play list.
#include <QList>
#include <QObject>

class QListWidget;

namespace lorvo {

class ActionCatalogue;
class PlayList;

class ListBoxActions : public QObject {
  Q_OBJECT
 public:
  // A child of the view's window, as long-lived as the view.
  ListBoxActions(ActionCatalogue& actions, PlayList& list, QListWidget& view, QObject* parent);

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

 private:
  QList<int> SelectedRows() const;
  void MoveByOne(int step);

  PlayList& list_;
  QListWidget& view_;
};

}  // namespace lorvo
