#include "app/Installer.h"

#include "framework/bootstrap/VersionService.h"
#include "framework/util/CoroutineCreator.h"
#include "framework/util/Stopwatch.h"
#include "front_end/app_router/ApplicationRouter.h"
#include "front_end/routing/RouteEvaluater.h"

namespace Corvane::Framework {

Installer::Installer(Platform::Container& container)
    : container(container)
{
}

void Installer::InstallBindings()
{
    container.Bind<VersionService>();
    container.Resolve<VersionService>().Load([this] {
        container.Bind<CoroutineCreator>();
        container.Bind<Utilities::TimerFactory>();
        container.Bind<ScreenRouter>();
        container.Bind<RouteEvaluater>();
        container.Bind<Utilities::StopwatchFactory>();
        container.Bind<Controllers::ApplicationRouter>();
        container.ResolveRoots();
    });
}

} // namespace Corvane::Framework
