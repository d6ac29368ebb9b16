#pragma once

#include "framework/database/ConnectionFactories.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Corvane::Framework {

/// Tells the player, over every screen, that the saved data was found damaged and rebuilt: what of it was kept, and
/// where the damaged file lies. It goes when the player has read it.
class DataRepairNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isShown READ IsShown NOTIFY changed)
    Q_PROPERTY(QString outcomeKey READ OutcomeKey NOTIFY changed)
    Q_PROPERTY(QStringList lostKeys READ LostKeys NOTIFY changed)
    Q_PROPERTY(QString keptCopy READ KeptCopy NOTIFY changed)

public:
    explicit DataRepairNotice(DatabaseRepair& repair);

    bool IsShown() const;
    /// The translation that says how much could be read.
    QString OutcomeKey() const;
    /// The translations of what could not be read, one for each kind of data.
    QStringList LostKeys() const;
    QString KeptCopy() const;

    Q_INVOKABLE void Dismiss();

Q_SIGNALS:
    void changed();

private:
    DatabaseRepair& repair;
};

} // namespace Corvane::Framework
