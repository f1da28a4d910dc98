#pragma once
// The properties dialog ("プロパティ") of the open track: its file, content
// and filter pages, drawn from a sheet read when it opens.
#include <QDialog>
#include <functional>
#include <optional>

#include "playback/property_sheet.h"

class QListWidget;
class QPushButton;
class QTabWidget;

namespace lorvo {

class TPropertyForm : public QDialog {
  Q_OBJECT

 public:
  // Opens on `page`, or else on `storedPage`, the PropertyPage setting, which
  // takes the page shown when the dialog closes. `showFileProperties` shows
  // the file manager's properties of a file.
  TPropertyForm(const PropertySheet& sheet, std::optional<PropertyPage> page, int& storedPage,
                std::function<void(const QString&)> showFileProperties, QWidget* parent = nullptr);

  // The filter whose pages the user asked for, which closed the dialog.
  const std::optional<QString>& ChosenFilter() const { return chosen_; }

  void done(int result) override;

 private:
  QWidget* FilePage();
  QWidget* ContentPage();
  QWidget* FilterPage();
  // The selected filter when it has pages of its own; null otherwise.
  const PropertyFilter* SelectedFilter() const;
  void UpdateDetail();
  void ShowDetail();

  PropertySheet sheet_;
  int& storedPage_;
  std::function<void(const QString&)> showFileProperties_;
  QTabWidget* tabs_ = nullptr;
  QListWidget* filters_ = nullptr;
  QPushButton* detail_ = nullptr;
  std::optional<QString> chosen_;
};

}  // namespace lorvo
