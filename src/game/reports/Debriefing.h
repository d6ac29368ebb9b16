/*
 * Declares the three QML models of the debriefing, which work independently of each other and
 * share only the score and the popup's show event. Each one holds its subscription as a member,
 * next to the state that the handler writes. Texts are formatted on the C++ side, and QML learns
 * of new values through the row model or the changed signals.
 */
#pragma once

#include "game/popups/PopupManager.h"
#include "platform/Environment.h"
#include "players/IGame.h"
#include "simulation/economy/Budget.h"
#include "simulation/rounds/KeyPerformanceIndicators.h"
#include "simulation/rounds/Round.h"
#include "simulation/rounds/Score.h"
#include "widgets/RowModel.h"

namespace Game {

// One played round as finished texts: the budget it started with, and its three indicators as
// percentages.
struct GameProgress {
    Q_GADGET
    Q_PROPERTY(QString roundText MEMBER roundText)
    Q_PROPERTY(QString budgetText MEMBER budgetText)
    Q_PROPERTY(QString peopleKPI MEMBER peopleKPI)
    Q_PROPERTY(QString profitKPI MEMBER profitKPI)
    Q_PROPERTY(QString planetKPI MEMBER planetKPI)

public:
    QString roundText;
    QString budgetText;
    QString peopleKPI;
    QString profitKPI;
    QString planetKPI;
};

/// The debriefing's table of the rounds played.
class GameProgressCollection : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(GameProgressModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* rows READ Rows CONSTANT)

public:
    GameProgressCollection(Popups::PopupManager& popupManager, Model::Round& round,
        Model::KeyPerformanceIndicators& keyPerformanceIndicators, Model::Budget& budget);

    Widgets::Rows* Rows() { return &rows; }

private:
    Widgets::RowModel<GameProgress> rows;
    // Comes after rows, so the handler's target exists before the subscription and outlives it.
    Platform::EventHandle shown;
};

/// The stars that the score earns. The final score is set before the mission ends, so they then stay as they are.
class StarView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int stars MEMBER stars NOTIFY changed)
    Q_PROPERTY(QList<int> thresholds MEMBER thresholds NOTIFY changed)

public:
    StarView(Model::Score& score, Corvane::Framework::IGame& game);

Q_SIGNALS:
    void changed();

private:
    // Recomputes the stars from the current score. The constructor calls it once too, so the view
    // is right before the first score change.
    void Update();

    Model::Score& score;
    Corvane::Framework::IGame& game;
    // How many of the thresholds the score has earned, as the mission's Stars judge it.
    int stars = 0;
    QList<int> thresholds; ///< Empty without a mission.
    Platform::EventHandle scoreChanged;
};

/// Rolls random digits when the debriefing shows, and then the score.
class ScoreEndAnimation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString scoreText MEMBER scoreText NOTIFY changed)
    Q_PROPERTY(bool hasEnded MEMBER hasEnded NOTIFY changed)

public:
    ScoreEndAnimation(
        Platform::FrameLoop& loop, Platform::Random& random, Popups::PopupManager& popupManager, Model::Score& score);

    // Rolls and then settles on endScore, or skips the roll if one has already ended since the
    // last Reset.
    void StartScoreAnimation(int endScore);
    // Stops a running roll and returns to zeros, so that the next showing rolls again.
    void Reset();

Q_SIGNALS:
    void changed();
    // Emitted after the final score is in scoreText, and also when the roll was skipped.
    void animationEnded();

private:
    void ShowNumber(int number);

    Platform::Random& random;
    QString scoreText;
    // True from the end of a roll until Reset. It decides how long the next animation takes.
    bool hasEnded = false;
    // Holds at most one roll, as each start stops the earlier ones first.
    Platform::RoutineHost routines;
    Platform::EventHandle shown;
};

} // namespace Game
