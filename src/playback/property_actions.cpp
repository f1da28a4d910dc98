/*
 * Wires the ten filter actions, the filter menu and PropertyAction to their handlers. They start
 * disabled and then follow the player's Filter and Property families. ShowProperties runs the
 * properties dialog in a loop. Whenever the dialog returns a filter name, that filter's pages or
 * file properties are shown and the dialog is read and opened again on its Filters page. The loop
 * ends when the dialog closes without naming a filter.
 */
#include "playback/property_actions.h"

#include <QAction>
#include <QScopedValueRollback>

#include "engine/filter_graph.h"
#include "input/action_catalogue.h"
#include "input/modal_scope.h"
#include "playback/filter_menu.h"
#include "playback/player.h"
#include "playlist/play_list.h"

namespace lorvo {

PropertyActions::PropertyActions(ActionCatalogue& actions, Player& player, PlayList& list, TFilterGraph& graph,
                                 PropertyPorts ports, QObject* parent)
    : QObject(parent),
      actions_(actions),
      list_(list),
      graph_(graph),
      ports_(std::move(ports)),
      filterMenu_(std::make_unique<FilterMenu>(graph, ports_.measure, [this](int index) { ShowFilter(index); })) {
  // A call without an index does nothing.
  actions.SetHandler(ActionFamily::Filters, [this](QAction*, std::optional<int> index) {
    if (index) ShowFilter(*index);
  });
  actions.SetHandler(QStringLiteral("PropertyAction"), [this](QAction*) { ShowProperties(); });

  // Both mean something only while a track is open.
  QAction* property = actions.Find(QStringLiteral("PropertyAction"));
  QList<QAction*> filters;
  for (const FamilyMember& member : ActionFamilyInfo(ActionFamily::Filters).Members)
    filters.append(actions.Find(QLatin1String(member.Name)));
  // These stay disabled until the player emits ActionsEnabled for the Property or Filter family.
  actions.SetEnabled(property, false);
  for (QAction* action : filters) actions.SetEnabled(action, false);
  // The filter actions are captured as a copied list, and actions is captured by reference, so the
  // catalogue must outlive this connection.
  connect(&player, &Player::ActionsEnabled, this, [&actions, property, filters](PlayerActions family, bool enabled) {
    if (family == PlayerActions::Property) actions.SetEnabled(property, enabled);
    if (family == PlayerActions::Filter)
      for (QAction* action : filters) actions.SetEnabled(action, enabled);
  });
}

PropertyActions::~PropertyActions() = default;

void PropertyActions::ShowFilter(int index) {
  const QStringList names = graph_.FilterNames();
  // Indices outside the graph's current filter list are ignored; for example, index 9 with three
  // filters does nothing.
  if (index >= 0 && index < names.size()) ShowFilterNamed(names[index]);
}

void PropertyActions::ShowFilterNamed(const QString& name) {
  // A filter with property pages shows them. A filter without pages whose name is a filter file
  // shows that file's properties. Any other filter shows nothing.
  if (graph_.HasPropertyPages(name)) {
    // Global hot keys rest while the pages are open.
    const ModalScope modal(actions_.Modal());
    ports_.showPropertyPages(name);
  } else if (IsFilterFile(name)) {
    ports_.showFileProperties(name);
  }
}

void PropertyActions::ShowProperties() {
  const QString fileName = list_.PlayFileName();
  // With no track open (empty file name), or with the dialog already shown, this returns. The
  // rollback resets dialogOpen_ on every return out of the loop.
  if (fileName.isEmpty() || dialogOpen_) return;
  const QScopedValueRollback open(dialogOpen_, true);
  std::optional<PropertyPage> page;
  for (;;) {
    // The sheet is read again on each pass, so the dialog reflects changes made on the filter's
    // pages.
    const PropertySheet sheet = PropertySheet::Read(fileName, list_.PlayCaption(), graph_, ports_.readTags);
    std::optional<QString> filter;
    {
      const ModalScope modal(actions_.Modal());
      filter = ports_.showPropertyForm(sheet, page);
    }
    if (!filter) return;
    ShowFilterNamed(*filter);
    // Every pass after the first opens the dialog on the Filters page.
    page = PropertyPage::Filters;
  }
}

}  // namespace lorvo
