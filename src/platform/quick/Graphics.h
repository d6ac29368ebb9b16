#pragma once

#include "platform/Device.h"

#include <functional>

class QProcessEnvironment;
class QQuickWindow;

namespace Platform {

Display PrimaryDisplay();

/// Fills in the facts about graphics once the window has drawn its first frame. They must outlive the window.
void DescribeGraphics(QQuickWindow& window, SystemFacts& facts);

/// Whether the OpenGL renderer of that name rasterises on the processor.
bool IsSoftwareRasteriser(const QString& openGlRenderer);

/// Whether the machine has a device in `devices` (/dev) that could draw OpenGL in hardware. Asking needs no OpenGL
/// context, whose driver would stay loaded for the whole run.
bool HasGraphicsDevice(const QString& devices);

/// Whether to switch to Qt Quick's own software renderer, which costs a fraction of what OpenGL rasterised on the
/// processor costs for the same picture. A renderer that the player or the environment chose stays. Without a
/// graphics device OpenGL can only be rasterised on the processor; otherwise `openGlRenderer` is asked, which gives
/// the empty text where there is no OpenGL.
bool SwitchesToSoftware(
    const QProcessEnvironment& environment, bool hasGraphicsDevice, const std::function<QString()>& openGlRenderer);

/// Before the first window, so that all of them draw as `SwitchesToSoftware` tells.
void ChooseRenderer();

} // namespace Platform
