#pragma once
// The address box without its widget: the search mode that typing chooses,
// the search timer, Enter, the arrow keys, the drop-down's items and what
// choosing one does, the image, the address mode and the box's file actions.
#include <QObject>
#include <QString>
#include <QTimer>

#include "playlist/address_drop_down.h"
#include "playlist/address_text.h"
#include "playlist/box_file_actions.h"
#include "playlist/search_actions.h"

namespace lorvo {

class ActionCatalogue;
class ListSearch;
class PlayHistory;
class PlayList;
class PlayOrder;
class SearchHistory;
struct GeneralSettings;
struct Message;

// The box on the screen as the control drives it.
class AddressBoxView {
 public:
  virtual ~AddressBoxView() = default;
  virtual QString Text() const = 0;
  // Puts a text into the edit field; typing rules do not run.
  virtual void SetText(const QString& text) = 0;
  // `fileName` is the file whose icon AddressImage::File shows.
  virtual void ShowImage(AddressImage image, const QString& fileName) = 0;
  // Runs `search` and gives the focus back to the box when it had it, so a
  // search that focuses the list does not take the rest of the typing.
  virtual void KeepFocus(const std::function<void()>& search) = 0;
};

struct AddressBoxParts {
  ActionCatalogue& Actions;
  GeneralSettings& Settings;  // AddressMode, read and written here
  PlayList& List;
  PlayOrder& Order;
  PlayHistory& History;
  SearchHistory& Searches;
  ListSearch& Search;
  QString ProgramFolder;
  QString HomeFolder;
  std::function<void(const Message&)> ShowMessage;
};

class AddressBoxControl : public QObject, public AddressSearchText {
  Q_OBJECT
 public:
  static constexpr int kSearchDelayMs = 100;

  // Registers the handlers of the address box's actions.
  AddressBoxControl(AddressBoxParts parts, BoxFilePorts files, AddressBoxView& view, QObject* parent = nullptr);
  ~AddressBoxControl() override;

  bool SearchMode() const { return searchMode_; }
  // The text the program last put into the box.
  const QString& Hint() const { return hint_; }
  const QTimer& SearchTimer() const { return searchTimer_; }

  // ShowAddress: the text goes into the box and search mode goes off.
  void ShowAddress(const QString& text);
  // After each change the user made to the text.
  void TextEdited(const QString& text);
  // Enter and AddressExecuteAction: search keeping the string, or open.
  void Execute();
  // Up and Down; false when the key does nothing here.
  bool Step(bool up);
  // The items of the drop-down as it opens.
  AddressDropDown DropDown() const;
  void Choose(const AddressDropDown& items, int row);
  // A click on the image: the search dialog or the open dialog.
  void ImageClicked();
  // What dragging the image carries; empty when it cannot be dragged.
  QString DragText() const;
  // List entries dropped on the box.
  void DropEntries(const QStringList& texts);

  void SetAddressMode(uint8_t mode);

  // AddressSearchText: the search dialog's side.
  std::optional<QString> SearchText() const override;
  void SetSearchText(const QString& text) override;

  void RecycleFile();
  void CopyFile();
  void ShowProperties();

 private:
  void SetSearchMode(bool on);
  void Refresh();
  QString FileName() const;

  AddressBoxParts parts_;
  BoxFileActions files_;
  AddressBoxView& view_;
  QTimer searchTimer_;
  bool searchMode_ = false;
  QString hint_;
};

}  // namespace lorvo
