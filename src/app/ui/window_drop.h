#pragma once
// Files dropped on the main window: on the list they are added and selected;
// anywhere else the window comes to the front and they are opened as from
// the command line. The address image's text is taken the same way.
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <functional>

class QMimeData;
class QWidget;

namespace lorvo {

class TrackCommands;

struct DropTargets {
  QWidget* Window = nullptr;
  QWidget* List = nullptr;
  // Drops are ignored until start-up is done and while a modal dialog is open.
  std::function<bool()> Accepting;
  std::function<TrackCommands()> Commands;
  std::function<void()> ForceForeground;
};

class WindowDrop : public QObject {
  Q_OBJECT
 public:
  explicit WindowDrop(DropTargets targets);

  // `names` are local file names; `target` is the widget under the pointer.
  void Drop(QStringList names, const QWidget* target, const QPoint& globalPosition = {});
  // The address image's track text: added to the list on the list, opened
  // anywhere else.
  void DropAddress(const QString& text, const QWidget* target);
  // Where a dropped file is offered as the playing track's cover instead.
  void SetAlbumArtTarget(std::function<bool(const QPoint& globalPosition)> covers,
                         std::function<void(const QString& fileName)> offer);
  // Entries dragged from the list onto `display` play the list's focused entry.
  void SetListEntriesTarget(QWidget* display, std::function<void()> playFocused);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnEntriesTarget(const QMimeData* data, const QPoint& at) const;
  bool OnList(const QWidget* target) const;

  DropTargets targets_;
  std::function<bool(const QPoint&)> coversAlbumArt_;
  std::function<void(const QString&)> offerAlbumArt_;
  QWidget* entriesTarget_ = nullptr;
  std::function<void()> playFocused_;
};

}  // namespace lorvo
