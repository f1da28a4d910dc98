#include "playlist/track_text.h"

#include <optional>

#include "core/path_rules.h"
#include "core/quoted_text.h"

namespace lorvo {
namespace {

// A line break inside an item would split the line of a list file.
QString OneLine(QString item) {
  item.replace(u'\r', u' ');
  item.replace(u'\n', u' ');
  return item;
}

std::optional<int32_t> ParseDecimal(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  return ok ? std::optional<int32_t>(value) : std::nullopt;
}

enum class Option { List, Caption, Position, SelStart, SelEnd, State };

struct OptionName {
  const char16_t* name;
  Option option;
};
constexpr OptionName kOptions[] = {{u"/l", Option::List},     {u"/n", Option::Caption},
                                   {u"/p", Option::Position}, {u"/s", Option::SelStart},
                                   {u"/e", Option::SelEnd},   {u"/c", Option::State}};

void SetOption(TFileInfo& info, Option option, const QString& value) {
  switch (option) {
    case Option::List: info.ListName = value; break;
    case Option::Caption: info.Caption = value; break;
    case Option::Position: info.Position = ParseDecimal(value).value_or(info.Position); break;
    case Option::SelStart: info.SelStart = ParseDecimal(value).value_or(info.SelStart); break;
    case Option::SelEnd: info.SelEnd = ParseDecimal(value).value_or(info.SelEnd); break;
    case Option::State: info.PlayState = static_cast<uint8_t>(ParseDecimal(value).value_or(0) & 0xFF); break;
  }
}

void ApplyItems(TFileInfo& info, const QStringList& items, qsizetype first) {
  // One item at a time: a value is itself tested as an option name too.
  for (qsizetype i = first; i + 1 < items.size(); ++i)
    for (const OptionName& o : kOptions)
      if (items[i].compare(QStringView(o.name), Qt::CaseInsensitive) == 0) SetOption(info, o.option, items[i + 1]);
}

}  // namespace

bool HasTrackOptions(QStringView text) { return text.indexOf(u" /") >= 2; }

QStringList SplitTrackItems(QStringView text) { return SplitQuotedItems(text, kBlankSeparatedItems); }

QString EncodeTrack(const TFileInfo& info) {
  if (info.FileName.isEmpty()) return {};
  const QString fileName = OneLine(info.FileName);
  QStringList items{fileName};
  const auto add = [&items](const char16_t* option, const QString& value) {
    items << QString::fromUtf16(option) << OneLine(value);
  };
  if (!info.ListName.isEmpty()) add(u"/l", info.ListName);
  if (!info.Caption.isEmpty()) add(u"/n", info.Caption);
  if (info.Position != 0) add(u"/p", QString::number(info.Position));
  if (info.SelStart != 0) add(u"/s", QString::number(info.SelStart));
  if (info.SelEnd != 0) add(u"/e", QString::number(info.SelEnd));
  if (info.PlayState != kDefaultPlayState) add(u"/c", QString::number(info.PlayState));
  // A lone name stays unquoted unless it would read back as a name with options.
  if (items.size() == 1) return HasTrackOptions(fileName) ? QuoteItem(fileName) : fileName;
  // Options count from the third character on: a shorter name is quoted too.
  for (qsizetype i = 0; i < items.size(); ++i)
    if (NeedsQuotes(items[i], kBlankSeparatedItems) || (i == 0 && items[i].size() < 2))
      items[i] = QuoteItem(items[i]);
  const QString text = items.join(u' ');
  // A quoted name that starts with " /" puts the first blank-slash pair at
  // the second character, where it marks no options: a blank in front, which
  // splitting skips, moves it on.
  return HasTrackOptions(text) ? text : u' ' + text;
}

TFileInfo DecodeTrack(QStringView text) {
  TFileInfo info;
  if (!HasTrackOptions(text)) {
    info.FileName = text.toString();
    return info;
  }
  const QStringList items = SplitTrackItems(text);
  info.FileName = items.value(0);
  ApplyItems(info, items, 1);
  return info;
}

void ApplyTrackOptions(TFileInfo& info, QStringView optionItems) {
  ApplyItems(info, SplitTrackItems(optionItems), 0);
}

QString TrackFileName(QStringView text) {
  if (!HasTrackOptions(text)) return text.toString();
  return SplitTrackItems(text).value(0);
}

namespace {
// A lone name that now reads as a name with options (" /" inside) is quoted.
QString LoneName(const QString& name) {
  TFileInfo info;
  info.FileName = name;
  return EncodeTrack(info);
}
}  // namespace

QString ChangeTrackNames(const QString& text, const std::function<QString(const QString&)>& change) {
  if (!HasTrackOptions(text)) return LoneName(change(text));
  TFileInfo info = DecodeTrack(text);
  info.FileName = change(info.FileName);
  if (!info.ListName.isEmpty()) info.ListName = change(info.ListName);
  return EncodeTrack(info);
}

QString WithDefaultCaption(const QString& text, const QString& caption) {
  if (caption.isEmpty()) return text;
  TFileInfo info = DecodeTrack(text);
  if (!info.Caption.isEmpty() || info.FileName.isEmpty()) return text;
  info.Caption = caption;
  return EncodeTrack(info);
}

QString AbsoluteTrackText(const QString& text, const QString& baseFolder) {
  if (!HasTrackOptions(text)) return LoneName(AbsoluteName(text, baseFolder));
  TFileInfo info = DecodeTrack(text);
  info.FileName = AbsoluteName(info.FileName, baseFolder);
  info.ListName = AbsoluteName(info.ListName, baseFolder);
  return EncodeTrack(info);
}

}  // namespace lorvo
