#pragma once
// The actions that show properties: a filter's property pages (Filter0Action
// … Filter9Action and the filter menu), or the properties of the file behind
// a filter or of the open track (PropertyAction), which the desktop's file
// manager shows when it answers and the program's own information otherwise.
#include <QObject>
#include <functional>
#include <memory>

namespace lorvo {

class ActionCatalogue;
class MenuFiller;
class PlayList;
class Player;
class TFilterGraph;

struct PropertyPorts {
  // The named filter's property pages, as a modal dialog.
  std::function<void(const QString& filter)> showPropertyPages;
  // The file manager's properties of the file; `otherwise` runs when no file
  // manager answers.
  std::function<void(const QString& fileName, std::function<void()> otherwise)> showFileProperties;
  // The program's own information on a file or address.
  std::function<void(const QString& fileName)> showInformation;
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
  // PropertyAction: the properties of the open track.
  void ShowProperties();
  MenuFiller& FilterMenuFiller() { return *filterMenu_; }

 private:
  void ShowFileProperties(const QString& fileName);

  ActionCatalogue& actions_;
  PlayList& list_;
  TFilterGraph& graph_;
  PropertyPorts ports_;
  std::unique_ptr<MenuFiller> filterMenu_;
};

}  // namespace lorvo
