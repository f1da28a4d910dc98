/*
 * Maps player state numbers and render result codes to short status texts from two fixed tables,
 * and picks which of the two the status bar shows.
 */
#include "engine/status_text.h"

#include <array>
#include <utility>

#include "engine/engine_types.h"

namespace lorvo {

namespace {

// The state whose text DisplayedStateText replaces with the render result's text.
constexpr int kErrorState = 3;

// Indexed directly by the state number, so this order is the numbering of the states.
constexpr std::array<const char16_t*, 7> kStateTexts{
    u"待機中", u"再生開始...", u"再生準備完了", u"再生エラー", u"停止", u"一時停止", u"再生中",
};

constexpr std::array<std::pair<int32_t, const char16_t*>, 17> kResultTexts{{
    {result::kOk, u"再生できます"},
    {result::kDuplicateName, u"重複フィルタ名です"},
    {result::kPartialRender, u"再生処理が不完全です"},
    {result::kVideoNotRendered, u"映像処理が不完全です"},
    {result::kAudioNotRendered, u"音声処理が不完全です"},
    {result::kPointer, u"不正なポインタです"},
    {result::kAbort, u"中止されました"},
    {result::kFail, u"再生に失敗しました"},
    {result::kNotFound, u"ファイルがありません"},
    {result::kCannotConnect, u"フィルタ接続できません"},
    {result::kCannotRender, u"フィルタ構築できません"},
    {result::kInvalidFileFormat, u"無効フォーマットです"},
    {result::kUnknownFileType, u"不明メディアタイプです"},
    {result::kCannotLoadSourceFilter, u"ファイルが読めません"},
    {result::kUnsupportedStream, u"未対応フォーマットです"},
    {result::kOutOfMemory, u"メモリが不足してます"},
    {result::kInvalidArg, u"引数が無効です"},
}};

}  // namespace

QString PlayerStateText(int state) {
  if (state < 0 || state >= int(kStateTexts.size())) return {};
  return QString::fromUtf16(kStateTexts[state]);
}

// A linear search in which the first matching code wins; an unlisted code gives an empty string.
QString ResultText(int32_t code) {
  for (const auto& [value, text] : kResultTexts)
    if (value == code) return QString::fromUtf16(text);
  return {};
}

QString DisplayedStateText(int state, int32_t lastResult) {
  // An error whose code has no text still shows the state's own text.
  if (state == kErrorState) {
    const QString text = ResultText(lastResult);
    if (!text.isEmpty()) return text;
  }
  return PlayerStateText(state);
}

}  // namespace lorvo
