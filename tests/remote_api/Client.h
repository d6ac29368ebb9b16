#pragma once

#include "framework/bootstrap/CurrentBundleVersion.h"
#include "framework/bootstrap/Settings.h"
#include "framework/preferences/IGamePreferenceService.h"
#include "platform/Device.h"
#include "platform/Environment.h"
#include "remote_api/ApiInstaller.h"
#include "remote_api/EndpointWatcher.h"
#include "support/Await.h"
#include "support/SwitchedReachability.h"
#include "support/TestBackend.h"
#include "support/Testing.h"

namespace Testing {

/// The client as the game wires it, against a backend of its own.
class Client : public testing::Test {
protected:
    Client()
    {
        using namespace Corvane::Framework;
        settings.Override(backend.SettingsJson());
        container->BindReference(settings.production);
        container->BindInstance(std::make_shared<GameProperties>(settings.production.gameId));
        container->BindInstance(std::make_shared<CurrentBundleVersion>(CurrentBundleVersion{"", "3.2.1"}));
        container->BindReference<Platform::IReachability>(network);
        container->Bind<Platform::SystemClock>().As<Platform::IClock>();
        container->Bind<Platform::Device>();
        container->Bind<Preferences>().As<IGamePreferenceService>();
        InstallApi(*container);
    }

    template <class T>
    T& Get()
    {
        return container->Resolve<T>();
    }

    template <class T>
    T Await(const Platform::Promise<T>& promise)
    {
        return Testing::Await(loop, promise);
    }

    Corvane::Framework::EndpointWatcher& Watcher() { return Get<Corvane::Framework::EndpointWatcher>(); }

    TestBackend backend;
    const TestBackend::Account ada = backend.AddPlayer();
    Corvane::Framework::Settings settings;
    SwitchedReachability network;
    Platform::FrameLoop loop;
    std::unique_ptr<Platform::Container> container = std::make_unique<Platform::Container>(loop);

private:
    struct Preferences : Corvane::Framework::IGamePreferenceService {
        Corvane::Framework::GamePreferences& GetGamePreferences() override { return preferences; }
        void UpdateGamePreferences() override {}

        Corvane::Framework::GamePreferences preferences;
    };
};

} // namespace Testing
