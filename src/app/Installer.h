#pragma once

#include "platform/Container.h"

namespace Corvane::Framework {

/// The composition root: binds the services of the whole run.
class Installer {
public:
    explicit Installer(Platform::Container& container);

    void InstallBindings();

private:
    Platform::Container& container;
};

} // namespace Corvane::Framework
