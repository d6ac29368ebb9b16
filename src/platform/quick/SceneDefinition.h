#pragma once

#include "platform/Container.h"

#include <QObject>
#include <QUrl>

namespace Platform {

/// What a scene's installer works with.
class SceneContext {
public:
    explicit SceneContext(Container& container)
        : container(container)
    {
    }

    /// Binds a view and hands it to the `required property` with that name on the root of the scene's document.
    template <std::derived_from<QObject> View>
    void BindView(const QString& property)
    {
        container.Bind<View>().Eager();
        Expose<View>(property);
    }

    /// The same for a view that is already bound, here or for the whole run.
    template <std::derived_from<QObject> View>
    void Expose(const QString& property)
    {
        views.emplace_back(property, [](Container& services) -> QObject& { return services.Resolve<View>(); });
    }

    Container& container;

private:
    friend class EngineScene;

    std::vector<std::pair<QString, QObject& (*)(Container&)>> views;
};

/// A scene that can be loaded by name. Its services are made while it loads, unseen; its components start in the frame
/// after its activation. The root of its document fills the stage, and its `z` orders it among the other scenes.
struct SceneDefinition {
    QString name;
    QString document; ///< Module and path, as in "FrontEnd/menus/LoadingScene.qml", or a whole address.
    std::function<void(SceneContext&)> install = {};

    QUrl Address() const { return QUrl("qrc:/qt/qml/Hexharbour/").resolved(document); }
};

} // namespace Platform
