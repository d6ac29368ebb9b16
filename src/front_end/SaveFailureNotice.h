#pragma once

#include "platform/Event.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Platform {
class Database;
}

namespace Corvane::Framework {

class IConnection;

/// Tells the player, over every screen, that the latest progress was not saved and why. It goes when the player
/// dismisses it, and by itself once a later save is kept; every save that fails after that shows it again.
class SaveFailureNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isShown READ IsShown NOTIFY changed)
    Q_PROPERTY(QString reasonKey READ ReasonKey NOTIFY changed)
    Q_PROPERTY(QString reason READ Reason NOTIFY changed)

public:
    explicit SaveFailureNotice(IConnection& connection);

    bool IsShown() const;
    /// The translation that names the fault.
    QString ReasonKey() const;
    /// The database's own words, for a fault without a name of its own.
    QString Reason() const;

    Q_INVOKABLE void Dismiss();

Q_SIGNALS:
    void changed();

private:
    Platform::Database& database;
    bool isDismissed = false;
    Platform::EventHandle subscription;
};

} // namespace Corvane::Framework
