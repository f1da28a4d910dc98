// Tag texts in every encoding: decoding stops at the data's end whatever the
// terminators, marks and odd lengths.
#include <cstdlib>

#include "info/tag_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using lorvo::TagTextEncoding;
  const QByteArrayView bytes(data, qsizetype(size));
  if (lorvo::DecodeTagText(bytes).size() > bytes.size()) std::abort();
  for (TagTextEncoding encoding :
       {TagTextEncoding::Ansi, TagTextEncoding::Utf16, TagTextEncoding::Utf16Be, TagTextEncoding::Utf8}) {
    if (lorvo::DecodeTagText(bytes, encoding).size() > bytes.size()) std::abort();
    const qsizetype length = lorvo::TerminatedTagTextLength(bytes, encoding);
    if (length < 0 || length > bytes.size()) std::abort();
    (void)lorvo::TrimTagText(lorvo::DecodeTagText(bytes.sliced(length), encoding));
  }
  return 0;
}
