/*
 * Walks a pipeline's bins once, at construction, and keeps a reference to each element a user
 * would name, in the order data runs through them, each under a unique display name. Properties
 * and SetProperty then find a filter by that name and read or write its plain-typed settings,
 * converting between GValue and QVariant. Collect opens bins that are only wrappers, keeps each
 * bin named in the common filters as one filter, and names a source by what it reads. The
 * references are released in the destructor, so the list stays valid even if elements leave the
 * pipeline; copying is deleted for that reason.
 */
#include "engine/gst_filters.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace lorvo {

namespace {

// A substring test on the factory's klass metadata: "Codec/Decoder/Video" contains "Decoder". A
// null factory or a missing klass gives false.
bool KlassHas(GstElementFactory* factory, const char* word) {
  const char* klass = factory ? gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS) : nullptr;
  return klass && strstr(klass, word);
}

// What a user would name: sources, demuxers, decoders, effects and sinks.
// Queues, type finders, parsers and converters only join them.
bool IsShown(GstElementFactory* factory) {
  // Tested first, so a klass such as "Filter/Converter/Video" stays hidden although it also
  // contains "Filter".
  if (KlassHas(factory, "Converter")) return false;
  for (const char* word : {"Source", "Demuxer", "Decoder", "Filter", "Sink"})
    if (KlassHas(factory, word)) return true;
  return false;
}

// The text property a source reads from: a file's path or an address.
QString SourceLocation(GstElement* element) {
  // "location" is tried before "uri". A property that is absent, not a string or not readable is
  // skipped, and an empty value falls through to the next, so an element with neither gives an
  // empty string.
  for (const char* property : {"location", "uri"}) {
    GParamSpec* spec = g_object_class_find_property(G_OBJECT_GET_CLASS(element), property);
    if (!spec || G_PARAM_SPEC_VALUE_TYPE(spec) != G_TYPE_STRING || !(spec->flags & G_PARAM_READABLE)) continue;
    gchar* text = nullptr;
    g_object_get(element, property, &text, nullptr);
    const QString location = QString::fromUtf8(text);
    g_free(text);
    if (!location.isEmpty()) return location;
  }
  return {};
}

// A setting the page may offer: readable and writable at any state, and
// the element's own (its name and the bin's settings are the graph's).
bool IsOffered(GParamSpec* spec) {
  const GParamFlags flags = spec->flags;
  if (!(flags & G_PARAM_READABLE) || !(flags & G_PARAM_WRITABLE)) return false;
  if (flags & (G_PARAM_CONSTRUCT_ONLY | G_PARAM_DEPRECATED | GST_PARAM_MUTABLE_READY | GST_PARAM_MUTABLE_PAUSED))
    return false;
  // The owner must match exactly, so a property declared by a subclass stays offered even when
  // that subclass is a bin.
  for (GType owner : {GST_TYPE_OBJECT, GST_TYPE_ELEMENT, GST_TYPE_BIN, GST_TYPE_PIPELINE})
    if (spec->owner_type == owner) return false;
  return true;
}

struct Range {
  double minimum, maximum;
};

// The kind and range of a simple type; nothing for any other.
std::optional<std::pair<FilterProperty::Kind, Range>> KindOf(GParamSpec* spec) {
  using Kind = FilterProperty::Kind;
  const GType type = G_PARAM_SPEC_VALUE_TYPE(spec);
  // The maximum is capped because values are read as qint64: a UINT64 maximum of about 1.8e19 is
  // shown as 9223372036854775807. No minimum needs capping, since none goes below the qint64
  // range.
  const auto integer = [](double minimum, double maximum) {
    return std::pair{Kind::Integer, Range{minimum, std::min(maximum, double(std::numeric_limits<qint64>::max()))}};
  };
  // Switching on the fundamental type lets every specific enum type land on G_TYPE_ENUM. Flags
  // types have a fundamental of their own, so they fall to the default and are not offered. Text
  // and Choice carry a zero range.
  switch (G_TYPE_FUNDAMENTAL(type)) {
    case G_TYPE_BOOLEAN: return std::pair{Kind::Bool, Range{0, 1}};
    case G_TYPE_INT: return integer(G_PARAM_SPEC_INT(spec)->minimum, G_PARAM_SPEC_INT(spec)->maximum);
    case G_TYPE_UINT: return integer(G_PARAM_SPEC_UINT(spec)->minimum, G_PARAM_SPEC_UINT(spec)->maximum);
    case G_TYPE_LONG: return integer(G_PARAM_SPEC_LONG(spec)->minimum, G_PARAM_SPEC_LONG(spec)->maximum);
    case G_TYPE_ULONG: return integer(G_PARAM_SPEC_ULONG(spec)->minimum, G_PARAM_SPEC_ULONG(spec)->maximum);
    case G_TYPE_INT64: return integer(G_PARAM_SPEC_INT64(spec)->minimum, G_PARAM_SPEC_INT64(spec)->maximum);
    case G_TYPE_UINT64: return integer(G_PARAM_SPEC_UINT64(spec)->minimum, G_PARAM_SPEC_UINT64(spec)->maximum);
    case G_TYPE_FLOAT:
      return std::pair{Kind::Real, Range{G_PARAM_SPEC_FLOAT(spec)->minimum, G_PARAM_SPEC_FLOAT(spec)->maximum}};
    case G_TYPE_DOUBLE:
      return std::pair{Kind::Real, Range{G_PARAM_SPEC_DOUBLE(spec)->minimum, G_PARAM_SPEC_DOUBLE(spec)->maximum}};
    case G_TYPE_STRING: return std::pair{Kind::Text, Range{0, 0}};
    case G_TYPE_ENUM: return std::pair{Kind::Choice, Range{0, 0}};
    default: return std::nullopt;
  }
}

// Every integer kind becomes qint64. ULONG and UINT64 are clamped first, so G_MAXUINT64 reads as
// the qint64 maximum instead of a negative number. An enum reads as its numeric value, which
// matches one of the choices Properties lists.
QVariant VariantOf(const GValue& value) {
  switch (G_TYPE_FUNDAMENTAL(G_VALUE_TYPE(&value))) {
    case G_TYPE_BOOLEAN: return bool(g_value_get_boolean(&value));
    case G_TYPE_INT: return qint64(g_value_get_int(&value));
    case G_TYPE_UINT: return qint64(g_value_get_uint(&value));
    case G_TYPE_LONG: return qint64(g_value_get_long(&value));
    case G_TYPE_ULONG: return qint64(std::min<gulong>(g_value_get_ulong(&value), std::numeric_limits<qint64>::max()));
    case G_TYPE_INT64: return qint64(g_value_get_int64(&value));
    case G_TYPE_UINT64:
      return qint64(std::min<guint64>(g_value_get_uint64(&value), std::numeric_limits<qint64>::max()));
    case G_TYPE_FLOAT: return double(g_value_get_float(&value));
    case G_TYPE_DOUBLE: return g_value_get_double(&value);
    case G_TYPE_STRING: return QString::fromUtf8(g_value_get_string(&value));
    case G_TYPE_ENUM: return qint64(g_value_get_enum(&value));
    default: return {};
  }
}

// The variant in the property's own type; out-of-range numbers are brought
// into range by the property's own validation.
void Fill(GValue& value, const QVariant& variant) {
  // Read once for all integer kinds; a variant that does not convert to a number gives 0.
  const qint64 number = variant.toLongLong();
  switch (G_TYPE_FUNDAMENTAL(G_VALUE_TYPE(&value))) {
    case G_TYPE_BOOLEAN: g_value_set_boolean(&value, variant.toBool()); break;
    case G_TYPE_INT:
      // Clamping before the narrowing cast keeps 5000000000 at G_MAXINT instead of letting it
      // wrap.
      g_value_set_int(&value, gint(std::clamp<qint64>(number, G_MININT, G_MAXINT)));
      break;
    case G_TYPE_UINT: g_value_set_uint(&value, guint(std::clamp<qint64>(number, 0, G_MAXUINT))); break;
    case G_TYPE_LONG: g_value_set_long(&value, glong(number)); break;
    // A negative number becomes 0 rather than wrapping to a huge unsigned value.
    case G_TYPE_ULONG: g_value_set_ulong(&value, gulong(std::max<qint64>(number, 0))); break;
    case G_TYPE_INT64: g_value_set_int64(&value, number); break;
    case G_TYPE_UINT64: g_value_set_uint64(&value, guint64(std::max<qint64>(number, 0))); break;
    case G_TYPE_FLOAT: g_value_set_float(&value, gfloat(variant.toDouble())); break;
    case G_TYPE_DOUBLE: g_value_set_double(&value, variant.toDouble()); break;
    // g_value_set_string copies the text, so the temporary QByteArray may be gone at the end of
    // the statement.
    case G_TYPE_STRING: g_value_set_string(&value, variant.toString().toUtf8().constData()); break;
    case G_TYPE_ENUM: g_value_set_enum(&value, gint(std::clamp<qint64>(number, G_MININT, G_MAXINT))); break;
    default: break;
  }
}

}  // namespace

// A null pipeline, or one that is not a bin, leaves the list empty.
GstFilters::GstFilters(GstElement* pipeline, const QStringList& commonFilters) {
  if (pipeline && GST_IS_BIN(pipeline)) Collect(GST_BIN(pipeline), commonFilters);
}

GstFilters::~GstFilters() {
  // Releases the reference Add took for each filter.
  for (const Filter& filter : filters_) gst_object_unref(filter.element);
}

void GstFilters::Collect(GstBin* bin, const QStringList& commonFilters) {
  // Sorted runs from the sinks up; the list runs the way the data does.
  std::vector<GstElement*> children;
  GstIterator* iterator = gst_bin_iterate_sorted(bin);
  GValue item = G_VALUE_INIT;
  for (bool more = true; more;) {
    switch (gst_iterator_next(iterator, &item)) {
      case GST_ITERATOR_OK:
        // The extra reference outlives g_value_reset, which drops the iterator's own reference.
        children.push_back(GST_ELEMENT(gst_object_ref(g_value_get_object(&item))));
        g_value_reset(&item);
        break;
      // The bin changed during the walk: the references gathered so far are dropped and the walk
      // restarts, so no child is listed twice.
      case GST_ITERATOR_RESYNC:
        for (GstElement* child : children) gst_object_unref(child);
        children.clear();
        gst_iterator_resync(iterator);
        break;
      // Done or an error: the walk ends with the children gathered so far.
      default: more = false; break;
    }
  }
  g_value_unset(&item);
  gst_iterator_free(iterator);

  // Reverse order turns the sinks-first order into source-to-sink order.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    GstElement* element = *child;
    GstElementFactory* factory = gst_element_get_factory(element);
    gchar* objectName = gst_object_get_name(GST_OBJECT(element));
    const QString name = QString::fromUtf8(objectName);
    g_free(objectName);
    if (GST_IS_BIN(element) && commonFilters.contains(name)) {
      Add(element, name, false);
    } else if (GST_IS_BIN(element) && (!factory || KlassHas(factory, "Bin") || !IsShown(factory))) {
      Collect(GST_BIN(element), commonFilters);
    } else if (IsShown(factory)) {
      // A source with a non-empty location is named by it and marked as a source; any other
      // element takes its factory's long name. Elements that are neither shown nor bins are left
      // out.
      const QString location = KlassHas(factory, "Source") ? SourceLocation(element) : QString();
      Add(element,
          !location.isEmpty() ? location
                              : QString::fromUtf8(gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_LONGNAME)),
          !location.isEmpty());
    }
    // Drops the reference taken while iterating; Add holds its own.
    gst_object_unref(element);
  }
}

void GstFilters::Add(GstElement* element, QString name, bool source) {
  // Names find their filter again: a second filter of a kind is numbered.
  const QString base = name;
  // Each try starts from base, so a taken "X" becomes "X (2)", then "X (3)", never "X (2) (3)".
  for (int n = 2; Find(name); ++n) name = QStringLiteral("%1 (%2)").arg(base).arg(n);
  filters_.push_back({name, GST_ELEMENT(gst_object_ref(element)), source});
}

const GstFilters::Filter* GstFilters::Find(const QString& name) const {
  const auto found = std::find_if(filters_.begin(), filters_.end(), [&](const Filter& f) { return f.name == name; });
  // Add keeps names unique, so the first match is the only one.
  return found == filters_.end() ? nullptr : &*found;
}

QStringList GstFilters::Names() const {
  QStringList names;
  for (const Filter& filter : filters_) names.append(filter.name);
  return names;
}

QList<FilterProperty> GstFilters::Properties(const QString& name) const {
  const Filter* filter = Find(name);
  // A source offers its file's properties instead.
  if (!filter || filter->source) return {};
  QList<FilterProperty> properties;
  guint count = 0;
  // The list includes inherited properties; IsOffered and KindOf keep only what the page can show.
  GParamSpec** specs = g_object_class_list_properties(G_OBJECT_GET_CLASS(filter->element), &count);
  for (guint i = 0; i < count; ++i) {
    GParamSpec* spec = specs[i];
    const auto kind = IsOffered(spec) ? KindOf(spec) : std::nullopt;
    if (!kind) continue;
    FilterProperty property;
    property.name = QString::fromUtf8(g_param_spec_get_name(spec));
    property.hint = QString::fromUtf8(g_param_spec_get_blurb(spec));
    property.kind = kind->first;
    property.minimum = kind->second.minimum;
    property.maximum = kind->second.maximum;
    GValue value = G_VALUE_INIT;
    // Initialised with the spec's exact type, such as a specific enum, so that
    // g_object_get_property can fill it.
    g_value_init(&value, G_PARAM_SPEC_VALUE_TYPE(spec));
    g_object_get_property(G_OBJECT(filter->element), spec->name, &value);
    property.value = VariantOf(value);
    g_value_unset(&value);
    if (property.kind == FilterProperty::Kind::Choice) {
      GEnumClass* choices = G_PARAM_SPEC_ENUM(spec)->enum_class;
      // Each choice is a value and its nick, in the enum class's order.
      for (guint c = 0; c < choices->n_values; ++c)
        property.choices.append({choices->values[c].value, QString::fromUtf8(choices->values[c].value_nick)});
    }
    properties.append(property);
  }
  // Frees only the array; the specs belong to the class.
  g_free(specs);
  return properties;
}

bool GstFilters::SetProperty(const QString& name, const QString& property, const QVariant& variant) const {
  const Filter* filter = Find(name);
  if (!filter || filter->source) return false;
  GParamSpec* spec = g_object_class_find_property(G_OBJECT_GET_CLASS(filter->element), property.toUtf8().constData());
  // Only what the page offers is written.
  if (!spec || !IsOffered(spec) || !KindOf(spec)) return false;
  GValue value = G_VALUE_INIT;
  g_value_init(&value, G_PARAM_SPEC_VALUE_TYPE(spec));
  Fill(value, variant);
  // Clamps numbers to the spec's range: an int setting with range 0..100 given 250 is written as
  // 100. An enum value outside the class becomes the default.
  g_param_value_validate(spec, &value);
  g_object_set_property(G_OBJECT(filter->element), spec->name, &value);
  g_value_unset(&value);
  // True once the value is written, even when validation changed it.
  return true;
}

}  // namespace lorvo
