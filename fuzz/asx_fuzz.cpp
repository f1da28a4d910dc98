// ASX files come from anywhere, and a file under another play list extension
// goes through every reader in turn: neither may crash or hang, and what an
// ASX file held comes back from the file written of it.
#include "play_list_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzPlayListFile("list.asx", data, size);
  FuzzPlayListFile("list.wax", data, size);
  return 0;
}
