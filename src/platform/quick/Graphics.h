#pragma once

#include "platform/Device.h"

class QQuickWindow;

namespace Platform {

Display PrimaryDisplay();

/// Fills in the facts about graphics once the window has drawn its first frame. They must outlive the window.
void DescribeGraphics(QQuickWindow& window, SystemFacts& facts);

} // namespace Platform
