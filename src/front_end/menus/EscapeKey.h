#pragma once

#include "platform/quick/Stage.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace Corvane::Framework {

/// Notices that Escape was released, when no control took its press: a dropdown or a popup that closed on it has used
/// it up.
class EscapeKey : public QObject {
public:
    explicit EscapeKey(Platform::Stage& stage)
        : window(stage.Window())
    {
        window.installEventFilter(this);
        // A press that no control accepts climbs the items up to this one.
        window.contentItem()->installEventFilter(this);
    }

    /// Whether it happened since the last call. Ask once a frame.
    bool WasReleased() { return std::exchange(wasReleased, false); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        const auto* key = isKey ? static_cast<QKeyEvent*>(event) : nullptr;
        if (!key || key->key() != Qt::Key_Escape || key->isAutoRepeat())
            return false;
        if (event->type() == QEvent::KeyPress)
            // The window hears it before any control does; without a focused control nobody else will.
            isUnused = watched != &window || !window.activeFocusItem();
        else if (watched == &window)
            wasReleased |= std::exchange(isUnused, false);
        return false;
    }

    QQuickWindow& window;
    bool isUnused = false;
    bool wasReleased = false;
};

} // namespace Corvane::Framework
