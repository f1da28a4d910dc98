#pragma once
// The address box's rules over its text, free of widgets: whether a typed
// text opens or searches, what its image shows, what Enter opens, what the
// arrow keys and a chosen drop-down item do, and how dragged texts are shown.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace lorvo {

// Drag formats between the program's own controls: one track text from the
// address image, and the texts of list entries joined by "\n"; both UTF-8.
inline constexpr char kAddressMime[] = "application/x-lorvo-address";
inline constexpr char kListEntriesMime[] = "application/x-lorvo-list-entries";

// AddressMode: what the drop-down of the address box offers.
enum class AddressMode : uint8_t { FileHistory = 0, PlayHistory = 1, PlayList = 2 };

// What a typed text does to the search mode.
enum class AddressTyping {
  Unchanged,  // one character: the mode stays as it is
  Open,       // a path, a drive name, a text with track options or an address
  Search,     // words: search mode, and the search timer restarts (unless empty)
};
// A text starting with "/" or "~" is a Linux path however short, so it never
// searches.
AddressTyping ClassifyAddressText(QStringView text);

// What the image beside the address box shows and what a click on it does.
enum class AddressImage {
  Search,  // the search icon; a click runs SearchAction
  File,    // the icon of the text's file; the image can be dragged
  Open,    // an empty box: the icon of OpenFileAction, which a click runs
};
AddressImage AddressImageFor(bool searchMode, QStringView text);

// The text Enter opens outside search mode: decoded as a track text, its file
// and list names resolved against the program folder ("~" at their start is
// the home folder), and encoded again. Empty for an empty text.
QString ResolveAddressText(const QString& text, const QString& programFolder, const QString& homeFolder);

// What Up and Down do outside search mode.
enum class AddressStep { None, HistoryForward, HistoryBack, PreviousEntry, NextEntry };
AddressStep AddressKeyStep(bool up, bool searchMode, uint8_t addressMode);

// What choosing an item of the drop-down does.
enum class AddressChoice { Search, OpenText, OpenHistoryEntry, PlayTrack };
AddressChoice AddressItemChoice(bool searchMode, uint8_t addressMode);

// List entries dropped on the address box: one text as it is, several as a
// comma-separated list (items with blanks, commas or quotes in double quotes).
QString DroppedEntriesText(const QStringList& texts);

}  // namespace lorvo
