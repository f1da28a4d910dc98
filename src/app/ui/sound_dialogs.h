#pragma once
// The rate, volume and balance dialogs: each change applies at once, Cancel
// puts back what was there before.
#include <QObject>
#include <functional>

#include "app/ui/number_forms.h"

namespace lorvo {

class ActionCatalogue;
class SoundControls;
class TFilterGraph;

class SoundDialogs : public QObject {
  Q_OBJECT

 public:
  SoundDialogs(QWidget& form, ActionCatalogue& actions, SoundControls& sound, TFilterGraph& graph, QObject* parent);

 private:
  // Shows one dialog at a time; `restore` runs when it is cancelled.
  void Run(const TNumberForm::Setup& setup, const std::function<void()>& restore);

  QWidget& form_;
  ActionCatalogue& actions_;
  bool open_ = false;
};

}  // namespace lorvo
