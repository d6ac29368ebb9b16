#pragma once

#include "game/board/TileGrid.h"
#include "game/popups/PopupManager.h"
#include "game/scene/MissionLoader.h"
#include "platform/Container.h"
#include "simulation/board/GameState.h"
#include "simulation/board/ITileGrid.h"
#include "simulation/board/MasterPlanGrid.h"

#include <QtQmlIntegration/qqmlintegration.h>

namespace Game {

/// Loads the mission and leads from the welcome through the master plan to the finished board.
class GameController : public QObject, public Platform::IInitializable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString failure READ Failure CONSTANT)
    Q_PROPERTY(bool hasMasterplan READ HasMasterplan CONSTANT)
    Q_PROPERTY(double boardProgress READ BoardProgress NOTIFY boardChanged)
    Q_PROPERTY(bool isBoardComplete READ IsBoardComplete NOTIFY boardChanged)

public:
    GameController(Corvane::Framework::IGame& game, MissionLoader& loader, Model::MasterPlanGrid& masterPlanGrid,
        Model::MissionEntities& missionEntities, Model::ITileGrid& tileGrid, Model::GameState& gameState,
        Popups::PopupManager& popupManager, TileGrid& tileGridView, Board& board);

    void Initialize() override;

    /// Why the mission cannot be played; empty if it can.
    QString Failure() const { return failure; }
    bool HasMasterplan() const { return missionEntities.Map().HasMasterplan(); }
    double BoardProgress() const { return tileGridView.Progress(); }
    bool IsBoardComplete() const { return isBoardComplete; }

    /// Closes the popup of the intro that is showing, and leaves out the rest.
    Q_INVOKABLE void SkipIntro();
    /// Abandons the mission, unless it has ended.
    Q_INVOKABLE void BackToMissionScreen();

Q_SIGNALS:
    void boardChanged();

private:
    void ShowIntro(std::size_t page);
    void GameState_Changed(Model::GameState::State newState);

    Corvane::Framework::IGame& game;
    Model::MissionEntities& missionEntities;
    Model::ITileGrid& tileGrid;
    Model::GameState& gameState;
    Popups::PopupManager& popupManager;
    TileGrid& tileGridView;
    Board& board;
    QString failure;
    bool isIntroSkipped = false;
    bool isBoardComplete = false;
    Platform::EventHandle stateChanged;
    Platform::EventHandles subscriptions;
};

} // namespace Game
