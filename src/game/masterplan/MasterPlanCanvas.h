#pragma once

#include "game/masterplan/PlanShares.h"
#include "simulation/masterplan/DrawFunctionGroup.h"
#include "widgets/RowModel.h"

namespace Game::MasterPlan {

/// The panel of the master-plan phase: a palette of groups, the eraser, and the button that starts play.
class MasterPlanCanvas : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MasterPlanCanvasModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isPlanning READ IsPlanning NOTIFY changed)
    Q_PROPERTY(Widgets::Rows* groups READ Groups CONSTANT)
    Q_PROPERTY(int selected READ Selected NOTIFY changed)

public:
    static constexpr int Eraser = -1;

    MasterPlanCanvas(PlanShares& shares, Model::MasterPlan::DrawFunctionGroup& drawFunctionGroup,
        Model::AssignedTilesCollection& plan, Model::GameState& gameState);

    bool IsPlanning() const { return gameState.CurrentState() == Model::GameState::State::MasterPlan; }
    Widgets::Rows* Groups() { return &groups; }
    /// A row of the groups, or `Eraser`.
    int Selected() const { return selected; }

    Q_INVOKABLE void Select(int row);
    Q_INVOKABLE void SelectEraser() { Select(Eraser); }
    Q_INVOKABLE void Continue();

Q_SIGNALS:
    void changed();

private:
    PlanShares& shares;
    Model::MasterPlan::DrawFunctionGroup& drawFunctionGroup;
    Model::GameState& gameState;
    Widgets::RowModel<GroupRow> groups;
    int selected = Eraser;
    Platform::EventHandles subscriptions;
};

} // namespace Game::MasterPlan
