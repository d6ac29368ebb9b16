#pragma once

#include "app/DataFolderLock.h"
#include "framework/bootstrap/CurrentBundleVersion.h"
#include "platform/Device.h"
#include "platform/Environment.h"
#include "platform/http/HttpClient.h"
#include "platform/quick/Desktop.h"
#include "platform/quick/SceneManager.h"
#include "platform/quick/Stage.h"

namespace Corvane::Framework {
struct Settings;
}

/// Everything that differs between a player's run and a test's.
struct Surroundings {
    Platform::Folders folders;
    QString settingsFile; ///< Overrides the shipped settings, unless it is empty.
    QString launchAddress; ///< The link that started the game, if one did.
    Platform::Device device;
    CurrentBundleVersion bundle = CurrentBundleVersion::OfThisBuild();
    std::shared_ptr<Platform::IClock> clock = std::make_shared<Platform::SystemClock>();
    std::shared_ptr<Platform::IReachability> reachability = std::make_shared<Platform::SystemReachability>();
    std::shared_ptr<Platform::IUrlOpener> urlOpener = std::make_shared<Platform::DesktopUrlOpener>();
    Platform::Random random = Platform::Random();
    bool fitsWindowToScreen = false; ///< Otherwise the window opens at the size that scenes are laid out at.
};

/// One run of the game: the window, the services and the scenes. Whoever makes it steps its loop.
class Application {
public:
    explicit Application(Surroundings surroundings);
    ~Application();

    Platform::FrameLoop& Loop() { return loop; }
    Platform::Container& Services() { return *services; }
    bool HasFailedToStart();

private:
    void BindEngine();
    void RegisterScenes();
    void StartUp();
    bool TakeDataFolder(const QString& idleMachine = {});
    void Install();
    void Attempt(const std::function<void()>& step);
    void AskBeforeQuit();
    void RequireKnownScenes(const Corvane::Framework::Settings& settings) const;

    Surroundings surroundings;
    DataFolderLock dataFolderLock{surroundings.folders.persistentData};
    Platform::FrameLoop loop;
    std::unique_ptr<Platform::Container> services = std::make_unique<Platform::Container>(loop);
    Platform::Stage stage{*services};
    Platform::SceneManager scenes{stage, *services, loop};
    Platform::EventHandle lateFailure;
};
