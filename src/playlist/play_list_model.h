#pragma once
// The play list as an item model: row i is entry i. Captions and folder
// captions are made only for the rows a view asks for and kept until the
// next rebuild, so a list of 100,000 entries rebuilds at once.
#include <QAbstractListModel>
#include <vector>

namespace lorvo {

class PlayList;

class PlayListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  enum Role {
    FolderCaptionRole = Qt::UserRole + 1,  // the entry's folder, empty when not shown
    DurationRole,                          // the signed Duration in milliseconds
    TrackTextRole,                         // the whole track text
  };

  explicit PlayListModel(PlayList& list, QObject* parent = nullptr);

  // After a change bracket of the list: every row again, nothing kept.
  void Rebuild();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDragActions() const override { return Qt::CopyAction | Qt::MoveAction; }

  // The MIME type of dragged list entries: their track texts, one per line.
  static QString EntriesMimeType();

 private:
  struct Texts {
    QString Caption;
    QString Folder;
    bool Made = false;
  };
  const Texts& TextsOf(int row) const;

  PlayList& list_;
  mutable std::vector<Texts> texts_;
};

}  // namespace lorvo
