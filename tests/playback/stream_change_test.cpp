// The next language, decided from the streams as they are.
#include "playback/stream_change.h"

#include <gtest/gtest.h>

namespace lorvo {
namespace {

constexpr int kJapanese = 120, kEnglish = 75;

TEST(NextLanguage, CasesOfTheSwitch) {
  const struct {
    const char* name;
    std::vector<StreamState> streams;
    std::vector<StreamSwitch> switches;
    int announced;
  } cases[] = {
      {"no streams", {}, {}, -1},
      // Two audio streams and two subtitles, the first of each on: the second
      // audio stream and the subtitles of its language come on together.
      {"audio and subtitles of one language",
       {{1, kJapanese, true}, {1, kEnglish, false}, {2, kJapanese, true}, {2, kEnglish, false}},
       {{3, true}, {1, true}},
       1},
      {"all enabled go off, nothing announced",
       {{1, kJapanese, true}, {2, kJapanese, true}},
       {{0, false}, {1, false}},
       -1},
      {"the stream after the enabled one",
       {{1, kJapanese, false}, {1, kEnglish, true}, {1, 0, false}},
       {{2, true}},
       2},
      {"wrapping round to the first disabled one",
       {{1, kJapanese, false}, {1, kEnglish, false}, {1, 0, true}},
       {{0, true}},
       0},
      // Subtitles that are all off come on in the language the audio turns to.
      {"subtitles that were off follow the audio",
       {{1, kJapanese, false}, {1, kEnglish, true}, {2, kEnglish, false}, {2, kJapanese, false}},
       {{3, true}, {0, true}},
       0},
      // Only the first stream of a group in the language follows; a stream of
      // another group in between lets the group follow again.
      {"one follower per group in a row",
       {{1, kJapanese, true}, {1, kEnglish, false}, {2, kEnglish, false}, {2, kEnglish, false}, {3, kEnglish, false},
        {2, kEnglish, false}},
       {{2, true}, {4, true}, {5, true}, {1, true}},
       1},
      {"no stream of the language elsewhere",
       {{1, kJapanese, true}, {1, kEnglish, false}, {2, kJapanese, true}},
       {{1, true}},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const StreamSwitches change = NextLanguage(c.streams);
    EXPECT_EQ(change.Switches, c.switches);
    EXPECT_EQ(change.Announced, c.announced);
  }
}

}  // namespace
}  // namespace lorvo
