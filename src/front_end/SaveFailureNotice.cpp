/*
 * Follows the database's write fault and the router's current screen, and tells QML through
 * `changed` to read the properties again. The fault itself is not copied: the getters ask the
 * database, and only the dismissal and the position are kept here.
 */
#include "front_end/SaveFailureNotice.h"

#include "framework/bootstrap/Settings.h"
#include "framework/database/AutoBox.h"
#include "framework/database/IConnection.h"
#include "front_end/routing/ScreenRouter.h"

namespace Corvane::Framework {

using Platform::WriteFault;

// The current screen is looked at here because the event below reports only later routes.
SaveFailureNotice::SaveFailureNotice(
    IConnection& connection, const ScreenRouter& router, const SceneConfiguration& sceneNames)
    : database(connection.OpenedBox().GetDatabase())
    , sceneNames(sceneNames)
    , standsAside(ShowsCard(router.CurrentScreen()))
{
    subscription = database.WriteFaultChanged.Subscribe([this] {
        // A change of the fault lifts an earlier dismissal before QML is told, so that a new
        // failure is shown.
        isDismissed = false;
        Q_EMIT changed();
    });
    routeDone = router.OnRouteDone.Subscribe([this](const Screen*, const Screen& screen) {
        standsAside = ShowsCard(&screen);
        Q_EMIT changed();
    });
}

/// The introduction, the log-in and the profile each lay one card in the middle of the screen.
bool SaveFailureNotice::ShowsCard(const Screen* screen) const
{
    // Without a screen there is no card to avoid.
    if (!screen)
        return false;
    return std::ranges::any_of(screen->Scenes(), [this](const Scene& scene) {
        return scene.Name() == sceneNames.introductionScene || scene.Name() == sceneNames.loginScene
            || scene.Name() == sceneNames.profileScene;
    });
}

bool SaveFailureNotice::IsShown() const
{
    return IsProgressUnsaved() && !isDismissed;
}

bool SaveFailureNotice::IsProgressUnsaved() const
{
    return database.LastWriteFault().has_value();
}

QString SaveFailureNotice::ReasonKey() const
{
    const auto& fault = database.LastWriteFault();
    if (!fault)
        return {};
    switch (fault->kind) {
    case WriteFault::Kind::NoRoom:
        return "SaveFailure.NoRoom";
    case WriteFault::Kind::NotWritable:
        return "SaveFailure.NotWritable";
    case WriteFault::Kind::Other:
        return "SaveFailure.Other";
    }
    // Reached only by a value outside the three kinds.
    return {};
}

QString SaveFailureNotice::Reason() const
{
    const auto& fault = database.LastWriteFault();
    return fault ? fault->reason : QString();
}

void SaveFailureNotice::Dismiss()
{
    isDismissed = true;
    Q_EMIT changed();
}

} // namespace Corvane::Framework
