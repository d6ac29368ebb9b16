/*
 * Plays missions through the game's window: controls are pressed by name and hexes by coordinate,
 * and the texts, figures and places that result are compared with the model or with a replay in
 * another process. Many tests start from the same small coal port. The order of the clicks
 * matters: a contract has to be accepted from the offers before it can be built, the office needs
 * a standing terminal, and a popup has to be out of the way before what lies beneath it can be
 * pressed. The last two tests use no window and call the chart and the popup manager directly.
 */
#include "framework/util/IO.h"
#include "game/hud/Communication.h"
#include "game/hud/Texts.h"
#include "mission_data/board/BoardExtent.h"
#include "simulation/economy/Budget.h"
#include "simulation/rounds/KPIHelper.h"
#include "simulation/rounds/KeyPerformanceIndicators.h"
#include "simulation/tools/BuildingFunction.h"
#include "support/GameSceneDriver.h"

#include "support/Testing.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>

using namespace Testing;
using Entities::ContractTypes;
using Game::Model::KPIHelper;
using Game::Popups::PopupManager;

namespace {

/// A coal terminal that must touch the pier, a plant that burns its coke, and an office. A storm strikes in round 2.
struct CoalPort {
    // The odd text is appended to names, descriptions and icons on the coal side of the mission,
    // so that a test can see how markup in them is shown. The order of the groups matters as well:
    // bulk is created first and is group0 in the offers and in the plan, and city is group1.
    explicit CoalPort(bool hasMasterplan = false, const QString& odd = {})
        : mission(
            {.size = 4, .amountDays = 3, .startBudget = 6000, .revenueTarget = 4000, .hasMasterplan = hasMasterplan})
    {
        const auto coal = mission.AddUnit({.name = "Coal" + odd,
            .prefix = odd,
            .suffix = "t",
            .profitPerUnit = 2,
            .fontAwesomeIcon = "\uf1b2" + odd,
            .amount = {1000, 1500, 1800}});
        const auto coke = mission.AddUnit({.name = "Coke",
            .suffix = "t",
            .profitPerUnit = 1,
            .fontAwesomeIcon = "\uf06d",
            .hasImpactOnEnvironment = true,
            .maxOutput = 1000,
            .amount = {0, 0, 0}});
        const auto bulk = mission.AddGroup({.name = "Bulk" + odd,
            .fontAwesomeIcon = "\uf1b3",
            .color = {0.75f, 0.3f, 0.25f, 1},
            .isPartOfMasterPlan = true});
        const auto city = mission.AddGroup(
            {.name = "city", .fontAwesomeIcon = "\uf1ad", .color = {0.45f, 0.3f, 0.7f, 1}, .isPartOfMasterPlan = true});
        const auto water =
            mission.AddGroup({.name = "Water", .fontAwesomeIcon = "\uf13d", .color = {0.2f, 0.4f, 0.7f, 1}});

        // Two hexes that turn 1,200 coal into 400 coke. Building them takes 2,500 of the 6,000
        // that the mission starts with, and the build has to touch the pier's group.
        terminal = mission.AddFunction({.name = "Coal terminal" + odd,
            .description = "Unloads coal from seagoing ships and turns it into coke." + odd,
            .tileSize = 2,
            .color = {0.75f, 0.3f, 0.25f, 1},
            .fontAwesomeIcon = "\uf21a",
            .group = bulk,
            .contractType = ContractTypes::Multiple,
            .productionProcess = mission.AddProcess({.unitInputs = {{coal, 1200}}, .unitOutputs = {{coke, 400}}}),
            .capacityOfProductionProcess = 1,
            .preparationCost = 2500,
            .costToRemove = 300,
            .rentPerRound = 100,
            .preferredNeighbors = {city},
            .requiredNeighbors = {water}});
        // Refused until something of Bulk stands, which fixes the order in which a test can accept
        // and build.
        office = mission.AddFunction({.name = "Office",
            .tileSize = 1,
            .color = {0.45f, 0.3f, 0.7f, 1},
            .fontAwesomeIcon = "\uf1ad",
            .group = city,
            .contractType = ContractTypes::Once,
            .preparationCost = 1000,
            .costToRemove = 150,
            .rentPerRound = 250,
            .requiredFunctions = {bulk}});
        mission.AddBuild(mission.AddFunction({.name = "Pier",
                             .tileSize = 1,
                             .color = {0.2f, 0.4f, 0.7f, 1},
                             .fontAwesomeIcon = "\uf13d",
                             .group = water}),
            {{-2, 0}});
        // Coal's 1,500 of round 2 drops to 1,000. The chart's test counts on both figures.
        mission.AddIncident({.round = 2,
            .unit = coal,
            .description = "A storm keeps the colliers at sea." + odd,
            .demandIncident = -500});
    }

    MissionBuilder mission;
    Cell<Entities::Function> terminal;
    Cell<Entities::Function> office;
};

// Joins the test fixture and the driver by inheritance, so that tests call Press, Drag and the
// rest without naming an object.
struct Play : testing::Test, GameSceneDriver {
    // Leaves the offers open, which lets a test accept again or look at another group at once.
    void AcceptOffer(int group)
    {
        Press("offersButton");
        Press(QString("offers/group%1").arg(group));
        Press("offers/accept");
    }

    /// The items under the control whose names are those of rows, such as "contract12".
    int RowsMade(const QString& control, const QString& row)
    {
        // Anchored at both ends, so that a control whose name merely contains that of a row is not
        // counted.
        const QRegularExpression name('^' + row + "\\d+$");
        int rows = 0;
        std::function<void(const QQuickItem&)> count = [&](const QQuickItem& item) {
            rows += name.match(item.objectName()).hasMatch();
            for (const QQuickItem* child : item.childItems())
                count(*child);
        };
        count(Find(control));
        return rows;
    }

    void StartBuilding()
    {
        Press("constructionButton");
        Press("contract0/build");
    }

    /// The amount on a line of the dashboard's budget.
    std::int64_t DashboardLine(const QString& line)
    {
        // Strips tags, the euro sign, the points between thousands and the closing ",-", so that
        // €6.000,- gives 6000. A minus sign stays, and costs come out negative.
        static const QRegularExpression notOfTheAmount("<.*?>|[€.]|,-");
        return PropertyOf("money/" + line, "markup").toString().remove(notOfTheAmount).toLongLong();
    }

    /// The theme's colour of each indicator, by the indicator's name.
    QJSValue IndicatorColors()
    {
        // A small object made in the scene's own engine hands out the theme's colours. The engine
        // is found through the rounds' table, so the debriefing must be there when this is called.
        QQmlComponent reader(qmlEngine(&Find("rounds")));
        reader.setData(
            "import QtQml\nimport Hexharbour.Widgets\nQtObject { property var colors: Theme.indicatorColor }", {});
        const std::unique_ptr<QObject> read(reader.create());
        return Platform::Required(read.get(), "the theme").property("colors").value<QJSValue>();
    }

    QRectF PlaceOf(const QString& control)
    {
        const QQuickItem& item = Find(control);
        return item.mapRectToScene(item.boundingRect());
    }

    QJsonObject Replay(const QString& missionText, const QString& moves)
    {
        Corvane::Framework::Utilities::IO::WriteAllText(folders.Path("mission"), missionText);
        Corvane::Framework::Utilities::IO::WriteAllText(folders.Path("moves"), moves);
        QProcess check;
        // The check runs as a process of its own, so the expected figures do not come from the
        // window under test. Output that is not JSON gives an empty object, whose balances read as
        // 0.
        check.start(BuildPath("bin/mission_check"),
            {"play", folders.Path("mission"), CurrentSchema.ToString(), folders.Path("moves")});
        EXPECT_TRUE(check.waitForFinished());
        return QJsonDocument::fromJson(check.readAll()).object();
    }
};

TEST_F(Play, TheIntroLeadsThroughEveryLessonToTheBoard)
{
    Enter(CoalPort().mission);
    Wait(1.7);
    EXPECT_FALSE(IsShown("welcome"));

    for (const QString popup : {"welcome", "introLara", "startingInstructions", "contractManager", "yourFirstContract",
             "buildingTheFunctions"}) {
        WaitFor(popup);
        Screenshots("intro-" + popup);
        EXPECT_NE(Obstacle("pause"), "");
        // Return acts on the popup that is open, and the check before it shows that the board's
        // controls cannot be reached meanwhile.
        Key(Qt::Key_Return);
    }
    Screenshots("intro-market");
    // The last lesson has a second page: Return turned to it, and this press leaves it.
    Press("buildingTheFunctions/next");
    WaitFor("loading");
    Screenshots("loading");
    WaitUntil([this] { return Obstacle("nextRound").isEmpty(); });
    EXPECT_EQ(Obstacle("dashboardButton"), "disabled");
    Screenshots("hud");
}

TEST_F(Play, AMissionPlayedByClicksEndsAsItsReplayDoes)
{
    const CoalPort port(true);
    const QString terminal = Platform::ToString(port.terminal->Entity().Id());
    const QString office = Platform::ToString(port.office->Entity().Id());
    // The same moves as the clicks below, in the same order: both builds in round 1, and the
    // office demolished in round 3. The painted plan has no counterpart here, so it must not
    // change the balances or the score.
    const QJsonObject expected = Replay(port.mission.Text(),
        "build " + terminal + " -1,0 0,0\nbuild " + office + " 1,0\nnext\nnext\ndemolish 1,0\nnext\n");
    const auto balanceAfter = [&](int round) { return expected["rounds"][round - 1]["balance"].toInteger(); };

    Enter(port.mission);
    Press("welcome/skip");
    Press("masterPlan/group0");
    Drag({{-1, 0}, {0, 0}, {1, 0}, {1, 1}});
    Press("masterPlan/group1");
    PressHex({1, 0});
    Press("masterPlan/eraser");
    PressHex({1, 1});
    Screenshots("master-plan");
    Press("masterPlan/continue");

    AcceptOffer(0);
    Screenshots("offers");
    // The terminal is accepted but not yet built, so the office is still refused.
    Press("offers/group1");
    EXPECT_EQ(Obstacle("offers/accept"), "disabled");
    EXPECT_EQ(TextOf("offers/reason"), "The port first needs Bulk.");
    Press("constructionButton");
    Screenshots("construction");

    StartBuilding();
    // One of the two hexes is not enough to accept the build, and while the bar is open the round
    // cannot be ended.
    PressHex({-1, 0});
    Screenshots("building");
    EXPECT_EQ(Obstacle("buildingBar/accept"), "disabled");
    EXPECT_THAT(TextOf("advice"), Mentions("must touch Water"));
    EXPECT_EQ(Obstacle("nextRound"), "hidden");
    Press("buildingBar/stop");

    StartBuilding();
    Drag({{-1, 0}, {0, 0}});
    Press("buildingBar/accept");
    AcceptOffer(1);
    StartBuilding();
    PressHex({1, 0}); // While the bar is still fading in.
    Press("buildingBar/accept");

    for (const int round : {1, 2}) {
        Press("nextRound");
        Screenshots(QString("dashboard%1").arg(round));
        EXPECT_LT(PlaceOf("money/startOfRound").bottom(), PlaceOf("money/newBudget").top());
        EXPECT_LT(PlaceOf("money/newBudget").right(), PlaceOf("capacityIssues").left());
        // The storm of round 2 is announced when round 1 ends. After round 2 no incident lies
        // ahead.
        EXPECT_EQ(IsShown("dashboard/incidentNotice"), round == 1);
        EXPECT_EQ(IsShown("incidentMarker"), round == 1);
        // Costs carry their minus sign, so the plain sum of the lines is the new budget.
        EXPECT_EQ(DashboardLine("startOfRound") + DashboardLine("development") + DashboardLine("demolish")
                + DashboardLine("unitRevenue") + DashboardLine("rentRevenue"),
            balanceAfter(round));
        EXPECT_EQ(DashboardLine("newBudget"), balanceAfter(round));
        EXPECT_EQ(TextOf("budget"), KPIHelper::FormatMoney(balanceAfter(round)));
        const QString next = QString::number(round + 1);
        EXPECT_EQ(TextOf("dashboard/continue"), "On to round " + next);
        Press("dashboard/continue");
        // Opened again in the same round, it only leads back.
        Press("dashboardButton");
        EXPECT_EQ(TextOf("dashboard/continue"), "Back to round " + next);
        Press("dashboard/continue");
    }

    Press("communicationButton");
    Screenshots("communication");
    Press("figuresTab");
    Screenshots("communication-figures");
    // The terminal's 1,200 plus a tenth, which comes with the office at {1, 0}, its preferred
    // neighbour.
    EXPECT_THAT(AllText("capacity"), Mentions("Coal\n1320"));
    Press("communication/close");
    Wait(0.5);
    PressHex({0, 0});
    Screenshots("selection");
    // The rent, then 1,320 units at 2 each in both middle lines, then the cost of demolition.
    EXPECT_EQ(TextOf("moneyStuff"), "€100,-\n€2.640,-\n€2.640,-\n€300,-");
    PressHex({1, 0});
    Press("demolish");

    EXPECT_EQ(TextOf("nextRound"), "Finish!");
    Press("nextRound");
    Wait(1.5);
    Screenshots("debriefing");
    EXPECT_EQ(TextOf("finalScore").toInt(), expected["finalScore"].toInt());
    EXPECT_EQ(Service<Game::Model::Budget>().GetBudget(3), balanceAfter(3));
    // Each column of the rounds' table takes its figures, and its title the colour, by its key.
    const auto& indicators = Service<Game::Model::KeyPerformanceIndicators>();
    const std::pair<const char*, KPIHelper::KPI> columns[] = {{"peopleKPI", KPIHelper::KPI::People},
        {"profitKPI", KPIHelper::KPI::Profit}, {"planetKPI", KPIHelper::KPI::Planet}};
    for (const int round : {1, 2, 3}) {
        const QString row = QString("rounds/row%1/").arg(round - 1);
        EXPECT_EQ(TextOf(row + "roundText"), QString("Round %1").arg(round));
        // Shows the budget that a round starts with, so the first row has the mission's 6,000 and
        // a later one the balance of the round before.
        EXPECT_EQ(TextOf(row + "budgetText"), KPIHelper::FormatMoney(round == 1 ? 6000 : balanceAfter(round - 1)));
        for (const auto& [column, kpi] : columns)
            EXPECT_EQ(TextOf(row + column), Game::Texts::Percentage(indicators.GetAmount(kpi, round))) << column;
    }
    const QJSValue indicatorColor = IndicatorColors();
    for (const auto& [column, kpi] : columns) {
        EXPECT_EQ(PropertyOf(QString("rounds/header/") + column, "color").value<QColor>(),
            indicatorColor.property(KPIHelper::GetName(kpi)).toVariant().value<QColor>())
            << column;
    }
    Press("masterPlanTab");
    Screenshots("debriefing-plan");
    EXPECT_THAT(AllText("realisation"), Mentions("Bulk"));
}

TEST_F(Play, TheFullReportSaysEverythingInItsFixedForm)
{
    CoalPort port;
    port.mission.AddBuild(port.terminal, {{-1, 0}, {0, 0}});
    GameSceneDriver::Play(port.mission);
    Press("nextRound");
    Press("reportTab");
    Screenshots("dashboard-report");

    const QString report = PropertyOf("dashboardView", "markup").toString();
    EXPECT_THAT(report, Mentions("Budget\nStart of round budget: <#4D4D4D>€6.000,-</color>\n\n\nDevelopment: "));
    // The terminal takes 1,200 coal where the mission has 1,000, which makes 20%. The report names
    // Coal first, while the overview below puts Coke's 100% on top and words both as shortages.
    EXPECT_THAT(
        report, Mentions("\n\n\nTop 5 capacity issues\nCoal  (surplus): 20%\nCoke  (shortage): 100%\n\n\nPeople\n"));
    EXPECT_THAT(report, Mentions("Profit\nPrevious round revenue: <#4D4D4D>€0,-</color> / €4.000,-\n"));
    Press("overviewTab");
    Wait(0.5);
    EXPECT_THAT(AllText("capacityIssues"), Mentions("1. Coke\nInput shortage: 100,0%"));
    EXPECT_THAT(AllText("capacityIssues"), Mentions("2. Coal\nOutput shortage: 20,0%"));
}

TEST_F(Play, AContractCanBeBuiltOnlyWithinTheBudgetAndDroppedForFree)
{
    GameSceneDriver::Play(CoalPort().mission);
    AcceptOffer(0);
    // The offers are still open, and a second press takes a second contract for the same function,
    // which Multiple allows.
    Press("offers/accept");
    Press("constructionButton");
    auto& budget = Service<Game::Model::Budget>();
    using Transfer = Game::Model::Budget::TypeOfTranfer;

    // Leaves 2,499 of the 6,000, one short of the terminal's preparation cost. The single euro
    // added below makes the amount exact, which has to be enough.
    budget.AddBudget(Transfer::FunctionRemove, -3501);
    Wait(0.5);
    EXPECT_EQ(Obstacle("contract1/build"), "disabled");
    budget.AddBudget(Transfer::FunctionRent, 1);
    EXPECT_EQ(Obstacle("contract1/build"), "");

    Press("contract1/drop");
    EXPECT_EQ(TextOf("constructionButton/amount"), "1");
    EXPECT_EQ(TextOf("budget"), "€2.500,-");
}

TEST_F(Play, WhereNoHexCanBeMarkedTheHintSaysThatItDoesNotFitNowAndHowToStop)
{
    // Walls stand on every hex but the town's, the quay's and one free hex beside the quay.
    MissionBuilder mission({.size = 4, .amountDays = 2, .startBudget = 6000, .revenueTarget = 4000});
    const Coordinates town(0, 0);
    const Coordinates quay(2, 0);
    const Coordinates free(3, 0);
    Platform::OrderedSet<Coordinates> walls;
    for (int q = -3; q <= 3; ++q) {
        for (int r = -3; r <= 3; ++r) {
            const Coordinates hex(q, r);
            // The square of q and r also has corners that are off the board, which IsActive leaves
            // out.
            if (Game::Model::HexagonalGrid::BoardExtent::IsActive(hex, 4) && hex != town && hex != quay && hex != free)
                walls.Add(hex);
        }
    }
    const auto townGroup = mission.AddGroup({.name = "Town"});
    const auto waterfront = mission.AddGroup({.name = "Waterfront"});
    const auto trade = mission.AddGroup({.name = "Trade"});
    // Town and quay stand in groups of their own because a required neighbour is named by its
    // group.
    const std::pair<Cell<Entities::Group>, Platform::OrderedSet<Coordinates>> standing[] = {
        {mission.AddGroup({.name = "Wall"}), walls}, {townGroup, {town}}, {waterfront, {quay}}};
    for (const auto& [group, hexes] : standing)
        mission.AddBuild(mission.AddFunction({.name = group->Entity().Name(), .tileSize = 1, .group = group}), hexes);
    // A start takes the first row and Stop sends it to the end, so the steps below meet the five
    // in this order. Kiosk and Stall name no neighbour, and their sizes of 0 and -1 leave no hex
    // to mark.
    const std::tuple<QString, int, Cell<Entities::Group>> offered[] = {{"Market", 2, townGroup},
        {"Ferry landing", 3, waterfront}, {"Kiosk", 0, {}}, {"Stall", -1, {}}, {"Buoy", 1, waterfront}};
    for (const auto& [name, tiles, neighbour] : offered) {
        mission.AddContract(mission.AddFunction({.name = name,
            .tileSize = tiles,
            .group = trade,
            .contractType = ContractTypes::Once,
            .requiredNeighbors = neighbour ? Platform::Array<Cell<Entities::Group>>({neighbour})
                                           : Platform::Array<Cell<Entities::Group>>()}));
    }
    GameSceneDriver::Play(mission);

    // A row that was started goes back to the end of the list.
    StartBuilding();
    EXPECT_EQ(TextOf("advice"), "It does not fit now: no free hex touches Town. Press Stop to put it away.");
    Screenshots("building-does-not-fit");
    Press("buildingBar/stop");

    // The one hex beside the quay has no free hex beside it, which it says from the start.
    StartBuilding();
    EXPECT_EQ(TextOf("advice"),
        "It does not fit now: no 3 free hexes side by side touch Waterfront. Press Stop to put it away.");
    // The one free hex can be taken though three are needed. The advice then speaks of this place
    // instead of the whole board, since a hex is already pressed.
    PressHex(free);
    EXPECT_EQ(TextOf("advice"),
        "It does not fit here: no free hex next to it is left. Press its hexes to take them back, or Stop to put it "
        "away.");
    Press("buildingBar/stop");

    // A build of no size takes no hex.
    for (const QString name : {"Kiosk", "Stall"}) {
        StartBuilding();
        EXPECT_EQ(TextOf("buildingBar/functionName"), name);
        EXPECT_EQ(TextOf("buildingBar/size"), "No hexes · Trade");
        EXPECT_EQ(TextOf("advice"), "It cannot be built: its size is less than one hex. Press Stop to put it away.");
        PressHex(free);
        EXPECT_TRUE(Service<Game::Model::BuildingFunction>().CurrentBuild()->Assigned().empty());
        EXPECT_FALSE(Service<Game::Model::BuildingFunction>().CanBuildAtCoordinate(free));
        Press("buildingBar/stop");
    }

    // One hex beside the quay is room enough for a build of one.
    StartBuilding();
    EXPECT_EQ(TextOf("buildingBar/size"), "1 hex · Trade");
    EXPECT_EQ(TextOf("advice"), "Press 1 marked hex. It must touch Waterfront.");
    Press("buildingBar/stop");
    // Five starts and five stops have used up no contract.
    EXPECT_EQ(TextOf("constructionButton/amount"), "5");
}

TEST_F(Play, TheBuildButtonOfTheFirstContractStaysWhereItWasWhateverTheNumberOfContracts)
{
    GameSceneDriver::Play(CoalPort().mission);
    std::vector<QRectF> places;
    for (int contracts = 1; contracts <= 3; ++contracts) {
        AcceptOffer(0);
        Press("constructionButton");
        Wait(0.6);
        EXPECT_EQ(TextOf("constructionButton/amount"), QString::number(contracts));
        // Read after the panel has had time to settle, since the places are compared exactly.
        places.push_back(PlaceOf("contract0/build"));
        if (contracts == 3)
            Screenshots("construction-three");
    }
    EXPECT_EQ(places[1], places[0]);
    EXPECT_EQ(places[2], places[0]);
}

TEST_F(Play, TheConstructionListMakesOnlyTheRowsInView)
{
    CoalPort port;
    constexpr int Contracts = 300;
    // Terminals get the even numbers and offices the odd ones, so the last, 299, is an office.
    for (int contract = 0; contract < Contracts; ++contract)
        port.mission.AddContract(contract % 2 == 0 ? port.terminal : port.office);
    GameSceneDriver::Play(port.mission);
    Press("constructionButton");
    Wait(0.5);
    // Counts the items that exist under the control, so a list that made all 300 rows at once
    // would fail.
    EXPECT_LE(RowsMade("construction", "contract"), 6);
    Screenshots("construction-many");

    // Scrolls the list itself, so that the last row is made and can be found by its name.
    QMetaObject::invokeMethod(Find("construction").findChild<QQuickItem*>("contracts"), "positionViewAtEnd");
    Wait(0.5);
    EXPECT_LE(RowsMade("construction", "contract"), 6);
    EXPECT_THAT(AllText(QString("contract%1").arg(Contracts - 1)), Mentions("Office"));
    Press(QString("contract%1/drop").arg(Contracts - 1));
    EXPECT_EQ(TextOf("constructionButton/amount"), QString::number(Contracts - 1));
}

TEST_F(Play, TheMasterPlanReportMakesOnlyTheRowsInView)
{
    MissionBuilder mission({.size = 4, .amountDays = 1, .hasMasterplan = true});
    constexpr int Groups = 300;
    for (int group = 0; group < Groups; ++group)
        mission.AddGroup({.name = QString("Group %1").arg(group), .isPartOfMasterPlan = true});
    GameSceneDriver::Play(mission);
    // The mission has a single round, so this leads to the debriefing, where the plan's tab is.
    Press("nextRound");
    Wait(1.5);
    Press("masterPlanTab");
    Wait(0.5);
    EXPECT_LE(RowsMade("realisation", "row"), 12);
    EXPECT_THAT(AllText("realisation"), Mentions("Group 0"));
    Screenshots("debriefing-plan-many");
}

TEST_F(Play, NothingCanBePressedThroughAPopupThatIsFadingIn)
{
    GameSceneDriver::Play(CoalPort().mission);
    Press("nextRound");
    EXPECT_NE(Obstacle("dashboardButton"), "");
    Wait(0.5);
    // Escape here and the close button below both have to clear the way, or the second round could
    // not be ended.
    Key(Qt::Key_Escape);
    Press("dashboardButton");
    Press("dashboard/close");
    Press("nextRound");
    EXPECT_EQ(TextOf("currentRound"), "Round 3");
}

TEST_F(Play, TheRoundCannotBeEndedDuringAPauseButCanAfterAFailure)
{
    GameSceneDriver::Play(CoalPort().mission);
    Press("pause");
    EXPECT_EQ(Obstacle("nextRound"), "disabled");
    players.Game().LoadedMission()->Unpause();

    // Throws after each round that ends, and still the dashboard has to open and the next round
    // has to be playable, up to round 3.
    const auto failing =
        Service<Game::Model::Round>().AfterNextRoundEvent.Subscribe([] { throw Platform::Error("The disk is full."); });
    Press("nextRound");
    Press("dashboard/continue");
    Press("nextRound");
    EXPECT_EQ(TextOf("currentRound"), "Round 3");
    TakeLogged();
}

TEST_F(Play, AMissionOfOneRoundWithNothingInItCanBeFinished)
{
    GameSceneDriver::Play(MissionBuilder({.size = 1, .amountDays = 1, .hasMasterplan = true}));
    // The order is the path through the game: three panels with nothing in them, the only round,
    // the plan's tab without any group, and the close that unloads the mission.
    for (const char* control :
        {"offersButton", "constructionButton", "communicationButton", "nextRound", "masterPlanTab", "debriefing/close"})
        Press(control);
    EXPECT_FALSE(players.Game().IsMissionLoaded());
    TakeLogged();
}

TEST_F(Play, TheOffersButtonPulsesInAFewStepsASecondUntilTheOffersOpen)
{
    GameSceneDriver::Play(CoalPort().mission);
    QQuickItem& highlight = Find("offersButton/attention");
    std::vector<double> shown;
    // Records changes rather than frames: 20 to 26 of them in 1.6 seconds make about 13 to 16 a
    // second.
    const QMetaObject::Connection counting =
        QObject::connect(&highlight, &QQuickItem::opacityChanged, [&] { shown.push_back(highlight.opacity()); });
    Wait(1.6);
    QObject::disconnect(counting);
    EXPECT_THAT(shown.size(), testing::AllOf(testing::Ge(20u), testing::Le(26u)));
    EXPECT_THAT(shown,
        testing::AllOf(
            testing::Contains(0), testing::Contains(1), testing::Each(testing::Ge(0)), testing::Each(testing::Le(1))));

    Press("offersButton");
    EXPECT_FALSE(highlight.isVisible());
}

TEST_F(Play, TheChartShowsAnIncidentOnceItHasStruckAndNewBuildsFromTheNextRound)
{
    GameSceneDriver::Play(CoalPort().mission);
    Press("nextRound");
    Press("dashboard/continue");
    AcceptOffer(0);
    StartBuilding();
    Drag({{-1, 0}, {0, 0}});
    Press("buildingBar/accept");
    Press("communicationButton");

    const auto& columns = Service<Game::Menu::Communication>().Chart()->StackedColumns()->Values();
    ASSERT_EQ(columns.size(), 3);
    EXPECT_TRUE(columns[1].focussed);
    // Shares of the largest amount, the 1,800 of round 3. The 1,500 of round 2 shows next to the
    // 1,000 that the storm leaves of it.
    EXPECT_THAT(columns[1].leftShares, ElementsAre(1000 / 1800.0, 1000 / 1800.0, 1500 / 1800.0));
    EXPECT_THAT(columns[1].rightShares, ElementsAre(0, 0, 0));
    // Built in round 2, the terminal's 1,200 first appears in the third column.
    EXPECT_THAT(columns[2].rightShares, ElementsAre(0, 1200 / 1800.0, 1200 / 1800.0));
}

TEST_F(Play, TheTextsOfAMissionAreNeverMarkup)
{
    const QString odd = "<b>x</b><img src=y>";
    GameSceneDriver::Play(CoalPort(false, odd).mission);
    const auto expectLiteral = [&](const QString& panel) {
        Wait(0.5);
        EXPECT_THAT(AllText(panel), Mentions(odd)) << panel.toStdString();
    };
    AcceptOffer(0);
    expectLiteral("offers");
    Press("communicationButton");
    expectLiteral("chart");
    // This text carries markup, so the name has to arrive in it escaped, where the panels checked
    // above hold it as written.
    EXPECT_THAT(AllText("unit0"), Mentions("\uf1b2" + odd.toHtmlEscaped()));
    Press("nextRound");
    expectLiteral("incidentNotice");
    Press("reportTab");
    Wait(0.5);
    EXPECT_THAT(TextOf("dashboardView"), Mentions(odd.toHtmlEscaped()));
}

TEST(Chart, ScalesToItsLargestBarAndDrawsNothingBelowZero)
{
    CorvaneAssets::StackedColumnChart::Chart chart;
    const auto& columns = chart.StackedColumns()->Values();

    // The largest bar, 800, tops the scale, which falls in steps of 200. The 200 gives a share of
    // 0.25, and -5 is held at 0 instead of reaching below the base.
    chart.SetChart({{.LeftValues = {{-5}, {200}}, .RightValues = {{800}}}}, "ca.", "t", 0);
    EXPECT_THAT(chart.TotalText(), ElementsAre("ca. 800 t", "ca. 600 t", "ca. 400 t", "ca. 200 t", "ca. 0 t"));
    EXPECT_THAT(columns.at(0).leftShares, ElementsAre(0, 0.25));

    // With nothing above 0 there is no largest bar to divide by, and index 7 names no column, so
    // none is focussed.
    chart.SetChart({{.LeftValues = {{0}}, .RightValues = {{-1}}}}, "", "", 7);
    EXPECT_THAT(columns.at(0).leftShares, ElementsAre(0));
    EXPECT_FALSE(columns.at(0).focussed);
    EXPECT_THAT(chart.TotalText(), ElementsAre(" 0 ")) << "Nothing above 0 has one label, at the base.";

    chart.SetChart({}, "", "", 0);
    EXPECT_TRUE(columns.empty());
}

TEST(PopupManager, OnlyTheLatestRequestCountsAndItsBackCallMayAskAgain)
{
    Platform::FrameLoop loop;
    PopupManager popups(loop);
    QStringList calls;
    popups.Show(
        PopupManager::Welcome, [&] { calls << "dropped"; }, 1);
    // Replaces the delayed Welcome, whose back call must then never run. The back call of this one
    // asks for another popup from within the hiding of its own.
    popups.Show(PopupManager::Dashboard, [&] { popups.Show(PopupManager::Debriefing, [&] { calls << "chained"; }); });
    // With its last argument set, this request gives way to the Dashboard that was asked for
    // before it, and its back call is dropped too.
    popups.Show(
        PopupManager::Welcome, [&] { calls << "again"; }, 0, true);
    StepFrames(loop, 90);
    EXPECT_EQ(popups.Shown(), PopupManager::Dashboard);

    // The first call hides the Dashboard and so asks for the Debriefing, the second hides that and
    // records "chained", and the third must run no back call again.
    for (int i = 0; i < 3; ++i)
        popups.HideAll();
    EXPECT_THAT(calls, ElementsAre("chained"));
}

} // namespace
