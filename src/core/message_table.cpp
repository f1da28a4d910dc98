/*
 * Turns the program's toggles, notices, choices, fixed wordings and live values into the texts it
 * shows, either as Message records or as single strings. The fixed texts sit in constant tables
 * whose rows are indexed by their enumeration, an order checked at compile time, so each lookup is
 * a plain array index. The builders compose status, display and tray texts from those tables and
 * from values formatted by the helpers in the unnamed namespace. Most fill every text with one
 * string through Plain, while the skip messages give the status bar and the video different
 * wording. Builders with nothing to report return an empty optional.
 */
#include "core/message_table.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "core/time_text.h"

namespace lorvo {

namespace {

// Each toggle has one text for turning it on and one for turning it off. TrayTitle is null in
// every row but the sort direction row, and Text turns that null into an empty title.
struct ToggleRow {
  Toggle Id;
  const char16_t* On;
  const char16_t* Off;
  const char16_t* TrayTitle;
};
constexpr std::array kToggleRows{
    ToggleRow{Toggle::SelectRepeat, u"選択リピート", u"選択リピート解除", nullptr},
    ToggleRow{Toggle::ResetRate, u"開くとき速度を元に戻す", u"開くとき速度を保持", nullptr},
    ToggleRow{Toggle::TitleBar, u"タイトルバー表示", u"タイトルバー非表示", nullptr},
    ToggleRow{Toggle::FullScreen, u"フルスクリーン", u"フルスクリーン解除", nullptr},
    ToggleRow{Toggle::StayOnTop, u"常に手前に表示", u"常に手前に表示を解除", nullptr},
    ToggleRow{Toggle::CoolBarHide, u"ツールバーを隠す", u"ツールバーを表示", nullptr},
    ToggleRow{Toggle::ListPanelHide, u"リストバーを隠す", u"リストバーを表示", nullptr},
    ToggleRow{Toggle::FullDisplay, u"コントロールを隠す", u"コントロールを表示", nullptr},
    ToggleRow{Toggle::AutoSizeForm, u"ウィンドウ連動", u"ウィンドウ非連動", nullptr},
    ToggleRow{Toggle::ResetColor, u"開くときカラーを元に戻す", u"開くときカラーを保持", nullptr},
    ToggleRow{Toggle::ResetSound, u"音声を元に戻す", u"音声を維持", nullptr},
    ToggleRow{Toggle::CoolBarFixed, u"ツールバーを固定", u"ツールバーを固定解除", nullptr},
    ToggleRow{Toggle::MenuBand, u"メニューバー表示", u"メニューバー非表示", nullptr},
    ToggleRow{Toggle::ButtonBand, u"ボタンバー表示", u"ボタンバー非表示", nullptr},
    ToggleRow{Toggle::VolumeBand, u"ボリュームバー表示", u"ボリュームバー非表示", nullptr},
    ToggleRow{Toggle::TimeBand, u"シークバー表示", u"シークバー非表示", nullptr},
    ToggleRow{Toggle::AddressBand, u"アドレスバー表示", u"アドレスバー非表示", nullptr},
    ToggleRow{Toggle::MainMenuPanelVisible, u"メインメニュー表示", u"メインメニュー非表示", nullptr},
    ToggleRow{Toggle::StatusBarVisible, u"ステータスバー表示", u"ステータスバー非表示", nullptr},
    ToggleRow{Toggle::ListPanelVisible, u"リストバー表示", u"リストバー非表示", nullptr},
    ToggleRow{Toggle::SubBoxPanelVisible, u"リストフォルダバー表示", u"リストフォルダバー非表示", nullptr},
    ToggleRow{Toggle::ListButtonPanelVisible, u"リストボタンバー表示", u"リストボタンバー非表示", nullptr},
    ToggleRow{Toggle::ListPanelAlign, u"リストバー左配置", u"リストバー右配置", nullptr},
    ToggleRow{Toggle::CoolBarAlign, u"ツールバー上配置", u"ツールバー下配置", nullptr},
    ToggleRow{Toggle::SortDirection, u"降順に並べ替え", u"昇順に並べ替え", u"並べ替え"},
};

struct NoticeRow {
  Notice Id;
  const char16_t* Text;
};
constexpr std::array kNoticeRows{
    NoticeRow{Notice::SeekToStart, u"開始位置に移動"},
    NoticeRow{Notice::VideoMoved, u"映像移動"},
    NoticeRow{Notice::FavoritesChanged, u"お気に入り変更"},
    NoticeRow{Notice::SeekMarksChanged, u"再生位置記録変更"},
    NoticeRow{Notice::ToolsChanged, u"ツール変更"},
    NoticeRow{Notice::Saved, u"保存しました"},
    NoticeRow{Notice::Changed, u"変更しました"},
    NoticeRow{Notice::Copied, u"コピーしました"},
    NoticeRow{Notice::Printing, u"印刷を行います"},
    NoticeRow{Notice::SettingsImported, u"設定読み込み"},
};

struct ChoiceRow {
  Choice Id;
  // Rows with fewer than six texts leave the rest null through aggregate initialisation.
  std::array<const char16_t*, 6> Texts;  // ends at the first null
  const char16_t* TrayTitle;
};
constexpr std::array kChoiceRows{
    ChoiceRow{Choice::Priority,
              {u"優先度: 低", u"優先度: 通常以下", u"優先度: 通常", u"優先度: 通常以上", u"優先度: 高",
               u"優先度: リアルタイム"},
              u"プロセスの優先度"},
    ChoiceRow{Choice::VideoMode,
              {u"再生時にサイズを維持", u"再生時に原寸大で表示", u"再生時にウィンドウに合わせる"},
              nullptr},
    ChoiceRow{Choice::DragMode,
              {u"ウィンドウ移動", u"映像移動", u"ディスプレイドラッグ", u"ドラッグズーム", u"ホイールリスト"},
              nullptr},
};

struct WordingRow {
  Wording Id;
  const char16_t* Text;
};
constexpr std::array kWordingRows{
    WordingRow{Wording::ListSearching, u"ファイル検索..."},
    WordingRow{Wording::ListLoaded, u"読み込み完了"},
    WordingRow{Wording::ListNothingFound, u"ファイルがありません"},
    WordingRow{Wording::PositionLabel, u"位置: "},
    WordingRow{Wording::CannotCreateFile, u"ファイル %1 を作成できません。"},
    WordingRow{Wording::CannotSaveSettings, u"現在の環境では設定ファイルの保存が行えません。"},
    WordingRow{Wording::SkinVersionRefused,
               u"スキンのバージョンが対応していません\r\n\r\n"
               u"指定のスキンは対応していないバージョンのため使用できません。\r\nデフォルトのスキンに戻します。"},
    WordingRow{Wording::StyleToolsQuestion,
               u"このスタイルは外部ツールの一覧を次の内容に置き換えます。\r\n\r\n%1\r\n\r\n登録しますか？"},
    WordingRow{Wording::StyleToolsNone, u"(なし)"},
    WordingRow{Wording::StyleToolsMoreLine, u"ほか %1 個のツール"},
    WordingRow{Wording::ClearHistoryQuestion,
               u"再生履歴をすべて削除しますか？\r\n\r\n現在 %1 個のファイルが履歴に記録されています。"},
    WordingRow{Wording::ClearFavoritesQuestion,
               u"お気に入りをすべて削除しますか？\r\n\r\n現在 %1 個のファイルがお気に入りに登録されています。"},
    WordingRow{Wording::ClearSearchHistoryQuestion,
               u"検索履歴をすべて削除しますか？\r\n\r\n現在 %1 個のファイルが履歴に記録されています。"},
    WordingRow{Wording::UnknownExtensionQuestion,
               u"選択されたファイルは未登録の拡張子 (%1) です。\r\n\r\n"
               u"%2ファイルとして再生可能ですが、この拡張子を登録しますか？"},
    WordingRow{Wording::VideoKind, u"ビデオ"},
    WordingRow{Wording::AudioKind, u"オーディオ"},
    WordingRow{Wording::ImageKind, u"画像"},
    WordingRow{Wording::FailedExitQuestion,
               u"前回の起動で正常終了できませんでした。\r\n\r\n"
               u"再生状態を復元する際に異常を起こす事が稀にあります。\r\n"
               u"何度も異常が起こる場合は再生履歴の削除を行ってください。"},
    WordingRow{Wording::FailedExitClearButton, u"削除(&C)"},
    WordingRow{Wording::AddressPrompt, u"ファイルパスまたはインターネットアドレスを入力してください。"},
    WordingRow{Wording::BrowseTitle, u"ファイルの参照"},
    WordingRow{Wording::BrowseText, u"ファイルまたはフォルダを選択してください。"},
    WordingRow{Wording::FolderTitle, u"フォルダの参照"},
    WordingRow{Wording::FolderText, u"フォルダを選択してください。"},
    WordingRow{Wording::EmptyMenu, u"(なし)"},
    WordingRow{Wording::CancelButton, u"キャンセル"},
    WordingRow{Wording::NoVideoToCapture, u"映像が含まれていないためキャプチャできません。"},
    WordingRow{Wording::CannotCapture,
               u"キャプチャすることができません。\r\n\r\n"
               u"キャプチャできないファイルか、ビデオレンダラが対応していない可能性があります。\r\n"
               u"ビデオレンダラを Old Video Renderer、Overlay Mixer 以外に変更すると改善することがあります。"},
    WordingRow{Wording::CaptureWithFilterQuestion,
               u"現在の設定ではキャプチャできません。\r\n\r\nキャプチャ専用フィルタを使用してキャプチャしますか？"},
    WordingRow{Wording::ImageFolderMissingQuestion,
               u"画像保存フォルダが存在しません。\r\n\r\n"
               u"画像を保存するには画像保存フォルダを正しく設定する必要があります。\r\n"
               u"画像保存フォルダの設定を行いますか？"},
    WordingRow{Wording::ImageFolderText, u"画像保存フォルダを指定してください。"},
    WordingRow{Wording::AlbumArtQuestion,
               u"このファイルをアルバムアートとして登録しますか？\r\n\r\n"
               u"[はい] を選択すると次の場所に [隠し属性+システム属性] でコピーします。\r\n%1"},
    WordingRow{Wording::AlbumArtJpegOnly,
               u"このファイルはアルバムアートとして登録できません。\r\n\r\n"
               u"アルバムアートとして登録できる画像は JPEG 形式のみです。"},
    WordingRow{Wording::PropertiesTitle, u"プロパティ"},
    WordingRow{Wording::ApplyButton, u"適用(&A)"},
    WordingRow{Wording::FolderLabel, u"場所:"},
    WordingRow{Wording::SizeLabel, u"サイズ:"},
    WordingRow{Wording::ByteCount, u"%1 バイト"},
    WordingRow{Wording::TitleLabel, u"タイトル:"},
    WordingRow{Wording::AuthorLabel, u"作成者:"},
    WordingRow{Wording::CopyrightLabel, u"著作権:"},
    WordingRow{Wording::RatingLabel, u"評価:"},
    WordingRow{Wording::DescriptionLabel, u"説明:"},
    WordingRow{Wording::RecycleCurrentQuestion, u"次の再生ファイルをごみ箱に移しますか？"},
    WordingRow{Wording::RecycleSelectedOneQuestion, u"次の選択ファイルをごみ箱に移しますか？"},
    WordingRow{Wording::RecycleSelectedQuestion, u"次の %1 個の選択ファイルをごみ箱に移しますか？"},
    WordingRow{Wording::FolderCountLine, u"このうち %1 個はフォルダです (中身ごと移します)。"},
    WordingRow{Wording::MoreFilesLine, u"..."},
    WordingRow{Wording::CopyCurrentText, u"再生ファイルをコピーします。コピー先のフォルダを指定してください。"},
    WordingRow{Wording::CopySelectedText,
               u"プレイリストの選択中のファイルをコピーします。コピー先のフォルダを指定してください。"},
    WordingRow{Wording::SyncFolderText,
               u"プレイリストに合わせてフォルダを同期します。同期するフォルダを指定してください。"},
    WordingRow{Wording::SyncDeleteQuestion,
               u"同期先フォルダのファイルを削除しますか？\r\n\r\n"
               u"同期先フォルダにプレイリストと一致しないファイルがあります。\r\n"
               u"[はい] を選択すると一致しないファイルを削除して、プレイリストと同じファイル構成にします。\r\n"
               u"この操作によって削除されたファイルは取り戻すことはできません。"},
    WordingRow{Wording::SyncDeleteCountLine, u"削除するファイル: %1 個"},
    WordingRow{Wording::ReplaceQuestion, u"%1 は既に存在します。\r\n\r\n置き換えますか？"},
    WordingRow{Wording::FileOperationFailed, u"次のファイルを処理できませんでした。\r\n\r\n%1"},
    WordingRow{Wording::CopyIntoItselfRefused, u"フォルダをそれ自身の中にコピーすることはできません。\r\n\r\n%1"},
    WordingRow{Wording::CaptionPrompt, u"名前を入力してください。"},
};

// Each table is indexed by its enumeration: rows stay in declaration order.
template <typename Rows>
constexpr bool InEnumOrder(const Rows& rows) {
  // Runs at compile time; a row whose Id differs from its index makes the checks below fail.
  for (size_t i = 0; i < rows.size(); ++i)
    if (size_t(rows[i].Id) != i) return false;
  return true;
}
// Together with the size check, every enumerator up to the one named must have exactly one row in
// its place, so the lookups below index without searching.
static_assert(InEnumOrder(kToggleRows) && kToggleRows.size() == size_t(Toggle::SortDirection) + 1);
static_assert(InEnumOrder(kNoticeRows) && kNoticeRows.size() == size_t(Notice::SettingsImported) + 1);
static_assert(InEnumOrder(kChoiceRows) && kChoiceRows.size() == size_t(Choice::DragMode) + 1);
static_assert(InEnumOrder(kWordingRows) && kWordingRows.size() == size_t(Wording::CaptionPrompt) + 1);

// Sort modes 2 … 6 name these keys in order; modes 0 and 1 have their own texts in
// SortModeMessage.
constexpr std::array<const char16_t*, 5> kSortKeys{u"アドレス", u"名前", u"種類", u"サイズ", u"更新日時"};

struct ColourRow {
  // A member pointer into ColourValues. The stored integer divided by Divisor is what the message
  // shows, so a hue of 1500 reads "1.5" and a brightness of 25 reads "0.25".
  int ColourValues::*Value;
  const char16_t* Label;
  double Divisor;
};
constexpr std::array kColourRows{
    ColourRow{&ColourValues::Brightness, u"明るさ: ", 100},
    ColourRow{&ColourValues::Contrast, u"コントラスト: ", 100},
    ColourRow{&ColourValues::Saturation, u"彩度: ", 100},
    ColourRow{&ColourValues::Hue, u"色相: ", 1000},
};

// A null row entry gives an empty QString, which stands for no tray title.
QString Text(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }

Message Plain(const QString& text, const QString& trayTitle = {}) {
  // Fills every text but the tray title with the same string and sets no beep.
  return Message{text, text, trayTitle, text, false};
}

// Decimal numbers as the messages show them: up to 15 significant digits, no
// trailing zeros ("1.5", "25", "0.1").
QString Decimal(double value) { return QString::number(value, 'g', 15); }

// Only positive values gain "+": zero stays bare and negatives carry their own minus, so 5 gives
// "+5" and −1.5 gives "-1.5".
QString Signed(double value) { return value > 0 ? QStringLiteral("+") + Decimal(value) : Decimal(value); }

// Rounds in the current rounding mode, which by default takes halves to even, so 12.5 becomes 12.
qint64 Rounded(double value) { return qint64(std::nearbyint(value)); }

QString Position(int32_t ms) { return TimeText(ms, true, true); }

// Skips show the amount in the status bar and the position over the video.
Message SkipMessage(const QString& label, const QString& amount, int32_t positionMs, const QString& trayTitle) {
  // Unlike Plain, the texts differ from one another here; the tray title is passed through and no
  // beep is set.
  return Message{label + QStringLiteral(": ") + amount, label + QStringLiteral(": ") + Position(positionMs), trayTitle,
                 QStringLiteral("再生位置: ") + Position(positionMs), false};
}

// A skip by the user: "スキップ: +5秒" in the status bar, "+5秒スキップ: 01:05"
// over the video.
Message SkipAmountMessage(const QString& amount, int32_t positionMs) {
  Message message = SkipMessage(QStringLiteral("スキップ"), amount, positionMs, QStringLiteral("スキップ"));
  // Replaces the label-first display text with one that puts the amount first.
  message.Display = SkipHintText(amount) + QStringLiteral(": ") + Position(positionMs);
  return message;
}

QString Ratio(int x, int y) { return QString::number(x) + QLatin1Char(':') + QString::number(y); }

}  // namespace

Message ToggleMessage(Toggle toggle, bool on) {
  // toggle indexes the table directly, so it must be one of the declared enumerators; the same
  // holds for the lookups below.
  const ToggleRow& row = kToggleRows[size_t(toggle)];
  return Plain(Text(on ? row.On : row.Off), Text(row.TrayTitle));
}

Message NoticeMessage(Notice notice) {
  return Plain(Text(kNoticeRows[size_t(notice)].Text));
}

// Returns the raw wording, leaving placeholders such as %1 for the caller to fill.
QString WordingText(Wording wording) { return Text(kWordingRows[size_t(wording)].Text); }

std::optional<Message> ChoiceMessage(Choice choice, int index) {
  const ChoiceRow& row = kChoiceRows[size_t(choice)];
  // An index past the row's last text, whether beyond six or at a null slot, gives nothing;
  // VideoMode with index 3 is one such case.
  if (index < 0 || size_t(index) >= row.Texts.size() || !row.Texts[size_t(index)]) return std::nullopt;
  return Plain(Text(row.Texts[size_t(index)]), Text(row.TrayTitle));
}

QString SkipHintText(const QString& amount) { return amount + QStringLiteral("スキップ"); }

Message SkipTimeMessage(int32_t amountMs, int32_t positionMs) {
  // The magnitude is taken in 64 bits so that INT32_MIN does not overflow abs. Under a minute the
  // amount is in seconds, so 5000 gives "+5秒"; from 60000 on it is in minutes, and −90000 gives
  // "-1.5分".
  const bool seconds = std::abs(int64_t(amountMs)) < 60000;
  return SkipAmountMessage(Signed(amountMs / (seconds ? 1000.0 : 60000.0)) + QChar(seconds ? u'秒' : u'分'),
                           positionMs);
}

Message SkipFramesMessage(int frames, int32_t positionMs) {
  // Frames pass through Signed, so zero frames show without a sign.
  return SkipAmountMessage(Signed(frames) + QStringLiteral("フレーム"), positionMs);
}

Message AutoSeekTimeMessage(const QString& hint, int32_t skippedMs, int intervalMs, int32_t positionMs) {
  // The speed is milliseconds skipped per millisecond of interval, so 2000 over 500 gives "4"; a
  // non-positive interval shows 0 instead of dividing.
  const QString speed = intervalMs > 0 ? Decimal(double(skippedMs) / intervalMs) : QStringLiteral("0");
  return SkipMessage(hint, speed + QStringLiteral("倍速"), positionMs, hint);
}

Message AutoSeekFramesMessage(const QString& hint, int frames, int32_t positionMs) {
  return SkipMessage(hint, QString::number(frames) + QStringLiteral("フレーム"), positionMs, hint);
}

Message SelectionMessage(bool selected, int32_t selStart, int32_t selEnd) {
  const QString text = selected ? QStringLiteral("再生範囲: ") + Position(selStart) + QLatin1Char('-') + Position(selEnd)
                                : QStringLiteral("再生範囲解除");
  return Plain(text, QStringLiteral("選択"));
}

Message AspectMessage(int x, int y) { return Plain(QStringLiteral("比率: ") + Ratio(x, y)); }

Message VideoAspectMessage(bool on, int x, int y) {
  // A ratio counts only when both parts are positive. When on, the message names the video ratio,
  // with the numbers in brackets when known. When off, a known ratio is shown as AspectMessage
  // shows it, and an unknown one gives the off text.
  const bool ratio = x > 0 && y > 0;
  if (on)
    return Plain(ratio ? QStringLiteral("比率: ビデオ (") + Ratio(x, y) + QLatin1Char(')')
                       : QStringLiteral("比率: ビデオ"));
  return ratio ? AspectMessage(x, y) : Plain(QStringLiteral("比率: ビデオ解除"));
}

Message ZoomMessage(double zoom) {
  // A zoom of 1.5 gives "150%".
  return Plain(QStringLiteral("ズーム: ") + QString::number(Rounded(zoom * 100)) + QLatin1Char('%'));
}

Message WindowZoomMessage(bool on, double zoom) {
  if (!on) return ZoomMessage(zoom);
  return Plain(QStringLiteral("ズーム: ウィンドウ (") + QString::number(Rounded(zoom * 100)) + QStringLiteral("%)"));
}

Message RateMessage(double rate) {
  return Plain(QStringLiteral("再生速度: ") + Decimal(rate) + QStringLiteral("倍速"), QStringLiteral("速度"));
}

Message PlayModeMessage(const QString& hint) { return Plain(hint, QStringLiteral("再生モード")); }

Message CompletionModeMessage(const QString& hint) { return Plain(hint, QStringLiteral("再生終了モード")); }

std::optional<Message> SortModeMessage(int mode, bool descending) {
  const QString title = QStringLiteral("並べ替え");
  if (mode == 0) return Plain(QStringLiteral("並べ替え: デフォルト"), title);
  if (mode == 1) return Plain(QStringLiteral("並べ替え: シャッフル"), title);
  // Modes 2 … 6 map to kSortKeys[mode − 2], so mode 3 gives the second key; any other mode,
  // negative or above 6, gives nothing. Only key sorts get the direction suffix.
  if (mode < 2 || size_t(mode - 2) >= kSortKeys.size()) return std::nullopt;
  return Plain(QStringLiteral("並べ替え: ") + Text(kSortKeys[size_t(mode - 2)]) +
                   (descending ? QStringLiteral(" (降順)") : QStringLiteral(" (昇順)")),
               title);
}

namespace {

Message SearchMessage(const QString& prefix, const QString& found) {
  Message message = Plain(prefix + (found.isEmpty() ? QStringLiteral("見つかりません") : found), QStringLiteral("検索"));
  // An empty found means no match: the not-found text is shown and the message asks for a beep.
  message.Beep = found.isEmpty();
  return message;
}

}  // namespace

Message SearchNextMessage(int searchMode, int index) {
  const QString prefix = searchMode == 3 ? QStringLiteral("再生: ") : QStringLiteral("検索: ");
  // index is zero-based and shown one-based, so 0 reads as track 1; a negative index means no
  // match. Search mode 3 takes a different prefix.
  return SearchMessage(prefix, index < 0 ? QString()
                                         : QStringLiteral("トラック") + QString::number(index + 1) +
                                               QStringLiteral("と一致"));
}

Message SearchAllMessage(int searchMode, int count) {
  const QString prefix = searchMode == 2 ? QStringLiteral("抽出: ") : QStringLiteral("検索: ");
  // Search mode 2 takes a different prefix; a count of 0 or less reports no match, with a beep.
  return SearchMessage(prefix, count <= 0 ? QString() : QString::number(count) + QStringLiteral("個見つかりました"));
}

std::optional<Message> ColourMessage(bool usable, const ColourValues& before, const ColourValues& after) {
  // The order of checks matters: unusable colour is reported even when nothing changed, and after
  // that an unchanged set reports nothing.
  if (!usable) return Plain(QStringLiteral("カラー使用不可"));
  if (after == before) return std::nullopt;
  // The reset values name themselves, whichever of them changed.
  if (after == ColourValues{}) return Plain(QStringLiteral("カラーリセット"));
  const ColourRow* changed = nullptr;
  // The loop stops at a second differing value and reports a generic change; a single differing
  // value is named by its label with its scaled value.
  for (const ColourRow& row : kColourRows) {
    if (before.*row.Value == after.*row.Value) continue;
    if (changed) return Plain(QStringLiteral("カラー変更"));
    changed = &row;
  }
  return Plain(Text(changed->Label) + Decimal(after.*changed->Value / changed->Divisor));
}

Message VolumeMessage(int volume) {
  // volume counts hundredths of a percent here: 5000 gives "50%", and 7550 rounds to 76%.
  return Plain(QStringLiteral("音量: ") + QString::number(Rounded(volume / 100.0)) + QLatin1Char('%'),
               QStringLiteral("音声"));
}

Message MuteMessage(bool muted, int volume) {
  return muted ? Plain(QStringLiteral("ミュート"), QStringLiteral("音声")) : VolumeMessage(volume);
}

Message BalanceMessage(int balance) {
  // The sign picks the side and the magnitude the percentage: −2500 shows the left side at 25%,
  // and 0 gives the centre text.
  const QString percent = QString::number(Rounded(std::abs(balance) / 100.0)) + QLatin1Char('%');
  const QString text = balance > 0   ? QStringLiteral("バランス: 右") + percent
                       : balance < 0 ? QStringLiteral("バランス: 左") + percent
                                     : QStringLiteral("バランス: 中間");
  return Plain(text, QStringLiteral("音声"));
}

std::optional<Message> LanguageMessage(const QString& name) {
  // An empty name gives nothing.
  if (name.isEmpty()) return std::nullopt;
  return Plain(QStringLiteral("言語: ") + name);
}

}  // namespace lorvo
