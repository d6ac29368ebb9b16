/*
 * Moves the editor between the draft menu, an open draft and its play-test. Opening a draft sets a
 * working copy, fills the scene and takes a text snapshot, against which later ones are compared
 * to tell whether work would be lost. Saving writes the scene into the working copy and hands that
 * to DraftStore; a play-test starts from the stored result. The id of the play-tested draft sits
 * in a static field, so that the controller started afterwards can reopen it.
 */
#include "editor/menu/MissionEditorController.h"

#include "editor/scene/MapEditorMissionController.h"
#include "framework/bootstrap/CurrentBundleVersion.h"
#include "front_end/SaveFailureNotice.h"
#include "front_end/app_router/ApplicationRouter.h"
#include "mission_data/MissionDataService.h"
#include "players/missions/PlayerMission.h"

namespace Corvane::Framework::Examples {
namespace {

using ::Game::MapEditor::MapEditorMissionController;
using Canvas = ::Game::MapEditor::MapEditorController::Canvas;
using Platform::Routine;

/// Lets the busy overlay appear before the work that holds up a frame.
constexpr double OverlayTime = 0.5;

const QString LossQuestion = "You are about to exit the editor. Unsaved data will be lost, Are you sure?";

} // namespace

MissionEditorController::MissionEditorController(Platform::FrameLoop& loop, IGame& game, const DraftStore& drafts,
    ScreenRouter& router, Controllers::ApplicationRouter& applicationRouter,
    const PlayerMissionFactory& playerMissionFactory, MapEditorMissionController& mapEditorMissionController,
    MapEditorController& mapEditorController, ::Game::Model::MissionDataService& missionDataService,
    MissionEditorMenu& menu, MissionEditorConfirmChoice& confirmChoice, const CurrentBundleVersion& bundle,
    UnsavedWork& unsavedWork, SaveFailureNotice& saveFailure)
    : Component(loop)
    , game(game)
    , drafts(drafts)
    , router(router)
    , applicationRouter(applicationRouter)
    , playerMissionFactory(playerMissionFactory)
    , mapEditorMissionController(mapEditorMissionController)
    , mapEditorController(mapEditorController)
    , missionDataService(missionDataService)
    , menu(menu)
    , confirmChoice(confirmChoice)
    , bundle(bundle)
    , saveFailure(saveFailure)
    , holding(unsavedWork.Hold([this](std::function<void()> proceed) { AskBeforeLoss(std::move(proceed)); },
          [this] { return HasUnsavedChanges(); }))
{
}

void MissionEditorController::Start()
{
    subscriptions += menu.NewMission.Subscribe([this](const CustomMission& draft) { StartNewMission(draft); });
    subscriptions += menu.EditMission.Subscribe([this](const CustomMission& draft) { StartCoroutine(Open(draft)); });
    subscriptions += menu.CloseEditor.Subscribe([this] { router.Route(ScreenNames::SelectMission); });
    subscriptions += EventAggregator::Subscribe<AggregateEvents::MissionNameChangedEvent>(
        [this](const auto&) { Q_EMIT missionChanged(); });
    // The menu comes first and is what remains if there is no draft to return to.
    ShowMenu();
    StartCoroutine(ReturnFromPlayTest());
}

Routine MissionEditorController::ReturnFromPlayTest()
{
    // The exchange empties the static id as it is read, so a draft is reopened once after its
    // play-test and not at every later start. If the draft is no longer stored, the menu stays.
    co_await Platform::EndOfFrame();
    if (const std::optional<CustomMission> draft = drafts.Find(std::exchange(returnToEditorMission, Guid())))
        StartCoroutine(Open(*draft));
}

void MissionEditorController::StartNewMission(CustomMission draft)
{
    draft.SetScene(CustomMission::GameScene);
    MakeObjectives(draft, MapEditorMissionController::RoundsOfNewMission);
    // The working copy is set before the scene is filled, and the snapshot is taken after, because
    // it contains the serialized scene.
    SetCurrentEditMission(draft);
    mapEditorMissionController.NewMission();
    TakeSnapshot();
    mapEditorController.ChangeCanvas(Canvas::Interface);
}

// The draft is a parameter by value because the coroutine resumes after a delay, when the caller's
// object may be gone.
Routine MissionEditorController::Open(CustomMission draft)
{
    processing.Enable();
    co_await Platform::Seconds(OverlayTime);

    const auto load = [&] {
        SetCurrentEditMission(CopyOf(draft));
        missionDataService.Load(draft);
        mapEditorMissionController.PadDemands();
        // Taken after the demands are padded. An earlier snapshot would lack what the padding
        // adds, and an untouched draft could count as changed.
        TakeSnapshot();
        processing.Disable();
        mapEditorController.ChangeCanvas(Canvas::Interface);
    };
    // The load may fail after the working copy was set. ShowMenu clears it again, so no
    // half-loaded draft stays open.
    if (!processing.Try(load, "This draft cannot be opened: its data is damaged.", "This draft cannot be opened."))
        ShowMenu();
}

void MissionEditorController::OnClickSave()
{
    const auto save = [this] {
        if (Save())
            Q_EMIT saved();
    };
    confirmChoice.Enable(save, "You are about to save your work.");
}

void MissionEditorController::OnClickPlayTest()
{
    const auto saveAndPlay = [this] {
        // Without a stored draft the play-test does not start, and the player stays in the editor
        // with the work still open.
        if (const std::optional<CustomMission> stored = Save())
            StartCoroutine(PlayTest(*stored));
    };
    confirmChoice.Enable(saveAndPlay, "Are you sure that you want to play-test this mission?");
}

void MissionEditorController::OnClickExitEditor()
{
    confirmChoice.Enable([this] { ShowMenu(); }, LossQuestion);
}

void MissionEditorController::AskBeforeLoss(std::function<void()> proceed)
{
    if (HasUnsavedChanges())
        confirmChoice.Enable(std::move(proceed), LossQuestion);
    else
        proceed();
}

bool MissionEditorController::HasUnsavedChanges() const
{
    // The test for an open draft has to come first. ShowMenu leaves savedSnapshot as it was, so in
    // the menu the empty snapshot would differ from the old text and count as unsaved work.
    return currentEditMission && Snapshot() != savedSnapshot;
}

std::optional<QString> MissionEditorController::Snapshot() const
{
    if (!currentEditMission)
        return std::nullopt;
    const Stars stars = currentEditMission->Stars();
    // A draft "Hill" with stars at 1, 2 and 3 and 14 objectives gives the lines Hill, 1, 2, 3 and
    // 14, followed by the scene data. Anything that should count as an unsaved change must show up
    // in this text.
    return QStringList{currentEditMission->Name(), QString::number(stars.One()), QString::number(stars.Two()),
        QString::number(stars.Three()), QString::number(currentEditMission->Objectives().size()),
        missionDataService.SerializeData(false)}
        .join(u'\n');
}

/// Returns the stored draft, or none after telling the player of the failure. The editor's own dialog names a refusal
/// of the disk, with its reason: the notice over every screen would say the same beside it, and speaks of progress that
/// the game saves again by itself, which a draft is not.
std::optional<CustomMission> MissionEditorController::Save()
{
    std::optional<CustomMission> stored;
    processing.Try([&] { stored = drafts.Save(WriteSceneIntoMission()); },
        "Your work could not be saved. It is still open, so you can try again.",
        "Your work could not be saved. It is still open: change what follows so that it fits, and save it again.");
    // The snapshot moves on after a successful save alone; after a failure the work still counts
    // as unsaved.
    if (stored)
        TakeSnapshot();
    else if (saveFailure.IsShown())
        saveFailure.Dismiss();
    return stored;
}

CustomMission MissionEditorController::WriteSceneIntoMission()
{
    // This copies the handle and not the state behind it, so the version and the scene data land
    // in the working copy as well.
    CustomMission draft = Platform::Required(currentEditMission, "open draft");
    draft.State()->createdWithGameVersion = bundle.version;
    missionDataService.Save(draft);
    return draft;
}

CustomMission MissionEditorController::LastSavedMission()
{
    const std::optional<CustomMission> stored = drafts.Find(Platform::Required(currentEditMission, "open draft").Id());
    // A draft that was never saved is returned on the working copy's own state, which lets a
    // caller tell the two cases apart by comparing states.
    return stored ? *stored : WriteSceneIntoMission();
}

Routine MissionEditorController::PlayTest(CustomMission draft)
{
    processing.Enable();
    co_await Platform::Seconds(OverlayTime);

    const auto play = [&] {
        applicationRouter.AddMissionRoute(draft);
        game.LoadMission(playerMissionFactory.Create(draft));
        // Set last: if adding the route or loading the mission throws, no id is left behind to
        // reopen the draft at some later start.
        returnToEditorMission = draft.Id();
    };
    processing.Try(play, "The play-test could not be started. Your work is saved.");
}

void MissionEditorController::ShowMenu()
{
    // From here on HasUnsavedChanges answers no, so a caller must have asked the player before.
    SetCurrentEditMission(std::nullopt);
    InitializeMapsView();
    mapEditorController.ChangeCanvas(Canvas::Start);
}

void MissionEditorController::InitializeMapsView()
{
    menu.Initialize(drafts.All());
}

void MissionEditorController::SetCurrentEditMission(std::optional<CustomMission> draft)
{
    // The assignment precedes the signal because listeners read the name from the new draft.
    currentEditMission = std::move(draft);
    Q_EMIT missionChanged();
}

} // namespace Corvane::Framework::Examples
