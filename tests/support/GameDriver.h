#pragma once

#include "app/Application.h"
#include "support/TestFolders.h"
#include "support/WindowDriver.h"

namespace Testing {

class TestBackend;

/// The real program in a temporary folder. Change `surroundings` first, then `Start` it.
class GameDriver : public WindowDriver {
public:
    GameDriver();
    ~GameDriver() override;

    /// Points the next run at the backend.
    void Use(const TestBackend& backend);

    /// Quits a run that is under way, and starts a new one on the same data.
    void Start();
    /// Closes the window, as the player would, and agrees to lose what the editor has not saved and the progress that
    /// the disk refused.
    void Quit();
    bool IsRunning() const { return application != nullptr; }
    /// Whether the run has ended by itself, as the quit button or Escape at the start screen end it.
    bool HasQuit() { return application && application->Loop().HasStopped(); }

    /// Waits until the router is idle on the screen with that name.
    void WaitForScreen(const QString& name);

    /// From the start of a run to the start screen, by the introduction's guest button.
    void EnterAsGuest();
    /// Presses a button of the menu bar, such as "missions" or "settings", and waits for its screen.
    void OpenMenu(const QString& button);
    /// From any screen with the menu bar into the shipped mission whose tile has that number.
    void OpenMission(int number);
    /// Waits until the router is idle on the loaded mission's screen.
    void WaitForMission();
    /// From any screen with the menu bar to the custom tab of the mission selection.
    void OpenCustomMissions();

    /// A service of the whole run, or of the loaded scene with that name.
    template <class T>
    T& Service(const QString& scene = {})
    {
        return Services(scene).Resolve<T>();
    }

    /// Those of the whole run, or of the loaded scene with that name.
    Platform::Container& Services(const QString& scene = {});

    TestFolders folders;
    Surroundings surroundings;
    QList<QUrl> openedAddresses;

private:
    std::unique_ptr<Application> application;
};

} // namespace Testing
