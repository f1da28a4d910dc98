#pragma once
// The history actions of the catalogue: the history dialog, clearing, and the
// enabled states that follow the history and whether a track is open.
#include <QMetaObject>
#include <QStringList>
#include <functional>
#include <optional>

#include "playlist/history/history_dialog_order.h"

namespace lorvo {

class ActionCatalogue;
class FileTypes;
class ListQuestions;
class PlayHistory;
class PlayList;
class TrackPlayer;
struct SortSettings;

// The history dialog on the screen.
class HistoryChooser {
 public:
  using Texts = std::function<QStringList(HistoryKind kind, bool byPlayCount)>;
  virtual ~HistoryChooser() = default;
  // Shows what `texts` gives for the kind and order chosen; the texts to
  // open, nothing when cancelled.
  virtual std::optional<QStringList> ChooseHistoryTexts(const Texts& texts) = 0;
};

class HistoryActions {
 public:
  // `showExt` is read each time the dialog asks for texts.
  HistoryActions(ActionCatalogue& actions, PlayHistory& history, PlayList& list, const TrackPlayer& player,
                 SortSettings& sort, const FileTypes& types, HistoryChooser& chooser, ListQuestions& questions,
                 std::function<bool()> showExt);
  ~HistoryActions();
  HistoryActions(const HistoryActions&) = delete;
  HistoryActions& operator=(const HistoryActions&) = delete;

  // After a change of the history or of whether a track is open.
  void Refresh();
  // OpenHistoryAction: the chosen texts open as a new list in their order.
  bool OpenHistory();

 private:
  ActionCatalogue& actions_;
  PlayHistory& history_;
  PlayList& list_;
  const TrackPlayer& player_;
  SortSettings& sort_;
  const FileTypes& types_;
  HistoryChooser& chooser_;
  std::function<bool()> showExt_;
  QMetaObject::Connection changed_;
};

}  // namespace lorvo
