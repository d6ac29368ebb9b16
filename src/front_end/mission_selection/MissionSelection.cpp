/*
 * Builds the standard tab of shipped missions, decides which tiles are unlocked, and fades between
 * the standard and the custom tab. The selection controller does its work in its constructor: it
 * creates the tiles in repository order, unlocks each by its own score and that of the tile
 * before, then works out the scroll position. Tiles of both tabs read scores and start missions
 * through MissionShelf, which refuses to start one once the selection is being left. Animations
 * advance frame by frame on unscaled time.
 */
#include "front_end/mission_selection/MissionSelection.h"

#include "framework/bootstrap/Settings.h"
#include "framework/preferences/PlayerPreferences.h"
#include "framework/util/SpriteCache.h"
#include "front_end/app_router/ApplicationRouter.h"
#include "front_end/menus/MenuScenes.h"
#include "players/IGame.h"
#include "players/custom_missions/CustomMission.h"
#include "players/missions/MissionRepository.h"
#include "players/missions/PlayerMission.h"
#include "players/scores/IScoreService.h"
#include "simulation/rounds/KPIHelper.h"

namespace Corvane::Framework {
namespace {

using Tile = SelectMissionController;
using TileList = std::vector<std::unique_ptr<Tile>>;

// Holds what is the same for all tiles while the row is built. The pointer to the last played
// mission is borrowed from the player, so the rules must not outlive the constructor that makes
// them.
struct UnlockRules {
    bool isDemoPlayer;
    bool unlocksAll;
    const IPlayerMission* lastPlayed;
    bool isBackFromMission;

    void Apply(Tile& tile, const Tile* previous) const
    {
        const bool isOpenAnyway = tile.HasScore() || tile.Mission().UnlockedByDefault() || isDemoPlayer;
        const bool isEarned = previous && previous->HasScore();
        // The animation is for a tile that opens only because the mission before it was just
        // played. Coming back from mission 1 with its first score, mission 2 animates; when the
        // selection is next opened from a menu, it is simply unlocked. Unlocking everything does
        // not suppress the animation, as this case is tested first.
        const bool isJustEarned =
            isEarned && isBackFromMission && lastPlayed && lastPlayed->Id() == previous->Mission().Id();
        if (isJustEarned && !isOpenAnyway)
            tile.PlayUnlockAnimation();
        else if (isOpenAnyway || isEarned || unlocksAll)
            tile.SetUnlocked();
    }
};

/// The mission that was played last, or the one after it if it was completed; else the first without a score.
float InitialPosition(const TileList& tiles, const IPlayerMission* last)
{
    // With a single tile the division below would be by zero.
    if (tiles.size() < 2)
        return 0;

    std::ptrdiff_t index = 0;
    // The cast gives null for no mission as well as for one that is not a regular mission, so both
    // use the first tile without a score.
    if (dynamic_cast<const IPlayerRegularMission*>(last)) {
        const auto played = std::ranges::find(tiles, last->Id(), [](const auto& tile) { return tile->Mission().Id(); });
        // A mission that is not listed counts as -1, and the clamp brings it to the start. With
        // five tiles, completing the third gives index 3 and 3 / 4 = 0.75; completing the fifth
        // gives 5 / 4, which is clamped to 1.
        index = played == tiles.end() ? -1 : played - tiles.begin();
        if (last->Result() == MissionResult::Completed)
            ++index;
    } else {
        index = std::ranges::find_if_not(tiles, &Tile::HasScore) - tiles.begin();
    }
    return std::clamp(static_cast<float>(index) / static_cast<float>(tiles.size() - 1), 0.0f, 1.0f);
}

} // namespace

bool IsMissionScreen(const Screen& screen, const SceneConfiguration& scenes)
{
    return !screen.FindScenes(scenes.gameMenuScene).empty();
}

MissionShelf::MissionShelf(IGame& game, IScoreService& scoreService, const PlayerMissionFactory& playerMissionFactory,
    Controllers::ApplicationRouter& applicationRouter, const ScreenRouter& router)
    : game(game)
    , scoreService(scoreService)
    , playerMissionFactory(playerMissionFactory)
    , applicationRouter(applicationRouter)
    , router(router)
{
}

// Empty without an active player or without a score. A score of 0 is still a score: it yields a
// value, and so it can unlock the next tile.
std::optional<int> MissionShelf::HighScore(const Guid& missionId) const
{
    const auto player = game.ActivePlayer();
    if (!player)
        return std::nullopt;
    const auto score = scoreService.HighScoreForPlayer(player->UserId(), player->Organisation().Id(), missionId);
    return score ? std::optional(score->Value()) : std::nullopt;
}

/// In the game's number format, as money is, so that it reads the same before and after a mission.
QString MissionShelf::ScoreText(int score)
{
    // A local copy, so resetting its options does not touch the shared format.
    QLocale locale = Game::Model::KPIHelper::NumberFormat();
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(score);
}

void MissionShelf::Play(const Mission& mission)
{
    if (IsOpen())
        game.LoadMission(playerMissionFactory.Create(mission));
}

void MissionShelf::Play(const CustomMission& mission)
{
    if (!IsOpen())
        return;
    // The route is added before the load begins, a step that shipped missions do without.
    applicationRouter.AddMissionRoute(mission);
    game.LoadMission(playerMissionFactory.Create(mission));
}

bool MissionShelf::IsOpen() const
{
    return game.IsPlayerActive() && router.CurrentScreen()->Name() == ScreenNames::SelectMission;
}

// Score and icon are read once, here. The unlock rules ask for the score straight after
// construction, so it cannot be filled in later.
SelectMissionController::SelectMissionController(
    int number, Framework::Mission mission, Platform::FrameLoop& loop, MissionShelf& shelf, SpriteCache& sprites)
    : Component(loop)
    , shelf(shelf)
    , number(number)
    , mission(mission)
    , score(shelf.HighScore(mission.Id()))
    , icon(sprites.GetSprite(mission.IconPath()).value_or(QUrl()))
{
}

// A tile that is still opening already counts as unlocked. No stars means Available even when
// there is a score.
SelectMissionController::Progress SelectMissionController::CurrentProgress() const
{
    if (lock == Lock::Closed)
        return Progress::Locked;
    if (Stars() == 0)
        return Progress::Available;
    return Stars() == 3 ? Progress::PerfectScore : Progress::ImperfectScore;
}

void SelectMissionController::SetUnlocked()
{
    lock = Lock::Open;
    brightness = 1;
    blinks = Stars() == 0;
    Q_EMIT changed();
}

// Only marks the tile. Start looks at the mark once and begins the fade, so this has to be called
// before Start runs.
void SelectMissionController::PlayUnlockAnimation()
{
    lock = Lock::Opening;
    Q_EMIT changed();
}

void SelectMissionController::StartMission()
{
    Platform::Guarded([this] { shelf.Play(mission); });
}

void SelectMissionController::Start()
{
    if (lock == Lock::Opening)
        StartCoroutine(FadeTo(1));
}

Platform::Routine SelectMissionController::FadeTo(float duration)
{
    co_await Platform::Seconds(1.5);
    while (brightness < 1) {
        const Platform::FrameTime frame = co_await Platform::NextFrame();
        // With a duration of 1, a frame of 0.02 s adds 0.02, so the fade takes about a second
        // after the pause. The cap ends it at exactly 1, the value at which the tile becomes
        // interactable.
        brightness = std::min(brightness + frame.unscaledDeltaTime / duration, 1.0f);
        Q_EMIT changed();
    }
    lock = Lock::Open;
    Q_EMIT changed();
}

MissionSelectionController::MissionSelectionController(const MenuConfiguration& configuration,
    const SceneConfiguration& scenes, IMissionRepository& missionRepository, const IGame& game,
    IGamePreferenceService& preferenceService, const SelectMissionController::Factory& factory,
    const ScreenRouter& router)
    : offersCustomMissions(configuration.enableCustomMissions)
{
    // Without a player the row stays empty and the scroll position keeps its default.
    const auto player = game.ActivePlayer();
    if (!player)
        return;

    const auto& played = player->PlayedMissions();
    const UnlockRules rules{
        .isDemoPlayer = player->IsPartOfDemo(),
        .unlocksAll = preferenceService.GetGamePreferences().Get(PlayerPreferences::UnlockAllMissions),
        .lastPlayed = played.empty() ? nullptr : played.back().get(),
        .isBackFromMission = IsMissionScreen(*router.PreviousScreen(), scenes),
    };
    std::vector<TileRow> row;
    for (const Mission& mission : missionRepository.All()) {
        if (!mission.Enabled() || (rules.isDemoPlayer && !mission.IsPartOfDemo()))
            continue;
        // Numbers count the tiles shown, so a skipped mission leaves no gap.
        auto tile = factory.Create(static_cast<int>(tiles.size()) + 1, mission);
        // Must run before the tile is added, while the last one in the list is still its
        // predecessor. That is the previous tile shown, not the previous mission in the
        // repository.
        rules.Apply(*tile, tiles.empty() ? nullptr : tiles.back().get());
        // The pointer is taken before the move below empties the local one. It stays valid because
        // the tile itself does not move.
        row.push_back({tile.get()});
        tiles.push_back(std::move(tile));
    }
    rows.Set(std::move(row));
    posToSet = InitialPosition(tiles, rules.lastPlayed);
}

MissionSelectionScreenController::MissionSelectionScreenController(
    Platform::FrameLoop& loop, const MenuConfiguration& configuration, MissionTabChoice& choice)
    : Component(loop)
    , choice(choice)
{
    // With neither kind enabled, both tabs stay transparent and take no input.
    if (!configuration.enableNormalMission && !configuration.enableCustomMissions)
        return;
    const bool opensOnCustom = !configuration.enableNormalMission || choice.customLastLoaded;
    (opensOnCustom ? custom : normal) = {.alpha = 1, .takesInput = true};
}

// Only sets the direction; Update does the fading. The choice is recorded at once, so it holds
// even if the screen is left in the middle of the fade.
void MissionSelectionScreenController::GotoCustom()
{
    fadeState = FadeState::ToCustom;
    choice.customLastLoaded = true;
}

void MissionSelectionScreenController::GotoNormal()
{
    fadeState = FadeState::ToNormal;
    choice.customLastLoaded = false;
}

void MissionSelectionScreenController::Update()
{
    if (fadeState == FadeState::ToNormal)
        Fade(custom, normal);
    else if (fadeState == FadeState::ToCustom)
        Fade(normal, custom);
}

// Does one stage per frame: fade out, fade in, then hand over the input. At 7.5 per second, a
// frame of 1/60 s moves alpha by about 0.125, so each fade takes some eight frames. Turning back
// midway works from the current values: with custom at 0.4, going to normal first takes custom
// down to 0 and then raises normal.
void MissionSelectionScreenController::Fade(Tab& from, Tab& to)
{
    const float step = fadeSpeed * Loop().Time().unscaledDeltaTime;
    if (from.alpha > 0) {
        from.alpha = std::max(from.alpha - step, 0.0f);
    } else if (to.alpha < 1) {
        to.alpha = std::min(to.alpha + step, 1.0f);
    } else {
        from.takesInput = false;
        to.takesInput = true;
        fadeState = FadeState::None;
    }
    Q_EMIT changed();
}

} // namespace Corvane::Framework
