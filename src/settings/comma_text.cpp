#include "settings/comma_text.h"

#include "core/quoted_text.h"

namespace lorvo {
namespace {
// NUL separates as a blank does; a comma ends an entry even when nothing
// stands before it.
constexpr ItemSyntax kCommaItems{.blanks = ItemSyntax::Blanks::ControlsAndNul, .alsoBlank = {}, .delimiter = u','};
}  // namespace

QStringList SplitCommaText(QStringView text) { return SplitQuotedItems(text, kCommaItems); }

QString JoinCommaText(const QStringList& items) { return JoinQuotedItems(items, kCommaItems); }

}  // namespace lorvo
