/*
 * Keeps two forms and the stored mission in step, in both directions. A change in the entity store
 * refills the fields, and an edit in the fields is checked and written back. Writing raises the
 * store's event again, so each form has a flag for the stretch in which its own change must not be
 * taken for a new one: isUpdating while a demand is stored, isLoading while the settings are
 * filled. A demand goes in at each key; the settings go in when an edit ends, and ask for consent
 * first if demand or builds would be lost.
 */
#include "editor/panels/MissionInputs.h"

#include "editor/menu/Drafts.h"
#include "editor/menu/MissionEditorController.h"
#include "editor/menu/Overlays.h"
#include "mission_data/board/BoardExtent.h"
#include "platform/Saturating.h"
#include "simulation/rounds/KPIHelper.h"

#include <QScopedValueRollback>

namespace Game::MapEditor::Interface::Inputs {
namespace {

using Corvane::Framework::Examples::LargestEditableMapSize;
using Corvane::Framework::Examples::MostEditableRounds;
using Entities::Unit;

} // namespace

UnitsPerRoundInput::UnitsPerRoundInput(Model::MissionEntities& missionEntities)
    : missionEntities(missionEntities)
{
    Arrange({{"", {&units, &rounds, &unitsThisRound}}});
    subscriptions +=
        missionEntities.CollectionChangedEvent.Subscribe([this] { MissionEntities_CollectionChangedEvent(); });
    for (const Dropdown* dropdown : {&units, &rounds})
        subscriptions += dropdown->OnValueChanged.Subscribe([this] { CheckInputs(); });
    subscriptions += unitsThisRound.OnValueChanged.Subscribe([this] { UpdateUnitsPerRound(); });
    CheckInputs();
}

QString UnitsPerRoundInput::Explanation() const
{
    const QString text =
        "The profit will be <b>%1</b> on round <b>%2</b>, if the max amount of <b>%3</b> is processed.";
    if (!HasChoice())
        return text.arg("?", "?", "?");

    // A sum that stops at either end of what it holds is cut off, and no longer says what the round would earn.
    using Limits = std::numeric_limits<Model::Money>;
    const auto isCut = [](Model::Money money) { return money == Limits::max() || money == Limits::min(); };
    Model::Money profit = 0;
    bool isAnyCut = false;
    QStringList demands;
    for (const auto& unit : missionEntities.Units()) {
        const std::int64_t demand = DemandOf(*unit);
        const double worth = static_cast<double>(demand) * static_cast<double>(unit->ProfitPerUnit());
        const Model::Money whole = Platform::SaturatingTruncate(worth);
        profit = Platform::SaturatingAdd(profit, whole);
        // Both are tested at each step and the flag stays set, since a loss added after the sum
        // reached its maximum would move it off the limit and hide the cut.
        isAnyCut |= isCut(whole) || isCut(profit);
        demands << OptionText(unit->FontAwesomeIcon(), unit->Name()) + QString(" (%1)").arg(demand);
    }
    const QString worth = isAnyCut ? QString("more than a sum of money holds") : Model::KPIHelper::FormatMoney(profit);
    return text.arg(worth, rounds.ValueText(), demands.join(", "));
}

std::int64_t UnitsPerRoundInput::DemandOf(const Unit& unit) const
{
    // The dropdown counts from 0 and GetAmount from 1. With amounts for 2 rounds, index 1 reads
    // GetAmount(2), while index 2 lies past the list and counts as no demand.
    return rounds.Value() < std::ssize(unit.Amount()) ? unit.GetAmount(rounds.Value() + 1) : 0;
}

void UnitsPerRoundInput::MissionEntities_CollectionChangedEvent()
{
    // The form's own write must not pass here: CheckInputs would take the half-typed number as
    // demandWhenChosen and rewrite the field under the user's hands.
    if (isUpdating || !HoldsMap(missionEntities))
        return;
    const QStringList unitOptions = EntityOptions<Unit>(missionEntities);
    const QStringList roundOptions = NumberOptions(RoundsOf(missionEntities));
    if (unitOptions != units.Options() || roundOptions != rounds.Options()) {
        units.SetOptions(unitOptions);
        rounds.SetOptions(roundOptions);
    }
    CheckInputs();
}

void UnitsPerRoundInput::CheckInputs()
{
    if (HasChoice()) {
        demandWhenChosen = DemandOf(*missionEntities.Units().at(units.Value()));
        unitsThisRound.SetInteger(demandWhenChosen);
    } else
        unitsThisRound.ClearInput();
    unitsThisRound.SetInsisting(HasChoice());
    unitsThisRound.SetInteractable(HasChoice());
}

// If the demand was 40 when chosen, typing 5 stores 5, and a text that the field then refuses
// stores 40 again. Choosing another unit or round moves that fallback to the demand found there.
void UnitsPerRoundInput::UpdateUnitsPerRound()
{
    if (!HasChoice())
        return;
    // Each key stores what it makes of the field; what the field refuses leaves the demand as it was when chosen.
    const std::int64_t demand = unitsThisRound.IsInputValid() ? unitsThisRound.Integer() : demandWhenChosen;
    const auto unit = missionEntities.Units().at(units.Value());
    if (DemandOf(*unit) == demand)
        return;

    Entities::UnitFields fields = unit->Fields();
    // The list is never shortened here, and reaching the mission's rounds makes the index below
    // valid: amounts {3, 4} in a mission of 5 rounds become {3, 4, 0, 0, 0}, and a demand of 7 at
    // index 3 gives {3, 4, 0, 7, 0}.
    fields.amount.resize(std::max<std::size_t>(fields.amount.size(), RoundsOf(missionEntities)));
    fields.amount[rounds.Value()] = demand;
    const QScopedValueRollback updating(isUpdating, true);
    missionEntities.ReplaceEntity(Unit(std::move(fields)));
    // The event handler has skipped this write, so the form itself announces that Explanation has
    // a new text.
    Q_EMIT changed();
}

SettingsInput::SettingsInput(Model::MissionEntities& missionEntities, Model::BuildCollection& buildCollection,
    MissionEditorController& missionEditorController,
    Corvane::Framework::Examples::MissionEditorConfirmChoice& confirmChoice)
    : missionEntities(missionEntities)
    , buildCollection(buildCollection)
    , missionEditorController(missionEditorController)
    , confirmChoice(confirmChoice)
{
    Arrange({{"",
        {&inputName, &inputStartBudget, &inputTargetRevenue, &dropdownMapSize, &dropdownAmountdays, &dropdownMasterplan,
            &oneStar, &twoStars, &threeStars}}});
    OfferSizesAndRounds(0, 0);
    dropdownMasterplan.SetOptionsAsBool();
    KeepRising(twoStars, oneStar, "one star");
    KeepRising(threeStars, twoStars, "two stars");
    Insist();

    subscriptions += missionEditorController.SetBasicData.Subscribe([this] { SetInputs(); });
    subscriptions += missionEntities.CollectionChangedEvent.Subscribe([this] { SetInputs(); });
    for (const FormControl* control : Controls()) {
        // Text fields wait for the end of the edit; otherwise typing 6000 would apply 6, 60 and
        // 600 on the way.
        const auto* input = qobject_cast<const Input*>(control);
        subscriptions += (input ? input->OnEndEdit : control->OnValueChanged).Subscribe([this] { CheckInputs(); });
    }
}

/// A score for more stars is at least that for fewer.
void SettingsInput::KeepRising(Input& higher, const Input& lower, const QString& lowerName)
{
    const Input::Validator number = Input::IntegerNumber<int>().validator;
    // The validator outlives this call, so it copies number and lowerName; lower is held by
    // reference and must live as long as higher, as two fields of one form do. With 100 in lower,
    // 90 is refused and 100 passes; while lower itself is invalid, nothing is compared.
    higher.SetValidator([number, &lower, lowerName](const QString& text) {
        const QString problem = number(text);
        if (!problem.isEmpty() || !lower.IsInputValid() || QLocale().toLongLong(text.trimmed()) >= lower.Integer())
            return problem;
        return "Enter at least the score for " + lowerName + ".";
    });
    // A new lower score can change the verdict on higher without its text changing, so higher has
    // to signal too.
    subscriptions += lower.OnValueChanged.Subscribe([&higher] { Q_EMIT higher.changed(); });
}

void SettingsInput::SetInputs()
{
    const QScopedValueRollback loading(isLoading, true);
    if (const auto draft = missionEditorController.CurrentEditMission()) {
        inputName.SetText(draft->Name());
        oneStar.SetInteger(draft->Stars().One());
        twoStars.SetInteger(draft->Stars().Two());
        threeStars.SetInteger(draft->Stars().Three());
    }
    if (!HoldsMap(missionEntities)) {
        OfferSizesAndRounds(0, 0);
        dropdownMapSize.ClearInput();
        dropdownAmountdays.ClearInput();
        inputStartBudget.ClearInput();
        inputTargetRevenue.ClearInput();
        return;
    }
    const Entities::Map& map = missionEntities.Map();
    OfferSizesAndRounds(map.Size(), map.AmountDays());
    dropdownMapSize.SetValue(QString::number(map.Size()));
    dropdownAmountdays.SetValue(QString::number(map.AmountDays()));
    inputStartBudget.SetInteger(map.StartBudget());
    inputTargetRevenue.SetInteger(map.RevenueTarget());
    dropdownMasterplan.SetValue(map.HasMasterplan());
}

void SettingsInput::OfferSizesAndRounds(int size, int rounds)
{
    // The blank takes index 0, so that an option's index equals its number: "10" stands at index
    // 10. CheckInputs and Apply rely on this when they read Index() as the size and the round
    // count.
    dropdownMapSize.SetOptions(QStringList(" ") + NumberOptions(std::max(LargestEditableMapSize, size)), false);
    dropdownAmountdays.SetOptions(QStringList(" ") + NumberOptions(std::max(MostEditableRounds, rounds)), false);
}

void SettingsInput::CheckInputs()
{
    if (isLoading || !missionEditorController.CurrentEditMission() || !IsInputsValid())
        return;
    const int rounds = dropdownAmountdays.Index();
    const QStringList dropped = RoundsWithDemandAfter(rounds);
    const int size = dropdownMapSize.Index();
    const std::vector<Model::BuildPtr> outside = BuildsOutside(size);
    if (dropped.isEmpty() && outside.empty())
        return Apply();
    QStringList losses;
    if (!dropped.isEmpty()) {
        losses << QString("Cutting the mission to %1 also removes the demand set for %2.")
                      .arg(Counted(rounds, "round", "rounds"),
                          (dropped.size() == 1 ? "round " : "rounds ") + Listed(dropped));
    }
    if (!outside.empty()) {
        QStringList names;
        for (const Model::BuildPtr& build : outside)
            names << build->Function().Name();
        names.removeDuplicates();
        losses << QString("Shrinking the map to size %1 also removes %2 outside it (%3).")
                      .arg(QString::number(size), Counted(std::ssize(outside), "build", "builds"), Listed(names));
    }
    // Consent may come later, so Apply reads and checks the fields anew; a refusal refills the
    // form from the draft and the map, which undoes the edit.
    confirmChoice.Enable([this] { Apply(); }, losses.join(u' ') + " Are you sure?", [this] { SetInputs(); });
}

std::vector<Model::BuildPtr> SettingsInput::BuildsOutside(int size) const
{
    namespace Extent = Model::HexagonalGrid::BoardExtent;
    std::vector<Model::BuildPtr> outside;
    if (!HoldsMap(missionEntities) || size >= missionEntities.Map().Size())
        return outside;
    for (const Model::BuildPtr& build : buildCollection.Values()) {
        // A function with a contract is built on the map itself, one without also on the water around it.
        const bool hasContract = build->Function().ContractType() != Entities::ContractTypes::No;
        const auto isOutside = [&](Model::Coordinates hex) {
            return hasContract ? !Extent::IsActive(hex, size) : !Extent::IsOnBoard(hex, size);
        };
        if (std::ranges::any_of(build->Assigned(), isOutside))
            outside.push_back(build);
    }
    return outside;
}

QStringList SettingsInput::RoundsWithDemandAfter(int rounds) const
{
    QStringList dropped;
    if (!HoldsMap(missionEntities))
        return dropped;
    // Rounds count from 0 here, so the first dropped one has the index rounds. Cutting {1, 2, 3,
    // 0, 4} to 3 rounds skips the 0 at index 3 and reports index 4 as round 5.
    for (int round = rounds; round < RoundsOf(missionEntities); ++round) {
        const auto hasDemand = [&](const auto& unit) {
            return round < std::ssize(unit->Amount()) && unit->Amount()[round] != 0;
        };
        if (std::ranges::any_of(missionEntities.Units(), hasDemand))
            dropped << QString::number(round + 1);
    }
    return dropped;
}

/// What the form holds, once the player has agreed to what it drops.
void SettingsInput::Apply()
{
    auto draft = missionEditorController.CurrentEditMission();
    if (!draft || !IsInputsValid())
        return;
    const auto score = [](const Input& input) { return static_cast<int>(input.Integer()); };
    // The draft comes first: replacing the map raises the store's event, and SetInputs would then
    // refill the form with the draft's old name and scores.
    draft->SetScoresForStars(score(oneStar), score(twoStars), score(threeStars));
    draft->SetName(inputName.Text());

    // This has to precede ApplyMap, since BuildsOutside compares with the stored map and would
    // find nothing once that has the new size. It returns a list of its own, so removing builds
    // does not disturb the loop.
    for (const Model::BuildPtr& build : BuildsOutside(dropdownMapSize.Index()))
        buildCollection.Remove(build);
    const int rounds = dropdownAmountdays.Index();
    ApplyMap(rounds);
    Corvane::Framework::Examples::MakeObjectives(*draft, rounds);
}

void SettingsInput::ApplyMap(int rounds)
{
    // Straight into the cells: the store speaks once, when the units and the map agree again.
    for (const auto& cell : missionEntities.UnitWrappers()) {
        Entities::UnitFields fields = cell->Entity().Fields();
        // Cuts the list or fills it up with zeros: {3, 4, 5} becomes {3, 4} for 2 rounds and {3,
        // 4, 5, 0} for 4.
        fields.amount.resize(rounds);
        cell->ReplaceEntity(Unit(std::move(fields)));
    }

    const bool hasMap = HoldsMap(missionEntities);
    // Remembered so that a map added after the store lost its own carries the same id again. Until
    // an edit has been applied to a stored map, the id made with the form serves.
    if (hasMap)
        mapId = missionEntities.Map().Id();
    const Entities::Map map({.id = mapId,
        .size = dropdownMapSize.Index(),
        .amountDays = rounds,
        .startBudget = inputStartBudget.Integer(),
        .revenueTarget = inputTargetRevenue.Integer(),
        .hasMasterplan = dropdownMasterplan.ValueBool()});
    if (hasMap)
        missionEntities.ReplaceEntity(map);
    else
        missionEntities.AddEntityWrapper(Entities::MakeCell(map));
}

} // namespace Game::MapEditor::Interface::Inputs
