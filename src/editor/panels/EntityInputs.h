/*
 * Lays out the forms that fill in one entity of a mission: which controls each kind has, what they
 * say and what they refuse. Each form answers the virtual calls of EntityInput: SetOptions offers
 * the choices, SetInputs shows a stored entity in the controls, and ReadInputs collects their
 * content into Fields. Options have to be in place before an entity is shown, because replacing a
 * control's options drops its choice.
 */
#pragma once

#include "editor/panels/EntityInput.h"
#include "mission_data/file/MissionLimits.h"

namespace Game::MapEditor::Interface::Inputs {

// Fills the last member of Wording, isOptional. Where it is left out the field is required, so
// being empty makes it unacceptable.
constexpr bool Optional = true;

// The base is constructed before these controls, so its constructor can reach neither them nor the
// overrides below.
class FunctionInput final : public EntityInput<Entities::Function> {
public:
    explicit FunctionInput(const PanelServices& services);

    Input inputName{{"name", "Name", "What offers and the board call it."}};
    // The limit stops typing and makes the field wide, but the validator refuses only an empty
    // text. A stored text of 130 characters stays whole, and the field then admits 130.
    Input inputDescription{
        {"description", "Description", "Shown with its offer. At most 110 characters."}, Input::Standard(110)};
    // Accepts 1 up to the largest int, so a typed 0 is answered with "Enter at least 1."
    Input inputTileSize{{"tileSize", "Tile size", "How many tiles one build covers."}, Input::IntegerNumber<int>(1)};
    InputColor inputColor{{"color", "Colour", "The colour of its builds."}};
    IconDropdown dropdownIcon{{"icon", "Icon", "Drawn on top of its builds."}};
    // A dropdown's value is a position in its option list, with -1 for no choice. Whatever fills
    // the list and whatever reads the choice must keep to the same order.
    Dropdown dropdownGroup{{"group", "Group", "The kind of area that it belongs to."}};
    Dropdown dropdownContractType{{"contractType", "Contract type", "A change removes its builds and contracts."}};
    Dropdown dropdownProductionProcess{{"process", "Production process", "What it takes and makes.", Optional}};
    // An empty text reads as 0 and SetDecimal writes 0 as an empty text, so the two are the same
    // here.
    Input inputCapacityOfProductionProcess{{"capacity", "Capacity", "Multiplies the process. Empty means 0.", Optional},
        Input::DecimalNumber(Model::MissionLimits::LargestCapacity)};
    // With no lower bound given, negative amounts are accepted too. Integer() returns 64 bits;
    // this range is what lets the value fit an int.
    Input inputPreparationCost{
        {"preparationCost", "Preparation cost", "Paid by the port when it is built."}, Input::IntegerNumber<int>()};
    Input inputPenaltyRemoveBuild{
        {"costToRemove", "Cost to remove", "Paid by the port when it is demolished."}, Input::IntegerNumber<int>()};
    Input inputRentPerRound{
        {"rent", "Rent per round", "Paid to the port after every round."}, Input::IntegerNumber<int>()};
    MultiDropdown dropdownRequiredFunctions{
        {"requiredFunctions", "Required in the port", "Groups that must stand somewhere first.", Optional}};
    MultiDropdown dropdownPreferredNeighbors{
        {"preferredNeighbors", "Preferred neighbours", "Groups that it likes to stand next to.", Optional}};
    MultiDropdown dropdownRequiredNeighbors{
        {"requiredNeighbors", "Required neighbours", "It only runs next to these groups.", Optional}};

private:
    void SetOptions() override;
    EntityItem ItemOf(const Entities::Function& function) const override;
    void SetInputs(const Entities::Function& function) override;
    void ReadInputs(Fields& fields) const override;
    // Of these forms, only this one overrides ReplaceEntity and AlsoLostByStoring: a changed
    // contract type costs the function its builds and contracts.
    void ReplaceEntity(const Entities::Function& old, const Entities::Function& edited) override;
    void RemoveEntity(const Entities::Function& function) override;
    QStringList AlsoRemoved(Guid id) const override;
    QStringList AlsoLostByStoring(Guid id) const override;
};

class GroupInput final : public EntityInput<Entities::Group> {
public:
    explicit GroupInput(const PanelServices& services);

    Input inputName{{"name", "Name", "What the plan and the rules call it."}};
    IconDropdown dropdownIcon{{"icon", "Icon", "Stands for the group in lists."}};
    InputColor inputColor{{"color", "Colour", "The colour of its area in the plan."}};
    // ValueBool is false both for the second option and for no choice. The field is required, so
    // an acceptable one has a choice.
    Dropdown dropdownMasterplan{{"masterplan", "Part of the master plan", "Whether players plan an area for it."}};

private:
    void SetOptions() override;
    EntityItem ItemOf(const Entities::Group& group) const override;
    void SetInputs(const Entities::Group& group) override;
    void ReadInputs(Fields& fields) const override;
    void RemoveEntity(const Entities::Group& group) override;
    QStringList AlsoRemoved(Guid id) const override;
};

class UnitInput final : public EntityInput<Entities::Unit> {
public:
    explicit UnitInput(const PanelServices& services);

    Input inputName{{"name", "Name", "The cargo or product, such as Grain."}};
    IconDropdown dropdownIcon{{"icon", "Icon", "Stands for the unit in reports."}};
    // Standard() refuses an empty text, yet the prefix may be left out: an optional field is
    // acceptable when empty, even though IsInputValid is false.
    Input prefix{{"prefix", "Prefix", "Written before an amount.", Optional}};
    Input suffix{{"suffix", "Suffix", "Written after an amount, such as tonnes.", Optional}};
    Input harborMoney{{"profit", "Profit per unit", "What the port earns on each one."}, Input::IntegerNumber<int>()};
    Dropdown dropdownImpactEnvironment{{"impact", "Harms the environment", "If so, leftovers count against Planet."}};
    // Integer() gives 0 for an empty text, so the 1 that the hint promises has to be put in where
    // the field is read.
    Input maxOutputInput{{"maxOutput", "Maximum output", "Leftovers are measured by it. Empty means 1.", Optional},
        Input::IntegerNumber<int>()};
    Dropdown dropdownIsInTopFive{{"topFive", "In the top five", "Whether reports rank it as a main cargo."}};

private:
    void SetOptions() override;
    EntityItem ItemOf(const Entities::Unit& unit) const override;
    void SetInputs(const Entities::Unit& unit) override;
    void ReadInputs(Fields& fields) const override;
    void RemoveEntity(const Entities::Unit& unit) override;
    QStringList AlsoRemoved(Guid id) const override;
};

class ProductionProcessInput final : public EntityInput<Entities::ProductionProcess> {
public:
    explicit ProductionProcessInput(const PanelServices& services);

    Input inputName{{"name", "Name", "Functions choose it by this name."}};
    // A row that lacks its unit or its amount is left out of Values(); only a wrong amount makes
    // the field unacceptable.
    AmountRows inputUnits{{"inputs", "Inputs", "What it takes each round at capacity 1.", Optional}};
    AmountRows outputUnits{{"outputs", "Outputs", "What it makes each round at capacity 1.", Optional}};

private:
    void SetOptions() override;
    EntityItem ItemOf(const Entities::ProductionProcess& process) const override;
    void SetInputs(const Entities::ProductionProcess& process) override;
    void ReadInputs(Fields& fields) const override;
    void RemoveEntity(const Entities::ProductionProcess& process) override;
    QStringList AlsoRemoved(Guid id) const override;
};

// Unlike the other forms it has no RemoveEntity or AlsoRemoved of its own, so those of EntityInput
// apply.
class IncidentInput final : public EntityInput<Entities::Incident> {
public:
    explicit IncidentInput(const PanelServices& services);

    Input inputDecription{
        {"description", "Description", "The news that players read. At most 220 characters."}, Input::Standard(220)};
    // Value() counts from 0, so the first round on offer is 0.
    Dropdown dropdownRound{{"round", "Round", "The round in which it happens."}};
    Dropdown dropdownUnit{{"unit", "Unit", "The unit whose demand it changes."}};
    // A text field in spite of its name. It is required, so no change has to be entered as 0.
    Input dropdownDemandIncident{
        {"demand", "Change in demand", "Added to the demand; negative for a fall."}, Input::IntegerNumber<int>()};

private:
    void SetOptions() override;
    EntityItem ItemOf(const Entities::Incident& incident) const override;
    void SetInputs(const Entities::Incident& incident) override;
    void ReadInputs(Fields& fields) const override;
};

} // namespace Game::MapEditor::Interface::Inputs
