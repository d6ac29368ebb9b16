/*
 * Drives the mission selection screen as a player would and reads the outcome back from the items
 * on it, both for guests without a backend and for members served by a scripted one. The fixture
 * turns a row of tiles into a short string, so that stars and locks can be compared at once, and
 * it prepares custom missions on the backend. Missions are published, promoted and scored before
 * the login, and the backend is handed over before the game starts. The later tests cover custom
 * missions, opened from the promoted list or by code. Between them stand tests of what the pulsing
 * outlines and dots paint.
 */
#include "MenuJourney.h"
#include "framework/preferences/IGamePreferenceService.h"
#include "players/custom_missions/ICustomMissionRepository.h"
#include "support/LargestMission.h"
#include "support/MissionBuilder.h"

#include <QQuickItem>
#include <QRegion>

#include <set>

using namespace Testing;

namespace {

// Helpers here share the `game` and `backend` of the base fixture. Several let time pass in the
// game, so calling one can move a running animation on.
struct MissionSelection : MenuJourney {
    /// A sign for each tile: its stars, or "-" while it cannot be pressed.
    QString Tiles()
    {
        QString signs;
        // Tiles are numbered from 1 without gaps, so the first one not shown ends the row. An open
        // tile whose stars are hidden counts as "0": three stars, an open tile and a locked one
        // read "30-".
        for (int number = 1; game.IsShown(Tile(number)); ++number) {
            const QString stars = Tile(number) + "/stars";
            if (!game.Find(Tile(number)).isEnabled())
                signs += '-';
            else
                signs += game.IsShown(stars) ? game.PropertyOf(stars, "earned").toString() : "0";
        }
        return signs;
    }

    static QString Tile(int number) { return QString("standardTab/mission%1").arg(number); }

    /// Whether the control's opacity changes within a period of the pulses.
    bool Pulses(const QString& control)
    {
        // Twelve samples 0.2 apart cover 2.4 in all. The set keeps distinct values, so a steady
        // opacity leaves one entry, however high or low it is.
        std::set<qreal> shown;
        for (int step = 0; step < 12; ++step) {
            shown.insert(game.Find(control).opacity());
            game.Wait(0.2);
        }
        return shown.size() > 1;
    }

    // Compares horizontal centres only, after a short wait. On a stage 1360 wide, the centre must
    // lie between 678 and 682. The wait counts towards the timing of any animation that the caller
    // is following.
    bool IsInTheMiddle(const QString& control)
    {
        game.Wait(0.1);
        const QQuickItem& tile = game.Find(control);
        const QQuickItem* stage = game.Service<Platform::Stage>().Root();
        return std::abs(tile.mapToItem(stage, tile.boundingRect().center()).x() - stage->width() / 2) < 2;
    }

    /// Gives the code.
    QString Publish(const QString& name, const QString& gameVersion = CurrentSchema.ToString(),
        const Guid& objectiveId = Guid::createUuid(),
        const QString& data = *Platform::Resources().Text("StandardMissions/FirstBerth"))
    {
        const QJsonObject objective{{"id", Platform::ToString(objectiveId)}, {"name", "All"}, {"number", 1}};
        // These thresholds decide the stars of a published mission: a score of 250 passes 200 but
        // not 300 and earns two.
        const QJsonObject packed{{"data", data}, {"scene", "Main"},
            {"packedScore", QJsonObject{{"one", 100}, {"two", 200}, {"three", 300}}},
            {"iconpath", CustomMission::DefaultIconPath}, {"objectives", QJsonArray{objective}}};
        return backend.AddCustomMission(name, packed, gameVersion);
    }

    // Begins yesterday by default, so the promotion is already running; a positive number of days
    // puts it in the future.
    void Promote(const QString& code, int beginsInDays = -1)
    {
        backend.Promote(code, backend.organisationId, QDateTime::currentDateTimeUtc().addDays(beginsInDays));
    }

    // Whatever the player is to find must be published and promoted before this call, since it
    // logs in and opens the tab at once.
    void OpenCustomTabAsMember()
    {
        game.Use(backend);
        game.Start();
        LogIn(backend.AddPlayer());
        game.OpenCustomMissions();
    }
};

TEST_F(MissionSelection, AGuestPlaysWithoutABackendAndKeepsTheStars)
{
    StartWithMissions({ForGuests, {}, ForGuests});
    game.EnterAsGuest();
    game.Press("startGame/start");
    game.WaitForScreen("SelectMission");
    // The mission without flags gets no tile for a guest. Tiles count what is shown, so tile 2 is
    // `missions[2]`, not `missions[1]`.
    EXPECT_EQ(Tiles(), "00");

    game.OpenMission(2);
    EXPECT_EQ(Loaded()->Id(), missions[2]);
    game.Press("welcome/skip");
    game.Press("nextRound");
    // The press that ends the mission leads to the debriefing instead of the dashboard, which is
    // why the first round is played before the loop and each pass starts with the dashboard.
    while (!Loaded()->HasEnded()) {
        game.Press("dashboard/continue");
        game.Press("nextRound");
    }
    const int score = Loaded()->AccumulatedObjectiveScore();
    game.Press("debriefing/continue");
    game.WaitForScreen("SelectMission");
    EXPECT_EQ(Tiles(), "02");
    // The tile groups digits the German way, so a score of 12000 reads "12.000".
    EXPECT_EQ(game.TextOf(Tile(2) + "/highScore"), QLocale(QLocale::German).toString(score));

    // A second start with a new guest entry shows that the stars and the high score outlive the
    // session.
    game.Start();
    game.EnterAsGuest();
    game.OpenMenu("missions");
    EXPECT_EQ(Tiles(), "02");
    EXPECT_EQ(game.TextOf(Tile(2) + "/highScore"), QLocale(QLocale::German).toString(score));
}

/// A logout may come while the router is still busy, before it leaves the selection: a tile pressed then opens nothing
/// for nobody, and the way in follows.
TEST_F(MissionSelection, ATilePressedAfterALogoutOpensNothing)
{
    // Holds the path of the tile, the property that exposes its controller, and the method that a
    // press would call.
    const std::tuple<const char*, const char*, const char*> tiles[] = {
        {"standardTab/mission1", "tile", "StartMission"},
        {"customTab/editor", "controller", "OnClickOpenMissionEditor"},
    };
    game.Use(backend);
    for (const auto& [tile, view, press] : tiles) {
        SCOPED_TRACE(tile);
        game.Start();
        LogIn(backend.AddPlayer());
        game.OpenMenu("missions");
        if (!game.IsShown(tile))
            game.OpenCustomMissions();
        // The controller is fetched before the logout, so its method can be called directly
        // afterwards, with no wait in between that would let the router move on.
        QObject* const controller = game.PropertyOf(tile, view).value<QObject*>();

        game.Service<IGame>().ActivePlayer()->Logout(SessionEndType::Standard);
        QMetaObject::invokeMethod(controller, press);
        game.WaitForScreen("Introduction");
        EXPECT_EQ(Loaded(), nullptr);
        EXPECT_THAT(TakeLogged(), IsEmpty());
    }
}

TEST_F(MissionSelection, FinishingAMissionUnlocksTheNextWithItsAnimation)
{
    game.Use(backend);
    StartWithMissions({Unlocked, {}, {}, {}, {}, {}});
    LogIn(backend.AddPlayer());
    game.OpenMission(1);
    GiveUp("leave");
    game.WaitForScreen("SelectMission");
    // Leaving without finishing earns nothing and unlocks nothing, so the first tile stays in the
    // middle.
    EXPECT_EQ(Tiles(), "0-----");
    EXPECT_TRUE(IsInTheMiddle(Tile(1)));

    game.OpenMission(1);
    Complete(4000);
    game.WaitForScreen("SelectMission");
    EXPECT_TRUE(IsInTheMiddle(Tile(2)));
    // The unlocking is caught midway: tile 2 shows its animation but cannot be pressed yet. After
    // a further 0.7 it is open, so a change to the animation's length must be matched here.
    game.Wait(2);
    EXPECT_TRUE(game.IsShown(Tile(2) + "/unlock"));
    EXPECT_EQ(Tiles(), "2-----");
    game.Screenshot("missions-unlocking");
    game.Wait(0.7);
    EXPECT_EQ(Tiles(), "20----");
    // Only a mission that opens at once pulses: the one that opened before the player's eyes keeps its outline.
    EXPECT_FALSE(game.IsShown(Tile(1) + "/blinker"));
    EXPECT_FALSE(Pulses(Tile(2) + "/blinker"));
    EXPECT_EQ(game.Find(Tile(2) + "/blinker").opacity(), 1);
    EXPECT_TRUE(Pulses("standardTab/dot2"));

    game.OpenMission(2);
    // A score of 999 earns no star, yet finishing is enough to unlock mission 3. Going through the
    // settings opens the selection afresh, so no animation plays and both missions without stars
    // pulse.
    Complete(999);
    game.WaitForScreen("SelectMission");
    game.OpenMenu("settings");
    game.OpenMenu("missions");
    EXPECT_EQ(Tiles(), "200---");
    EXPECT_FALSE(game.IsShown("unlock"));
    for (const int number : {2, 3}) {
        EXPECT_TRUE(Pulses(Tile(number) + "/blinker")) << number;
        EXPECT_TRUE(Pulses(QString("standardTab/dot%1").arg(number))) << number;
    }
    EXPECT_FALSE(Pulses("standardTab/dot1"));
}

/// What the item and those within it paint, in the window's logical pixels, each within the clips around it.
QRegion Painted(const QQuickItem& item, QRectF clip)
{
    if (!item.isVisible())
        return {};
    const QRectF bounds = item.mapRectToScene(item.boundingRect()) & clip;
    if (item.clip())
        clip = bounds;
    // Items without contents only group others and add nothing themselves. Rounding outwards
    // counts a partly covered pixel as painted.
    QRegion painted = item.flags() & QQuickItem::ItemHasContents ? QRegion(bounds.toAlignedRect()) : QRegion();
    for (const QQuickItem* child : item.childItems())
        painted += Painted(*child, clip);
    return painted;
}

/// A step of the pulse paints again all that the pulsing outline covers, and with it the picture below: only the
/// strips along the tile's edges, where the outline and its rounded corners lie.
TEST_F(MissionSelection, TheOutlineOfAMissionToPlayPulsesInStripsAlongTheEdges)
{
    StartWithMissions({ForGuests, ForGuests});
    game.EnterAsGuest();
    game.OpenMenu("missions");
    for (const QString& tile : {Tile(1), Tile(2)}) {
        SCOPED_TRACE(tile.toStdString());
        const QQuickItem& blinker = game.Find(tile + "/blinker");
        ASSERT_TRUE(blinker.isVisible());
        const QRectF outline = blinker.mapRectToScene(blinker.boundingRect());
        const QRegion painted = Painted(blinker, outline);
        // An empty region intersects nothing, so without this check the next one would pass even
        // if no outline were painted.
        EXPECT_FALSE(painted.isEmpty());
        // Nothing may be painted further in than 16 pixels: for an outline of 200 by 100, the
        // inner 168 by 68 must stay free.
        EXPECT_FALSE(painted.intersects(outline.adjusted(16, 16, -16, -16).toAlignedRect()));
    }
}

/// Software draws a rounded rectangle from pieces that part along a seam where they come to a fraction of a pixel.
TEST_F(MissionSelection, TheDotsAreDrawnInWholePixelsAtEverySize)
{
    StartWithMissions({ForGuests, ForGuests, ForGuests});
    game.EnterAsGuest();
    game.OpenMenu("missions");
    for (const QSize size : {QSize(1360, 765), QSize(1366, 768), QSize(960, 540), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        game.Resize(size.width(), size.height());
        // Samples several moments at each size, so that the dots are also measured in the middle
        // of their pulse.
        for (int step = 0; step < 4; ++step) {
            game.Wait(0.3);
            for (int number = 1; number <= 3; ++number) {
                QQuickItem& dot = game.Find(QString("standardTab/dot%1").arg(number));
                // The search returns descendants only, so the dot itself is added.
                QList<QQuickItem*> items = dot.findChildren<QQuickItem*>();
                items << &dot;
                for (const QQuickItem* drawn : items) {
                    if (!(drawn->flags() & QQuickItem::ItemHasContents))
                        continue;
                    const QRectF shown = drawn->mapRectToScene(drawn->boundingRect());
                    const qreal scale = shown.width() / drawn->width();
                    // The radius is given in the item's own units and has to be scaled like its
                    // width. An item without that property yields 0, which is whole and passes.
                    for (const qreal pixels :
                        {shown.width(), shown.height(), drawn->property("radius").toReal() * scale})
                        EXPECT_NEAR(pixels, std::round(pixels), 1e-6) << number;
                }
            }
        }
    }
}

TEST_F(MissionSelection, ScoresFromTheBackendAndThePreferenceUnlockToo)
{
    game.Use(backend);
    StartWithMissions({{}, {}, {}, {}, {}, {}});
    const auto ada = backend.AddPlayer();
    backend.AddScore(ada.membershipId, missions[0], 14000);
    backend.AddScore(ada.membershipId, missions[1], 1000);
    backend.AddScore(ada.membershipId, missions[4], 13999);
    LogIn(ada);
    game.Wait(1);
    game.OpenMenu("missions");
    // Mission 5 shows its two stars although mission 4 before it is locked, because a score opens
    // its own mission. The score of mission 2 opens mission 3, which is the one brought to the
    // middle.
    EXPECT_EQ(Tiles(), "310-20");
    EXPECT_TRUE(IsInTheMiddle(Tile(3)));
    game.Screenshots("missions-progress");

    game.OpenMenu("settings");
    game.Service<IGamePreferenceService>().GetGamePreferences().SetBool("UnlockAllMissions", true);
    game.OpenMenu("missions");
    // The preference turns the two locked tiles into open ones without stars and leaves the earned
    // stars alone.
    EXPECT_EQ(Tiles(), "310020");
}

TEST_F(MissionSelection, APromotedMissionIsFetchedAndPlayedOnce)
{
    Promote(Publish("Tidal <b>basin</b>"));
    Promote(Publish("From the future", "9.0.0"));
    Promote(Publish("Next week"), 7);
    OpenCustomTabAsMember();
    game.WaitFor("promoted0");
    EXPECT_EQ(game.TextOf("promoted0/title"), "Tidal <b>basin</b>");
    // Three missions were promoted, but the one for game version 9.0.0 and the one that begins in
    // seven days are left out.
    EXPECT_FALSE(game.IsShown("promoted1"));
    EXPECT_TRUE(IsInTheMiddle("byCode"));

    int loads = 0;
    const auto counting = EventAggregator::Subscribe<AggregateEvents::MissionLoaded>([&](const auto&) { ++loads; });
    game.Press("promoted0");
    // The tile is disabled as soon as it is pressed, so a second press cannot start another load.
    EXPECT_EQ(game.Obstacle("promoted0"), "disabled");
    game.WaitForMission();
    EXPECT_EQ(loads, 1);

    GiveUp("restart");
    game.WaitForMission();
    Complete(250);
    game.WaitForScreen("SelectMission");
    EXPECT_EQ(game.PropertyOf("customTab/promoted0/stars", "earned"), 2);
    game.Screenshots("custom-missions-promoted");
}

TEST_F(MissionSelection, OfTwoPressedMissionsOneStartsAndOneThatCannotBeFetchedSaysSo)
{
    for (const QString name : {"A", "B", "C"})
        Promote(Publish(name));
    OpenCustomTabAsMember();
    game.WaitFor("promoted2");

    // Set once the list is on screen, so that the fault meets the fetch caused by the press. The
    // later presses succeed again.
    backend.Misbehave("/custom-missions", Fault::Error500, 1);
    game.Press("promoted2");
    game.WaitFor("promoted2/error");
    EXPECT_EQ(game.PropertyOf("promoted2/error", "key").toString(), "Missions.FetchFailed");
    game.Screenshot("custom-missions-failed");
    TakeLogged();

    game.Press("promoted0");
    game.Press("promoted1");
    game.WaitForMission();
    // Either mission may win. What matters is that the screen and the loaded mission agree, so for
    // "A" the screen's name begins with "A (".
    EXPECT_TRUE(game.Service<ScreenRouter>().CurrentScreen()->Name().startsWith(Loaded()->Name() + " ("));
    GiveUp("leave");
}

TEST_F(MissionSelection, APromotedMissionThatHoldsMoreThanTheGameCanPlaySaysSo)
{
    // Only the name is oversized; the mission data is the same as in the other tests.
    Promote(Publish(QString(5000, u'n')));
    OpenCustomTabAsMember();
    game.WaitFor("promoted0");
    game.Press("promoted0");
    game.WaitFor("promoted0/error");
    EXPECT_EQ(game.PropertyOf("promoted0/error", "key").toString(), "Error.CustomMissionUnfit");
    game.Screenshot("custom-missions-unfit");
}

TEST_F(MissionSelection, ACodeStartsItsMissionOrSaysWhyNot)
{
    const QString code = Publish("By code");
    const QString tooNew = Publish("From the future", "2.2.0");
    const QString longNamed = Publish(QString(5000, u'n'));
    OpenCustomTabAsMember();
    EXPECT_TRUE(IsInTheMiddle("byCode"));
    game.Type("byCode/code", code.first(5));
    EXPECT_EQ(game.Obstacle("byCode/play"), "disabled");

    // Expects the working sign right after the press and then the error. Hiding the error at the
    // end clears the way for the next code.
    const auto expectError = [&](const QString& typed, const QString& key) {
        game.Type("byCode/code", typed);
        game.Press("byCode/play");
        EXPECT_TRUE(game.IsShown("byCode/working"));
        game.WaitFor("byCode/error");
        EXPECT_EQ(game.PropertyOf("byCode/error", "key").toString(), key);
        game.Screenshot("custom-missions-" + key);
        game.Press("byCode/hideError");
    };
    expectError("NOSUCH", "PlayCustomMissionCodeNotFound");
    expectError(tooNew, "Error.CustomMissionVersionNotCompatible");
    expectError(longNamed, "Error.CustomMissionUnfit");
    // The code is valid, so this error comes from the backend's fault alone; the same code starts
    // its mission below.
    backend.Misbehave("/custom-missions", Fault::Error500, 1);
    expectError(code, "Error.Unknown");
    TakeLogged();

    // A character beyond the full code is dropped. Surrounding spaces and lower case are accepted,
    // and Return does the work of the play button.
    game.Type("byCode/code", code + "7");
    EXPECT_EQ(game.TextOf("byCode/code"), code);
    game.Type("byCode/code", " " + code.toLower() + " ");
    game.Key(Qt::Key_Return);
    game.WaitForMission();
    EXPECT_EQ(Loaded()->Name(), "By code");
    GiveUp("leave");
}

/// A publication whose answer was lost may be sent again, and then two missions carry the same objectives.
TEST_F(MissionSelection, TwoMissionsOfTheSameObjectivesBothPlayByCode)
{
    const Guid objective = Guid::createUuid();
    const QString codes[] = {Publish("Sent", CurrentSchema.ToString(), objective),
        Publish("Sent again", CurrentSchema.ToString(), objective)};
    OpenCustomTabAsMember();
    for (const QString& code : codes) {
        game.Type("byCode/code", code);
        game.Press("byCode/play");
        game.WaitForMission();
        const auto objectives = Loaded()->FindAllObjectives();
        // Must hold before `front()` is used, and shows that the shared objective id does not give
        // one mission the objectives of both.
        ASSERT_EQ(objectives.size(), 1u);
        EXPECT_EQ(objectives.front()->Objective().Name(), "All");
        GiveUp("leave");
        game.WaitForScreen("SelectMission");
    }
    // Both missions are kept side by side, told apart by code even though their objective ids are
    // equal.
    EXPECT_EQ(game.Service<ICustomMissionRepository>().All().size(), 2u);
    EXPECT_EQ(game.Service<ICustomMissionRepository>().ByCode(codes[0])->Objectives().front().Id(), objective);
}

TEST_F(MissionSelection, TheLargestMissionThatTheLimitsAcceptOpensByCodeAndPlays)
{
    const QString code = Publish("Largest", CurrentSchema.ToString(), Guid::createUuid(), LargestMission());
    OpenCustomTabAsMember();
    game.Type("byCode/code", code);
    game.Press("byCode/play");
    game.WaitForMission();
    game.Press("welcome/skip");
    // An empty obstacle means that the control can be pressed, so this waits until the large board
    // is ready.
    game.WaitUntil([&] { return game.Obstacle("nextRound").isEmpty(); }, "the board");
    game.Press("constructionButton");
    EXPECT_EQ(game.TextOf("constructionButton/amount"), "11935");
    game.Wait(0.5);
    game.Screenshot("largest-mission-construction");
    game.Key(Qt::Key_Escape);
    for (int round = 1; round <= 2; ++round) {
        game.Press("nextRound");
        game.Press("dashboard/continue");
    }
    // Play begins in round 1, so two passes lead to round 3.
    EXPECT_EQ(game.TextOf("currentRound"), "Round 3");
    GiveUp("leave");
}

} // namespace
