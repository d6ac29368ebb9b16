#pragma once

#include "front_end/menus/MainMenuController.h"
#include "platform/quick/SceneManager.h"

namespace Corvane::Framework {

class IGame;
struct MenuConfiguration;
struct SceneConfiguration;

/// A screen beneath the menu bar. The router's screens and routes, the scenes of the game and the bar's buttons are
/// all made from these rows, so a screen is added by adding its row.
struct MenuScreen {
    QString name;
    /// Its own scene, shown beneath the background and the bar.
    QString SceneConfiguration::*role;
    /// Empty when a screen outside the menus registers the same scene.
    QString document;
    void (*installer)(Platform::SceneContext&) = nullptr;
    MainMenuController::Button button = MainMenuController::Button::None;
    /// Whether the bar shows the button; absent for always.
    bool (*isShown)(const MenuConfiguration&, const IGame&) = nullptr;
};

/// In the order the screens are made.
const std::vector<MenuScreen>& MenuScreens();
/// A button that no row has is an error.
const MenuScreen& MenuScreenOf(MainMenuController::Button button);

/// Binds the application's router, and what the menus keep for the whole run.
void InstallNavigation(Platform::Container& container);

void RegisterMenuScenes(Platform::SceneManager& scenes);

} // namespace Corvane::Framework
