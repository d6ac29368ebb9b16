/*
 * Shows achievements in two ways: as a list for the active player, and as popups when one is
 * completed. The list is sorted once and its rows are rebuilt in that order at each completion.
 * Popups are advanced at each Update of the spawner; this and the pointer handlers change a copy
 * of the rows, which is then set back as a whole.
 */
#include "front_end/achievements/AchievementViews.h"

#include "framework/bootstrap/Settings.h"
#include "platform/Resources.h"
#include "players/IGame.h"

#include <QCollator>

namespace Corvane::Framework::Achievements {
namespace {

// Tries the achievement's own picture, then the common icon, and gives an empty URL if neither
// exists.
QUrl PictureOf(const PlayerAchievement& achievement, const Platform::Resources& resources)
{
    const std::optional<QUrl> own = resources.Picture("Achievements/" + achievement.Identifier());
    return own ? *own : resources.Picture("AchievementIcon").value_or(QUrl());
}

} // namespace

AchievementsController::AchievementsController(
    IAchievementRepository& achievementService, const IGame& game, const Platform::Resources& resources)
    : resources(resources)
{
    if (const auto player = game.ActivePlayer())
        achievements = achievementService.GetAchievements(player);
    std::ranges::stable_sort(achievements, QCollator(QLocale::English), &PlayerAchievement::DisplayName);
    // Stable, so both halves keep their order by name: of a, b and c with b and c completed, the
    // list becomes b, c, a.
    std::ranges::stable_partition(achievements, &PlayerAchievement::IsCompleted);

    for (const auto& achievement : achievements)
        subscriptions += achievement->Completed.Subscribe([this](const auto&) { Refresh(); });
    Refresh();
}

void AchievementsController::Refresh()
{
    std::vector<AchievementView> rows;
    for (const auto& achievement : achievements) {
        const bool isCompleted = achievement->IsCompleted();
        rows.push_back({achievement->DisplayName(), achievement->Description(), PictureOf(*achievement, resources),
            isCompleted ? 1 : achievement->NormalizedProgress(), isCompleted});
    }
    entries.Set(std::move(rows));
}

// Runs one phase per call. At 0.02 seconds a frame alpha grows by 0.1 and is full after ten
// frames; in the fade-out, 0.1 of the 0.2 seconds left gives 0.5. The pointer holds the timer at
// three seconds, which run once it leaves. isGone follows one call after the fade has run out.
void AchievementPopupController::Update(float deltaTime)
{
    constexpr float fadeInRate = 5;
    constexpr float timeAfterPointer = 3;
    if (pointerOver) {
        timebeforeFadeOut = timeAfterPointer;
    } else if (timebeforeFadeOut > 0) {
        alpha = std::min(alpha + deltaTime * fadeInRate, 1.0f);
        timebeforeFadeOut -= deltaTime;
    } else if (fadeOutTimeLeft > 0) {
        fadeOutTimeLeft -= deltaTime;
        alpha = std::max(fadeOutTimeLeft / fadeOutTime, 0.0f);
    } else {
        isGone = true;
    }
}

void AchievementPopupController::OnPointerEnter()
{
    pointerOver = true;
    // Refilled so that a popup caught while fading has a full fade-out ahead of it again.
    fadeOutTimeLeft = fadeOutTime;
    alpha = 1;
}

void AchievementPopupController::OnClick()
{
    // Otherwise Update would put the timer back to three seconds, and the click would not close
    // the popup.
    pointerOver = false;
    fadeOutTimeLeft = fadeOutTime;
    timebeforeFadeOut = 0;
}

AchievementPopupSpawner::AchievementPopupSpawner(Platform::FrameLoop& loop,
    const IAchievementRepository& achievementService, const MenuConfiguration& menuConfiguration,
    const Platform::Resources& resources)
    : Component(loop)
    , menuConfiguration(menuConfiguration)
    , resources(resources)
    , subscription(achievementService.AchievementCompleted.Subscribe(
          [this](const auto& achievement) { OnPlayerAchievementCompleted(achievement); }))
{
}

void AchievementPopupSpawner::Update()
{
    auto all = popups.Values();
    for (AchievementPopupController& popup : all)
        popup.Update(Loop().Time().deltaTime);
    if (std::ranges::all_of(all, &AchievementPopupController::isGone))
        all.clear();
    popups.Set(std::move(all));
}

void AchievementPopupSpawner::OnPlayerAchievementCompleted(const IAchievementRepository::Handle& achievement)
{
    if (!achievement || !menuConfiguration.showAchievements)
        return;
    auto all = popups.Values();
    // The remaining fields keep their defaults, so the popup starts unseen with five seconds to
    // go.
    all.push_back({achievement->DisplayName(), PictureOf(*achievement, resources)});
    popups.Set(std::move(all));
}

void AchievementPopupSpawner::Tell(int popup, void (AchievementPopupController::*handler)())
{
    // The pointer also leaves a popup that has just gone.
    auto all = popups.Values();
    // The index comes from QML and may belong to a row that has been cleared since.
    if (popup < 0 || popup >= std::ssize(all) || all[popup].isGone)
        return;
    (all[popup].*handler)();
    // The handler changed a copy, so without this its effect would be lost.
    popups.Set(std::move(all));
}

} // namespace Corvane::Framework::Achievements
