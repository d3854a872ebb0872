#include "tests/fuzz/fuzz.h"
