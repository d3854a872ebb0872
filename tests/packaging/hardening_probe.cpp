// The most hardening this compiler and C library give a program: built with every
// hardening flag the compiler takes, whatever the project's own list holds, so that the
// packaging test can tell a feature the package lacks from one the toolchain cannot give.
// It does what the program does where the features show: printf-family calls into a
// buffer of known size (fortified), a buffer on the stack (the stack protector), a frame of
// many pages and one of a size known only at run time (stack-clash probes), and calls
// through a pointer (control-flow protection). It is never run.
#include <alloca.h>

#include <cstdio>
#include <cstring>

namespace {

int frames(int n) {
    char page[1 << 16];
    std::memset(page, 0, sizeof page);
    std::snprintf(page, sizeof page, "%d", n);
    const std::size_t size = static_cast<std::size_t>(n) * 4096;
    auto* more = static_cast<char*>(alloca(size));
    std::snprintf(more, size, "%s", page);
    std::fputs(more, stdout);
    return page[n & 0xff];
}

int (*volatile through)(int) = frames;

}  // namespace

int main(int argc, char**) {
    std::printf("%d\n", through(argc));
    return 0;
}
