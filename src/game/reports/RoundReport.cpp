/*
 * Turns the simulation's figures for the last played round into captioned lines, and joins them
 * into the full report. MoneyLines, IndicatorLines and Balances each read their sources afresh on
 * every call and keep nothing, so the results always match the round that Played gives. Text
 * strings the lines together and takes the balances from its caller, who can then use the same
 * list elsewhere.
 */
#include "game/reports/RoundReport.h"

#include "framework/localisation/RichText.h"
#include "game/hud/Texts.h"

namespace Game {
namespace {

using Model::KPIHelper;
using KPI = RoundReport::KPI;

// Follows a row that already ended its own line, so the next heading stands clear of the block
// above.
const QString Blank = "\n\n";

enum class MoneyType { StartOfRound, DevelopmentCost, DemolishCost, UnitRevenue, RentRevenue, RoundResult, NewBudget };

// Gives the amount of one budget line for the round `played`. Balances come from the start of a
// round, bookings from the revenue of one type, and the result from the revenue of all types.
Model::Money AmountOf(const Model::Budget& budget, MoneyType moneyType, int played)
{
    using Transfer = Model::Budget::TypeOfTranfer;
    switch (moneyType) {
    case MoneyType::StartOfRound:
        return budget.GetStartOfRoundBudget(played);
    case MoneyType::DevelopmentCost:
        return budget.GetRevenueOfType(Transfer::FunctionPreparation, played);
    case MoneyType::DemolishCost:
        return budget.GetRevenueOfType(Transfer::FunctionRemove, played);
    case MoneyType::UnitRevenue:
        return budget.GetRevenueOfType(Transfer::ProductionRevenue, played);
    case MoneyType::RentRevenue:
        return budget.GetRevenueOfType(Transfer::FunctionRent, played);
    case MoneyType::RoundResult:
        return budget.GetRevenue(played);
    case MoneyType::NewBudget:
        // Leaves the switch for the return below it. The new budget is what the next round starts
        // with: with round 3 played, the start budget of round 4.
        break;
    }
    return budget.GetStartOfRoundBudget(played + 1);
}

// Wraps the amount in a colour tag. Zero counts as not negative and gets the ordinary colour.
QString GetFormattedMoneyInfo(Model::Money amount)
{
    return QString("<#%1>%2</color>").arg(amount < 0 ? "F44336" : "4D4D4D", KPIHelper::FormatMoney(amount));
}

QString Row(const QString& name, const QString& value)
{
    return name + ": " + value + u'\n';
}

// The older figure comes first, although the pair stores the newer one first.
QString Rows(const QString& subject, const RoundReport::RoundPair<QString>& values)
{
    return Row("Previous round " + subject, values.twoRoundsAgo) + Row("Current " + subject, values.oneRoundAgo);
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

std::vector<RoundReport::MoneyLine> RoundReport::MoneyLines() const
{
    struct Kind {
        const char* key;
        const char* caption;
        MoneyType type;
        bool isTotal;
        bool setApart;
        bool ruled;
    };
    using enum MoneyType;
    // The order here is the order of the lines on both pages. The flags are, in turn, isTotal,
    // setApart and ruled: "roundResult" is set apart in the full report but has no rule in the
    // overview, and "newBudget" is the reverse.
    static constexpr Kind Kinds[]{
        {"startOfRound", "Start of round budget", StartOfRound, true, false, false},
        {"development", "Development", DevelopmentCost, false, true, true},
        {"demolish", "Demolish cost", DemolishCost, false, false, false},
        {"unitRevenue", "Unit revenue", UnitRevenue, false, true, true},
        {"rentRevenue", "Rent revenue", RentRevenue, false, false, false},
        {"roundResult", "This round result", RoundResult, true, true, false},
        {"newBudget", "New budget", NewBudget, true, false, true},
    };
    std::vector<MoneyLine> lines;
    for (const Kind& kind : Kinds) {
        lines.push_back({.key = kind.key,
            .caption = kind.caption,
            .amount = GetFormattedMoneyInfo(AmountOf(budget, kind.type, Played())),
            .isTotal = kind.isTotal,
            .setApart = kind.setApart,
            .ruled = kind.ruled});
    }
    return lines;
}

std::vector<RoundReport::IndicatorLine> RoundReport::IndicatorLines() const
{
    const auto line = [this](KPI kpi, const QString& subject, const QString& caption) {
        // Once only round 1 has been played, the older figure is asked for round 0, so the sources
        // must be able to answer for it.
        const auto amount = [&](int roundIndex) { return keyPerformanceIndicators.GetAmount(kpi, roundIndex); };
        IndicatorLine line{.kpi = kpi,
            .subject = subject,
            .caption = caption,
            .amount = {.oneRoundAgo = amount(Played()), .twoRoundsAgo = amount(Played() - 1)}};
        // The other indicators keep empty revenue texts, and readers test for exactly that to tell
        // whether there is a revenue to show.
        if (kpi == KPI::Profit)
            line.revenue = {.oneRoundAgo = RevenueWithMax(Played()), .twoRoundsAgo = RevenueWithMax(Played() - 1)};
        return line;
    };
    return {line(KPI::People, "average productivity", "Average productivity"),
        line(KPI::Profit, "revenue", "Revenue against target"), line(KPI::Planet, "NetZero goal", "NetZero goal")};
}

std::vector<RoundReport::UnitBalance> RoundReport::Balances() const
{
    std::vector<UnitBalance> balances;
    // Supply is what the market brings in plus what is produced. Inputs of 30 and outputs of 20
    // against a capacity of 60 make a supply of 50 and a mismatch of 10 / 50, or 20%.
    for (const auto& figures : unitProcessorCollection.GetUnitFigures(Played()))
        balances.push_back({figures.unit, figures.marketInputs + figures.outputs, figures.maxCapacityOnActiveBuilds});
    return balances;
}

QString RoundReport::Text(const std::vector<UnitBalance>& balances) const
{
    QString text = QString(BudgetTitle) + u'\n';
    for (const MoneyLine& line : MoneyLines())
        text += (line.setApart ? Blank : "") + Row(line.caption, line.amount);

    text += Blank + CapacityTitle + u'\n';
    for (const UnitBalance& balance : balances) {
        // The report is markup, so a name containing markup characters has to be escaped or it
        // would be read as tags.
        const QString name = Corvane::Framework::RichText::Escape(balance.unit->Name());
        const QString kind = balance.HasCapacityLeft() ? "  (surplus)" : "  (shortage)";
        // An exact balance is neither kind, yet HasCapacityLeft is false at 50 against 50 and
        // would label it a shortage. Supply 40 against capacity 50 reads as a surplus of 25%.
        text += Row(name + (balance.Percentage() == 0 ? " " : kind), Texts::General(balance.Percentage()) + u'%');
    }

    for (const IndicatorLine& line : IndicatorLines()) {
        const auto value = [](double amount) { return Texts::General(amount) + "% / 100%"; };
        text += Blank + KPIHelper::GetName(line.kpi) + u'\n';
        // For Profit the money rows come first and the percentage rows follow under the same
        // subject.
        if (!line.revenue.oneRoundAgo.isEmpty())
            text += Rows(line.subject, line.revenue);
        text += Rows(line.subject, {value(line.amount.oneRoundAgo), value(line.amount.twoRoundsAgo)});
    }
    return text + Blank;
}

// Only the revenue is coloured. The target comes from the map and is the same whichever round is
// asked for.
QString RoundReport::RevenueWithMax(int roundIndex) const
{
    return GetFormattedMoneyInfo(budget.GetRevenue(roundIndex)) + " / "
        + KPIHelper::FormatMoney(missionEntities.Map().RevenueTarget());
}

} // namespace Game
