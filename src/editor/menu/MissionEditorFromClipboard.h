#pragma once

#include "editor/menu/MissionEditorController.h"

namespace Platform {
class Clipboard;
}

namespace Corvane::Framework::Examples {

/// Missions as text: the game's identifier in brackets, then the mission's record in JSON.
class MissionEditorFromClipboard : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MissionEditorFromClipboardModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool offersImport MEMBER offersImport NOTIFY changed)

public:
    using MapEditorController = ::Game::MapEditor::MapEditorController;

    MissionEditorFromClipboard(MissionEditorController& controller, CustomMissionEditorService& editorService,
        const DraftCheck& check, MapEditorController& mapEditorController, MissionEditorConfirmChoice& confirmChoice,
        Platform::Clipboard& clipboard, const CurrentBundleVersion& bundle);

    Q_INVOKABLE void OnClickSaveToClipboard();
    Q_INVOKABLE void OnClickCreateMission();
    Q_INVOKABLE void OnClickCancel();
    /// Offers the import if the draft menu is shown and the clipboard holds a mission.
    Q_INVOKABLE void Detect();

Q_SIGNALS:
    void changed();
    /// A draft that has never been saved is exported as it is now.
    void exported(bool isLastSave);

private:
    void Export();
    void Import(const QString& text);

    MissionEditorController& controller;
    CustomMissionEditorService& editorService;
    const DraftCheck& check;
    MapEditorController& mapEditorController;
    MissionEditorConfirmChoice& confirmChoice;
    Platform::Clipboard& clipboard;
    const QString prefix;
    bool offersImport = false;
    Platform::EventHandles subscriptions;
};

} // namespace Corvane::Framework::Examples
