#pragma once

#include "game/popups/PopupManager.h"
#include "players/IGame.h"
#include "simulation/rounds/Round.h"
#include "simulation/rounds/Score.h"

namespace Game {

/// The button that ends a round and leads to its report, or after the last round to the debriefing and out.
class NextRound : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(NextRoundModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString currentRoundText MEMBER currentRoundText NOTIFY changed)
    Q_PROPERTY(QString nextRoundText MEMBER nextRoundText NOTIFY changed)
    Q_PROPERTY(int current READ Current NOTIFY changed)
    Q_PROPERTY(int maxRound READ MaxRound CONSTANT)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY changed)

public:
    NextRound(Model::Round& round, Popups::PopupManager& popupManager, Menu::PopupManager& popupManagerMenu,
        Corvane::Framework::IGame& game, Model::Score& score);

    int Current() const { return std::min(round.Current(), MaxRound()); }
    int MaxRound() const { return round.MaxRound(); }

    Q_INVOKABLE void Press();
    /// Leaves a mission that is past its last round but still running.
    Q_INVOKABLE void Continue();

Q_SIGNALS:
    void changed();

private:
    void ShowRound();
    void SetInteractable(bool isInteractable);
    void EndGame();
    bool IsMissionRunning() const;

    Model::Round& round;
    Popups::PopupManager& popupManager;
    Menu::PopupManager& popupManagerMenu;
    Corvane::Framework::IGame& game;
    Model::Score& score;
    QString currentRoundText;
    QString nextRoundText;
    bool interactable = true;
    Platform::EventHandle roundChanged;
};

} // namespace Game
