#pragma once
// The filter menu: one item per filter of the open graph, captioned with its
// accelerator and its name cut to the menu's width, rebuilt each time the
// menu opens.
#include <QStringList>
#include <functional>

#include "input/menu_filler.h"
#include "playlist/track_caption.h"

namespace lorvo {

class TFilterGraph;

// Filter names are cut to this width, in pixels of the menu font.
inline constexpr int kFilterCaptionWidth = 210;

// The items for `names`: an item is usable when its filter has property
// pages or names an existing file; choosing item i calls choose(i).
std::vector<MenuEntry> FilterMenuEntries(const QStringList& names, const std::function<bool(const QString&)>& usable,
                                         const TextMeasure& measure, const std::function<void(int)>& choose);

class FilterMenu : public MenuFiller {
 public:
  // `measure` gives the menu font's widths; `choose` runs filter action i.
  FilterMenu(const TFilterGraph& graph, TextMeasure measure, std::function<void(int)> choose)
      : graph_(graph), measure_(std::move(measure)), choose_(std::move(choose)) {}

  std::vector<MenuEntry> Entries() override;

 private:
  const TFilterGraph& graph_;
  TextMeasure measure_;
  std::function<void(int)> choose_;
};

// A filter's name that is an existing file: the source of a local file.
bool IsFilterFile(const QString& name);

}  // namespace lorvo
