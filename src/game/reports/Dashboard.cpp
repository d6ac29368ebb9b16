/*
 * Rebuilds the round overview from RoundReport whenever the Dashboard popup is about to show. Fill
 * copies the budget and indicator lines into row models, fetches the balances once for both the
 * full text and the list of issues, and signals the change last. The helpers turn raw figures into
 * display texts and rank the units by imbalance.
 */
#include "game/reports/Dashboard.h"

#include "game/hud/Texts.h"

namespace Game {
namespace {

using Model::KPIHelper;
using UnitBalance = RoundReport::UnitBalance;

constexpr auto NotAvailable = "N/A";

// With neither supply nor capacity the mismatch is 0 / 0, not a number, which would break the
// ordering that the sort relies on. Minus infinity puts such a unit last, while capacity without
// supply is infinite and comes first.
double SortKey(const UnitBalance& balance)
{
    return std::isnan(balance.Mismatch()) ? -INFINITY : balance.Mismatch();
}

} // namespace

Dashboard::Dashboard(Popups::PopupManager& popupManager, RoundReport& report)
    : report(report)
    , shown(popupManager.OnShow(Popups::PopupTypes::Dashboard).Subscribe([this] { Fill(); }))
{
}

void Dashboard::Fill()
{
    // Must be compared before played is overwritten. With round 3 played, the first showing says
    // "On to round 4" and later ones "Back to round 4".
    const bool isAgain = played == report.Played();
    played = report.Played();
    continueText = QString(isAgain ? "Back to round %1" : "On to round %1").arg(played + 1);

    std::vector<DashboardMoneyInfoView> lines;
    for (const RoundReport::MoneyLine& line : report.MoneyLines())
        lines.push_back({.key = line.key,
            .caption = line.caption,
            .amount = line.amount,
            .isTotal = line.isTotal,
            .ruled = line.ruled});
    money.Set(std::move(lines));

    std::vector<DashboardInfoView> fields;
    for (const RoundReport::IndicatorLine& line : report.IndicatorLines())
        fields.push_back(IndicatorField(line));
    indicators.Set(std::move(fields));

    const std::vector<UnitBalance> balances = report.Balances();
    dashboardView = report.Text(balances);
    capacityIssues.Set(TopFiveIssues(balances));
    Q_EMIT changed();
}

/// Unlike the full report, which shows round 0 there, the overview has nothing to say of the round before the first.
DashboardInfoView Dashboard::IndicatorField(const RoundReport::IndicatorLine& line) const
{
    // Reads the member played, so Fill has to update it before it builds the fields.
    const auto beforeFirst = [this](const QString& text) { return played == 1 ? NotAvailable : text; };
    const auto text = [](double amount) { return Texts::Percentage(amount) + " / 100%"; };
    return {.name = KPIHelper::GetName(line.kpi),
        .icon = KPIHelper::GetIcon(line.kpi),
        .caption = line.caption,
        .oneRoundAgo = text(line.amount.oneRoundAgo),
        .twoRoundsAgo = beforeFirst(text(line.amount.twoRoundsAgo)),
        .share = line.amount.oneRoundAgo / 100,
        .hasRevenue = !line.revenue.oneRoundAgo.isEmpty(),
        .oneRoundAgoRevenue = line.revenue.oneRoundAgo,
        .twoRoundsAgoRevenue = beforeFirst(line.revenue.twoRoundsAgo)};
}

std::vector<CapacityIssue> Dashboard::TopFiveIssues(std::vector<UnitBalance> balances)
{
    constexpr int MostIssues = 5;
    constexpr double Negligible = 0.1;
    std::erase_if(balances, [](const UnitBalance& balance) { return !balance.unit->IsInTopFive(); });
    // Stable, so units that are equally far out of balance stay in store order.
    std::ranges::stable_sort(balances, std::greater(), SortKey);

    std::vector<CapacityIssue> issues;
    int position = 0;
    for (const UnitBalance& balance : balances | std::views::take(MostIssues)) {
        ++position;
        const double percentage = std::abs(balance.Percentage());
        // Negated so that a percentage that is not a number is skipped as well.
        if (!(percentage >= Negligible))
            continue;
        // Supply 80 against capacity 100 is off by 20 / 80, an output shortage of 25%. Supply 100
        // against capacity 60 is an input shortage of 40%.
        const bool hasCapacityLeft = balance.HasCapacityLeft();
        issues.push_back({.unitNameText = QString("%1. ").arg(position) + balance.unit->Name(),
            .capacityShortageText =
                QString("%1 shortage: %2%").arg(hasCapacityLeft ? "Output" : "Input", Texts::Grouped(percentage, 1)),
            .meaning = hasCapacityLeft ? "Your port could handle more." : "More than your port can handle."});
    }
    return issues;
}

} // namespace Game
