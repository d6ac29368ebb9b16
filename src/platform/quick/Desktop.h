#pragma once

#include "platform/Event.h"

#include <QObject>
#include <QUrl>

class QQuickWindow;

namespace Platform {

class Clipboard {
public:
    Clipboard();

    QString Text() const;
    void SetText(const QString& text);

    Event<> Changed;

private:
    QObject receiver;
};

/// Opens an address with whatever the system has for it.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void OpenURL(const QUrl& address) = 0;

    /// For an address from outside: opens it only if it is an http or https one, and returns whether it did.
    bool OpenWebAddress(const QString& text);
};

class DesktopUrlOpener : public IUrlOpener {
public:
    void OpenURL(const QUrl& address) override;
};

class FrameLoop;

/// Steps the loop until it has stopped: sixty times a second, or twenty while the picture stands still. SIGTERM and
/// SIGINT make it quit in order, and a suspension by the system pauses it.
void RunInRealTime(FrameLoop& loop, QQuickWindow& window);

} // namespace Platform
