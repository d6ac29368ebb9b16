#pragma once

#include "platform/Component.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace Corvane::Framework {

/// A full-screen switch. Only a page in a browser has need of one, so in this build its controls are kept hidden.
class FullscreenSwitch : public Platform::Component {
public:
    bool IsFullScreen() const { return true; }
    bool ShouldShowFullScreen() const { return false; }

    void ToggleFullScreen() { window.setWindowStates(window.windowStates() ^ Qt::WindowFullScreen); }

protected:
    FullscreenSwitch(Platform::FrameLoop& loop, QQuickWindow& window, QList<QPointer<QQuickItem>> controls)
        : Component(loop)
        , window(window)
        , controls(std::move(controls))
    {
    }

private:
    void Update() override
    {
        for (QQuickItem* control : controls) {
            if (control)
                control->setVisible(ShouldShowFullScreen());
        }
    }

    QQuickWindow& window;
    QList<QPointer<QQuickItem>> controls;
};

/// With one picture for both directions.
class FullscreenService : public FullscreenSwitch {
public:
    FullscreenService(QQuickItem& fullscreenImage, QQuickWindow& window, Platform::FrameLoop& loop)
        : FullscreenSwitch(loop, window, {&fullscreenImage})
    {
    }
};

namespace Utilities {

/// With a button for each direction.
class FullscreenService : public FullscreenSwitch {
public:
    FullscreenService(QQuickItem& toFullscreen, QQuickItem& toWindowed, QQuickWindow& window, Platform::FrameLoop& loop)
        : FullscreenSwitch(loop, window, {&toFullscreen, &toWindowed})
    {
    }
};

} // namespace Utilities
} // namespace Corvane::Framework
