#pragma once

#include "framework/bootstrap/CurrentBundleVersion.h"
#include "framework/bootstrap/Settings.h"
#include "platform/Container.h"
#include "platform/Device.h"
#include "players/IGame.h"
#include "players/users/User.h"
#include "support/TestFolders.h"

namespace Testing {

/// The real game facade without a window, on a copy of the shipped database. Change `settings` or `bundle` first, then
/// `Launch`. The bus belongs to the process, so only one of these may be launched at a time.
class PlayersFixture {
public:
    PlayersFixture();

    /// Makes the services of a new run on the same data and sets the clock. A run under way dies as if it were killed.
    void Install();
    /// The same, followed by the rest of start-up: the game runs, and nobody is logged in.
    void Launch();
    /// Ends the run without a word to anybody.
    void Kill() { services.reset(); }

    template <class T>
    T& Service()
    {
        return Platform::Required(services, "running game").Resolve<T>();
    }

    Corvane::Framework::IGame& Game() { return Service<Corvane::Framework::IGame>(); }

    /// Stores a user who plays in a new group of a new organisation.
    Corvane::Framework::User AddUser(const QString& token = "token");
    std::shared_ptr<Corvane::Framework::IPlayer> LogIn(const Corvane::Framework::User& user);
    std::shared_ptr<Corvane::Framework::IPlayer> LogInAsDemo();

    /// Stores a regular mission whose stars come at 100, 200 and 300.
    Guid AddMission(int objectiveCount);
    std::shared_ptr<Corvane::Framework::IPlayerMission> LoadMission(const Guid& missionId);
    /// In the loaded mission, which must be running.
    std::shared_ptr<Corvane::Framework::IMissionObjective> StartObjective(int number);
    /// Loads a mission, completes all objectives with the score on the last, completes it and unloads it.
    void Play(const Guid& missionId, int score);

    /// One frame of that length, in which the device's clock moves too.
    void Step(float seconds);
    /// Frames without time until no request is under way.
    void Settle();
    /// That much game time, in quarters of a second, with every request answered on the way.
    void Run(float seconds);

    struct Clock : Platform::IClock {
        DateTime UtcNow() const override { return now; }

        DateTime now = Platform::SystemClock().UtcNow();
    };

    TestFolders folders;
    Corvane::Framework::Settings settings;
    CurrentBundleVersion bundle = CurrentBundleVersion::OfThisBuild();
    Platform::Device device;
    Clock clock;
    Platform::FrameLoop loop;

private:
    void BindSurroundings();

    std::unique_ptr<Platform::Container> services;
};

} // namespace Testing
