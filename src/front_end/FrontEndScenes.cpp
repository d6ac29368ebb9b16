/*
 * Registers the account scenes and then the menu scenes, handing the manager to each group's own
 * function.
 */
#include "front_end/FrontEndScenes.h"

#include "front_end/accounts/AccountScenes.h"
#include "front_end/menus/MenuScenes.h"

namespace Corvane::Framework {

void RegisterFrontEndScenes(Platform::SceneManager& scenes)
{
    RegisterAccountScenes(scenes);
    RegisterMenuScenes(scenes);
}

} // namespace Corvane::Framework
