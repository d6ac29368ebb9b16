#include "game/reports/RoundReport.h"

#include "framework/localisation/RichText.h"
#include "game/hud/Texts.h"

namespace Game {
namespace {

using Model::KPIHelper;

const QString Blank = "\n\n";

QString GetFormattedMoneyInfo(Model::Money amount)
{
    return QString("<#%1>%2</color>").arg(amount < 0 ? "F44336" : "4D4D4D", KPIHelper::FormatMoney(amount));
}

QString Row(const QString& name, const QString& value)
{
    return name + ": " + value + u'\n';
}

} // namespace

RoundReport::RoundReport(Model::Budget& budget, Model::Round& round,
    Model::UnitProcessorCollection& unitProcessorCollection, Model::MissionEntities& missionEntities,
    Model::KeyPerformanceIndicators& keyPerformanceIndicators)
    : budget(budget)
    , round(round)
    , unitProcessorCollection(unitProcessorCollection)
    , missionEntities(missionEntities)
    , keyPerformanceIndicators(keyPerformanceIndicators)
{
}

std::vector<std::pair<QString, QString>> RoundReport::MoneyLines() const
{
    const auto line = [this](const QString& caption, MoneyType type) {
        return std::pair(caption, GetFormattedMoneyInfo(AmountOf(type)));
    };
    using enum MoneyType;
    return {line("Start of round budget", StartOfRound), line("Development", DevelopmentCost),
        line("Demolish cost", DemolishCost), line("Unit revenue", UnitRevenue), line("Rent revenue", RentRevenue),
        line("This round result", RoundResult), line("New budget", NewBudget)};
}

QString RoundReport::RevenueWithMax(int roundIndex) const
{
    return GetFormattedMoneyInfo(budget.GetRevenue(roundIndex)) + " / "
        + KPIHelper::FormatMoney(missionEntities.Map().RevenueTarget());
}

std::vector<RoundReport::UnitBalance> RoundReport::Balances() const
{
    std::vector<UnitBalance> balances;
    for (const auto& figures : unitProcessorCollection.GetUnitFigures(Played()))
        balances.push_back({figures.unit, figures.marketInputs + figures.outputs, figures.maxCapacityOnActiveBuilds});
    return balances;
}

QString RoundReport::Text() const
{
    const QString revenue =
        Row("Previous round revenue", RevenueWithMax(Played() - 1)) + Row("Current revenue", RevenueWithMax(Played()));
    const QStringList sections{
        "Budget\n" + BudgetSection(),
        "Top 5 capacity issues\n" + CapacitySection(),
        "People\n" + IndicatorRows(KPI::People, "average productivity"),
        "Profit\n" + revenue + IndicatorRows(KPI::Profit, "revenue"),
        "Planet\n" + IndicatorRows(KPI::Planet, "NetZero goal"),
    };
    return sections.join(Blank) + Blank;
}

Model::Money RoundReport::AmountOf(MoneyType moneyType) const
{
    using Transfer = Model::Budget::TypeOfTranfer;
    switch (moneyType) {
    case MoneyType::StartOfRound:
        return budget.GetStartOfRoundBudget(Played());
    case MoneyType::DevelopmentCost:
        return budget.GetRevenueOfType(Transfer::FunctionPreparation, Played());
    case MoneyType::DemolishCost:
        return budget.GetRevenueOfType(Transfer::FunctionRemove, Played());
    case MoneyType::UnitRevenue:
        return budget.GetRevenueOfType(Transfer::ProductionRevenue, Played());
    case MoneyType::RentRevenue:
        return budget.GetRevenueOfType(Transfer::FunctionRent, Played());
    case MoneyType::RoundResult:
        return budget.GetRevenue(Played());
    case MoneyType::NewBudget:
        break;
    }
    return budget.GetStartOfRoundBudget(round.Current());
}

/// The start, the costs, the revenues and the outcome, apart from each other.
QString RoundReport::BudgetSection() const
{
    QStringList rows;
    for (const auto& [caption, amount] : MoneyLines())
        rows << Row(caption, amount);
    return rows[0] + Blank + rows[1] + rows[2] + Blank + rows[3] + rows[4] + Blank + rows[5] + rows[6];
}

QString RoundReport::CapacitySection() const
{
    QString rows;
    for (const UnitBalance& balance : Balances()) {
        const QString name = Corvane::Framework::RichText::Escape(balance.unit->Name());
        const QString kind = balance.HasCapacityLeft() ? "  (surplus)" : "  (shortage)";
        rows += Row(name + (balance.Percentage() == 0 ? " " : kind), Texts::General(balance.Percentage()) + u'%');
    }
    return rows;
}

QString RoundReport::IndicatorRows(KPI kpi, const QString& subject) const
{
    const auto value = [&](int roundIndex) { return Texts::General(Indicator(kpi, roundIndex)) + "% / 100%"; };
    return Row("Previous round " + subject, value(Played() - 1)) + Row("Current " + subject, value(Played()));
}

} // namespace Game
