#include "games/hex/play.h"
#include "tests/fuzz/fuzz.h"
TESSARO_FUZZ_TARGET(hex, "hex", [](tessaro::fuzz::Context&) { tessaro::playHexWar(); });
