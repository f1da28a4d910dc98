#pragma once
// A filter's property page, made from the settings its element offers: a
// check box, a number or a text field, or a list of choices for each. The
// settings the user changed go into the live filter on OK and 適用(&A).
#include <QDialog>
#include <functional>
#include <vector>

#include "engine/media_backend.h"

namespace lorvo {

class TFilterGraph;

class FilterPropertyDialog : public QDialog {
  Q_OBJECT

 public:
  // The graph must outlive the dialog. Each editor is named after its setting.
  FilterPropertyDialog(TFilterGraph& graph, const QString& filter, QWidget* parent = nullptr);
  ~FilterPropertyDialog() override;

  // Writes the changed settings, then shows what the filter took.
  void Apply();

 private:
  struct Field {
    QString name;
    QWidget* editor = nullptr;
    std::function<QVariant()> value;
    std::function<void(const QVariant&)> show;
    bool changed = false;
  };
  QWidget* MakeEditor(const FilterProperty& property, Field& field);
  void Load();

  TFilterGraph& graph_;
  QString filter_;
  std::vector<Field> fields_;
  bool loading_ = false;
};

}  // namespace lorvo
