/*
 * Fits the shared panel to functions, groups, units, production processes and incidents. Each
 * class arranges its controls, describes an entity as a row, writes its fields to the controls and
 * reads them back. References to other entities pass through the dropdowns as positions in the
 * store's order: SetInputs turns a cell into a position, and ReadInputs turns it back, so the
 * options must keep that order too. Where a removal touches other entities, RemoveEntity does the
 * work and AlsoRemoved counts it beforehand for the question, so the two have to be changed
 * together.
 */
#include "editor/panels/EntityInputs.h"

#include "framework/localisation/RichText.h"
#include "game/board/Colors.h"
#include "simulation/rounds/KPIHelper.h"

namespace Game::MapEditor::Interface::Inputs {
namespace {

using Entities::Cell;
using Entities::Function;
using Entities::Group;
using Entities::Incident;
using Entities::ProductionProcess;
using Entities::Unit;
using Entities::UnitAmount;

const QString Separator = "  ·  ";

/// The value of the cell's option: -1 for none, and for one that has left the store.
template <class T>
int PositionOf(const Cell<T>& cell, const std::vector<Cell<T>>& cells)
{
    const auto found = std::ranges::find(cells, cell);
    return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

// Keeps the order and length of the range, and takes the element type from what `convert` returns.
template <class Range, class Convert>
auto Mapped(const Range& range, Convert convert)
{
    std::vector<std::invoke_result_t<Convert, std::ranges::range_value_t<Range>>> mapped;
    std::ranges::transform(range, std::back_inserter(mapped), convert);
    return mapped;
}

// mid() stops at the end of the list, so two icons give two, and a fourth is dropped without a
// sign.
QString FirstThreeJoined(const std::vector<QString>& icons)
{
    return QStringList(icons.begin(), icons.end()).mid(0, 3).join(u' ');
}

// The cast does not check the range, so it suits inputs whose bounds fit an int.
int IntOf(const Input& input)
{
    return static_cast<int>(input.Integer());
}

/// Replaces each entity of the kind that `edit` changed; it says so by returning true.
template <class T, class Edit>
void EditEach(Model::MissionEntities& missionEntities, Edit edit)
{
    // The edit works on a copy of the fields. Returning false discards that copy, so an edit that
    // changed something must return true, and an entity left alone causes no replacement.
    for (const auto& entity : missionEntities.GetEntitiesOfType<T>()) {
        auto fields = entity->Fields();
        if (edit(fields))
            missionEntities.ReplaceEntity(T(std::move(fields)));
    }
}

/// The master plan is made from the builds whenever they are replaced.
void RebuildPlan(Model::BuildCollection& buildCollection)
{
    // Hands the collection its own values: the builds stay the same, and the call is made for the
    // plan alone.
    buildCollection.Replace(buildCollection.Values());
}

} // namespace

FunctionInput::FunctionInput(const PanelServices& services)
    : EntityInput(services, "function", "Removing it removes its builds and contracts.")
{
    // The form checks, clears and watches just the controls listed here. One left out could still
    // be read by ReadInputs, but would never count as missing. Their order is also the order in
    // which the status names them.
    Arrange({
        {"", {&inputName, &dropdownGroup, &dropdownIcon, &inputColor, &inputDescription}},
        {"Contract",
            {&dropdownContractType, &inputTileSize, &inputPreparationCost, &inputPenaltyRemoveBuild,
                &inputRentPerRound}},
        {"Production", {&dropdownProductionProcess, &inputCapacityOfProductionProcess}},
        {"Surroundings", {&dropdownRequiredNeighbors, &dropdownPreferredNeighbors, &dropdownRequiredFunctions}},
    });
}

void FunctionInput::SetOptions()
{
    SetIconOptions(dropdownIcon);
    AddColorsInUse(inputColor);
    // The position is cast to and from the contract type without a table, so these must stand in
    // the order of the enumerators: "Once" at position 1 is stored as the type with the value 1.
    dropdownContractType.SetOptions({"No", "Once", "Multiple"});

    // Names are free text, so they are escaped to keep a "<" in one from being taken for markup.
    QStringList processes;
    for (const auto& process : missionEntities.ProductionProcess())
        processes << Corvane::Framework::RichText::Escape(process->Name());
    dropdownProductionProcess.SetOptions(processes);

    const QStringList groups = EntityOptions<Group>(missionEntities);
    dropdownGroup.SetOptions(groups);
    // All three rules hold groups, the required functions included, so they share the options of
    // the group dropdown.
    for (MultiDropdown* rule : {&dropdownRequiredFunctions, &dropdownPreferredNeighbors, &dropdownRequiredNeighbors})
        rule->SetOptions(groups);
}

// The id is left out here, because Items fills it in for each row.
EntityItem FunctionInput::ItemOf(const Function& function) const
{
    QString details = QString::number(function.TileSize()) + (function.TileSize() == 1 ? " tile" : " tiles");
    const auto icons = Mapped(function.RequiredGroups(), [](const auto& group) { return group->FontAwesomeIcon(); });
    // Without required groups the whole part is left out, and the row reads just "2 tiles", for
    // example.
    if (!icons.empty())
        details += Separator + "needs " + FirstThreeJoined(icons);
    return {function.Name(), function.FontAwesomeIcon(), ToColor(function.Color()), details};
}

void FunctionInput::SetInputs(const Function& function)
{
    const Fields& fields = function.Fields();
    const auto groups = missionEntities.GroupWrappers();
    // A group that has left the store gives -1, so the form does not show some other group in its
    // place.
    const auto positionOf = [&](const Cell<Group>& group) { return PositionOf(group, groups); };

    inputName.SetText(function.Name());
    inputDescription.SetText(function.Description());
    inputTileSize.SetInteger(fields.tileSize);
    inputColor.SetColor(fields.color);
    dropdownIcon.SetValue(function.FontAwesomeIcon());
    dropdownGroup.SetValue(positionOf(fields.group));
    dropdownContractType.SetValue(static_cast<int>(fields.contractType));
    dropdownProductionProcess.SetValue(
        PositionOf(fields.productionProcess, missionEntities.ProductionProcessWrappers()));
    // Without a process the capacity is shown as 0, whatever number is stored.
    inputCapacityOfProductionProcess.SetDecimal(fields.productionProcess ? fields.capacityOfProductionProcess : 0);
    inputPreparationCost.SetInteger(fields.preparationCost);
    inputPenaltyRemoveBuild.SetInteger(fields.costToRemove);
    inputRentPerRound.SetInteger(fields.rentPerRound);
    dropdownRequiredFunctions.SetValues(Mapped(fields.requiredFunctions, positionOf));
    dropdownPreferredNeighbors.SetValues(Mapped(fields.preferredNeighbors, positionOf));
    dropdownRequiredNeighbors.SetValues(Mapped(fields.requiredNeighbors, positionOf));
}

// Store passes in the fields of the existing entity, or blank ones with a new id, so whatever is
// not overwritten here, such as the id, is kept.
void FunctionInput::ReadInputs(Fields& fields) const
{
    const auto groups = missionEntities.GroupWrappers();
    // at() throws for -1 or a position past the end. Store is then left before it has changed
    // anything, as the fields are its own copy.
    const auto groupAt = [&](int position) { return groups.at(position); };

    fields.name = inputName.Text();
    fields.description = inputDescription.Text();
    fields.tileSize = IntOf(inputTileSize);
    fields.color = inputColor.GetColor();
    fields.fontAwesomeIcon = dropdownIcon.Glyph();
    fields.group = groupAt(dropdownGroup.Value());
    fields.contractType = static_cast<Function::ContractTypes>(dropdownContractType.Value());
    // A function may do without a process, so the lack of a valid choice gives null here, where
    // at() would throw.
    fields.productionProcess = dropdownProductionProcess.IsInputValid()
        ? missionEntities.ProductionProcessWrappers().at(dropdownProductionProcess.Value())
        : nullptr;
    fields.capacityOfProductionProcess = inputCapacityOfProductionProcess.Decimal();
    fields.preparationCost = IntOf(inputPreparationCost);
    fields.costToRemove = IntOf(inputPenaltyRemoveBuild);
    fields.rentPerRound = IntOf(inputRentPerRound);
    fields.requiredFunctions = Mapped(dropdownRequiredFunctions.Values(), groupAt);
    fields.preferredNeighbors = Mapped(dropdownPreferredNeighbors.Values(), groupAt);
    fields.requiredNeighbors = Mapped(dropdownRequiredNeighbors.Values(), groupAt);
}

void FunctionInput::ReplaceEntity(const Function& old, const Function& edited)
{
    // A new contract type costs the function its builds and contracts. AlsoLostByStoring makes the
    // same comparison in advance, so that the player is asked first.
    if (old.ContractType() != edited.ContractType())
        RemoveBuildsAndContracts(old, buildCollection, contractCollection);
    missionEntities.ReplaceEntity(edited);
    // Comes after the replacement, so that the plan is made with the function already in its new
    // group. Other edits leave the plan as it is.
    if (old.Group().Id() != edited.Group().Id())
        RebuildPlan(buildCollection);
}

void FunctionInput::RemoveEntity(const Function& function)
{
    // Builds and contracts go while the function that they refer to is still in the store.
    RemoveBuildsAndContracts(function, buildCollection, contractCollection);
    missionEntities.RemoveEntity(function);
}

QStringList FunctionInput::AlsoRemoved(Guid id) const
{
    const QStringList lost = BuildsAndContractsOf({id});
    // With two builds and one contract this gives "removes 2 builds and 1 contract". An empty list
    // lets the removal go ahead without a question.
    return lost.isEmpty() ? QStringList() : QStringList("removes " + Listed(lost));
}

QStringList FunctionInput::AlsoLostByStoring(Guid id) const
{
    const auto function = missionEntities.WrapperCollection()->Find<Function>(id);
    // Compares the choice in the form with the type in the store. With 1 stored and 2 chosen the
    // builds and contracts are counted, while a new name alone loses nothing and raises no
    // question.
    const bool changesType =
        function && dropdownContractType.Value() != static_cast<int>(function->Entity().ContractType());
    return changesType ? BuildsAndContractsOf({id}) : QStringList();
}

GroupInput::GroupInput(const PanelServices& services)
    : EntityInput(services, "group", "Removing it removes its functions and their builds.")
{
    Arrange({{"", {&inputName, &dropdownMasterplan, &dropdownIcon, &inputColor}}});
}

void GroupInput::SetOptions()
{
    SetIconOptions(dropdownIcon);
    AddColorsInUse(inputColor);
    // Has to be filled as a yes or no choice, since SetInputs hands it a bool and ReadInputs asks
    // for ValueBool.
    dropdownMasterplan.SetOptionsAsBool();
}

EntityItem GroupInput::ItemOf(const Group& group) const
{
    return {group.Name(), group.FontAwesomeIcon(), ToColor(group.Color())};
}

void GroupInput::SetInputs(const Group& group)
{
    inputName.SetText(group.Name());
    dropdownIcon.SetValue(group.FontAwesomeIcon());
    inputColor.SetColor(group.Color());
    dropdownMasterplan.SetValue(group.IsPartOfMasterPlan());
}

void GroupInput::ReadInputs(Fields& fields) const
{
    fields.name = inputName.Text();
    fields.fontAwesomeIcon = dropdownIcon.Glyph();
    fields.color = inputColor.GetColor();
    fields.isPartOfMasterPlan = dropdownMasterplan.ValueBool();
}

// The order keeps references whole: first the group's functions go with their builds and
// contracts, then the remaining functions drop it from their rules, and only then is the group
// itself removed.
void GroupInput::RemoveEntity(const Group& group)
{
    for (const auto& function : missionEntities.Functions()) {
        if (function->Group().Id() != group.Id())
            continue;
        RemoveBuildsAndContracts(*function, buildCollection, contractCollection);
        missionEntities.RemoveEntity(*function);
    }
    EditEach<Function>(missionEntities, [&](Entities::FunctionFields& function) {
        std::size_t removed = 0;
        // The counts are added up so that all three rules are cleaned. Joined with ||, the first
        // hit would leave the others untouched.
        for (auto* rule : {&function.requiredFunctions, &function.preferredNeighbors, &function.requiredNeighbors})
            removed += std::erase_if(*rule, [&](const Cell<Group>& cell) { return cell->Id() == group.Id(); });
        return removed > 0;
    });
    missionEntities.RemoveEntity(group);
    // Comes last, so that the plan is made without the group and its functions.
    RebuildPlan(buildCollection);
}

QStringList GroupInput::AlsoRemoved(Guid id) const
{
    std::vector<Guid> members;
    QStringList names;
    qsizetype naming = 0;
    for (const auto& function : missionEntities.Functions()) {
        // A member is removed as a whole, so it is listed by name and its own rules are not
        // counted as changed. RemoveEntity likewise removes the members before it edits any rules.
        if (function->Group().Id() == id) {
            members.push_back(function->Id());
            names << function->Name();
            continue;
        }
        const auto& fields = function->Fields();
        const auto isThis = [&](const Cell<Group>& cell) { return cell->Id() == id; };
        // The whole condition is one bool and adds at most 1, so a function that names the group
        // in two rules still counts once.
        naming += std::ranges::any_of(fields.requiredFunctions, isThis)
            || std::ranges::any_of(fields.preferredNeighbors, isThis)
            || std::ranges::any_of(fields.requiredNeighbors, isThis);
    }
    QStringList also;
    if (!members.empty()) {
        // Two functions A and B with three builds and one contract give "removes 2 functions (A,
        // B), 3 builds and 1 contract".
        const QString functions = Counted(std::ssize(members), "function", "functions") + " (" + names.join(", ") + ")";
        also << "removes " + Listed(QStringList(functions) + BuildsAndContractsOf(members));
    }
    if (naming > 0)
        also << "takes it out of the rules of " + Counted(naming, "function", "functions");
    return also;
}

UnitInput::UnitInput(const PanelServices& services)
    : EntityInput(services, "unit", "Removing it removes its incidents and amounts.")
{
    Arrange({{"",
        {&inputName, &dropdownIcon, &harborMoney, &dropdownIsInTopFive, &dropdownImpactEnvironment, &maxOutputInput,
            &prefix, &suffix}}});
}

void UnitInput::SetOptions()
{
    SetIconOptions(dropdownIcon);
    dropdownImpactEnvironment.SetOptionsAsBool();
    dropdownIsInTopFive.SetOptionsAsBool();
}

EntityItem UnitInput::ItemOf(const Unit& unit) const
{
    // The tint keeps its transparent default, as a unit's row is given no color.
    return {.name = unit.Name(),
        .icon = unit.FontAwesomeIcon(),
        .details = Model::KPIHelper::FormatMoney(unit.ProfitPerUnit())};
}

void UnitInput::SetInputs(const Unit& unit)
{
    inputName.SetText(unit.Name());
    prefix.SetText(unit.Prefix());
    suffix.SetText(unit.Suffix());
    // Read from the field itself, which may hold no icon. That case gives an empty text.
    dropdownIcon.SetValue(unit.Fields().fontAwesomeIcon.value_or(QString()));
    harborMoney.SetInteger(unit.ProfitPerUnit());
    maxOutputInput.SetInteger(unit.MaxOutput());
    dropdownImpactEnvironment.SetValue(unit.HasImpactOnEnvironment());
    dropdownIsInTopFive.SetValue(unit.IsInTopFive());
}

void UnitInput::ReadInputs(Fields& fields) const
{
    fields.name = inputName.Text();
    fields.prefix = prefix.Text();
    fields.suffix = suffix.Text();
    fields.profitPerUnit = harborMoney.Integer();
    fields.fontAwesomeIcon = dropdownIcon.Glyph();
    fields.hasImpactOnEnvironment = dropdownImpactEnvironment.ValueBool();
    // The stored maximum is at least 1: an input of 0 becomes 1, while 40 stays 40. The type is
    // spelled out because std::max needs both arguments to have the same one.
    fields.maxOutput = std::max<std::int64_t>(1, maxOutputInput.Integer());
    fields.isInTopFive = dropdownIsInTopFive.ValueBool();
    // Keeps one amount per round. In a mission of 12 rounds, a unit with 10 amounts keeps them and
    // gains two default ones; in a mission of 8 it loses the last two.
    fields.amount.resize(RoundsOf(missionEntities));
}

void UnitInput::RemoveEntity(const Unit& unit)
{
    // Processes and incidents let go of the unit before it is removed, so that none is left
    // referring to it.
    EditEach<ProductionProcess>(missionEntities, [&](Entities::ProductionProcessFields& process) {
        const auto isOfUnit = [&](const UnitAmount& amount) { return amount.Unit().Id() == unit.Id(); };
        // The plus sign makes both sides run. With || a match among the inputs would leave the
        // outputs as they were.
        return std::erase_if(process.unitInputs, isOfUnit) + std::erase_if(process.unitOutputs, isOfUnit) > 0;
    });
    for (const auto& incident : missionEntities.Incidents()) {
        if (incident->Unit().Id() == unit.Id())
            missionEntities.RemoveEntity(*incident);
    }
    missionEntities.RemoveEntity(unit);
}

QStringList UnitInput::AlsoRemoved(Guid id) const
{
    const auto isOfUnit = [&](const UnitAmount& amount) { return amount.Unit().Id() == id; };
    // A process that has the unit among both its inputs and its outputs counts once.
    const auto uses = [&](const auto& process) {
        return std::ranges::any_of(process->UnitInputs(), isOfUnit)
            || std::ranges::any_of(process->UnitOutputs(), isOfUnit);
    };
    const auto processes = std::ranges::count_if(missionEntities.ProductionProcess(), uses);
    const auto incidents = std::ranges::count_if(
        missionEntities.Incidents(), [&](const auto& incident) { return incident->Unit().Id() == id; });
    // The phrases are joined after "also". Two processes and one incident give "takes it out of 2
    // processes and removes 1 incident".
    QStringList also;
    if (processes > 0)
        also << "takes it out of " + Counted(processes, "process", "processes");
    if (incidents > 0)
        also << "removes " + Counted(incidents, "incident", "incidents");
    return also;
}

ProductionProcessInput::ProductionProcessInput(const PanelServices& services)
    : EntityInput(services, "process", "Removing it leaves its functions without production.")
{
    Arrange({{"", {&inputName}}, {"", {&inputUnits, &outputUnits}}});
}

void ProductionProcessInput::SetOptions()
{
    // Both sides offer the same units in store order, which is what the positions in their rows
    // refer to.
    const QStringList units = EntityOptions<Unit>(missionEntities);
    inputUnits.SetOptions(units);
    outputUnits.SetOptions(units);
}

EntityItem ProductionProcessInput::ItemOf(const ProductionProcess& process) const
{
    const auto iconsOf = [](const std::vector<UnitAmount>& side) {
        const auto iconOf = [](const UnitAmount& amount) { return amount.Unit().FontAwesomeIcon(); };
        // An empty side is spelled out, so a process without inputs reads "nothing" before the
        // arrow and does not start with a gap.
        return side.empty() ? "nothing" : FirstThreeJoined(Mapped(side, iconOf));
    };
    return {
        .name = process.Name(), .details = iconsOf(process.UnitInputs()) + "  →  " + iconsOf(process.UnitOutputs())};
}

void ProductionProcessInput::SetInputs(const ProductionProcess& process)
{
    const auto units = missionEntities.UnitWrappers();
    const auto toRow = [&](const UnitAmount& amount) {
        // A row pairs the position of the unit with its amount: 5 of the third unit becomes {2,
        // 5}. ReadInputs turns this back into the unit's cell and the amount.
        return AmountRows::Value{PositionOf(amount.UnitWrapper(), units), amount.Amount()};
    };
    inputName.SetText(process.Name());
    inputUnits.SetValues(Mapped(process.UnitInputs(), toRow));
    outputUnits.SetValues(Mapped(process.UnitOutputs(), toRow));
}

void ProductionProcessInput::ReadInputs(Fields& fields) const
{
    const auto units = missionEntities.UnitWrappers();
    // Throws for a row whose unit has no valid position, before the process is stored.
    const auto toAmount = [&](AmountRows::Value row) { return UnitAmount(units.at(row.unit), row.amount); };
    fields.name = inputName.Text();
    fields.unitInputs = Mapped(inputUnits.Values(), toAmount);
    fields.unitOutputs = Mapped(outputUnits.Values(), toAmount);
}

void ProductionProcessInput::RemoveEntity(const ProductionProcess& process)
{
    EditEach<Function>(missionEntities, [&](Entities::FunctionFields& function) {
        // The test for null comes first, because a function without a process has no id to
        // compare.
        if (!function.productionProcess || function.productionProcess->Id() != process.Id())
            return false;
        function.productionProcess = nullptr;
        // The capacity goes with the process, so none is left over to apply to a process chosen
        // later.
        function.capacityOfProductionProcess = 0;
        return true;
    });
    missionEntities.RemoveEntity(process);
}

QStringList ProductionProcessInput::AlsoRemoved(Guid id) const
{
    // Counts the functions that RemoveEntity would edit, by the same test. One user gives "leaves
    // 1 function without production".
    const auto users = std::ranges::count_if(missionEntities.Functions(), [&](const auto& function) {
        return function->Fields().productionProcess && function->Fields().productionProcess->Id() == id;
    });
    if (users == 0)
        return {};
    return {"leaves " + Counted(users, "function", "functions") + " without production"};
}

// No consequence is passed, so the status is empty while a valid incident is selected. Nor is
// AlsoRemoved overridden, so an incident is removed without a question.
IncidentInput::IncidentInput(const PanelServices& services)
    : EntityInput(services, "incident")
{
    Arrange({{"", {&inputDecription, &dropdownRound, &dropdownUnit, &dropdownDemandIncident}}});
}

void IncidentInput::SetOptions()
{
    dropdownUnit.SetOptions(EntityOptions<Unit>(missionEntities));
    // Reads the number of rounds from the map, which is why the panel calls SetOptions only when
    // there is one.
    dropdownRound.SetOptions(NumberOptions(RoundsOf(missionEntities)));
}

EntityItem IncidentInput::ItemOf(const Incident& incident) const
{
    // The first arg() fills %1, and the second fills the two places left. Round 3 with a demand of
    // 5 reads "Round 3", the separator, then "demand +5"; the "%+d" puts a sign before positive
    // numbers too.
    return {.name = incident.Description(),
        .icon = incident.Unit().FontAwesomeIcon(),
        .details = QString("Round %1%2demand %3")
                       .arg(incident.Round())
                       .arg(Separator, QString::asprintf("%+d", incident.DemandIncident()))};
}

void IncidentInput::SetInputs(const Incident& incident)
{
    inputDecription.SetText(incident.Description());
    dropdownUnit.SetValue(PositionOf(incident.Fields().unit, missionEntities.UnitWrappers()));
    // By its text, so that a round which the mission no longer has is not shown as the last one.
    dropdownRound.SetValue(QString::number(incident.Round()));
    dropdownDemandIncident.SetInteger(incident.DemandIncident());
}

void IncidentInput::ReadInputs(Fields& fields) const
{
    fields.description = inputDecription.Text();
    // The options count from 1 and the positions from 0, so "4", at position 3, is stored as round
    // 4.
    fields.round = dropdownRound.Value() + 1;
    // A unit that is not chosen throws here, and the incident is not stored.
    fields.unit = missionEntities.UnitWrappers().at(dropdownUnit.Value());
    fields.demandIncident = IntOf(dropdownDemandIncident);
}

} // namespace Game::MapEditor::Interface::Inputs
