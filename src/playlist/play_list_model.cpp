/*
 * Serves the play list's entries to a view row by row. Texts and durations are read from the
 * PlayList on each request, and only the caption and folder caption are cached per row. Rebuild
 * resets the model and drops the cache, resizing it to the list's current count; between rebuilds,
 * data refuses rows the list no longer has. A drag packs the selected rows' texts, in list order
 * and one per line, under both the entries MIME type and plain text.
 */
#include "playlist/play_list_model.h"

#include <QMimeData>
#include <algorithm>

#include "playlist/address_text.h"
#include "core/path_rules.h"
#include "playlist/play_list.h"
#include "playlist/track_caption.h"

namespace lorvo {

PlayListModel::PlayListModel(PlayList& list, QObject* parent) : QAbstractListModel(parent), list_(list) {
  // The cache starts empty and sized to the list; TextsOf fills each slot the first time a view
  // asks for it.
  texts_.resize(static_cast<size_t>(list_.TrackCount()));
}

QString PlayListModel::EntriesMimeType() { return QLatin1String(kListEntriesMime); }

void PlayListModel::Rebuild() {
  // A full reset clears every Made flag, so captions are made again with the current ShowExt and
  // ListSource.
  beginResetModel();
  texts_.clear();
  texts_.resize(static_cast<size_t>(list_.TrackCount()));
  endResetModel();
}

int PlayListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

// Filling the cache from a const method works because texts_ is mutable; row must be in range,
// which data checks first.
const PlayListModel::Texts& PlayListModel::TextsOf(int row) const {
  Texts& texts = texts_[static_cast<size_t>(row)];
  if (texts.Made) return texts;
  texts.Made = true;
  const QString text = list_.TrackText(row);
  texts.Caption = MakeTrackCaption(text, list_.Settings().ShowExt, ExtensionMode::AlwaysDrop);
  // The folder is worth showing only when it differs from the list's own.
  const QString file = TrackFileName(text);
  const QString folder = WithoutTrailingDelimiter(FolderOf(file));
  // Internet addresses, files without a folder and files in the list's own folder all keep an
  // empty Folder.
  if (!folder.isEmpty() && !IsInternetAddress(file) &&
      !SameFileName(folder, WithoutTrailingDelimiter(list_.ListSource())))
    texts.Folder = FileNamePart(folder).isEmpty() ? folder : FileNamePart(folder);
  return texts;
}

QVariant PlayListModel::data(const QModelIndex& index, int role) const {
  // The list may have changed ahead of the coming rebuild.
  const int row = index.row();
  // The row is checked against both the cache and the list, since the list can shrink before
  // Rebuild runs.
  if (!index.isValid() || row >= static_cast<int>(texts_.size()) || row >= list_.TrackCount()) return {};
  switch (role) {
    case Qt::DisplayRole: return TextsOf(row).Caption;
    case FolderCaptionRole: return TextsOf(row).Folder;
    // Durations and texts are read live rather than cached, so a length the player reports shows
    // without a rebuild.
    case DurationRole: return list_.TrackDuration(row);
    case TrackTextRole: return list_.TrackText(row);
    default: return {};
  }
}

Qt::ItemFlags PlayListModel::flags(const QModelIndex& index) const {
  // The invalid index is the space outside rows; accepting drops there lets entries land after the
  // last row.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QStringList PlayListModel::mimeTypes() const { return {EntriesMimeType(), QStringLiteral("text/plain")}; }

QMimeData* PlayListModel::mimeData(const QModelIndexList& indexes) const {
  QList<int> rows;
  for (const QModelIndex& index : indexes)
    if (index.isValid() && index.row() < list_.TrackCount()) rows << index.row();
  // Sorting puts the texts in list order whatever order the rows were selected in; duplicates are
  // kept.
  std::sort(rows.begin(), rows.end());
  QStringList texts;
  for (const int row : rows) texts << list_.TrackText(row);
  auto* data = new QMimeData;
  const QString joined = texts.join(u'\n');
  data->setData(EntriesMimeType(), joined.toUtf8());
  data->setText(joined);
  return data;
}

}  // namespace lorvo
