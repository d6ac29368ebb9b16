/*
 * Registers the services and view models that lie over the board with the scene's container, and
 * gives a name to those that are exposed or bound as views. Popup managers come first, then the
 * bars, the contract and unit panels, and the reports.
 */
#include "game/hud/HudInstaller.h"

#include "game/contracts/Construction.h"
#include "game/contracts/Offers.h"
#include "game/hud/Briefing.h"
#include "game/hud/Communication.h"
#include "game/hud/NextRound.h"
#include "game/hud/TopBar.h"
#include "game/popups/UnitList.h"
#include "game/reports/Dashboard.h"
#include "game/reports/Debriefing.h"

namespace Game {

void InstallHud(Platform::SceneContext& scene)
{
    // Two different classes share the name PopupManager: the one in Popups stands in for IPopups,
    // the one in Menu for ISideMenu. The latter takes the former in its constructor.
    scene.container.Bind<Popups::PopupManager>().As<Model::IPopups>();
    scene.container.Bind<Menu::PopupManager>().As<Model::ISideMenu>();
    scene.Expose<Popups::PopupManager>("popups");
    scene.Expose<Menu::PopupManager>("menu");

    scene.BindView<TopBar>("topBar");
    scene.BindView<Interface::Budget>("budget");
    scene.BindView<Interface::Resources>("indicators");
    scene.BindView<ScoreView>("score");
    scene.BindView<IncidentMessage>("incident");
    scene.BindView<NextRound>("nextRound");

    // Bound without a name, unlike the views around it.
    scene.container.Bind<Construction::FunctionDetails::Factory>();
    scene.BindView<Offers::Groups>("offers");
    scene.BindView<Construction::Contracts>("contracts");
    scene.BindView<Interface::Building>("building");
    scene.BindView<SelectedFunctionContract>("selection");
    scene.BindView<Menu::Communication>("communication");
    scene.BindView<Popups::Demand>("demand");
    scene.BindView<Popups::Capacity>("capacity");

    scene.container.Bind<RoundReport>();
    scene.BindView<Briefing>("briefing");
    scene.BindView<Dashboard>("dashboard");
    scene.BindView<GameProgressCollection>("progress");
    scene.BindView<StarView>("stars");
    scene.BindView<ScoreEndAnimation>("finalScore");
}

} // namespace Game
