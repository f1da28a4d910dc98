#pragma once
// What the properties dialog shows of the open track: the rows of its file
// and content pages and the filters of its graph, read from the file system,
// the engine and the track's tags when the dialog opens.
#include <QList>
#include <QLocale>
#include <QString>
#include <functional>

#include "info/track_tags.h"

namespace lorvo {

class TFilterGraph;

// The dialog's pages, as the PropertyPage setting stores them.
enum class PropertyPage { File = 0, Content = 1, Filters = 2 };

struct PropertyRow {
  QString label;
  QString value;  // "-" when empty or not reported
  friend bool operator==(const PropertyRow&, const PropertyRow&) = default;
};

struct PropertyFilter {
  QString name;
  // The filter has property pages, or is the file it reads, whose properties
  // stand for them.
  bool hasPages = false;
  friend bool operator==(const PropertyFilter&, const PropertyFilter&) = default;
};

using TagReader = std::function<TrackTags(const QString& fileName)>;

struct PropertySheet {
  QString fileName;
  bool isFile = false;  // an existing local file, whose properties the file manager shows
  QString caption;
  QList<PropertyRow> fileRows;
  QList<PropertyRow> contentRows;
  QList<PropertyFilter> filters;

  // `caption` is the track's caption as the list shows it with extensions.
  static PropertySheet Read(const QString& fileName, const QString& caption, const TFilterGraph& graph,
                            const TagReader& tags, const QLocale& locale = QLocale::system());
};

}  // namespace lorvo
