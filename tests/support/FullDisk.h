#pragma once

#include <csignal>
#include <sys/resource.h>

namespace Testing {

/// While it lives, no file can be written beyond the given size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit lowered{bytes, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit limit;
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace Testing
