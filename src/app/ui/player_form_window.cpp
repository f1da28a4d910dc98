// The main window's wiring of its window-level behaviour.
#include <QListWidget>
#include <QSplitter>

#include "app/session.h"
#include "app/ui/player_form.h"
#include "app/ui/window_frame.h"
#include "engine/filter_graph.h"

namespace lorvo {

void TPlayerForm::WireWindowFrame() {
  WindowLayoutParts parts;
  parts.Form = this;
  parts.Splitter = qobject_cast<QSplitter*>(listBox_->parentWidget());
  parts.ListPanel = listBox_;
  parts.Osd = osd_;
  parts.SetDisplayColor = [this](const QColor& color) { session_->Graph().SetBorderColor(color); };
  frame_ = std::make_unique<WindowFrame>(std::move(parts), *session_, firstInstance_, [this] { return ForceForeground(); });
}

}  // namespace lorvo
