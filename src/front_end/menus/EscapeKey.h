#pragma once

#include "platform/quick/Stage.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace Corvane::Framework {

/// Notices that Escape was released, whichever control has the keyboard.
class EscapeKey : public QObject {
public:
    explicit EscapeKey(Platform::Stage& stage) { stage.Window().installEventFilter(this); }

    /// Whether it happened since the last call. Ask once a frame.
    bool WasReleased() { return std::exchange(wasReleased, false); }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            const auto& release = static_cast<QKeyEvent&>(*event);
            wasReleased |= release.key() == Qt::Key_Escape && !release.isAutoRepeat();
        }
        return false;
    }

    bool wasReleased = false;
};

} // namespace Corvane::Framework
