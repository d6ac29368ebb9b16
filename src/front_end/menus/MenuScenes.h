#pragma once

#include "platform/quick/SceneManager.h"

#include <optional>
#include <span>

namespace Corvane::Framework {

class IGame;
class MainMenuController;
struct MenuConfiguration;
struct SceneConfiguration;

/// A button of the menu bar.
struct MenuButton {
    /// Its object name, by which tests and tools find it.
    QString name;
    /// The translation key of its caption.
    QString key;
    /// The name of its glyph among the `Icons`.
    QString glyph;
    /// The bar puts its buttons in the order of their places, from the left.
    int place = 0;
    /// Whether the bar shows it; absent for always.
    bool (*isShown)(const MenuConfiguration&, const IGame&) = nullptr;
    /// The bar's handler of a press, which each button has for itself.
    void (MainMenuController::*press)() = nullptr;
};

/// A screen beneath the menu bar. The router's screens and routes, the scenes of the game and the bar's buttons are
/// all made from these rows, so a screen is added by adding its row.
struct MenuScreen {
    QString name;
    /// Its own scene, shown beneath the background and the bar.
    QString SceneConfiguration::*role;
    /// Empty when a screen outside the menus registers the same scene.
    QString document;
    void (*installer)(Platform::SceneContext&) = nullptr;
    /// Whether the bar names the player while it is shown, instead of the game.
    bool showsProfileInfo = false;
    /// None when the screen is reached otherwise.
    std::optional<MenuButton> button;
};

/// In the order the screens are made.
const std::vector<MenuScreen>& MenuScreens();
/// A name that no row has is an error.
const MenuScreen& MenuScreenNamed(const QString& name);

/// The buttons of the bar that open no screen: the leaderboard, which does nothing, and the way to log out.
const MenuButton& LeaderboardButton();
const MenuButton& LogoutButton();

/// Fails, naming the fault, when the rows cannot make the menus: a screen or button named twice, two buttons in one
/// place or with one handler, a button without one, two screens showing one scene, a scene that is not registered, or
/// a screen opened by name that no row has.
void ValidateMenuScreens(std::span<const MenuScreen> rows, const Platform::SceneManager& scenes);

/// Binds the application's router, and what the menus keep for the whole run.
void InstallNavigation(Platform::Container& container);

void RegisterMenuScenes(Platform::SceneManager& scenes);

} // namespace Corvane::Framework
