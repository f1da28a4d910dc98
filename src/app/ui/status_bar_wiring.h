#pragma once
// Feeds the status bar's panels from the player and the list, and carries out
// what clicks on the bar ask for.
#include <QObject>
#include <memory>

#include "app/status_bar_clicks.h"
#include "app/status_panels.h"

namespace lorvo {

class MessageSink;
class PlayListPopup;
class Session;
class StatusBarPanels;

class StatusBarWiring : public QObject, public StatusBarTarget {
  Q_OBJECT
 public:
  // `sink` is where panel texts go (the bar, through the window); `popup` is
  // the window's pop-up list, shown over the track panel.
  StatusBarWiring(Session& session, StatusBarPanels& bar, MessageSink& sink, PlayListPopup& popup,
                  QObject* parent = nullptr);
  ~StatusBarWiring() override;

  // What panel 1 shows, for the tray's tooltip and the title.
  QString PositionText() const { return panels_.PositionText(); }

  bool ListEmpty() const override;
  bool PopupListShown() const override;
  void ShowPopupList(int panel) override;
  void ClosePopupListAndPlayNext() override;
  void EmptyBarDoubleClick() override;
  void Execute(const QString& actionName) override;
  bool CompletionModeSet() const override;
  void ResetCompletionMode() override;
  int PlayMode() const override;
  void SetPlayMode(int mode) override;
  void SetRate(double rate) override;
  void PlayRandomTrack() override;
  void StepTrack(bool forward) override;

 private:
  void ShowPosition();
  void ShowCaption();
  void ShowModeIcon(int mode);

  Session& session_;
  StatusBarPanels& bar_;
  StatusPanels panels_;
  StatusBarClicks clicks_;
  PlayListPopup& popup_;
};

}  // namespace lorvo
