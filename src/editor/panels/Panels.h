/*
 * Holds the editor's panels as members of one object and hands QML a pointer to each. The getters
 * create nothing, so the pointers stay the same for the life of this object, which is what lets
 * the properties be CONSTANT. The panels do not call one another here; they meet in the stores
 * that the constructor is given.
 */
#pragma once

#include "editor/panels/EntityInputs.h"
#include "editor/panels/MissionInputs.h"

namespace Game::MapEditor::Interface {

/// The seven panels of the map editor.
class Panels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Game::MapEditor::Interface::EntityPanel* functions READ Functions CONSTANT)
    Q_PROPERTY(Game::MapEditor::Interface::EntityPanel* processes READ Processes CONSTANT)
    Q_PROPERTY(Game::MapEditor::Interface::EntityPanel* groups READ Groups CONSTANT)
    Q_PROPERTY(Game::MapEditor::Interface::EntityPanel* incidents READ Incidents CONSTANT)
    Q_PROPERTY(Game::MapEditor::Interface::EntityPanel* units READ Units CONSTANT)
    Q_PROPERTY(Game::MapEditor::Interface::Inputs::UnitsPerRoundInput* unitsPerRound READ UnitsPerRound CONSTANT)
    Q_PROPERTY(Game::MapEditor::Interface::Inputs::SettingsInput* settings READ Settings CONSTANT)

public:
    // Only settings is handed the MissionEditorController, which is not among the services, so it
    // is built here and the other panels by their initialisers below. The braces fill services by
    // position.
    Panels(Model::MissionEntities& missionEntities, Model::ContractCollection& contractCollection,
        Model::BuildCollection& buildCollection, FontAwesomeCollection& icons,
        Corvane::Framework::Examples::MissionEditorController& missionEditorController,
        Corvane::Framework::Examples::MissionEditorConfirmChoice& confirmChoice)
        : services{missionEntities, contractCollection, buildCollection, icons, confirmChoice}
        , settings(missionEntities, buildCollection, missionEditorController, confirmChoice)
    {
    }

    Inputs::FunctionInput* Functions() { return &functions; }
    Inputs::ProductionProcessInput* Processes() { return &processes; }
    Inputs::GroupInput* Groups() { return &groups; }
    Inputs::IncidentInput* Incidents() { return &incidents; }
    Inputs::UnitInput* Units() { return &units; }
    Inputs::UnitsPerRoundInput* UnitsPerRound() { return &unitsPerRound; }
    Inputs::SettingsInput* Settings() { return &settings; }

private:
    // Must stay ahead of the panels: members are built in the order of declaration, and the
    // initialisers below read services. It is also destroyed after them.
    PanelServices services;
    Inputs::FunctionInput functions{services};
    Inputs::ProductionProcessInput processes{services};
    Inputs::GroupInput groups{services};
    Inputs::IncidentInput incidents{services};
    Inputs::UnitInput units{services};
    Inputs::UnitsPerRoundInput unitsPerRound{services.missionEntities};
    Inputs::SettingsInput settings;
};

} // namespace Game::MapEditor::Interface
