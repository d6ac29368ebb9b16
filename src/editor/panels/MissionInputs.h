#pragma once

#include "editor/panels/EntityInput.h"

namespace Corvane::Framework::Examples {
class MissionEditorController;
class MissionEditorConfirmChoice;
} // namespace Corvane::Framework::Examples

// The two panels without a list, whose edits take effect at once.

namespace Game::MapEditor::Interface::Inputs {

/// The demand for one unit in one round.
class UnitsPerRoundInput final : public Game::MapEditor::Interface::Form {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString explanation READ Explanation NOTIFY changed)

public:
    explicit UnitsPerRoundInput(Model::MissionEntities& missionEntities);

    /// Markup: what the chosen round can bring.
    QString Explanation() const;

    Dropdown units{{"unit", "Unit", "The unit whose demand you set."}};
    Dropdown rounds{{"round", "Round", "Each round has its own demand."}};
    Input unitsThisRound{{"demand", "Demand", "Of the unit and round that you chose."}, Input::Amount()};

private:
    bool HasChoice() const { return units.IsInputValid() && rounds.IsInputValid(); }
    std::int64_t DemandOf(const Entities::Unit& unit) const;

    void MissionEntities_CollectionChangedEvent();
    void CheckInputs();
    void UpdateUnitsPerRound();

    Model::MissionEntities& missionEntities;
    std::int64_t demandWhenChosen = 0;
    bool isUpdating = false;
};

/// The draft's name and stars, and its map.
class SettingsInput final : public Game::MapEditor::Interface::Form {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using MissionEditorController = Corvane::Framework::Examples::MissionEditorController;

    SettingsInput(Model::MissionEntities& missionEntities, Model::BuildCollection& buildCollection,
        MissionEditorController& missionEditorController,
        Corvane::Framework::Examples::MissionEditorConfirmChoice& confirmChoice);

    Input inputName{{"name", "Name", "What players see in their list."}};
    Input oneStar{{"oneStar", "One star", "The score that earns one star."}, Input::IntegerNumber<int>()};
    Input twoStars{{"twoStars", "Two stars", "The score that earns two stars."}, Input::IntegerNumber<int>()};
    Input threeStars{{"threeStars", "Three stars", "The score that earns three stars."}, Input::IntegerNumber<int>()};
    Dropdown dropdownMapSize{{"mapSize", "Map size", "Tiles from the centre to the edge."}};
    Dropdown dropdownAmountdays{{"rounds", "Rounds", "The demand of dropped rounds is lost."}};
    Dropdown dropdownMasterplan{{"masterplan", "Master plan", "Whether players draw a plan first."}};
    Input inputStartBudget{{"startBudget", "Start budget", "The money that players begin with."}, Input::Amount()};
    Input inputTargetRevenue{{"revenueTarget", "Revenue target", "Profit is measured against this."}, Input::Amount()};

private:
    void KeepRising(Input& higher, const Input& lower, const QString& lowerName);
    void SetInputs();
    /// The sizes and rounds that the settings offer, and those of a mission of a larger map or of more rounds, as an
    /// older one becomes once its map has grown, so that its form is complete as it stands.
    void OfferSizesAndRounds(int size, int rounds);
    void CheckInputs();
    void Apply();
    void ApplyMap(int rounds);
    /// The rounds after the last one that would be kept, in which some unit has a demand.
    QStringList RoundsWithDemandAfter(int rounds) const;
    /// The builds that would stand outside a map of that size.
    std::vector<Model::BuildPtr> BuildsOutside(int size) const;

    Model::MissionEntities& missionEntities;
    Model::BuildCollection& buildCollection;
    MissionEditorController& missionEditorController;
    Corvane::Framework::Examples::MissionEditorConfirmChoice& confirmChoice;
    Guid mapId = Guid::createUuid();
    bool isLoading = false;
};

} // namespace Game::MapEditor::Interface::Inputs
