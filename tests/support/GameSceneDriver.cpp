#include "support/GameSceneDriver.h"

#include "framework/util/IO.h"
#include "game/board/BoardItem.h"
#include "game/scene/GameController.h"
#include "game/scene/GameScene.h"

namespace Testing {
namespace {

using namespace Corvane::Framework;
using Game::Model::GameState;

struct GameWithoutMission : IGame {
    void SetInt(const QString&, int, bool) override {}
    void SetFloat(const QString&, float, bool) override {}
    void SetBool(const QString&, bool, bool) override {}
    void SetString(const QString&, const std::optional<QString>&, bool) override {}
    int GetInt(const QString&) const override { return 0; }
    float GetFloat(const QString&) const override { return 0; }
    bool GetBool(const QString&) const override { return false; }
    QString GetString(const QString&) const override { return {}; }
    bool HasStarted() const override { return true; }
    bool HasEnded() const override { return false; }
    bool IsRunning() const override { return true; }
    std::shared_ptr<IPlayer> ActivePlayer() const override { return {}; }
    bool IsPlayerActive() const override { return false; }
    std::shared_ptr<IPlayerMission> LoadedMission() const override { return {}; }
    bool IsMissionLoaded() const override { return false; }
    std::vector<PlayedMission> PlayedMissions() const override { return {}; }
    Guid SessionId() const override { return {}; }
    int NrOfPlayerSessions() const override { return 0; }
    Guid Id() const override { return {}; }
    SymanticVersion Version() const override { return CurrentSchema; }
    int Build() const override { return 0; }
    QString Name() const override { return {}; }
    std::shared_ptr<Achievements::PlayerAchievement> FindAchievement(const QString&) override { return {}; }
    void LoadMission(std::shared_ptr<IPlayerMission>) override {}
    void UnloadMission(UnloadMissionAction) override {}
    void Start() override {}
    void Minimise() override {}
    void Quit() override {}
};

} // namespace

GameSceneDriver::GameSceneDriver()
{
    BindTranslations(services);
    services.BindInstance(std::make_shared<Platform::Resources>(folders.Path("content")));
    services.BindInstance(std::make_shared<Platform::Random>(1));
    services.Bind<Platform::QualitySettings>();
    services.Bind<GameWithoutMission>().As<IGame>();
    Game::RegisterGameScenes(scenes);
}

void GameSceneDriver::Enter(const QString& missionText)
{
    Utilities::IO::WriteAllText(folders.Path("content/StandardMissions/Brinkmoor.json"), missionText);
    scenes.LoadScene("Main");
    Step();
}

void GameSceneDriver::SkipIntro()
{
    const auto isOver = [this] {
        Service<Game::GameController>().SkipIntro();
        return Service<GameState>().CurrentState() != GameState::State::Intro;
    };
    WaitUntil(isOver, "the end of the intro");
    if (Service<GameState>().CurrentState() == GameState::State::Game)
        StartPlay();
    else
        Wait(3);
}

void GameSceneDriver::StartPlay()
{
    Service<GameState>().Set(GameState::State::Game);
    WaitUntil([this] { return Service<Game::GameController>().IsBoardComplete(); }, "the board");
    Wait(0.6);
}

void GameSceneDriver::Play(const QString& missionText)
{
    Enter(missionText);
    SkipIntro();
    StartPlay();
}

QPointF GameSceneDriver::PointOf(Coordinates hex)
{
    const auto& board = dynamic_cast<Game::BoardItem&>(Find("board"));
    return board.mapToScene(board.CentreOf(hex));
}

void GameSceneDriver::Drag(const std::vector<Coordinates>& hexes)
{
    MouseDown(PointOf(hexes.front()));
    for (const Coordinates hex : hexes | std::views::drop(1))
        MouseMove(PointOf(hex));
    MouseUp(PointOf(hexes.back()));
}

} // namespace Testing
