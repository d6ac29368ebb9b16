#include "front_end/FrontEndScenes.h"

#include "front_end/menus/MenuScenes.h"

namespace Corvane::Framework {

void RegisterFrontEndScenes(Platform::SceneManager& scenes)
{
    scenes.Register({"Startup", "FrontEnd/InitializerScene.qml"});
    RegisterMenuScenes(scenes);
}

} // namespace Corvane::Framework
