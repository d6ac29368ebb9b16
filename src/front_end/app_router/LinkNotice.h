#pragma once

#include "platform/Event.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Corvane::Framework {

/// Tells the player, over every screen, about a launch link that is not followed at once: that it waits for the
/// backend, with a way on, or why it was not followed as it asks.
class LinkNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isWaiting READ IsWaiting NOTIFY changed)
    Q_PROPERTY(QString reasonKey READ ReasonKey NOTIFY changed)
    Q_PROPERTY(bool isBesideMenu READ IsBesideMenu NOTIFY changed)

public:
    bool IsWaiting() const { return isWaiting; }
    /// The translation that says why the last link was not followed as it asks, until the player dismisses it.
    const QString& ReasonKey() const { return reasonKey; }

    void SetWaiting(bool waiting);
    void Refuse(const QString& reason);
    /// While the pause menu is open the notice keeps clear of it.
    bool IsBesideMenu() const { return isBesideMenu; }
    void SetBesideMenu(bool beside);

    /// The player would rather not wait.
    Platform::Event<> WayOnTaken;

    Q_INVOKABLE void PlayNow() { WayOnTaken.Raise(); }
    Q_INVOKABLE void Dismiss() { Refuse({}); }

Q_SIGNALS:
    void changed();

private:
    bool isWaiting = false;
    bool isBesideMenu = false;
    QString reasonKey;
};

} // namespace Corvane::Framework
