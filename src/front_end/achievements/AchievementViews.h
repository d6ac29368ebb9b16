#pragma once

#include "platform/Component.h"
#include "players/achievements/AchievementRepository.h"
#include "widgets/RowModel.h"

#include <QUrl>

namespace Platform {
class Resources;
}

namespace Corvane::Framework {
class IGame;
struct MenuConfiguration;
} // namespace Corvane::Framework

namespace Corvane::Framework::Achievements {

/// One entry of the list.
struct AchievementView {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QUrl picture MEMBER picture)
    Q_PROPERTY(float progress MEMBER progress)
    Q_PROPERTY(bool isCompleted MEMBER isCompleted)

public:
    QString title;
    QString description;
    QUrl picture;
    float progress = 0;
    bool isCompleted = false;
};

/// The active player's achievements, completed ones first. Their order stays for the length of a visit.
class AchievementsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* entries READ Entries CONSTANT)

public:
    AchievementsController(
        IAchievementRepository& achievementService, const IGame& game, const Platform::Resources& resources);

    Widgets::Rows* Entries() { return &entries; }

private:
    void Refresh();

    const Platform::Resources& resources;
    std::vector<IAchievementRepository::Handle> achievements;
    Widgets::RowModel<AchievementView> entries;
    Platform::EventHandles subscriptions;
};

/// One popup: it fades in, stays five seconds or for as long as the pointer is on it, and fades out.
struct AchievementPopupController {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QUrl picture MEMBER picture)
    Q_PROPERTY(float alpha MEMBER alpha)
    Q_PROPERTY(bool isGone MEMBER isGone)

public:
    static constexpr float fadeOutTime = 0.2f;

    void Update(float deltaTime);
    void OnPointerEnter();
    void OnPointerExit() { pointerOver = false; }
    void OnClick();

    QString title;
    QUrl picture;
    float alpha = 0;
    float fadeOutTimeLeft = fadeOutTime;
    float timebeforeFadeOut = 5;
    bool pointerOver = false;
    bool isGone = false;
};

/// Shows a popup for every achievement that is completed, wherever the player is.
class AchievementPopupSpawner : public QObject, public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* popups READ Popups CONSTANT)

public:
    AchievementPopupSpawner(Platform::FrameLoop& loop, const IAchievementRepository& achievementService,
        const MenuConfiguration& menuConfiguration, const Platform::Resources& resources);

    Widgets::Rows* Popups() { return &popups; }

    Q_INVOKABLE void OnPointerEnter(int popup) { Tell(popup, &AchievementPopupController::OnPointerEnter); }
    Q_INVOKABLE void OnPointerExit(int popup) { Tell(popup, &AchievementPopupController::OnPointerExit); }
    Q_INVOKABLE void OnClick(int popup) { Tell(popup, &AchievementPopupController::OnClick); }

private:
    void Update() override;
    void OnPlayerAchievementCompleted(const IAchievementRepository::Handle& achievement);
    void Tell(int popup, void (AchievementPopupController::*handler)());

    const MenuConfiguration& menuConfiguration;
    const Platform::Resources& resources;
    /// Those that are gone keep their row until all are, so that no popup changes rows under the pointer.
    Widgets::RowModel<AchievementPopupController> popups;
    Platform::EventHandle subscription;
};

} // namespace Corvane::Framework::Achievements
