#pragma once
// The actions that show properties: a filter's property pages (Filter0Action
// … Filter9Action and the filter menu) or the file manager's properties of
// the file behind a filter, and the properties dialog of the open track
// (PropertyAction).
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "playback/property_sheet.h"

namespace lorvo {

class ActionCatalogue;
class MenuFiller;
class PlayList;
class Player;
class TFilterGraph;

struct PropertyPorts {
  // The named filter's property pages, as a modal dialog.
  std::function<void(const QString& filter)> showPropertyPages;
  // The file manager's properties of the file.
  std::function<void(const QString& fileName)> showFileProperties;
  // The properties dialog, on the page given or else the page last shown; it
  // answers the filter whose pages the user asked for, which closed it.
  std::function<std::optional<QString>(const PropertySheet& sheet, std::optional<PropertyPage> page)>
      showPropertyForm;
  TagReader readTags;
  // The menu font's text width, for the filter menu.
  std::function<int(const QString&)> measure;
};

class PropertyActions : public QObject {
  Q_OBJECT

 public:
  PropertyActions(ActionCatalogue& actions, Player& player, PlayList& list, TFilterGraph& graph, PropertyPorts ports,
                  QObject* parent = nullptr);
  ~PropertyActions() override;

  // Filter action i: the pages of filter i, or the properties of its file.
  void ShowFilter(int index);
  // PropertyAction: the properties dialog of the open track, reopened on its
  // filter page after the pages of a filter chosen there.
  void ShowProperties();
  MenuFiller& FilterMenuFiller() { return *filterMenu_; }

 private:
  void ShowFilterNamed(const QString& name);

  ActionCatalogue& actions_;
  PlayList& list_;
  TFilterGraph& graph_;
  PropertyPorts ports_;
  std::unique_ptr<MenuFiller> filterMenu_;
  bool dialogOpen_ = false;  // the dialog is shown once at a time
};

}  // namespace lorvo
