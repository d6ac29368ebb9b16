#pragma once

#include "platform/Log.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Corvane::Framework::Examples {

/// A panel with one text, which lies over the scene until it is disabled. (qmllint finds a base class only
/// by its full name.)
class MissionEditorOverlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    bool IsShown() const { return isShown; }
    QString Text() const { return text; }

    Q_INVOKABLE void Disable()
    {
        isShown = false;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

protected:
    void Show(const QString& newText)
    {
        text = newText;
        isShown = true;
        Q_EMIT changed();
    }

private:
    bool isShown = false;
    QString text;
};

/// Asks before anything is changed or lost. A new question replaces the one that is open, which counts as answered no.
class MissionEditorConfirmChoice : public Corvane::Framework::Examples::MissionEditorOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(MissionEditorConfirmChoiceModel)
    QML_UNCREATABLE("")

public:
    /// `onCancel` puts back what the question was about.
    void Enable(std::function<void()> onConfirm, const QString& message, std::function<void()> onCancel = {})
    {
        const std::function<void()> replaced = std::exchange(cancel, std::move(onCancel));
        action = std::move(onConfirm);
        Show(message);
        if (replaced)
            Platform::Guarded(replaced);
    }

    Q_INVOKABLE void Confirm()
    {
        if (!IsShown())
            return;
        Disable();
        cancel = {};
        Platform::Guarded(std::exchange(action, {}));
    }

    Q_INVOKABLE void Cancel()
    {
        Disable();
        action = {};
        if (const std::function<void()> undo = std::exchange(cancel, {}))
            Platform::Guarded(undo);
    }

private:
    std::function<void()> action;
    std::function<void()> cancel;
};

} // namespace Corvane::Framework::Examples
