/*
 * Checks the builders that give, for each player event, a status-bar text, a text shown over the
 * video, a tray title and a tray text. Each builder returns a Message, or an optional one where an
 * argument may name nothing. The tests compare exact strings, which pins down number formatting,
 * rounding and the choice between wordings.
 */
#include "core/message_table.h"

#include <gtest/gtest.h>

namespace lorvo {
namespace {

// Holds one expected message; an empty display or tray text means the status text is expected
// there.
struct Row {
  const char* what;
  Message message;
  QString status;
  QString display;  // empty: the status text
  QString trayTitle;
  QString trayText;  // empty: the status text
};

void ExpectRows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(row.message.Status, row.status);
    EXPECT_EQ(row.message.Display, row.display.isEmpty() ? row.status : row.display);
    EXPECT_EQ(row.message.TrayTitle, row.trayTitle);
    // The tray text is checked only when a tray title is expected, so rows without one leave it
    // unchecked.
    if (!row.trayTitle.isEmpty()) EXPECT_EQ(row.message.TrayText, row.trayText.isEmpty() ? row.status : row.trayText);
  }
}

// Times are in milliseconds: −5000 reads as −5 s, while 90000 and −60000 switch to minutes, and
// 59500 stays in seconds as 59.5. Positions show as mm:ss, and hours appear unpadded, as in
// 1:02:03 for 3723000. Auto-seek speeds are the second argument over the third: 500/100 = 5 and
// −150/100 = −1.5.
TEST(MessageTableTest, SkipsShowTheAmountInTheStatusBarAndThePositionOverTheVideo) {
  ExpectRows({
      {"back 5 s", SkipTimeMessage(-5000, 65000), "スキップ: -5秒", "-5秒スキップ: 01:05", "スキップ",
       "再生位置: 01:05"},
      {"1.5 min", SkipTimeMessage(90000, 3723000), "スキップ: +1.5分", "+1.5分スキップ: 1:02:03", "スキップ",
       "再生位置: 1:02:03"},
      {"just below a minute", SkipTimeMessage(59500, 0), "スキップ: +59.5秒", "+59.5秒スキップ: 00:00", "スキップ",
       "再生位置: 00:00"},
      {"a minute back", SkipTimeMessage(-60000, 0), "スキップ: -1分", "-1分スキップ: 00:00", "スキップ",
       "再生位置: 00:00"},
      {"frames", SkipFramesMessage(3, 1000), "スキップ: +3フレーム", "+3フレームスキップ: 00:01", "スキップ",
       "再生位置: 00:01"},
      {"frames back", SkipFramesMessage(-1, 1000), "スキップ: -1フレーム", "-1フレームスキップ: 00:01", "スキップ",
       "再生位置: 00:01"},
      {"auto seek", AutoSeekTimeMessage(QStringLiteral("早送り"), 500, 100, 2000), "早送り: 5倍速", "早送り: 00:02",
       "早送り", "再生位置: 00:02"},
      {"auto seek back", AutoSeekTimeMessage(QStringLiteral("巻き戻し"), -150, 100, 2000), "巻き戻し: -1.5倍速",
       "巻き戻し: 00:02", "巻き戻し", "再生位置: 00:02"},
      {"auto frames", AutoSeekFramesMessage(QStringLiteral("コマ送り"), 2, 2000), "コマ送り: 2フレーム",
       "コマ送り: 00:02", "コマ送り", "再生位置: 00:02"},
  });
}

// Zoom factors print as rounded percents, so 0.666666 gives 67. Volumes and balances are
// hundredths of a percent: 7000 is 70%, and 5050, which is 50.5, rounds half to even to 50. A
// negative balance reads as left, a positive one as right, and 0 as the centre.
TEST(MessageTableTest, FormattedRowsGiveTheirExactTexts) {
  ExpectRows({
      {"selection", SelectionMessage(true, 5000, 3723000), "再生範囲: 00:05-1:02:03", "", "選択", ""},
      {"no selection", SelectionMessage(false, 0, 0), "再生範囲解除", "", "選択", ""},
      {"aspect", AspectMessage(16, 9), "比率: 16:9", "", "", ""},
      {"video aspect on", VideoAspectMessage(true, 4, 3), "比率: ビデオ (4:3)", "", "", ""},
      {"video without ratio", VideoAspectMessage(true, 0, 0), "比率: ビデオ", "", "", ""},
      {"video aspect off", VideoAspectMessage(false, 16, 9), "比率: 16:9", "", "", ""},
      {"video aspect off, none", VideoAspectMessage(false, 0, 0), "比率: ビデオ解除", "", "", ""},
      {"zoom", ZoomMessage(1.5), "ズーム: 150%", "", "", ""},
      {"zoom rounds", ZoomMessage(0.666666), "ズーム: 67%", "", "", ""},
      {"window zoom", WindowZoomMessage(true, 0.5), "ズーム: ウィンドウ (50%)", "", "", ""},
      {"window zoom off", WindowZoomMessage(false, 2), "ズーム: 200%", "", "", ""},
      {"rate", RateMessage(1.1), "再生速度: 1.1倍速", "", "速度", ""},
      {"rate 1", RateMessage(1), "再生速度: 1倍速", "", "速度", ""},
      {"play mode", PlayModeMessage(QStringLiteral("リピート")), "リピート", "", "再生モード", ""},
      {"completion", CompletionModeMessage(QStringLiteral("終了")), "終了", "", "再生終了モード", ""},
      {"volume", VolumeMessage(7000), "音量: 70%", "", "音声", ""},
      {"volume halves to even", VolumeMessage(5050), "音量: 50%", "", "音声", ""},
      {"muted", MuteMessage(true, 7000), "ミュート", "", "音声", ""},
      {"unmuted", MuteMessage(false, 7000), "音量: 70%", "", "音声", ""},
      {"balance right", BalanceMessage(2500), "バランス: 右25%", "", "音声", ""},
      {"balance left", BalanceMessage(-10000), "バランス: 左100%", "", "音声", ""},
      {"balance centre", BalanceMessage(0), "バランス: 中間", "", "音声", ""},
  });
}

// Modes 0 to 6 have texts and anything outside gives no message. In these cases the direction
// suffix appears only on modes 2 to 6.
TEST(MessageTableTest, SortTexts) {
  struct Case {
    int mode;
    bool descending;
    const char* text;
  } const cases[] = {
      {0, true, "並べ替え: デフォルト"},     {1, false, "並べ替え: シャッフル"},
      {2, false, "並べ替え: アドレス (昇順)"}, {3, true, "並べ替え: 名前 (降順)"},
      {4, false, "並べ替え: 種類 (昇順)"},    {5, true, "並べ替え: サイズ (降順)"},
      {6, false, "並べ替え: 更新日時 (昇順)"},
  };
  for (const Case& c : cases) {
    const auto message = SortModeMessage(c.mode, c.descending);
    ASSERT_TRUE(message) << c.mode;
    EXPECT_EQ(message->Status, QString::fromUtf8(c.text));
    EXPECT_EQ(message->TrayTitle, QStringLiteral("並べ替え"));
  }
  EXPECT_FALSE(SortModeMessage(7, false));
  EXPECT_FALSE(SortModeMessage(-1, false));
  EXPECT_EQ(ToggleMessage(Toggle::SortDirection, true).Status, QStringLiteral("降順に並べ替え"));
  EXPECT_EQ(ToggleMessage(Toggle::SortDirection, false).TrayTitle, QStringLiteral("並べ替え"));
}

// The first argument picks the label, and the two builders map it differently. The second argument
// is a zero-based track index or a count, so index 4 reads as track 5. An index of −1 or a count
// of 0 reads as not found and sets Beep.
TEST(MessageTableTest, SearchesBeepWhenNothingIsFound) {
  struct Case {
    Message message;
    const char* text;
    bool beep;
  } const cases[] = {
      {SearchNextMessage(0, 4), "検索: トラック5と一致", false},
      {SearchNextMessage(3, 0), "再生: トラック1と一致", false},
      {SearchNextMessage(3, -1), "再生: 見つかりません", true},
      {SearchNextMessage(2, -1), "検索: 見つかりません", true},
      {SearchAllMessage(2, 12), "抽出: 12個見つかりました", false},
      {SearchAllMessage(3, 1), "検索: 1個見つかりました", false},
      {SearchAllMessage(2, 0), "抽出: 見つかりません", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.message.Status, QString::fromUtf8(c.text));
    EXPECT_EQ(c.message.Beep, c.beep) << c.text;
    EXPECT_EQ(c.message.TrayTitle, QStringLiteral("検索"));
  }
}

TEST(MessageTableTest, ColourNamesTheOneValueThatChanged) {
  const ColourValues start{100, 6000, 2000, 4000};
  // The changed helper applies one edit to a copy of start and returns the status text, or
  // "(none)" when no message comes back.
  const auto changed = [&](auto change) {
    ColourValues after = start;
    change(after);
    const auto message = ColourMessage(true, start, after);
    return message ? message->Status : QStringLiteral("(none)");
  };
  // Colour values are hundredths: 2550 reads as 25.5 and −100 as −1.
  EXPECT_EQ(changed([](ColourValues& c) { c.Brightness = 2550; }), QStringLiteral("明るさ: 25.5"));
  EXPECT_EQ(changed([](ColourValues& c) { c.Contrast = 7000; }), QStringLiteral("コントラスト: 70"));
  EXPECT_EQ(changed([](ColourValues& c) { c.Saturation = -100; }), QStringLiteral("彩度: -1"));
  EXPECT_EQ(changed([](ColourValues& c) { c.Hue = 1500; }), QStringLiteral("色相: 1.5"));
  // Two changed values give the general change text. Moving to {0, 5000, 0, 5000} gives the reset
  // text, though that changes all four.
  EXPECT_EQ(changed([](ColourValues& c) { c.Hue = 0, c.Contrast = 0; }), QStringLiteral("カラー変更"));
  EXPECT_EQ(changed([](ColourValues& c) { c = ColourValues{0, 5000, 0, 5000}; }), QStringLiteral("カラーリセット"));
  EXPECT_EQ(changed([](ColourValues&) {}), QStringLiteral("(none)"));
  // With false as the first argument, the unavailable text comes back even when nothing changed.
  EXPECT_EQ(ColourMessage(false, start, start)->Status, QStringLiteral("カラー使用不可"));
}

TEST(MessageTableTest, TogglesNoticesAndChoices) {
  EXPECT_EQ(ToggleMessage(Toggle::StayOnTop, false).Status, QStringLiteral("常に手前に表示を解除"));
  EXPECT_EQ(ToggleMessage(Toggle::TimeBand, true).Status, QStringLiteral("シークバー表示"));
  EXPECT_EQ(ToggleMessage(Toggle::ListPanelAlign, false).Status, QStringLiteral("リストバー右配置"));
  EXPECT_EQ(ToggleMessage(Toggle::CoolBarAlign, true).Status, QStringLiteral("ツールバー上配置"));
  EXPECT_TRUE(ToggleMessage(Toggle::FullScreen, true).TrayTitle.isEmpty());

  EXPECT_EQ(NoticeMessage(Notice::Saved).Status, QStringLiteral("保存しました"));
  EXPECT_EQ(NoticeMessage(Notice::SettingsImported).Status, QStringLiteral("設定読み込み"));
  EXPECT_EQ(NoticeMessage(Notice::SeekToStart).Status, QStringLiteral("開始位置に移動"));

  // Each choice index picks from a fixed list: Priority takes 0 to 5 here, while VideoMode 3,
  // Priority 6 and DragMode −1 give no message.
  EXPECT_EQ(ChoiceMessage(Choice::Priority, 5)->Status, QStringLiteral("優先度: リアルタイム"));
  EXPECT_EQ(ChoiceMessage(Choice::Priority, 0)->TrayTitle, QStringLiteral("プロセスの優先度"));
  EXPECT_EQ(ChoiceMessage(Choice::VideoMode, 2)->Status, QStringLiteral("再生時にウィンドウに合わせる"));
  EXPECT_EQ(ChoiceMessage(Choice::DragMode, 4)->Status, QStringLiteral("ホイールリスト"));
  EXPECT_FALSE(ChoiceMessage(Choice::VideoMode, 3));
  EXPECT_FALSE(ChoiceMessage(Choice::Priority, 6));
  EXPECT_FALSE(ChoiceMessage(Choice::DragMode, -1));

  EXPECT_EQ(LanguageMessage(QStringLiteral("日本語"))->Status, QStringLiteral("言語: 日本語"));
  // An empty language name gives no message.
  EXPECT_FALSE(LanguageMessage(QString()));
}

// The failed-exit question is asked only by the real window, so its texts are
// held to the letter here.
TEST(MessageTableTest, WordingsFillTheirPlaces) {
  // Lines in these wordings end in \r\n. In the last check, arg with two strings fills %1 and %2
  // in one pass, so an extension spelled "%2" is placed as it is and not replaced by the kind.
  EXPECT_EQ(WordingText(Wording::FailedExitQuestion),
            QStringLiteral("前回の起動で正常終了できませんでした。\r\n\r\n"
                           "再生状態を復元する際に異常を起こす事が稀にあります。\r\n"
                           "何度も異常が起こる場合は再生履歴の削除を行ってください。"));
  EXPECT_EQ(WordingText(Wording::FailedExitClearButton), QStringLiteral("削除(&C)"));
  // An extension that looks like a place holder stays as it is.
  EXPECT_EQ(WordingText(Wording::UnknownExtensionQuestion).arg(QStringLiteral("%2"), WordingText(Wording::AudioKind)),
            QStringLiteral("選択されたファイルは未登録の拡張子 (%2) です。\r\n\r\n"
                           "オーディオファイルとして再生可能ですが、この拡張子を登録しますか？"));
}

}  // namespace
}  // namespace lorvo
