/*
 * Binds the panels view and the icon collection, which ReadIcons builds from two JSON resources
 * when the container calls it.
 */
#include "editor/panels/PanelsInstaller.h"

#include "editor/menu/MissionEditorController.h"
#include "editor/panels/Panels.h"
#include "platform/Resources.h"
#include "platform/json/JsonValue.h"

namespace Game::MapEditor::Interface {
namespace {

QStringList ValuesOf(const Platform::Resources& resources, const QString& name)
{
    const std::optional<QString> text = resources.Text(name);
    // The text and its "values" must both be there: a resource {"values": ["a", "b"]} gives the
    // strings a and b in that order.
    const Platform::JsonValue list = Platform::ParseJson(Platform::Required(text, "list of icons"));
    QStringList values;
    for (const auto& value : Platform::Required(list.Find(u"values"), "values of a list").As<Platform::JsonArray>())
        values << value.As<QString>();
    return values;
}

std::unique_ptr<FontAwesomeCollection> ReadIcons(Platform::Container& container)
{
    const auto& resources = container.Resolve<Platform::Resources>();
    return std::make_unique<FontAwesomeCollection>(
        ValuesOf(resources, "FontAwesomeCollection"), ValuesOf(resources, "FontAwesomeNames"));
}

} // namespace

void InstallPanels(Platform::SceneContext& scene)
{
    // The collection is made from two lists out of the resources, so a function builds it.
    scene.container.BindMethod<FontAwesomeCollection>(ReadIcons);
    scene.BindView<Panels>("panels");
}

} // namespace Game::MapEditor::Interface
