#pragma once

#include "app/Installer.h"

/// What this game adds to the framework's start-up.
class GameInstaller : public Corvane::Framework::Installer {
public:
    static constexpr auto KickoffScene = "ApplicationKickoff";

    using Installer::Installer;

private:
    void PreDatabaseConnection() override {}
    void PostDatabaseConnection(Corvane::Framework::IConnection& connection) override;
    void OnInstallComplete() override;
};
