#include "app/ui/property_window.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include "app/session.h"
#include "app/ui/menus/main_menus.h"
#include "core/message_table.h"
#include "engine/filter_graph.h"
#include "engine/ui/filter_property_dialog.h"
#include "input/action_catalogue.h"
#include "input/menu_table.h"
#include "playback/file_information.h"
#include "playback/property_actions.h"
#include "system/file_manager.h"

namespace lorvo {

namespace {

// The program's own information on a file: its rows and an OK button.
void ShowInformation(QWidget& form, const QString& fileName, const MediaContentTexts& content) {
  QDialog dialog(&form);
  dialog.setWindowTitle(WordingText(Wording::PropertiesTitle));
  auto* layout = new QFormLayout(&dialog);
  for (const InformationRow& row : FileInformation(fileName, content)) {
    auto* value = new QLabel(row.value, &dialog);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setTextFormat(Qt::PlainText);
    value->setWordWrap(true);
    layout->addRow(row.label, value);
  }
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout->addRow(buttons);
  dialog.exec();
}

}  // namespace

PropertyWindow::PropertyWindow(QWidget& form, Session& session, MainMenus& menus, QObject* parent)
    : QObject(parent), fileManager_(std::make_unique<FileManager>(QDBusConnection::sessionBus())) {
  TFilterGraph& graph = session.Graph();
  FileManager& fileManager = *fileManager_;
  PropertyPorts ports{
      [&form, &graph](const QString& filter) {
        FilterPropertyDialog dialog(graph, filter, &form);
        dialog.exec();
      },
      [&fileManager](const QString& fileName, std::function<void()> otherwise) {
        fileManager.ShowItemProperties(fileName, std::move(otherwise));
      },
      [&form, &graph](const QString& fileName) { ShowInformation(form, fileName, graph.MediaContent()); },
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
