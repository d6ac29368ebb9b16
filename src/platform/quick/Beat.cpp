/*
 * Counts the game's time in steps of a fifteenth of a second, for QML to follow.
 */
#include "platform/quick/Beat.h"

#include "platform/Container.h"
#include "platform/quick/Stage.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <cmath>

namespace Platform {

Beat::Beat(FrameLoop& loop)
    : Component(loop)
{
    SetEnabled(true);
}

Beat* Beat::create(QQmlEngine* engine, QJSEngine*)
{
    return new Beat(ServicesOf(*Stage::create(engine, engine)->Root()).Resolve<FrameLoop>());
}

int Beat::StepAt(double time)
{
    // Rounds down: 0.1 s is step 1 (1.5), 0.14 s is step 2 (2.1).
    return static_cast<int>(std::floor(time * Rate));
}

void Beat::Update()
{
    if (std::exchange(step, StepAt(Loop().Time().time)) != step)
        Q_EMIT stepChanged();
}

} // namespace Platform
