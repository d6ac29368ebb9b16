/*
 * Keeps the bars over the board in step with the simulation. Pause state, phase, score and budget
 * follow model events, which are passed on as changed signals, while the three gauges are compared
 * with the model in Update and replaced when they differ.
 */
#include "game/hud/TopBar.h"

#include "game/board/Colors.h"
#include "players/missions/IPlayerMission.h"

namespace Game {

using Model::KPIHelper;

TopBar::TopBar(Model::GameState& gameState, Corvane::Framework::IGame& gameService)
    : gameState(gameState)
    , gameService(gameService)
{
    // Takes any arguments, so one handler fits events with different signatures.
    const auto notify = [this](auto...) { Q_EMIT changed(); };
    subscriptions += gameState.ChangedEvent.Subscribe(notify);
    // Only a mission loaded by now is subscribed to, so it has to be loaded before this object is
    // built for its pauses to be announced.
    if (const auto mission = gameService.LoadedMission()) {
        subscriptions += mission->Paused.Subscribe(notify);
        subscriptions += mission->Unpaused.Subscribe(notify);
    }
}

bool TopBar::IsPaused() const
{
    return gameService.IsMissionLoaded() && gameService.LoadedMission()->IsPaused();
}

void TopBar::PressMenu()
{
    Platform::Guarded([this] {
        if (const auto mission = gameService.LoadedMission(); mission && mission->IsRunning() && !mission->IsPaused())
            mission->Pause();
    });
}

ScoreView::ScoreView(Model::Score& score)
{
    // The lambda holds a reference to the score, which must outlive the subscription.
    scoreChanged = score.OnScoreChangeEvent.Subscribe([this, &score] {
        text = QString::number(score.Amount());
        Q_EMIT changed();
    });
}

namespace Interface {

Budget::Budget(Model::Budget& budget)
    : budget(budget)
{
    budgetChanged = budget.BudgetChangedEvent.Subscribe([this](Model::Money amount) {
        Q_EMIT changed();
        // An amount of -500 is flagged as a cost; zero and above are not.
        Q_EMIT booked(KPIHelper::FormatMoney(amount), amount < 0);
    });
}

Resources::Resources(
    Platform::FrameLoop& loop, Model::Round& round, Model::KeyPerformanceIndicators& keyPerformanceIndicators)
    : Component(loop)
    , round(round)
    , keyPerformanceIndicators(keyPerformanceIndicators)
{
}

QColor Resources::KPIColor(double amount, const QColor& red, const QColor& yellow, const QColor& green) const
{
    // Only red, green and blue are passed on; the alpha of the given colours is replaced by 1.
    const auto channels = [](const QColor& c) { return Platform::Color{c.redF(), c.greenF(), c.blueF(), 1}; };
    return ToColor(KPIHelper::GetKPIColor(amount, channels(red), channels(yellow), channels(green)));
}

void Resources::Update()
{
    using enum KPIHelper::KPI;
    const int current = round.Current();
    std::vector<ResourceSwitch> gauges;
    for (const KPIHelper::KPI kpi : {People, Profit, Planet}) {
        const double value = keyPerformanceIndicators.GetAmount(kpi, current);
        // Round 1 has no predecessor, so the value is compared with itself and neither plus nor
        // min is set. Later, 45 after 40 sets plus.
        const double previous = current == 1 ? value : keyPerformanceIndicators.GetAmount(kpi, current - 1);
        gauges.push_back({.name = KPIHelper::GetName(kpi),
            .icon = KPIHelper::GetIcon(kpi),
            .amount = KPIHelper::Format(value, kpi),
            .value = value,
            .plus = value > previous,
            .min = value < previous});
    }
    // Unchanged gauges are left alone, which spares QML a reset of the rows on each update.
    if (gauges != resourceButtons.Values())
        resourceButtons.Set(std::move(gauges));
}

} // namespace Interface
} // namespace Game
