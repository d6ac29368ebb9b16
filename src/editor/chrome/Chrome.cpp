/*
 * Keeps the editor's bars, popups and entity counts in step with constructions and with the map.
 * Model events and button presses change a few flags here, and each change ends in a changed
 * signal that makes QML read the properties again.
 */
#include "editor/chrome/Chrome.h"

#include "editor/panels/EntityInput.h"

namespace Game::MapEditor::Interface {

Bar::Bar(Model::BuildingFunction& buildingFunction)
{
    subscriptions += buildingFunction.StartEvent.Subscribe([this](const auto&) { Hide(); });
    subscriptions += buildingFunction.EndBuildingEvent.Subscribe([this](const auto&, bool) { Show(); });
}

void Bar::SetShown(bool shown)
{
    // Set before the call below, whose single signal announces both flags.
    isShown = shown;
    SetInteractable(shown);
}

void Bar::SetInteractable(bool interactable)
{
    isInteractable = interactable;
    Q_EMIT changed();
}

TopBar::TopBar(Model::BuildingFunction& buildingFunction, Model::MissionEntities& missionEntities)
    : Bar(buildingFunction)
{
    subscriptions += missionEntities.CollectionChangedEvent.Subscribe(
        [this, &missionEntities] { SetInteractable(HoldsMap(missionEntities)); });
}

MinMaxInterface::MinMaxInterface(TopBar& topBar, BottomBar& bottomBar, Model::BuildingFunction& buildingFunction)
    : topBar(topBar)
    , bottomBar(bottomBar)
    , buildingFunction(buildingFunction)
{
}

void MinMaxInterface::ShowInterface()
{
    // Returning here leaves isMinimized as it was and sends no signal.
    if (buildingFunction.IsBuilding())
        return;
    isMinimized = false;
    topBar.Show();
    bottomBar.Show();
    Q_EMIT changed();
}

void MinMaxInterface::HideInterface()
{
    isMinimized = true;
    topBar.Hide();
    bottomBar.Hide();
    Q_EMIT changed();
}

Popups::Popups(BottomBar& bottomBar, MapEditorController& mapEditorController)
    : bottomBar(bottomBar)
    , canvasChanged(mapEditorController.CanvasChangeEvent.Subscribe([this](auto) { HideAll(); }))
{
}

void Popups::Button_OnClick(PopupType type)
{
    // One field holds the open panel, so choosing another type replaces it without a HideAll in
    // between.
    shown = type;
    bottomBar.Hide();
    Q_EMIT changed();
}

void Popups::HideAll()
{
    shown = PopupType::None;
    bottomBar.Show();
    Q_EMIT changed();
}

// No number is stored: the signal makes QML call the getters again, and these count the store
// anew, giving 0 while no map is loaded.
EntityCounts::EntityCounts(Model::MissionEntities& missionEntities)
    : missionEntities(missionEntities)
    , storeChanged(missionEntities.CollectionChangedEvent.Subscribe([this] { Q_EMIT changed(); }))
{
}

} // namespace Game::MapEditor::Interface
