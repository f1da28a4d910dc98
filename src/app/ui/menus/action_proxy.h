#pragma once
// A menu item that stands for an action of the catalogue where the item needs
// a state of its own: a caption of its own, or a visibility that differs from
// the action's other menus. It follows the action's caption, picture, enabled
// and checked state, and choosing it executes the action.
#include <QAction>
#include <QPointer>

namespace lorvo {

class ActionCatalogue;

class ActionProxy : public QAction {
  Q_OBJECT
 public:
  // An empty caption follows the action's; a hint replaces the action's.
  ActionProxy(ActionCatalogue& catalogue, QAction* source, QObject* parent, const QString& caption = {},
              const QString& hint = {});

  QAction* Source() const { return source_; }
  // Disables the item whatever the action's state.
  void SetOwnEnabled(bool enabled);
  // The shortcut of another action shown beside the caption.
  void SetShortcutOf(const QAction* action);

 private:
  void Follow();

  ActionCatalogue& catalogue_;
  QPointer<QAction> source_;
  QPointer<const QAction> shortcutOf_;
  QString caption_;
  QString hint_;
  bool ownEnabled_ = true;
};

// The caption with a shortcut's text after a tab, where menus show shortcuts.
QString WithShortcutText(const QString& caption, const QAction* shortcutOf);

}  // namespace lorvo
