#pragma once

#include "platform/FrameLoop.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// Tells the player why the game did not start.
class StartUpStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString failure READ Failure NOTIFY changed)

public:
    explicit StartUpStatus(Platform::FrameLoop& loop)
        : loop(loop)
    {
    }

    /// Empty while all is well.
    QString Failure() const { return failure; }

    void Fail(const std::exception& reason)
    {
        failure = QString::fromUtf8(reason.what());
        Q_EMIT changed();
    }

    Q_INVOKABLE void Quit() { loop.Quit(); }

Q_SIGNALS:
    void changed();

private:
    Platform::FrameLoop& loop;
    QString failure;
};
