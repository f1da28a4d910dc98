/*
 * Turns the address box's text and modes into decisions, with no widgets involved: how typing
 * affects search mode, which image shows, what Enter opens, what the arrow keys and a chosen item
 * do, and how dropped entries read. The answers that depend on the mode come from small tables
 * keyed by the AddressMode value, so an unknown mode falls back to None or OpenText.
 */
#include "playlist/address_text.h"

#include "core/quoted_text.h"
#include "playlist/track_text.h"
#include "core/path_rules.h"

namespace lorvo {
namespace {

// "~" or "~/..." is the home folder; "~name" is a file of that name.
QString ExpandHome(const QString& name, const QString& homeFolder) {
  // "~" alone becomes the home folder without a trailing delimiter, and "~/a" becomes the home
  // folder, exactly one delimiter, then "a".
  if (name == u"~") return WithoutTrailingDelimiter(homeFolder);
  if (name.startsWith(u"~/")) return WithTrailingDelimiter(homeFolder) + name.mid(2);
  return name;
}

struct StepRow {
  AddressMode Mode;
  AddressStep Up;
  AddressStep Down;
};
// A mode with no row here, or any mode while in search mode, makes Up and Down do nothing.
constexpr StepRow kSteps[] = {
    {AddressMode::FileHistory, AddressStep::None, AddressStep::None},
    {AddressMode::PlayHistory, AddressStep::HistoryForward, AddressStep::HistoryBack},
    {AddressMode::PlayList, AddressStep::PreviousEntry, AddressStep::NextEntry},
};

// Indexed by the AddressMode value: 0 opens the text, 1 opens a history entry, and 2 plays a list
// track.
constexpr AddressChoice kChoices[] = {AddressChoice::OpenText, AddressChoice::OpenHistoryEntry,
                                      AddressChoice::PlayTrack};

}  // namespace

AddressTyping ClassifyAddressText(QStringView text) {
  if (text.isEmpty()) return AddressTyping::Search;
  if (text.startsWith(u'/') || text.startsWith(u'~')) return AddressTyping::Open;
  // A single character other than "/" or "~" cannot yet be told apart, since it might begin a
  // drive name such as "C:", so the mode stays as it was.
  if (text.size() == 1) return AddressTyping::Unchanged;
  // A second character of ':', track options, or "://" mean a text to open; for example "ab cd"
  // searches and "C:\x" opens.
  if (text[1] == u':' || HasTrackOptions(text) || text.contains(u"://")) return AddressTyping::Open;
  return AddressTyping::Search;
}

AddressImage AddressImageFor(bool searchMode, QStringView text) {
  if (searchMode) return AddressImage::Search;
  return text.isEmpty() ? AddressImage::Open : AddressImage::File;
}

QString ResolveAddressText(const QString& text, const QString& programFolder, const QString& homeFolder) {
  // Only the file and list names inside the track text pass through ExpandHome; the rest of the
  // text keeps its form.
  const QString expanded =
      ChangeTrackNames(text, [&homeFolder](const QString& name) { return ExpandHome(name, homeFolder); });
  return AbsoluteTrackText(expanded, programFolder);
}

AddressStep AddressKeyStep(bool up, bool searchMode, uint8_t addressMode) {
  if (searchMode) return AddressStep::None;
  for (const StepRow& row : kSteps)
    if (static_cast<uint8_t>(row.Mode) == addressMode) return up ? row.Up : row.Down;
  return AddressStep::None;
}

AddressChoice AddressItemChoice(bool searchMode, uint8_t addressMode) {
  if (searchMode) return AddressChoice::Search;
  // A mode past the table's end opens the text, as mode 0 does.
  return addressMode < std::size(kChoices) ? kChoices[addressMode] : AddressChoice::OpenText;
}

QString DroppedEntriesText(const QStringList& texts) {
  // A single text is not quoted even when it has blanks or commas; only two or more texts are
  // joined with commas.
  if (texts.size() == 1) return texts.first();
  return JoinQuotedItems(texts, ItemSyntax{ItemSyntax::Blanks::Controls, QChar(), QChar(u',')});
}

}  // namespace lorvo
