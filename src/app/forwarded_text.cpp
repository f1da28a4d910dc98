/*
 * Both directions use the same blank-separated quoting, so a joined text splits back unchanged.
 */
#include "app/forwarded_text.h"

#include "core/quoted_text.h"

namespace lorvo {

QStringList SplitForwardedText(QStringView text) { return SplitQuotedItems(text, kBlankSeparatedItems); }

QString JoinForwardedText(const QStringList& tokens) { return JoinQuotedItems(tokens, kBlankSeparatedItems); }

}  // namespace lorvo
