/*
 * Registers the map editor's scene together with the function that fills its container. That
 * function runs three installers in turn: the board with the editor's mode, the services and views
 * for drafts, and the views around the board, which end with the entity panels. Registration
 * itself binds nothing; the bindings wait until the function is handed a SceneContext.
 */
#include "editor/scene/MapEditorScene.h"

#include "editor/chrome/Chrome.h"
#include "editor/chrome/Contracts.h"
#include "editor/menu/MissionEditorFromClipboard.h"
#include "editor/panels/PanelsInstaller.h"
#include "editor/scene/MapEditorMissionController.h"
#include "editor/scene/TileGridMapEditor.h"
#include "framework/bootstrap/CurrentBundleVersion.h"
#include "framework/bootstrap/Settings.h"
#include "framework/console/Command.h"
#include "front_end/SaveFailureNotice.h"
#include "front_end/app_router/ApplicationRouter.h"
#include "game/scene/Installers.h"
#include "mission_data/MissionDataService.h"
#include "platform/Resources.h"
#include "platform/quick/Desktop.h"
#include "players/missions/PlayerMission.h"

namespace Game::MapEditor {
namespace {

using Platform::SceneContext;
namespace Console = Corvane::Framework::Console;

/// The place for the editor's console commands. It has none.
class MapEditorCommand : public Console::ICommandClass {
public:
    std::vector<Console::CommandAttribute> Commands() override { return {}; }
};

/// The game's board, with the editor's mode and grid.
struct MapEditorInstaller {
    static void InstallBindings(SceneContext& scene)
    {
        Platform::Container& container = scene.container;
        // A ready instance instead of a type, so that whoever asks this container for the
        // GameState finds it set to MapEditor.
        container.BindInstance(std::make_shared<Model::GameState>(Model::GameState::State::MapEditor));
        container.Bind<AddNonContractFunctions>().Eager();
        // Bound under the interface, so code that asks for an ITileGrid gets the editor's grid
        // without knowing its type. Eager has it made even if nothing asks for it.
        container.Bind<TileGridMapEditor>().As<Model::ITileGrid>().Eager();
        scene.BindView<MapEditorController>("canvases");
        container.Bind<MapEditorCommand>().Eager();
        container.Bind<MapEditorMissionController>().Eager();
        Game::Installer::InstallBindings(scene);
    }
};

struct MissionEditorInstaller {
    static void InstallBindings(SceneContext& scene)
    {
        using namespace Corvane::Framework::Examples;
        // These three are left without Eager, to be made when something asks for them.
        scene.container.Bind<Corvane::Framework::CustomMissionEditorService>();
        scene.container.Bind<DraftCheck>();
        scene.container.Bind<DraftStore>();
        scene.BindView<MissionEditorConfirmChoice>("confirmChoice");
        scene.BindView<MissionEditorMenu>("menu");
        scene.BindView<MissionEditorController>("controller");
        scene.BindView<MissionEditorFromClipboard>("clipboard");
    }
};

struct InterfaceInstaller {
    static void InstallBindings(SceneContext& scene)
    {
        using namespace Interface;
        scene.BindView<TopBar>("topBar");
        scene.BindView<BottomBar>("bottomBar");
        scene.BindView<MinMaxInterface>("minMax");
        scene.BindView<Popups>("popups");
        scene.BindView<EntityCounts>("counts");
        scene.BindView<AddContract>("addContract");
        scene.BindView<ContractList>("contracts");
        scene.BindView<NonContractList>("nonContracts");
        scene.BindView<Building>("building");
        // Brings the binding for the icon collection along with the panels view.
        InstallPanels(scene);
    }
};

} // namespace

void RegisterEditorScenes(Platform::SceneManager& scenes)
{
    // Captures nothing, so it can be kept and called after RegisterEditorScenes has returned.
    const auto install = [](SceneContext& scene) {
        MapEditorInstaller::InstallBindings(scene);
        MissionEditorInstaller::InstallBindings(scene);
        InterfaceInstaller::InstallBindings(scene);
    };
    scenes.Register(
        {Corvane::Framework::SceneConfiguration().missionEditorScene, "Editor/scene/MapEditorScene.qml", install});
}

} // namespace Game::MapEditor
