#pragma once

#include "platform/Event.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Game::MapEditor {

/// Which half of the scene is shown: the draft menu, or the open draft.
class MapEditorController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Canvas currentCanvas READ CurrentCanvas NOTIFY changed)

public:
    enum class Canvas { Start, Interface };
    Q_ENUM(Canvas)

    /// Raised by every `ChangeCanvas`, also for the canvas that is shown already.
    Platform::Event<Canvas> CanvasChangeEvent;

    Canvas CurrentCanvas() const { return currentCanvas; }

    /// `Interface` needs a map in the entity store.
    void ChangeCanvas(Canvas canvas)
    {
        currentCanvas = canvas;
        CanvasChangeEvent.Raise(canvas);
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    Canvas currentCanvas = Canvas::Start;
};

} // namespace Game::MapEditor
