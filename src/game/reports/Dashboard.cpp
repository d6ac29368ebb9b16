#include "game/reports/Dashboard.h"

#include "game/hud/Texts.h"

namespace Game {
namespace {

using Model::KPIHelper;
using UnitBalance = RoundReport::UnitBalance;

constexpr auto NotAvailable = "N/A";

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
    played = report.Played();

    std::vector<DashboardMoneyInfoView> lines;
    for (const auto& [caption, amount] : report.MoneyLines())
        lines.push_back({caption, amount});
    money.Set(std::move(lines));

    indicators.Set({IndicatorField(KPIHelper::KPI::People, "Average productivity"),
        IndicatorField(KPIHelper::KPI::Profit, "Revenue against target"),
        IndicatorField(KPIHelper::KPI::Planet, "NetZero goal")});
    oneRoundAgoRevenue = report.RevenueWithMax(played);
    twoRoundsAgoRevenue = played == 1 ? NotAvailable : report.RevenueWithMax(played - 1);
    capacityIssues.Set(TopFiveIssues());
    dashboardView = report.Text();
    Q_EMIT changed();
}

DashboardInfoView Dashboard::IndicatorField(KPIHelper::KPI kpi, const QString& caption) const
{
    const auto text = [&](int round) { return Texts::Percentage(report.Indicator(kpi, round)) + " / 100%"; };
    return {KPIHelper::GetName(kpi), KPIHelper::GetIcon(kpi), caption, text(played),
        played == 1 ? NotAvailable : text(played - 1), report.Indicator(kpi, played) / 100};
}

std::vector<CapacityIssue> Dashboard::TopFiveIssues() const
{
    constexpr int MostIssues = 5;
    constexpr double Negligible = 0.1;
    std::vector<UnitBalance> balances = report.Balances();
    std::erase_if(balances, [](const UnitBalance& balance) { return !balance.unit->IsInTopFive(); });
    std::ranges::stable_sort(balances, std::greater(), SortKey);

    std::vector<CapacityIssue> issues;
    int position = 0;
    for (const UnitBalance& balance : balances | std::views::take(MostIssues)) {
        ++position;
        const double percentage = std::abs(balance.Percentage());
        if (!(percentage >= Negligible))
            continue;
        const bool hasCapacityLeft = balance.HasCapacityLeft();
        issues.push_back({QString("%1. ").arg(position) + balance.unit->Name(),
            QString("%1 shortage: %2%").arg(hasCapacityLeft ? "Output" : "Input", Texts::Grouped(percentage, 1)),
            hasCapacityLeft ? "Your port could handle more." : "More than your port can handle."});
    }
    return issues;
}

} // namespace Game
