#pragma once

#include "platform/Event.h"

#include <QObject>
#include <QStringList>

namespace Platform {

class Stage;

/// How much the picture may cost. A run starts at the highest level.
class QualitySettings {
public:
    explicit QualitySettings(Stage& stage);

    /// In the order of the levels, cheapest first.
    static QStringList Names();
    int Level() const { return level; }
    void SetLevel(int chosen);

    /// False for the software backend and for emulated OpenGL, and until the window has drawn a frame.
    bool HasGpu() const { return hasGpu; }
    /// Samples for each pixel of the board; 0 leaves its edges jagged.
    int Samples() const;
    /// How often a second the water moves, which is seldom without a graphics processor, and the more seldom the
    /// larger the window is then; at 0 it lies still.
    int WaterRate() const;

    Event<> Changed;

private:
    Stage& stage;
    int level;
    bool hasGpu = false;
    QObject receiver;
};

} // namespace Platform
