#pragma once

#include "platform/FrameLoop.h"
#include "platform/quick/Stage.h"

#include <QPointF>
#include <QVariant>

namespace Testing {

/// Uses a stage as a player would, on a stepped clock. A control is named by its `objectName`, with as many of its
/// ancestors' names before it as are needed: "offers/row2/accept". What cannot be done throws, which fails the test.
class WindowDriver {
public:
    WindowDriver();
    virtual ~WindowDriver();

    /// Frames of a sixtieth of a second, which take next to no real time.
    void Step(int frames = 1);
    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, const QString& what = "a condition", double seconds = 20);
    void WaitFor(const QString& control);
    /// Slows the clock down while `isBusy` holds, so that a real socket can answer before a time-out.
    void KeepRealTimeWhile(std::function<bool()> isBusy) { needsRealTime = std::move(isBusy); }

    bool IsShown(const QString& control);
    QQuickItem& Find(const QString& control);
    QVariant PropertyOf(const QString& control, const char* property);
    QString TextOf(const QString& control) { return PropertyOf(control, "text").toString(); }
    /// Every text that is shown in the control, or else on the whole stage, a line each.
    QString AllText(const QString& control = {});

    /// Why a click would not reach the control (hidden, disabled, covered, out of the window); empty if it would.
    QString Obstacle(const QString& control);
    /// Waits a moment for the control to be reachable, scrolls to it, and clicks it.
    void Press(const QString& control);
    /// Clicks a field and replaces its text, key by key.
    void Type(const QString& control, const QString& text);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// The mouse, in window coordinates.
    void MouseDown(QPointF point);
    void MouseMove(QPointF point);
    void MouseUp(QPointF point);

    void Resize(int width, int height);
    /// Saves "screenshots/NAME.png" in the build folder.
    void Screenshot(const QString& name);
    /// Saves one at the smallest size and one at 1920x1080.
    void Screenshots(const QString& name);

protected:
    void Attach(Platform::Stage& stage, Platform::FrameLoop& loop);

private:
    class Animations;

    QQuickItem* FindShown(const QString& control);

    std::unique_ptr<Animations> animations;
    Platform::Stage* stage = nullptr;
    Platform::FrameLoop* loop = nullptr;
    std::function<bool()> needsRealTime;
};

} // namespace Testing
