#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

#include <QObject>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Platform {
class IUrlOpener;
class Random;
class Resources;
} // namespace Platform

namespace Corvane::Framework {

class ScreenRouter;
struct DeploymentConfiguration;
struct MenuConfiguration;

namespace Login {
class LoginController;
}

/// The slideshow behind the menus: of two images, the active one lies in front and fades in. The other holds a picture
/// only while it fades out, and from a while before it fades in, so that it is drawn by then; the rest of the time it
/// holds none, which keeps a picture the size of the window out of memory.
class BackgroundSwitcherController : public QObject, public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QUrl imageSwapOne MEMBER imageSwapOne NOTIFY changed)
    Q_PROPERTY(QUrl imageSwapTwo MEMBER imageSwapTwo NOTIFY changed)
    Q_PROPERTY(int activeImage MEMBER activeImage NOTIFY changed)
    Q_PROPERTY(float alpha MEMBER alpha NOTIFY changed)
    Q_PROPERTY(float timePerImage MEMBER timePerImage NOTIFY changed)

public:
    BackgroundSwitcherController(Platform::FrameLoop& loop, const MenuConfiguration& configuration,
        const Platform::Resources& resources, Platform::Random& random);

Q_SIGNALS:
    void changed();

private:
    /// Seconds before a switch at which the incoming picture is chosen, for it to be drawn while nobody sees it.
    static constexpr float PreparationTime = 2;

    void Update() override;
    void Prepare();
    QUrl PickOtherThan(const QUrl& outgoing);

    Platform::Random& random;
    QList<QUrl> backgrounds;
    QUrl imageSwapOne;
    QUrl imageSwapTwo;
    int activeImage = 1;
    float alpha = 1;
    float timePerImage = 5;
    float timer = 0;
    int fadeStart = 0; ///< The step of the beat at which the fade began.
    bool isPrepared = false; ///< Whether the incoming picture is chosen.
    float sinceLetGo = -1; ///< Seconds since the outgoing picture was let go, while its memory is still kept.
};

/// The introduction's two ways in. The guest's waits while a login runs, and comes back when one fails.
class IntroductionButtonController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasLoginStarted MEMBER hasLoginStarted NOTIFY changed)

public:
    IntroductionButtonController(ScreenRouter& router, Login::LoginController& loginController);

    Q_INVOKABLE void OnClickLogin();
    Q_INVOKABLE void OnClickAnonymous();

Q_SIGNALS:
    void changed();

private:
    ScreenRouter& router;
    Login::LoginController& loginController;
    bool hasLoginStarted = false;
    Platform::EventHandles subscriptions;
};

/// The links in the introduction's text.
class OpenIntroductionHyperlinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasIntroductionLink READ HasIntroductionLink CONSTANT)
    Q_PROPERTY(bool hasContactLink READ HasContactLink CONSTANT)

public:
    OpenIntroductionHyperlinks(const DeploymentConfiguration& deployment, Platform::IUrlOpener& urlOpener);

    bool HasIntroductionLink() const;
    bool HasContactLink() const;

    Q_INVOKABLE void Open(const QString& linkId);

private:
    const DeploymentConfiguration& deployment;
    Platform::IUrlOpener& urlOpener;
};

} // namespace Corvane::Framework
