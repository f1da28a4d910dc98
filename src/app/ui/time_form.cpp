/*
 * A time dialog made of four up-down fields whose weighted sum is a position in milliseconds,
 * together with PositionDialog, which runs it as the SeekInputAction handler. SetValue splits a
 * value into the fields and Value adds them back up. FieldChanged turns each user edit into a
 * Changed signal, and writing_ keeps SetValue's own writes silent. The event filter holds the
 * fields to clock limits while a key is down and splits the value again on release. PositionDialog
 * opens the form inside a single seek burst, moves the player on every Changed signal, and returns
 * to the starting position on Cancel.
 */
#include "app/ui/time_form.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/up_down_edit.h"
#include "engine/seek_control.h"
#include "input/action_catalogue.h"
#include "input/modal_scope.h"
#include "playback/player.h"
#include "playback/position_control.h"

namespace lorvo {
namespace {

// One row per field, in the same order as fields_ (hours first), giving each field's weight in
// milliseconds and its edit settings.
struct FieldRow {
  int64_t Unit;    // milliseconds of one
  int32_t Limit;   // while a key is held
  int Increment;
  int MaxLength;
  const char* Hint;
  const char* After;  // the separator shown after it
};
constexpr std::array<FieldRow, 4> kFields{{
    {3600000, 99, 1, 2, "[時間] 単位で入力してください。", ":"},
    {60000, 59, 1, 2, "[分] 単位で入力してください。", ":"},
    {1000, 59, 1, 2, "[秒] 単位で入力してください。", "."},
    {1, 999, 100, 3, "[ミリ秒] 単位で入力してください。", ""},
}};

}  // namespace

TTimeForm::TTimeForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("再生位置"));
  auto* row = new QHBoxLayout;
  // Each field receives its row's settings and this dialog as its event filter. A separator label
  // is added only when After is not empty, so nothing follows the milliseconds field.
  for (size_t i = 0; i < fields_.size(); ++i) {
    auto* field = new TUpDownEdit(this);
    field->SetIncrement(kFields[i].Increment);
    field->SetMaxLength(kFields[i].MaxLength);
    field->setToolTip(QString::fromUtf8(kFields[i].Hint));
    field->installEventFilter(this);
    connect(field, &TUpDownEdit::Changed, this, &TTimeForm::FieldChanged);
    fields_[i] = field;
    row->addWidget(field);
    if (*kFields[i].After) row->addWidget(new QLabel(QString::fromUtf8(kFields[i].After), this));
  }
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  QPushButton* reset = buttons->addButton(QStringLiteral("リセット(&R)"), QDialogButtonBox::ResetRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // SetValue sends no signal, so Reset emits Changed itself.
  connect(reset, &QPushButton::clicked, this, [this] {
    SetValue(reset_);
    emit Changed(Value());
  });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
}

void TTimeForm::SetRange(int32_t min, int32_t max) {
  min_ = min;
  max_ = max;
}

int32_t TTimeForm::Value() const {
  int64_t value = 0;
  // The fields are added up whether or not they are within clock limits: 0, 1, 90, 500 gives 60000
  // + 90000 + 500 = 150500.
  for (size_t i = 0; i < fields_.size(); ++i) value += fields_[i]->Value() * kFields[i].Unit;
  // Clamping applies only when a real range was set; the default 0 and 0, or a range of 0 to -1
  // for a track of length 0, leaves the value as it is. The sum is then fitted into int32.
  if (min_ < max_) value = std::clamp<int64_t>(value, min_, max_);
  return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

void TTimeForm::SetValue(int32_t value) {
  // writing_ makes FieldChanged ignore the Changed signals these writes cause.
  writing_ = true;
  // The value is divided by each unit from largest to smallest, with the remainder carried down:
  // 90500 becomes 0, 1, 30, 500.
  int64_t rest = value;
  for (size_t i = 0; i < fields_.size(); ++i) {
    fields_[i]->SetValue(int32_t(rest / kFields[i].Unit));
    rest %= kFields[i].Unit;
  }
  writing_ = false;
}

void TTimeForm::FieldChanged() {
  if (writing_) return;
  // emitted_ remembers the last value sent, so a key release does not send it a second time.
  emitted_ = Value();
  emit Changed(emitted_);
}

// While a key is held the fields keep to a clock's limits; on its release
// they are free again and the value is split anew (90 seconds become 1:30).
bool TTimeForm::eventFilter(QObject* watched, QEvent* event) {
  // The filter is installed on every field, so a key press or release in any of them changes the
  // limits of all four.
  if (event->type() == QEvent::KeyPress)
    LimitFields(true);
  else if (event->type() == QEvent::KeyRelease) {
    LimitFields(false);
    const int32_t value = Value();
    // Splitting the value again normalises it: fields showing 0:0:90.000 become 0:1:30.000.
    SetValue(value);
    // What the limits held back while the key was down counts now.
    if (value != emitted_) {
      emitted_ = value;
      emit Changed(value);
    }
  }
  // The event is passed on and never consumed here.
  return QDialog::eventFilter(watched, event);
}

void TTimeForm::LimitFields(bool limited) {
  // When limited, each field runs from 0 to its row's Limit, for example 0 to 59 for minutes.
  for (size_t i = 0; i < fields_.size(); ++i) fields_[i]->SetRange(0, limited ? kFields[i].Limit : 0);
}

PositionDialog::PositionDialog(QMainWindow& form, ActionCatalogue& actions, Player& player,
                               PositionControl& position, TSeekControl& seek)
    : QObject(&form), form_(form), actions_(actions), player_(player), position_(position), seek_(seek) {
  // Registers Ask as the handler for SeekInputAction.
  const ActionCatalogue::HandlerRow rows[] = {{"SeekInputAction", [this](QAction*) { Ask(); }}};
  actions_.SetHandlers(rows);
}

void PositionDialog::Ask() {
  // open_ stops the action from opening a second dialog while one is shown, and there is no dialog
  // without loaded media.
  if (open_ || !player_.IsMediaLoaded()) return;
  open_ = true;
  // Any repeating action is stopped so it does not keep going while the modal dialog is open.
  actions_.Repeater().SetRepeatingAction(nullptr);
  // One burst for the whole dialog: playing pauses until it closes.
  seek_.BeginSeek(false);
  // Kept so that Cancel can return here.
  const int32_t opened = position_.GetPositionMs();
  TTimeForm dialog(&form_);
  // The last valid millisecond is length - 1; a length of 0 gives an empty range and so no
  // clamping.
  dialog.SetRange(0, player_.PlayLength() - 1);
  dialog.SetValue(opened);
  // Each change seeks the player, and the fields then show the position the player reports back,
  // which may differ from what was typed. SetValue emits nothing, so this does not loop.
  connect(&dialog, &TTimeForm::Changed, &dialog, [this, &dialog](int32_t ms) {
    position_.SetPositionMs(ms);
    dialog.SetValue(position_.GetPositionMs());
  });
  bool accepted = false;
  {
    ModalScope modal(actions_.Modal());
    accepted = dialog.exec() == QDialog::Accepted;
  }
  // Only Cancel, Escape or closing the window restores the original position; OK keeps the
  // previewed one.
  if (!accepted) position_.SetPositionMs(opened);
  // Closes the burst begun above; open_ is cleared only after the seek has ended.
  seek_.EndSeek();
  open_ = false;
}

}  // namespace lorvo
