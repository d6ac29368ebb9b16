/*
 * Refills the palette whenever a hex joins or leaves the plan, and passes the player's choice of
 * group or eraser on to the drawing tool.
 */
#include "game/masterplan/MasterPlanCanvas.h"

#include "platform/Log.h"

namespace Game::MasterPlan {

MasterPlanCanvas::MasterPlanCanvas(PlanShares& shares, Model::MasterPlan::DrawFunctionGroup& drawFunctionGroup,
    Model::AssignedTilesCollection& plan, Model::GameState& gameState)
    : shares(shares)
    , drawFunctionGroup(drawFunctionGroup)
    , gameState(gameState)
{
    // Called without arguments below for the first fill.
    const auto refresh = [this](const auto&...) { groups.Set(this->shares.Rows()); };
    subscriptions += plan.CoordinateAddedEvent.Subscribe(refresh);
    subscriptions += plan.CoordinateRemovedEvent.Subscribe(refresh);
    subscriptions += gameState.ChangedEvent.Subscribe([this](auto, auto) { Q_EMIT changed(); });
    refresh();
}

void MasterPlanCanvas::Select(int row)
{
    Platform::Guarded([&] {
        // A bad row throws in at() before anything is selected, so tool and highlight stay in
        // step.
        drawFunctionGroup.SelectFunctionGroup(row == Eraser ? nullptr : shares.Groups().at(row));
        selected = row;
        Q_EMIT changed();
    });
}

void MasterPlanCanvas::Continue()
{
    Platform::Guarded([this] { gameState.Set(Model::GameState::State::Game); });
}

} // namespace Game::MasterPlan
