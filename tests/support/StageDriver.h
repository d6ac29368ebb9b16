#pragma once

#include "platform/quick/SceneManager.h"
#include "support/TestFolders.h"
#include "support/WindowDriver.h"

namespace Testing {

/// A stage without the game, for scenes and controls on their own.
class StageDriver : public WindowDriver {
public:
    StageDriver();

    /// Registers a scene whose document is this QML, after imports of QtQuick and the widgets.
    void Register(const QString& name, const QString& qml, std::function<void(Platform::SceneContext&)> install = {});
    /// Registers and loads one.
    void Show(const QString& qml, std::function<void(Platform::SceneContext&)> install = {});

    /// Binds the preferences and the localisation service, over a copy of the shipped database.
    void BindTranslations(Platform::Container& container) const;

    TestFolders folders;
    Platform::FrameLoop loop;
    Platform::Container services{loop};
    Platform::Stage stage{services};
    Platform::SceneManager scenes{stage, services, loop};
};

} // namespace Testing
