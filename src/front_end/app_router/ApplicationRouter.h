#pragma once

#include "front_end/routing/ScreenRouter.h"

namespace Corvane::Framework::Controllers {

/// The application's table of screens and routes.
class ApplicationRouter : public Platform::Component {
public:
    ApplicationRouter(Platform::FrameLoop& loop, ScreenRouter& router);

private:
    void Start() override;

    ScreenRouter& router;
};

} // namespace Corvane::Framework::Controllers
