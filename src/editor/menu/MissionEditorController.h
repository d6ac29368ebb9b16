#pragma once

#include "editor/menu/MissionEditorMenu.h"
#include "editor/scene/MapEditorController.h"
#include "framework/util/UnsavedWork.h"
#include "platform/Component.h"

struct CurrentBundleVersion;

namespace Game::Model {
class MissionDataService;
}
namespace Game::MapEditor {
class MapEditorMissionController;
}
namespace Corvane::Framework {
class PlayerMissionFactory;
class SaveFailureNotice;
class ScreenRouter;
} // namespace Corvane::Framework
namespace Corvane::Framework::Controllers {
class ApplicationRouter;
}

namespace Corvane::Framework::Examples {

/// Takes the player from the draft menu into a draft, from there into its play-test, and back.
class MissionEditorController : public QObject, public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString missionName READ MissionName NOTIFY missionChanged)
    Q_PROPERTY(Corvane::Framework::Examples::MissionEditorProcessing* processing READ Processing CONSTANT)

public:
    using MapEditorController = ::Game::MapEditor::MapEditorController;

    MissionEditorController(Platform::FrameLoop& loop, IGame& game, const DraftStore& drafts, ScreenRouter& router,
        Controllers::ApplicationRouter& applicationRouter, const PlayerMissionFactory& playerMissionFactory,
        ::Game::MapEditor::MapEditorMissionController& mapEditorMissionController,
        MapEditorController& mapEditorController, ::Game::Model::MissionDataService& missionDataService,
        MissionEditorMenu& menu, MissionEditorConfirmChoice& confirmChoice, const CurrentBundleVersion& bundle,
        UnsavedWork& unsavedWork, SaveFailureNotice& saveFailure);

    /// For whoever has changed the draft's name or stars behind the settings panel's back.
    Platform::Event<> SetBasicData;

    /// A working copy, which only saving stores. It is there before the entity store is filled; none in the menu.
    std::optional<CustomMission> CurrentEditMission() const { return currentEditMission; }
    /// The open draft as it was last saved, or as it is now if it never was.
    CustomMission LastSavedMission();
    /// Fills the draft list from the store.
    void InitializeMapsView();

    QString MissionName() const { return currentEditMission ? currentEditMission->Name() : QString(); }
    MissionEditorProcessing* Processing() { return &processing; }

    Q_INVOKABLE void OnClickSave();
    Q_INVOKABLE void OnClickPlayTest();
    Q_INVOKABLE void OnClickExitEditor();

    /// Whether the open draft differs from what it was when it was opened or last saved.
    bool HasUnsavedChanges() const;

Q_SIGNALS:
    void missionChanged();
    void saved();

private:
    void Start() override;
    Platform::Routine ReturnFromPlayTest();
    void StartNewMission(CustomMission draft);
    Platform::Routine Open(CustomMission draft);
    std::optional<CustomMission> Save();
    CustomMission WriteSceneIntoMission();
    Platform::Routine PlayTest(CustomMission draft);
    void ShowMenu();
    void SetCurrentEditMission(std::optional<CustomMission> draft);
    /// What saving would store, to be compared.
    std::optional<QString> Snapshot() const;
    void TakeSnapshot() { savedSnapshot = Snapshot(); }
    void AskBeforeLoss(std::function<void()> proceed);

    /// The draft that is being play-tested. The scene is gone meanwhile.
    static inline Guid returnToEditorMission;

    IGame& game;
    const DraftStore& drafts;
    ScreenRouter& router;
    Controllers::ApplicationRouter& applicationRouter;
    const PlayerMissionFactory& playerMissionFactory;
    ::Game::MapEditor::MapEditorMissionController& mapEditorMissionController;
    MapEditorController& mapEditorController;
    ::Game::Model::MissionDataService& missionDataService;
    MissionEditorMenu& menu;
    MissionEditorConfirmChoice& confirmChoice;
    const CurrentBundleVersion& bundle;
    SaveFailureNotice& saveFailure;

    std::optional<CustomMission> currentEditMission;
    std::optional<QString> savedSnapshot;
    UnsavedWork::Holding holding;
    MissionEditorProcessing processing;
    Platform::EventHandles subscriptions;
};

} // namespace Corvane::Framework::Examples
