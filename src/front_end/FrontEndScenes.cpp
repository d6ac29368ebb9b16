#include "front_end/FrontEndScenes.h"

namespace Corvane::Framework {

void RegisterFrontEndScenes(Platform::SceneManager& scenes)
{
    scenes.Register({"Startup", "FrontEnd/InitializerScene.qml"});
    scenes.Register({"Loading", "FrontEnd/menus/LoadingScene.qml"});
    scenes.Register({"Introduction", "FrontEnd/menus/IntroductionScene.qml"});
}

} // namespace Corvane::Framework
