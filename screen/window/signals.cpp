#include "screen/window/signals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace tessaro {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Lock-free, so the handler may set it; a loader process forked from this one has a copy
// of its own, so bytes that process writes to the shared pipe are told apart by it.
std::atomic<int> caught{0};
static_assert(std::atomic<int>::is_always_lock_free);
int pipeFds[2] = {-1, -1};

extern "C" void onEndingSignal(int sig) {
    const int saved = errno;
    caught.store(sig);
    const char byte = static_cast<char>(sig);
    [[maybe_unused]] const ssize_t n = write(pipeFds[1], &byte, 1);  // full: one is enough
    errno = saved;
}

}  // namespace

void catchEndingSignals() {
    if (pipeFds[0] >= 0) return;
    if (pipe(pipeFds) != 0) return;
    for (int fd : pipeFds) fcntl(fd, F_SETFD, FD_CLOEXEC);
    fcntl(pipeFds[1], F_SETFL, O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : kEndingSignals) sigaction(sig, &action, nullptr);
}

int endingSignalPipe() { return pipeFds[0]; }

int endingSignal() { return caught.load(); }

void endByCaughtSignal() {
    const int sig = caught.load();
    if (sig == 0) return;
    std::signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(sig);
    std::_Exit(128 + sig);  // not reached: the default action of each ends the process
}

}  // namespace tessaro
