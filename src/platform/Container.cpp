/*
 * Finds services by type and id, makes them on first demand and calls them once a frame. Find
 * searches this container and then its parents; Instance makes the object if needed and remembers
 * it. Services are initialised before they are ticked, and destroyed from the newest to the
 * oldest.
 */
#include "platform/Container.h"

#include "platform/TypeName.h"

#include <QScopeGuard>

namespace Platform {
namespace {

QString Describe(std::type_index type, const QString& id)
{
    return id.isEmpty() ? TypeName(type) : QString("%1 \"%2\"").arg(TypeName(type), id);
}

} // namespace

Container::Container(FrameLoop& loop)
    : Component(loop)
{
    BindReference(*this);
    BindReference(loop);
    SetActive(true);
}

Container::Container(Container* parent)
    : Component(parent->Loop())
    , parent(parent)
{
    // A service made here that asks for a Container gets this child and not the parent.
    BindReference(*this);
}

Container::~Container()
{
    // With the index empty, a destructor that asks this container for a service cannot be handed
    // one that is already destroyed.
    index.clear();
    while (!owned.empty()) {
        // Moved out first, so the service is destroyed at the end of the round, when the list no
        // longer contains it.
        const std::shared_ptr<void> last = std::move(owned.back());
        owned.pop_back();
    }
}

void Container::ResolveRoots()
{
    // Making a service may add bindings. The list keeps references valid, and new bindings at its
    // end are still reached by this loop.
    for (Binding& binding : bindings) {
        if (binding.isEager)
            Instance(binding);
    }
}

void Container::SetActive(bool active)
{
    // Comes before the loop, since components adopted meanwhile copy this state. The loop runs
    // over a copy because enabling a component may create others and so change the list.
    SetEnabled(active);
    for (const auto& weak : std::vector(components)) {
        if (const auto component = weak.lock())
            Guarded([&] { component->SetEnabled(active); });
    }
}

Container::Binding& Container::Add(std::type_index type, const QString& id)
{
    if (index.contains({type, id}))
        throw Error(Describe(type, id) + " is bound twice.");
    Binding& binding = bindings.emplace_back(Binding{type});
    index[{type, id}] = &binding;
    return binding;
}

void* Container::Find(std::type_index type, const QString& id, bool isRequired)
{
    for (Container* container = this; container; container = container->parent) {
        if (const auto found = container->index.find({type, id}); found != container->index.end())
            return container->Instance(*found->second);
    }
    if (isRequired)
        throw Error("Nothing is bound for " + Describe(type, id) + ".");
    return nullptr;
}

void* Container::Instance(Binding& binding)
{
    if (!binding.instance) {
        // A flag that is already set means that making this service has led back to itself, which
        // would otherwise recurse without end. The guard clears it even if make throws, so a later
        // request can try again.
        if (std::exchange(binding.isBeingMade, true))
            throw Error(TypeName(binding.type) + " depends on itself.");
        const QScopeGuard made([&] { binding.isBeingMade = false; });
        binding.instance = binding.make();
    }
    return binding.instance;
}

void Container::Adopt(Component& component)
{
    // Components may die before the container does, so dead entries are dropped whenever a new one
    // arrives.
    std::erase_if(components, [](const auto& known) { return known.expired(); });
    components.push_back(component.self);
    component.SetEnabled(IsEnabled());
}

void Container::Start()
{
    // The list is emptied before the calls, so services added by an Initialize are collected
    // afresh and handled in the next round.
    while (!uninitialised.empty()) {
        for (IInitializable* service : std::exchange(uninitialised, {}))
            Guarded([&] { service->Initialize(); });
    }
}

void Container::Update()
{
    Start(); // For services that were bound after the first frame.
    // Runs over a copy, as a Tick may add services; those get their first tick in the next frame,
    // after being initialised.
    for (ITickable* service : std::vector(tickables))
        Guarded([&] { service->Tick(); });
}

} // namespace Platform
