/*
 * Filters the main window's drag and drop events and routes each drop by its data and by the
 * widget under the pointer. Entries dragged from the list onto the display target play the focused
 * entry, whether or not drops are being accepted. Otherwise address text comes before local files,
 * and a file over the album art area is offered as the cover. Dropped on the list, they are added;
 * elsewhere the window comes forward and opens them. Every drag enter, drag move and drop event on
 * the window is consumed.
 */
#include "app/ui/window_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "playlist/address_text.h"
#include "playlist/play_list_model.h"
#include "playlist/shortcut_resolver.h"
#include "playlist/track_commands.h"

namespace lorvo {
namespace {

// Only local file URLs are kept; null data gives an empty list.
QStringList LocalFiles(const QMimeData* data) {
  QStringList names;
  if (!data) return names;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) names << url.toLocalFile();
  return names;
}

// The track text the address image carries; empty for other drags.
QString AddressText(const QMimeData* data) {
  return data ? QString::fromUtf8(data->data(QLatin1String(kAddressMime))) : QString();
}

}  // namespace

WindowDrop::WindowDrop(DropTargets targets) : QObject(targets.Window), targets_(std::move(targets)) {
  targets_.Window->setAcceptDrops(true);
  targets_.Window->installEventFilter(this);
}

void WindowDrop::SetAlbumArtTarget(std::function<bool(const QPoint&)> covers,
                                   std::function<void(const QString&)> offer) {
  coversAlbumArt_ = std::move(covers);
  offerAlbumArt_ = std::move(offer);
}

void WindowDrop::SetListEntriesTarget(QWidget* display, std::function<void()> playFocused) {
  entriesTarget_ = display;
  playFocused_ = std::move(playFocused);
}

bool WindowDrop::OnEntriesTarget(const QMimeData* data, const QPoint& at) const {
  // Only drags carrying the list's entries format count. The widget under the point counts when it
  // is the target or lies inside it.
  if (!entriesTarget_ || !data || !data->hasFormat(PlayListModel::EntriesMimeType())) return false;
  const QWidget* under = targets_.Window->childAt(at);
  return under && (under == entriesTarget_ || entriesTarget_->isAncestorOf(under));
}

bool WindowDrop::OnList(const QWidget* target) const {
  return target && (target == targets_.List || targets_.List->isAncestorOf(target));
}

void WindowDrop::DropAddress(const QString& text, const QWidget* target) {
  if (OnList(target)) {
    targets_.Commands().AddAddress(text);
    return;
  }
  targets_.ForceForeground();
  targets_.Commands().OpenAddress(text);
}

void WindowDrop::Drop(QStringList names, const QWidget* target, const QPoint& globalPosition) {
  // Resolving replaces each name in place and never removes one, so the emptiness check still
  // counts the dropped names.
  for (QString& name : names) name = ResolveShortcut(name, QString());
  if (names.isEmpty()) return;
  if (coversAlbumArt_ && coversAlbumArt_(globalPosition)) {
    // Only the first file is offered; the rest go unused.
    offerAlbumArt_(names.first());
    return;
  }
  if (OnList(target)) {
    // Added entries are selected; nothing starts playing.
    targets_.Commands().AddNames(names);
    return;
  }
  targets_.ForceForeground();
  targets_.Commands().OpenNames(names);
}

bool WindowDrop::eventFilter(QObject* watched, QEvent* event) {
  if (watched != targets_.Window) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      // Entry drags are checked first and are accepted without consulting Accepting.
      if (OnEntriesTarget(drag->mimeData(), drag->position().toPoint()))
        drag->acceptProposedAction();
      else if (targets_.Accepting() && (!LocalFiles(drag->mimeData()).isEmpty() || !AddressText(drag->mimeData()).isEmpty()))
        drag->acceptProposedAction();
      else
        drag->ignore();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (OnEntriesTarget(drop->mimeData(), drop->position().toPoint())) {
        drop->acceptProposedAction();
        playFocused_();
        return true;
      }
      // A refused drop is still consumed, without being accepted.
      if (!targets_.Accepting()) return true;
      const QString address = AddressText(drop->mimeData());
      if (!address.isEmpty()) {
        drop->acceptProposedAction();
        DropAddress(address, targets_.Window->childAt(drop->position().toPoint()));
        return true;
      }
      const QStringList names = LocalFiles(drop->mimeData());
      // The drop is accepted even when no local file remains; Drop then returns at once.
      drop->acceptProposedAction();
      const QPoint at = drop->position().toPoint();
      // The album art test needs screen coordinates, hence mapToGlobal.
      Drop(names, targets_.Window->childAt(at), targets_.Window->mapToGlobal(at));
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace lorvo
