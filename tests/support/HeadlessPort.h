#pragma once

#include "platform/Container.h"
#include "simulation/Views.h"
#include "support/MissionBuilder.h"

#include <QStringList>

namespace Corvane::Framework {
class IGame;
}

namespace Testing {

/// Views that show nothing, finish at once, and note what they were asked.
struct HeadlessViews : Game::Model::ITileGridView,
                       Game::Model::IMasterPlanGridView,
                       Game::Model::IPopups,
                       Game::Model::ISideMenu {
    void Spawn(const Game::Model::HexSet& active, const Game::Model::HexSet& inactive,
        std::function<void()> callBack) override;
    void AddTile(Coordinates hex) override { calls.append("AddTile " + hex.ToString()); }
    void RemoveTiles() override { calls.append("RemoveTiles"); }
    void ShowLoading() override { calls.append("ShowLoading"); }
    void HideAll() override { calls.append("HideAll"); }
    void ShowSelectedFunction() override { calls.append("ShowSelectedFunction"); }

    QStringList calls;
};

/// The model of the game scene, composed as the game does it, without window or database. Its moves are those of a
/// player: each says whether the game allowed it.
class HeadlessPort {
public:
    explicit HeadlessPort(Corvane::Framework::IGame* game = nullptr);

    template <class T>
    T& Get()
    {
        return container.Resolve<T>();
    }

    /// Once the mission is loaded: calculates the first round, enters the mode `Game` and spawns the board.
    void BeginPlay();
    /// Loads the builder's very objects, and begins.
    void BeginPlay(const MissionBuilder& mission);

    void Press(Coordinates hex);
    /// Presses the hexes for an open or new contract, and accepts if that is possible. Otherwise it cancels.
    bool Build(const Entities::Function& function, const std::vector<Coordinates>& hexes);
    bool Demolish(Coordinates hex);

    HeadlessViews views;

private:
    Game::Model::ContractPtr OpenContractOf(const Entities::Function& function);

    Platform::FrameLoop loop;
    Platform::Container container{loop};
};

} // namespace Testing
