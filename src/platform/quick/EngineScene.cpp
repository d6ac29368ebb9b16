/*
 * Loads one scene step by step and later takes it down. Advance installs the services and starts
 * building the document, holds the finished document hidden, and shows it once activation is
 * allowed. What goes wrong on the way is kept in `failure` for Progress to throw, and the content
 * is dropped at once. `state` tells how much of `content` may be used: the root is set from Held
 * on, and after Unloaded there is no content.
 */
#include "platform/quick/EngineScene.h"

#include "platform/quick/Stage.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQmlProperty>
#include <QQuickItem>

namespace Platform {
namespace {

/// Builds a document hidden, at the size of the stage.
class SceneIncubator : public QQmlIncubator {
public:
    explicit SceneIncubator(QQuickItem& stage)
        : stage(stage)
    {
    }

private:
    void setInitialState(QObject* object) override
    {
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            item->setVisible(false);
            item->setParentItem(&stage);
            item->setSize(stage.size());
        }
    }

    QQuickItem& stage;
};

[[noreturn]] void Fail(const QString& scene, const QList<QQmlError>& errors)
{
    QStringList lines{QString("The scene \"%1\" cannot be loaded.").arg(scene)};
    for (const QQmlError& error : errors)
        lines << error.toString();
    throw Error(lines.join(u'\n'));
}

} // namespace

/// In this order, so that the document goes before the views it shows.
struct EngineScene::Content {
    Content(Stage& stage, Container& parent)
        : container(&parent)
        , context(&stage.Engine())
        , component(&stage.Engine())
        , incubator(*stage.Root())
    {
    }

    /// A document that is dropped half made would stay behind in the engine.
    ~Content()
    {
        incubator.forceCompletion();
        if (!document)
            document.reset(incubator.object());
    }

    Container container;
    QQmlContext context;
    QQmlComponent component;
    SceneIncubator incubator;
    std::unique_ptr<QObject> document;
    QQuickItem* root = nullptr;
};

EngineScene::EngineScene(SceneDefinition definition)
    : definition(std::move(definition))
{
}

EngineScene::~EngineScene() = default;

float EngineScene::Progress() const
{
    // Comes first, as a failed load is also Unloaded and would report 1 below.
    if (failure)
        std::rethrow_exception(failure);
    switch (state) {
    case State::Requested:
        return 0;
    case State::Incubating:
        return HeldBack / 2;
    case State::Held:
        return HeldBack;
    default:
        return 1;
    }
}

bool EngineScene::IsActive() const
{
    return IsLoaded() && content->root->isVisible();
}

void EngineScene::SetActive(bool active)
{
    if (!IsLoaded())
        return;
    content->container.SetActive(active);
    content->root->setVisible(active);
}

Container& EngineScene::Services() const
{
    return Required(content, "content of a scene").container;
}

void EngineScene::Advance(Stage& stage, Container& parent)
{
    try {
        // These are separate checks, not alternatives, so one call can take a load through several
        // steps, up to Loaded if the document is already built.
        if (state == State::Requested)
            Install(stage, parent);
        if (state == State::Incubating && !content->incubator.isLoading())
            Hold(stage);
        if (state == State::Held && allowSceneActivation) {
            // Set before the call, since SetActive does nothing for a scene that is not loaded.
            state = State::Loaded;
            SetActive(true);
        }
    } catch (...) {
        failure = std::current_exception();
        Destroy();
    }
}

void EngineScene::Install(Stage& stage, Container& parent)
{
    content = std::make_unique<Content>(stage, parent);
    SceneContext scene(content->container);
    if (definition.install)
        definition.install(scene);
    content->container.ResolveRoots();

    QVariantMap properties;
    for (const auto& [property, resolve] : scene.views) {
        QObject& view = resolve(content->container);
        // The view belongs to the C++ side; without this the QML engine could take one without a
        // parent for its own and delete it.
        QQmlEngine::setObjectOwnership(&view, QQmlEngine::CppOwnership);
        properties[property] = QVariant::fromValue(&view);
    }

    content->component.loadUrl(definition.Address());
    if (!content->component.isReady())
        Fail(Name(), content->component.errors());
    SetServices(content->context, content->container);
    content->incubator.setInitialProperties(properties);
    content->component.create(content->incubator, &content->context);
    state = State::Incubating;
}

void EngineScene::Hold(Stage& stage)
{
    content->document.reset(content->incubator.object());
    // Null if the document could not be built, or if its root is no visual item; in the second
    // case the incubator has no errors to add.
    content->root = qobject_cast<QQuickItem*>(content->document.get());
    if (!content->root)
        Fail(Name(), content->incubator.errors());
    // The incubator gave the root the stage's size of that moment; the anchors make it follow
    // later changes.
    QQmlProperty::write(content->root, "anchors.fill", QVariant::fromValue(stage.Root()));
    state = State::Held;
}

void EngineScene::Destroy()
{
    // A loaded scene is deactivated while its document and services still exist; a load that is
    // only part way was not yet activated.
    if (IsLoaded())
        content->container.SetActive(false);
    state = State::Unloaded;
    content.reset();
}

} // namespace Platform
