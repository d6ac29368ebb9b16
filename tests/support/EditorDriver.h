#pragma once

#include "support/GameDriver.h"
#include "support/MissionBuilder.h"

namespace Testing {

/// The real program, and the ways around its mission editor.
class EditorDriver : public GameDriver {
public:
    /// Starts a run as the demo player, and goes to the draft menu.
    void StartInMenu();
    /// From any screen with the menu bar to the draft menu.
    void EnterEditor();
    /// Starts a run, unless one is under way: that must be in the draft menu.
    void OpenNewDraft();
    /// A new draft that holds this mission.
    void Open(const MissionBuilder& mission);
    void EditDraft(int row);
    void WaitForDraft();

    /// Presses the control, and answers its question with yes.
    void Confirm(const QString& control);
    /// Opens a dropdown, and presses the option at that place.
    void Choose(const QString& dropdown, int option);
    /// The message of the error popup, which is dismissed.
    QString TakeError();
    void PressHex(Coordinates hex);

    /// A service of the editor's scene, or else of the whole run.
    template <class T>
    T& Get()
    {
        return Service<T>("MapEditor");
    }
};

} // namespace Testing
