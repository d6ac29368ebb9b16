#pragma once

#include "platform/Event.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Platform {
class Database;
}

namespace Corvane::Framework {

class IConnection;
class ScreenRouter;
class Screen;
struct SceneConfiguration;

/// Tells the player, over every screen, that the latest progress was not saved and why. It goes when the player
/// dismisses it, and by itself once a later save is kept; every save that fails after that shows it again. Over the
/// screens of a card in the middle, such as the log-in, it stands beside the card, so as to cover none of its controls.
class SaveFailureNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isShown READ IsShown NOTIFY changed)
    Q_PROPERTY(QString reasonKey READ ReasonKey NOTIFY changed)
    Q_PROPERTY(QString reason READ Reason NOTIFY changed)
    Q_PROPERTY(bool standsAside MEMBER standsAside NOTIFY changed)

public:
    SaveFailureNotice(IConnection& connection, const ScreenRouter& router, const SceneConfiguration& sceneNames);

    bool IsShown() const;
    /// Whether the latest progress is still not saved, also once the notice has been dismissed.
    bool IsProgressUnsaved() const;
    /// The translation that names the fault.
    QString ReasonKey() const;
    /// The database's own words, for a fault without a name of its own.
    QString Reason() const;

    Q_INVOKABLE void Dismiss();

Q_SIGNALS:
    void changed();

private:
    bool ShowsCard(const Screen* screen) const;

    Platform::Database& database;
    const SceneConfiguration& sceneNames;
    bool isDismissed = false;
    bool standsAside = false;
    Platform::EventHandle subscription;
    Platform::EventHandle routeDone;
};

} // namespace Corvane::Framework
