/*
 * Gives tests a stage and a scene manager for QML that they write themselves. Register writes the
 * document into the temporary data folder and registers its address, and Show also loads it and
 * steps once. BindTranslations fills whichever container it is given, so a scene that shows
 * translated text can find its services there.
 */
#include "support/StageDriver.h"

#include "framework/database/Connection.h"
#include "framework/localisation/LocalisationService.h"
#include "framework/preferences/GamePreferenceService.h"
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

void StageDriver::BindTranslations(Platform::Container& container) const
{
    using namespace Corvane::Framework;
    Utilities::IO::CopyFile(folders.shippedAssets + "/db1.box", folders.Path("db1.box"));
    const auto connection = Connection::InFolder(folders.persistentData);
    const auto preferencesContext = std::make_shared<GamePreferencesContext>(*connection);
    const auto localisationContext = std::make_shared<LocalisationContext>(*connection);
    connection->Open();

    // Static, because the localisation service is given this object and lives on in the container
    // after the function returns.
    static const Platform::Resources resources;
    const auto preferences = std::make_shared<GamePreferenceService>(*preferencesContext);
    // The services are made from bare references and a bare pointer, which own nothing, so the
    // shared pointers behind them are bound as well.
    container.BindInstance(connection);
    container.BindInstance(preferencesContext);
    container.BindInstance(localisationContext);
    container.BindInstance(preferences).As<IGamePreferenceService>();
    container
        .BindInstance(
            std::make_shared<LocalisationService>(*localisationContext, resources, nullptr, preferences.get()))
        .As<ILocalisationService>();
    container.Bind<MessageFormatter>().As<IMessageFormatter>();
}

} // namespace Testing
