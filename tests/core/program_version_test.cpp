// The update page is opened only for a comments text that is an address.
#include "core/program_version.h"

#include <gtest/gtest.h>

namespace lorvo {
namespace {

TEST(UpdatePageAddress, OnlyAnAddressGivesAPageWithTheNameAndVersion) {
  struct Case {
    const char* comments;
    const char* page;
  };
  const Case cases[] = {
      {"https://example.org/update", "https://example.org/update?LorvoPlayer=3.0.0.0"},
      {"http://example.org/", "http://example.org/?LorvoPlayer=3.0.0.0"},
      {"", ""},
      {"ftp://example.org/", ""},
      {"see http://example.org/", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UpdatePageAddress(QString::fromUtf8(c.comments), QStringLiteral("LorvoPlayer"), QStringLiteral("3.0.0.0")),
              QString::fromUtf8(c.page))
        << c.comments;
}

}  // namespace
}  // namespace lorvo
