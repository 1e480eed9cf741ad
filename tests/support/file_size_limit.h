#pragma once

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <utility>

#include <sys/resource.h>
#include <unistd.h>

namespace tovrick::test {

/// Makes writes beyond a size fail, as they do on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

/// Holds up the thread that writes beyond a size, as a slow disk would, until `release`; the write
/// then fails, as on a full disk. One at a time.
class StalledWrites {
public:
    explicit StalledWrites(rlim_t bytes) {
        if (::pipe(gate()) != 0) throw std::runtime_error("No pipe for the stalled writes");
        struct sigaction action {};
        action.sa_handler = &_hold;
        sigaction(SIGXFSZ, &action, &_beforeAction);
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~StalledWrites() {
        release();
        setrlimit(RLIMIT_FSIZE, &_before);
        sigaction(SIGXFSZ, &_beforeAction, nullptr);
        ::close(gate()[0]);
    }
    StalledWrites(const StalledWrites&) = delete;
    StalledWrites& operator=(const StalledWrites&) = delete;

    void release() {
        if (gate()[1] >= 0) ::close(std::exchange(gate()[1], -1));
    }

private:
    static int* gate() {
        static int ends[2] = {-1, -1};
        return ends;
    }
    /// Runs on the writing thread, which the system tells of the write that went too far.
    static void _hold(int) {
        const int error = errno;
        char nothing = 0;
        while (::read(gate()[0], &nothing, 1) < 0 && errno == EINTR) {
        }
        errno = error;
    }

    rlimit _before{};
    struct sigaction _beforeAction {};
};

}  // namespace tovrick::test
