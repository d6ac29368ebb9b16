/*
 * Drives the slideshow behind the menus and answers the buttons and links of the introduction. The
 * slideshow is a small state machine stepped by Update: it waits, picks the next picture while
 * that image is hidden, swaps the two images, fades the new one in and then lets the old one go.
 * The introduction's controllers hold references to the router, the login, the deployment settings
 * and the URL opener, and pass clicks on to them.
 */
#include "front_end/menus/MenuViews.h"

#include "front_end/accounts/LoginController.h"
#include "front_end/app_router/ScreenNames.h"
#include "front_end/routing/ScreenRouter.h"
#include "platform/Environment.h"
#include "platform/Resources.h"
#include "platform/quick/Beat.h"
#include "platform/quick/Desktop.h"

using Platform::Guarded;

namespace Corvane::Framework {
BackgroundSwitcherController::BackgroundSwitcherController(Platform::FrameLoop& loop,
    const MenuConfiguration& configuration, const Platform::Resources& resources, Platform::Random& random)
    : Component(loop)
    , random(random)
{
    for (const QString& name : configuration.backgrounds) {
        if (const auto picture = resources.Picture(name))
            backgrounds << *picture;
        else
            Platform::Log::Warning(QString("There is no background \"%1\".").arg(name));
    }
    // With nothing to avoid, any background may come first. The first image is active and opaque
    // from the start, so it appears without a fade; with no backgrounds at all it stays empty.
    imageSwapOne = PickOtherThan({});
}

// With the default 5 seconds per image, the next picture is chosen at 3 seconds, provided the last
// fade is over, and the images swap at 5. The timer then restarts from 0, dropping any overshoot.
void BackgroundSwitcherController::Update()
{
    timer += Loop().Time().deltaTime;
    bool hasChanged = false;
    if (timer >= timePerImage) {
        // A long frame can leap over the preparation time, say from 2.9 to 5.1 seconds; without
        // this the hidden image would come to the front empty.
        if (!isPrepared)
            Prepare();
        activeImage = activeImage == 1 ? 2 : 1;
        alpha = timer = 0;
        fadeStart = Platform::Beat::StepAt(Loop().Time().time);
        isPrepared = false;
        hasChanged = true;
    } else if (!isPrepared && alpha >= 1 && timer >= timePerImage - PreparationTime) {
        Prepare();
        hasChanged = true;
    }
    if (alpha < 1) {
        // On the beat of the pulses in front, so that the fade draws in the frames that they draw anyway. Each draws
        // the whole window, which is dear without a graphics processor.
        const int steps = Platform::Beat::StepAt(Loop().Time().time) - fadeStart;
        // The fade lasts Beat::Rate steps: after a quarter of them alpha is 0.25. The cap holds it
        // at 1 when a late frame overshoots.
        const float step = std::min(static_cast<float>(steps) / Platform::Beat::Rate, 1.0f);
        // Frames that fall within the same step leave alpha as it is and emit nothing.
        hasChanged = hasChanged || step != alpha;
        alpha = step;
        // The outgoing picture is covered now.
        if (alpha >= 1) {
            (activeImage == 1 ? imageSwapTwo : imageSwapOne) = QUrl();
            // Zero starts the count towards giving the memory back; -1 means that no count runs.
            sinceLetGo = 0;
        }
    } else if (sinceLetGo >= 0) {
        // The renderer drops the picture with the frames that follow.
        sinceLetGo += Loop().Time().deltaTime;
        if (sinceLetGo >= 1) {
            Platform::GiveBackFreedMemory();
            // Ends the count, so the memory is given back once per fade and not in each later
            // frame.
            sinceLetGo = -1;
        }
    }
    if (hasChanged)
        Q_EMIT changed();
}

/// The incoming image takes its picture while it is hidden.
void BackgroundSwitcherController::Prepare()
{
    if (activeImage == 1)
        imageSwapTwo = PickOtherThan(imageSwapOne);
    else
        imageSwapOne = PickOtherThan(imageSwapTwo);
    isPrepared = true;
}

/// The same one only when there is no other.
QUrl BackgroundSwitcherController::PickOtherThan(const QUrl& outgoing)
{
    QList<QUrl> others = backgrounds;
    // Removes every copy of the outgoing picture, so one listed twice in the configuration does
    // not follow itself.
    others.removeAll(outgoing);
    return others.isEmpty() ? outgoing : others[random.Range(0, static_cast<int>(others.size()))];
}

IntroductionButtonController::IntroductionButtonController(
    ScreenRouter& router, Login::LoginController& loginController)
    : router(router)
    , loginController(loginController)
{
    // Only a failure clears the flag; a login that succeeds leaves it set. The subscriptions hold
    // copies of this lambda, since the local one ends with the constructor.
    const auto noteLogin = [this](bool hasStarted) {
        hasLoginStarted = hasStarted;
        Q_EMIT changed();
    };
    subscriptions += loginController.LoginStart.Subscribe([noteLogin] { noteLogin(true); });
    subscriptions += loginController.LoginFail.Subscribe([noteLogin](Login::LoginError) { noteLogin(false); });
}

void IntroductionButtonController::OnClickLogin()
{
    Guarded([this] { router.Route(ScreenNames::Login); });
}

void IntroductionButtonController::OnClickAnonymous()
{
    Guarded([this] { loginController.LoginAsDemo(); });
}

OpenIntroductionHyperlinks::OpenIntroductionHyperlinks(
    const DeploymentConfiguration& deployment, Platform::IUrlOpener& urlOpener)
    : deployment(deployment)
    , urlOpener(urlOpener)
{
}

bool OpenIntroductionHyperlinks::HasIntroductionLink() const
{
    return !deployment.introductionLink.isEmpty();
}

bool OpenIntroductionHyperlinks::HasContactLink() const
{
    return !deployment.contactLink.isEmpty();
}

// An identifier other than these two opens nothing.
void OpenIntroductionHyperlinks::Open(const QString& linkId)
{
    Guarded([&] {
        if (linkId == "id_1")
            urlOpener.OpenWebAddress(deployment.introductionLink);
        else if (linkId == "id_2")
            urlOpener.OpenWebAddress(deployment.contactLink);
    });
}

} // namespace Corvane::Framework
