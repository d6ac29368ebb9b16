#pragma once

#include "platform/Component.h"
#include "platform/quick/Beat.h"
#include "platform/quick/QualitySettings.h"

#include <QPointF>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Game {

/// Scrolls the water, in as many steps a second as the quality allows.
class AnimatedTexture : public QObject, public Platform::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QPointF offset READ Offset NOTIFY offsetChanged)

public:
    AnimatedTexture(Platform::FrameLoop& loop, Platform::QualitySettings& quality)
        : Component(loop)
        , quality(quality)
    {
    }

    /// In widths of the texture.
    QPointF Offset() const { return QPointF(ScrollSpeedX, ScrollSpeedY) * shownTime; }

Q_SIGNALS:
    void offsetChanged();

private:
    static constexpr double ScrollSpeedX = 0.012;
    static constexpr double ScrollSpeedY = 0;

    void Update() override
    {
        const int rate = quality.WaterRate();
        if (rate == 0)
            return;
        const double stepped =
            rate > Platform::Beat::Rate ? std::floor(Loop().Time().time * rate) / rate : OnTheBeat(rate);
        if (std::exchange(shownTime, stepped) != stepped)
            Q_EMIT offsetChanged();
    }

    /// The time of the last step, which comes with one of the pulses', so that it costs no frame of its own.
    double OnTheBeat(int rate) const
    {
        const int beats = static_cast<int>(std::lround(static_cast<double>(Platform::Beat::Rate) / rate));
        return static_cast<double>(Platform::Beat::StepAt(Loop().Time().time) / beats * beats) / Platform::Beat::Rate;
    }

    Platform::QualitySettings& quality;
    double shownTime = 0;
};

} // namespace Game
