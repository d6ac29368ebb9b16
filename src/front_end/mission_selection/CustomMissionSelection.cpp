/*
 * Runs the custom tab of the mission selection: tiles for promoted missions, a tile that takes a
 * mission code, and the way into the editor. Both kinds of mission tile go to Working, wait, fetch
 * the mission's data if it is missing, check it and hand it to the shelf; a failure ends in Error
 * with a text key. The tab builds its row from the repository at start and again after the
 * promotions were updated.
 */
#include "front_end/mission_selection/CustomMissionSelection.h"

#include "framework/bootstrap/Settings.h"
#include "framework/time/ITimeService.h"
#include "framework/util/SpriteCache.h"
#include "front_end/app_router/ScreenNames.h"
#include "front_end/routing/ScreenRouter.h"
#include "mission_data/file/MissionLimits.h"
#include "players/IGame.h"
#include "players/custom_missions/CustomMissionService.h"

using Platform::Routine;

namespace Corvane::Framework {

CustomTile::CustomTile(Platform::FrameLoop& loop, MissionShelf& shelf, CustomMissionService& service)
    : Component(loop)
    , shelf(shelf)
    , service(service)
{
}

void CustomTile::Show(Status next)
{
    status = next;
    Q_EMIT changed();
}

// The key is stored before Show, whose signal makes QML read both. Show does not clear it, so an
// old key remains after a return to Normal and means something only in Error.
void CustomTile::ShowError(const QString& key)
{
    errorKey = key;
    Show(Status::Error);
}

// On false the error is already showing, so callers must not set Normal afterwards. True means
// that the mission passed the check; the shelf still ignores it once the selection is being left.
// Other exceptions go on to the caller.
bool CustomTile::Play(const CustomMission& mission)
{
    try {
        Game::Model::CheckCustomMission(mission);
    } catch (const Game::Model::UnfitMission&) {
        ShowError("Error.CustomMissionUnfit");
        return false;
    }
    shelf.Play(mission);
    return true;
}

// Takes the mission by value because a reference could dangle while the coroutine is suspended.
// FetchThenStart then tests its own mission, so it relies on copies sharing the fetched state.
Routine CustomTile::FetchIfMissing(CustomMission mission)
{
    if (mission.IsDataFetched())
        co_return;
    const auto download = service.FetchData(mission);
    co_await download;
}

// The score is looked up once, here. A tile that is kept for a later listing keeps this score too.
CustomMissionController::CustomMissionController(CustomMission mission, Platform::FrameLoop& loop, MissionShelf& shelf,
    CustomMissionService& service, const MenuConfiguration& configuration, const Platform::Resources& resources)
    : CustomTile(loop, shelf, service)
    , mission(mission)
    , playerScore(shelf.HighScore(mission.PortalMissionId()))
    , defaultIcon(resources.Picture(configuration.defaultCustomMissionIcon).value_or(QUrl()))
{
}

QUrl CustomMissionController::Icon() const
{
    if (!mission.IsDataFetched() || mission.IconPath().isEmpty())
        return defaultIcon;
    return MissionIconPool::Instance().GetIcon(mission.IconPath()).value_or(defaultIcon);
}

void CustomMissionController::StartMission()
{
    // A press during Working or Error does nothing, so two starts never overlap.
    if (status == Status::Normal)
        StartCoroutine(FetchThenStart());
}

void CustomMissionController::Start()
{
    // Score and stars need the data as well as a score. Without a score there is nothing to show
    // early, and the download waits for a press.
    if (playerScore)
        fetchForStars = StartCoroutine(Fetch());
}

Routine CustomMissionController::Fetch()
{
    try {
        co_await FetchIfMissing(mission);
        Q_EMIT changed();
    } catch (const std::exception&) {
        ShowError("Missions.FetchFailed");
    }
}

Routine CustomMissionController::FetchThenStart()
{
    Show(Status::Working);
    co_await Platform::Seconds(WorkingSeconds);
    // Waits for the early download, so that the same data is not requested twice. If that
    // succeeded, the Fetch below finds the data and returns; if it failed during this wait, Fetch
    // tries once more.
    co_await fetchForStars;
    co_await Fetch();
    // Fetch catches its own failure and shows the error, so missing data is the only sign of it
    // here. Going on would replace that error.
    if (!mission.IsDataFetched())
        co_return;
    const auto start = [this] {
        if (Play(mission))
            Show(Status::Normal);
    };
    if (!Platform::Guarded(start))
        ShowError("Missions.FetchFailed");
}

StartMissionByCodeController::StartMissionByCodeController(
    Platform::FrameLoop& loop, MissionShelf& shelf, CustomMissionService& service, const IGame& game)
    : CustomTile(loop, shelf, service)
    , game(game)
{
}

void StartMissionByCodeController::VerifyCodeField(const QString& text)
{
    code = text.trimmed();
    Q_EMIT changed();
}

void StartMissionByCodeController::OnClickPlayCustom()
{
    // Asked again because QML can call this whatever canStart says. It is false during Working,
    // which keeps out a second look-up.
    if (CanStart())
        StartCoroutine(PlayByCode(code));
}

Routine StartMissionByCodeController::PlayByCode(QString typed)
{
    Show(Status::Working);
    co_await Platform::Seconds(WorkingSeconds);

    // Lives outside the try block so that the handlers can tell whether the look-up had finished.
    std::optional<CustomMission> mission;
    try {
        const auto lookUp = service.GetMissionByCode(typed);
        mission = co_await lookUp;
        if (!mission->IsCompatibleWithVersion(game.Version()))
            co_return ShowError("Error.CustomMissionVersionNotCompatible");
        co_await FetchIfMissing(*mission);
        if (Play(*mission))
            Show(Status::Normal);
    } catch (const CustomMissionNotFoundException&) {
        // An empty mission means that the look-up itself found nothing, so the code is wrong. If
        // it is set, the code was right and the exception came from a later step, which gets the
        // general error.
        ShowError(mission ? "Error.Unknown" : "PlayCustomMissionCodeNotFound");
    } catch (const std::exception&) {
        ShowError("Error.Unknown");
    }
}

StartMissionEditorController::StartMissionEditorController(ScreenRouter& router, const IGame& game)
    : game(game)
    , router(router)
{
}

void StartMissionEditorController::OnClickOpenMissionEditor()
{
    if (game.IsPlayerActive())
        Platform::Guarded([this] { router.Route(ScreenNames::MissionEditorName); });
}

SelectCustomMissionController::SelectCustomMissionController(Platform::FrameLoop& loop, const IGame& game,
    ICustomMissionRepository& repository, const MenuConfiguration& configuration, CustomMissionService& service,
    const Time::ITimeService& timeService, const CustomMissionController::Factory& factory)
    : Component(loop)
    , game(game)
    , repository(repository)
    , service(service)
    , timeService(timeService)
    , factory(factory)
    , offersNormalMissions(configuration.enableNormalMission)
{
}

void SelectCustomMissionController::Start()
{
    BuildRow();
    const auto keepStoredRow = [](const std::exception&) {};
    service.UpdatePromotions().For(lifetime).Catch(keepStoredRow).Then([this] { BuildRow(); }).Done();
}

void SelectCustomMissionController::BuildRow()
{
    const auto player = game.ActivePlayer();
    if (!player)
        return;

    std::vector<TileRow> row;
    const DateTime now = timeService.GetDateTime(Time::TimeFormat::UTC);
    for (const CustomMission& mission : repository.Promoted(player->Organisation().Id(), now)) {
        if (!mission.IsCompatibleWithVersion(game.Version()))
            continue;
        // A new id gets an empty pointer here, which is filled just below. The map owns the tiles
        // and nothing is erased from it, so the raw pointers in the row stay valid even when a
        // promotion drops out.
        auto& tile = tiles[mission.Id()];
        if (!tile)
            tile = factory.Create(mission);
        row.push_back({tile.get()});
    }
    promoted.Set(std::move(row));
    // The scroll position depends on the row count: three tiles give 1 / 4 = 0.25, an empty row
    // gives 1.
    Q_EMIT changed();
}

} // namespace Corvane::Framework
