#pragma once

#include "platform/FrameLoop.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

/// Tells the player why the game did not start.
class StartUpStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString failure READ Failure NOTIFY changed)
    Q_PROPERTY(QString wayOn READ WayOn NOTIFY changed)

public:
    explicit StartUpStatus(Platform::FrameLoop& loop)
        : loop(loop)
    {
    }

    /// Empty while all is well.
    QString Failure() const { return failure; }

    /// What the player says to start all the same, where that is theirs to tell. Empty where the failure is final.
    QString WayOn() const { return wayOn; }

    void Fail(const std::exception& reason, QString wayOn = {}, std::function<void()> goOn = {})
    {
        failure = QString::fromUtf8(reason.what());
        this->wayOn = goOn ? std::move(wayOn) : QString();
        this->goOn = std::move(goOn);
        Q_EMIT changed();
    }

    Q_INVOKABLE void Quit() { loop.Quit(); }
    /// Once the player has said what `wayOn` says. The start goes on after the frame, away from the press.
    Q_INVOKABLE void GoOn()
    {
        if (!goOn)
            return;
        loop.AtEndOfFrame(std::exchange(goOn, {}));
        failure.clear();
        wayOn.clear();
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    Platform::FrameLoop& loop;
    QString failure;
    QString wayOn;
    std::function<void()> goOn;
};
