/*
 * Declares the view models that QML binds to for phase and pause, score, budget and gauges. They
 * hold references to the simulation and own little state of their own: the score text and the
 * gauge rows are stored, the rest is read from the model when asked for.
 */
#pragma once

#include "platform/Component.h"
#include "players/IGame.h"
#include "simulation/board/GameState.h"
#include "simulation/economy/Budget.h"
#include "simulation/rounds/KeyPerformanceIndicators.h"
#include "simulation/rounds/Round.h"
#include "simulation/rounds/Score.h"
#include "widgets/RowModel.h"

#include <QColor>

namespace Game {

// Neither flag is cached: both getters ask the model, so a changed signal is all that QML needs to
// read them afresh.
class TopBar : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TopBarModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isMasterPlan READ IsMasterPlan NOTIFY changed)
    Q_PROPERTY(bool isPaused READ IsPaused NOTIFY changed)

public:
    TopBar(Model::GameState& gameState, Corvane::Framework::IGame& gameService);

    bool IsMasterPlan() const { return gameState.CurrentState() == Model::GameState::State::MasterPlan; }
    bool IsPaused() const;

    /// Pauses the mission, which opens the pause menu.
    Q_INVOKABLE void PressMenu();

Q_SIGNALS:
    void changed();

private:
    Model::GameState& gameState;
    Corvane::Framework::IGame& gameService;
    // The callbacks capture this, so their handles are kept as long as the object itself.
    Platform::EventHandles subscriptions;
};

// Holds the score as text and replaces it whenever the score reports a change.
class ScoreView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)

public:
    explicit ScoreView(Model::Score& score);

Q_SIGNALS:
    void changed();

private:
    // Shown until the first change event, since the constructor does not read the score.
    QString text = "0";
    Platform::EventHandle scoreChanged;
};

/// The gauge of one indicator.
struct ResourceSwitch {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(double value MEMBER value)
    Q_PROPERTY(bool plus MEMBER plus)
    Q_PROPERTY(bool min MEMBER min)

public:
    // Compares every field, so a move from 40.1 to 40.2 counts as a change even if both are
    // displayed as 40.
    bool operator==(const ResourceSwitch&) const = default;

    QString name;
    QString icon;
    QString amount;
    double value = 0;
    // Trend against the previous round. At most one of plus and min is true, and both are false
    // when the value stayed equal.
    bool plus = false;
    bool min = false;
};

namespace Interface {

/// The balance, wherever it is shown.
class Budget : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(BudgetModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString budgetText READ BudgetText NOTIFY changed)

public:
    explicit Budget(Model::Budget& budget);

    // Formatted anew on each read, so it cannot lag behind the balance.
    QString BudgetText() const { return Model::KPIHelper::FormatMoney(budget.CurrentBudget()); }

Q_SIGNALS:
    void changed();
    // Carries the single booking, not the resulting balance, and follows changed.
    void booked(const QString& amount, bool isCost);

private:
    Model::Budget& budget;
    Platform::EventHandle budgetChanged;
};

/// The three gauges. The indicators raise no event, so they are read every frame.
class Resources : public QObject, public Platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ResourcesModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* resourceButtons READ ResourceButtons CONSTANT)

public:
    Resources(
        Platform::FrameLoop& loop, Model::Round& round, Model::KeyPerformanceIndicators& keyPerformanceIndicators);

    Widgets::Rows* ResourceButtons() { return &resourceButtons; }

    // The caller brings the three colours; how an amount maps to them is left to KPIHelper.
    Q_INVOKABLE QColor KPIColor(double amount, const QColor& red, const QColor& yellow, const QColor& green) const;

private:
    void Update() override;

    Model::Round& round;
    Model::KeyPerformanceIndicators& keyPerformanceIndicators;
    // Doubles as the memory of the last update, against which Update compares new gauges.
    Widgets::RowModel<ResourceSwitch> resourceButtons;
};

} // namespace Interface
} // namespace Game
