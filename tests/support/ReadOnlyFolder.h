#pragma once

#include <QFile>
#include <QString>

#include <optional>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Testing {

/// While it lives, this thread is refused what file permissions refuse, also in a test that runs as root: it puts aside
/// its capabilities to override them.
class Unprivileged {
public:
    Unprivileged()
    {
        syscall(SYS_capget, &header, saved);
        __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[capability / 32].effective &= ~(1u << (capability % 32));
        syscall(SYS_capset, &header, lowered);
    }

    ~Unprivileged() { syscall(SYS_capset, &header, saved); }

    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
};

/// While it lives, the folder can be read but not written, also by a test that runs as root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path)
        : path(path)
        , permissions(QFile::permissions(path))
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        unprivileged.emplace();
    }

    ~ReadOnlyFolder()
    {
        unprivileged.reset();
        QFile::setPermissions(path, permissions);
    }

    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QString path;
    QFile::Permissions permissions;
    std::optional<Unprivileged> unprivileged;
};

} // namespace Testing
