#pragma once

#include "framework/bootstrap/CurrentBundleVersion.h"
#include "platform/Environment.h"
#include "platform/quick/Desktop.h"
#include "platform/quick/SceneManager.h"
#include "platform/quick/Stage.h"

/// Everything that differs between a player's run and a test's.
struct Surroundings {
    Platform::Folders folders;
    CurrentBundleVersion bundle = CurrentBundleVersion::OfThisBuild();
    std::shared_ptr<Platform::IClock> clock = std::make_shared<Platform::SystemClock>();
    std::shared_ptr<Platform::IUrlOpener> urlOpener = std::make_shared<Platform::DesktopUrlOpener>();
    Platform::Random random = Platform::Random();
};

/// One run of the game: the window, the services and the scenes. Whoever makes it steps its loop.
class Application {
public:
    explicit Application(Surroundings surroundings);
    ~Application();

    Platform::FrameLoop& Loop() { return loop; }
    Platform::Container& Services() { return *services; }

private:
    void BindEngine();
    void RegisterScenes();

    Surroundings surroundings;
    Platform::FrameLoop loop;
    std::unique_ptr<Platform::Container> services = std::make_unique<Platform::Container>(loop);
    Platform::Stage stage{*services};
    Platform::SceneManager scenes{stage, *services, loop};
};
