/*
 * Wires the property actions to the window. It owns a FileManager on the session bus and a
 * PropertyActions built from the session's parts, handing it PropertyPorts of callbacks: one shows
 * a filter's own dialog, one the file manager's properties, one the properties dialog, one a
 * file's tags and one the menu text width. The filter menu's filler comes from these actions.
 */
#include "app/ui/property_window.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFontMetrics>
#include <QLoggingCategory>

#include "app/session.h"
#include "app/track_tag_source.h"
#include "app/ui/menus/main_menus.h"
#include "app/ui/property_form.h"
#include "engine/filter_graph.h"
#include "engine/ui/filter_property_dialog.h"
#include "input/action_catalogue.h"
#include "input/menu_table.h"
#include "playback/property_actions.h"
#include "settings/general_settings.h"
#include "system/file_manager.h"

// The rows of the dialog are logged as it opens.
Q_DECLARE_LOGGING_CATEGORY(lcWindow)

namespace lorvo {

PropertyWindow::PropertyWindow(QWidget& form, Session& session, MainMenus& menus, QObject* parent)
    : QObject(parent), fileManager_(std::make_unique<FileManager>(QDBusConnection::sessionBus())) {
  TFilterGraph& graph = session.Graph();
  FileManager& fileManager = *fileManager_;
  // With no file manager on the session bus there is nothing more to show
  // than the dialog itself.
  const auto showFileProperties = [&fileManager](const QString& fileName) {
    // The empty callback ignores the outcome of the request.
    fileManager.ShowItemProperties(fileName, [] {});
  };
  PropertyPorts ports{
      [&form, &graph](const QString& filter) {
        // The filter's dialog runs modally over the form and returns when it is closed.
        FilterPropertyDialog dialog(graph, filter, &form);
        dialog.exec();
      },
      showFileProperties,
      [&form, &general = session.General(), showFileProperties](const PropertySheet& sheet,
                                                                std::optional<PropertyPage> page) {
        for (const PropertyRow& row : sheet.fileRows)
          qCDebug(lcWindow).noquote() << QStringLiteral("property %1 %2").arg(row.label, row.value);
        // general.PropertyPage is passed by reference, so the dialog writes the last tab shown
        // back into the settings.
        TPropertyForm dialog(sheet, page, general.PropertyPage, showFileProperties, &form);
        dialog.exec();
        // The chosen filter, if any, is returned so the actions can open its pages once the dialog
        // has closed.
        return dialog.ChosenFilter();
      },
      [&tags = session.PlayingTags()](const QString& fileName) { return tags.Of(fileName); },
      [metrics = QFontMetrics(QApplication::font("QMenu"))](const QString& text) {
        return metrics.horizontalAdvance(text);
      },
  };
  actions_ = std::make_unique<PropertyActions>(session.Actions(), session.Player(), session.List(), graph,
                                               std::move(ports));
  menus.SetFiller(MenuPlace::Filters, &actions_->FilterMenuFiller());
}

PropertyWindow::~PropertyWindow() = default;

}  // namespace lorvo
