#pragma once
// The filters of a playbin graph as the program shows them: the elements a
// user would name (sources, demuxers, decoders, effects, sinks), in the order
// the data runs through them, and the settings of each that may change while
// the graph plays.
#include <gst/gst.h>

#include <QStringList>
#include <vector>

#include "engine/media_backend.h"

namespace lorvo {

class GstFilters {
 public:
  // The common filters are the bins of these names; each is one filter.
  GstFilters(GstElement* pipeline, const QStringList& commonFilters);
  ~GstFilters();
  GstFilters(const GstFilters&) = delete;
  GstFilters& operator=(const GstFilters&) = delete;

  QStringList Names() const;
  QList<FilterProperty> Properties(const QString& filter) const;
  bool SetProperty(const QString& filter, const QString& property, const QVariant& value) const;

 private:
  struct Filter {
    QString name;
    GstElement* element;  // one reference held
    bool source;          // named by what it reads
  };
  void Collect(GstBin* bin, const QStringList& commonFilters);
  void Add(GstElement* element, QString name, bool source);
  const Filter* Find(const QString& name) const;

  std::vector<Filter> filters_;
};

}  // namespace lorvo
