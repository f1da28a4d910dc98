// M3U files come from anywhere: reading any bytes must not crash or hang, and
// what was read comes back from the file written of it.
#include "play_list_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzPlayListFile("list.m3u", data, size);
  return 0;
}
