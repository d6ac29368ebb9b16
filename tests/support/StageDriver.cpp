#include "support/StageDriver.h"

#include "framework/util/IO.h"

#include <QUrl>

namespace Testing {

StageDriver::StageDriver()
{
    services.BindReference(stage);
    services.BindReference(scenes);
    Attach(stage, loop);
}

void StageDriver::Register(
    const QString& name, const QString& qml, std::function<void(Platform::SceneContext&)> install)
{
    // A folder each, because the engine remembers what a folder held.
    const QString path = folders.Path(name + "/scene.qml");
    Corvane::Framework::Utilities::IO::WriteAllText(path, "import QtQuick\nimport Hexharbour.Widgets\n" + qml);
    scenes.Register({name, QUrl::fromLocalFile(path).toString(), std::move(install)});
}

void StageDriver::Show(const QString& qml, std::function<void(Platform::SceneContext&)> install)
{
    Register("Shown", qml, std::move(install));
    scenes.LoadScene("Shown");
    Step();
}

} // namespace Testing
