#pragma once

#include "PlayersTesting.h"
#include "players/users/OrganisationRepository.h"
#include "players/users/UserRepository.h"
#include "support/Await.h"
#include "support/TestBackend.h"

/// A game with a data folder of its own, which talks to the backend and knows its first organisation and group.
struct OnlineDevice : PlayersFixture {
    explicit OnlineDevice(const TestBackend& backend)
        : groupId(backend.groupId)
    {
        settings.Override(backend.SettingsJson());
        Launch();
        Settle();
        auto school = Organisation::Create(backend.organisationId, "School");
        school.AddOrUpdateGroup(groupId, "Class");
        Service<IOrganisationRepository>().Insert(school);
    }

    std::shared_ptr<IPlayer> LogIn(const TestBackend::Account& account)
    {
        User user = Service<IUserRepository>().InsertOrUpdate(account.id, account.emailAddress, {}, "", account.token);
        user.SetGroupId(groupId);
        return PlayersFixture::LogIn(user);
    }

    const Guid groupId;
};

struct WithBackend {
    TestBackend backend;
    const TestBackend::Account ada = backend.AddPlayer();
};

/// A running game with a backend, in which nobody is logged in.
struct OnlineGame : testing::Test, WithBackend, OnlineDevice {
    using OnlineDevice::Run;

    OnlineGame()
        : OnlineDevice(backend)
    {
    }
};
