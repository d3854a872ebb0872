#include "games/hegemon/play.h"
#include "tests/fuzz/fuzz.h"
TESSARO_FUZZ_TARGET(hegemon, "hegemon", [](tessaro::fuzz::Context&) { tessaro::playCentralPlainHegemon(); });
