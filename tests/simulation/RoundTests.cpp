#include "simulation/rounds/Score.h"
#include "support/HeadlessPort.h"
#include "support/Testing.h"

namespace Testing {
namespace {

using Game::Model::Round;
using Game::Model::Score;

/// Three rounds that score 4,500, 4,000 and 3,500, for the smoke that they leave.
MissionBuilder SmokyPort()
{
    MissionBuilder mission;
    mission.AddUnit({.hasImpactOnEnvironment = true, .maxOutput = 100, .amount = {10, 20, 30}});
    return mission;
}

TEST(Rounds, EndBeforeTheNextBeginsAndTheLastOnlyEnds)
{
    HeadlessPort port;
    port.BeginPlay(SmokyPort());
    Round& round = port.Get<Round>();
    QStringList heard;
    Platform::EventHandles listening;
    const auto noting = [&](const char* name) {
        return
            [&, name] { heard << QString("%1 %2 %3").arg(name).arg(round.Current()).arg(port.Get<Score>().Amount()); };
    };
    listening += round.AfterNextRoundEvent.Subscribe(noting("after"));
    listening += round.OnNextRoundEvent.Subscribe(noting("next"));
    listening += round.BeforeRoundEndedEvent.Subscribe(noting("end"));

    for (int i = 0; i < 3; ++i)
        round.GoToNextRound();
    EXPECT_THAT(heard,
        ElementsAre(
            "end 1 4500", "next 2 4000", "after 2 4000", "end 2 4000", "next 3 3500", "after 3 3500", "end 3 3500"));
    EXPECT_EQ(round.Current(), 4);
}

} // namespace
} // namespace Testing
