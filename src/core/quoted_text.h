#pragma once
// Items in double quotes with a doubled quote inside standing for one, as the
// hand-off command line, track texts, ASX elements, comma lists and texts of
// the settings file all write them. The formats differ only in what separates
// their items; in every one an unterminated quote runs to the end of the text.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace lorvo {

struct ItemSyntax {
  enum class Blanks : uint8_t {
    None,          // nothing separates: an unquoted item runs to the end of the text
    Controls,      // characters 1 to 32 (the blank and control characters)
    ControlsAndNul // characters 0 to 32
  };
  Blanks blanks = Blanks::Controls;
  // A character that separates as a blank does ("=" between the name and the
  // value of an ASX attribute); none when null.
  QChar alsoBlank;
  // A character that ends an item each time it comes, so that two in a row
  // hold an empty item ("," in comma lists); none when null.
  QChar delimiter;
};

// Items separated by blanks and control characters: the hand-off command line
// and track texts.
inline constexpr ItemSyntax kBlankSeparatedItems{};

// The item in double quotes, each quote inside doubled.
QString QuoteItem(QStringView item);

// Whether an item must be quoted to read back as itself: it holds a quote or a
// separator, or it is empty where no delimiter marks empty items.
bool NeedsQuotes(QStringView item, const ItemSyntax& syntax);

// Splits a text into items; blanks around items are skipped. An item opening
// with a double quote runs to the next quote that is not doubled and loses its
// quotes, and the next item starts right after it; any other item runs to the
// next separator and keeps the quotes inside it. A delimiter at the very end
// of the text ends an empty last item.
QStringList SplitQuotedItems(QStringView text, const ItemSyntax& syntax);

// Joins items with the delimiter (a blank where there is none), quoting those
// that need it, so that SplitQuotedItems gives the same items back wherever
// something separates. A lone empty item is quoted, or it would read back as
// no item.
QString JoinQuotedItems(const QStringList& items, const ItemSyntax& syntax);

}  // namespace lorvo
