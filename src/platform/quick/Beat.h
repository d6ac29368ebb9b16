#pragma once

#include "platform/Component.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

namespace Platform {

/// The one beat of everything that pulses while the player only looks. Each step draws the window again, so there are
/// fifteen a second, all in the same frames; a pulse that nothing shows does not follow it, and draws nothing.
class Beat : public QObject, public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int step READ Step NOTIFY stepChanged)
    Q_PROPERTY(int stepsPerSecond READ StepsPerSecond CONSTANT)

public:
    static constexpr int Rate = 15;

    static Beat* create(QQmlEngine* engine, QJSEngine*);

    /// Of a moment of the game's time, so that a pulse stands still while the time does.
    static int StepAt(double time);
    int Step() const { return step; }
    int StepsPerSecond() const { return Rate; }

Q_SIGNALS:
    void stepChanged();

private:
    explicit Beat(FrameLoop& loop);
    void Update() override;

    int step = 0;
};

} // namespace Platform
