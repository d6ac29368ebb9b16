/*
 * Works the mission editor through its real controls, from the start of a run to an open draft.
 * The methods that open a draft all end in WaitForDraft, so the presses that follow meet a screen
 * at rest. Services are resolved in the editor's scene, so that scene must be loaded first.
 */
#include "support/EditorDriver.h"

#include "editor/menu/MissionEditorController.h"
#include "game/board/BoardItem.h"

namespace Testing {

void EditorDriver::StartInMenu()
{
    Start();
    EnterAsGuest();
    EnterEditor();
}

void EditorDriver::EnterEditor()
{
    OpenCustomMissions();
    Press("customTab/editor");
    WaitForScreen("MissionEditor");
    Step(2);
}

void EditorDriver::OpenNewDraft()
{
    if (!IsRunning())
        StartInMenu();
    Press("draftMenu/newMission");
    WaitForDraft();
}

void EditorDriver::Open(const MissionBuilder& mission)
{
    using namespace Corvane::Framework::Examples;
    OpenNewDraft();
    // The new draft comes first, because Get needs the editor's scene. The objectives come after
    // the text, since their number of days is read from the map just loaded.
    Get<Game::Model::MissionDataService>().LoadText(mission.Text(), CurrentSchema);
    auto draft = Get<MissionEditorController>().CurrentEditMission().value();
    MakeObjectives(draft, Get<Game::Model::MissionEntities>().Map().AmountDays());
    WaitForDraft();
}

void EditorDriver::EditDraft(int row)
{
    Press(QString("drafts/row%1/edit").arg(row));
    WaitForDraft();
}

void EditorDriver::WaitForDraft()
{
    WaitForScreen("MissionEditor");
    const auto isAtRest = [this] {
        const auto& camera = Get<Game::CameraPosition>();
        // PressHex turns a hex into a window point, and a camera still moving would carry the hex
        // away from that point before the press.
        return Obstacle("topBar/save").isEmpty() && camera.Position() == camera.Destination();
    };
    WaitUntil(isAtRest, "the draft to open");
    Wait(0.3);
}

void EditorDriver::Confirm(const QString& control)
{
    Press(control);
    Press("confirmChoice/confirm");
    Wait(0.2);
}

void EditorDriver::Choose(const QString& dropdown, int option)
{
    Press(dropdown);
    Press(QString("option%1").arg(option));
}

QString EditorDriver::TakeError()
{
    WaitFor("processing/error");
    const QString message = TextOf("processing/error");
    Press("processing/dismiss");
    Wait(0.2);
    return message;
}

void EditorDriver::PressHex(Coordinates hex)
{
    const auto& board = dynamic_cast<Game::BoardItem&>(Find("board"));
    const QPointF point = board.mapToScene(board.CentreOf(hex));
    MouseDown(point);
    MouseUp(point);
}

} // namespace Testing
