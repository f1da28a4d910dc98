/*
 * Moves the General values owned by the play list and by its sources through a table of bindings.
 * ApplyGeneral runs the apply function of each row whose group matches. CollectGeneral runs the
 * collect function of all seventeen rows, so a write-back always carries every one of these keys.
 */
#include "app/play_list_general_binding.h"

#include <array>

namespace lorvo {
namespace {

// One row per group the play list owns: how a read value reaches the feature
// and how the feature's current value goes back to be written.
struct Binding {
  // The settings group this row answers to; apply runs only when the given group matches it.
  GeneralGroup group;
  void (*apply)(const GeneralSettings&, PlayListSettings&, PlayListSourceSettings&);
  void (*collect)(GeneralSettings&, const PlayListSettings&, const PlayListSourceSettings&);
};

// `field` names where the feature keeps the value, with `l` the play list's
// settings and `s` its sources' settings.
#define LORVO_BIND(key, field)                                                                    \
  Binding {                                                                                       \
    GeneralGroup::key,                                                                            \
        [](const GeneralSettings& v, PlayListSettings& l, PlayListSourceSettings& s) {           \
          (void)l, (void)s;                                                                       \
          field = v.key;                                                                          \
        },                                                                                        \
        [](GeneralSettings& v, const PlayListSettings& l, const PlayListSourceSettings& s) {     \
          (void)l, (void)s;                                                                       \
          v.key = field;                                                                          \
        }                                                                                         \
  }

// Each row pairs a General key with a field. For example, FindLevel is copied into
// s.Scan.FindLevel on apply and read back from it on collect. The five SortReversed keys each map
// to one slot of the SortReversed array, chosen by its kSort index.
const std::array kBindings = {
    LORVO_BIND(ForcePlay, l.ForcePlay),
    LORVO_BIND(AutoSave, l.AutoSave),
    LORVO_BIND(ResumeMode, l.ResumeMode),
    LORVO_BIND(FindDirectory, l.FindDirectory),
    LORVO_BIND(FindSameType, l.FindSameType),
    LORVO_BIND(ShowExt, l.ShowExt),
    LORVO_BIND(PlayMode, l.PlayMode),
    LORVO_BIND(FindLevel, s.Scan.FindLevel),
    LORVO_BIND(ExcludeFilter, s.Scan.ExcludeFilter),
    LORVO_BIND(RelativePath, s.RelativePath),
    LORVO_BIND(SortCompare, s.Sort.SortCompare),
    LORVO_BIND(SortMode, s.Sort.SortMode),
    LORVO_BIND(SortReversedFilePath, s.Sort.SortReversed[kSortPath]),
    LORVO_BIND(SortReversedFileName, s.Sort.SortReversed[kSortName]),
    LORVO_BIND(SortReversedFileType, s.Sort.SortReversed[kSortType]),
    LORVO_BIND(SortReversedFileSize, s.Sort.SortReversed[kSortSize]),
    LORVO_BIND(SortReversedFileTime, s.Sort.SortReversed[kSortTime]),
};

#undef LORVO_BIND

}  // namespace

void PlayListGeneralBinding::ApplyGeneral(GeneralGroup group, const GeneralSettings& values) {
  // A linear scan over the table: a group with no row leaves both features unchanged.
  for (const Binding& b : kBindings)
    if (b.group == group) b.apply(values, list_, sources_);
}

void PlayListGeneralBinding::CollectGeneral(GeneralSettings& values) const {
  // Each row overwrites its key in values with the feature's current value, whatever the caller
  // had put there.
  for (const Binding& b : kBindings) b.collect(values, list_, sources_);
}

}  // namespace lorvo
