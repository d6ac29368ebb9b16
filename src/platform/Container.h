#pragma once

#include "platform/Component.h"

#include <QString>

#include <list>
#include <map>
#include <typeindex>

namespace Platform {

/// A service that its container calls once a frame.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// A service that its container calls once, before its first tick.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// Makes, wires and owns the services of the whole run or of one scene. A constructor asks for what it needs by taking
/// references; a child container falls back on its parent. Services are destroyed in reverse order of creation, so each
/// outlives those that were given it.
///
///     container.Bind<RemoteTimeService>().As<ITimeService>();
///     container.Bind<RouteEvaluater>().Eager();
class Container : private Component {
    struct Binding;

public:
    template <class T>
    class Binder;

    /// The root container, which is active from the start.
    explicit Container(FrameLoop& loop);
    /// A child, which neither ticks nor enables anything until `SetActive`.
    explicit Container(Container* parent);
    ~Container() override;

    /// One instance, made on first use. Components and ticked or initialised services are always eager.
    template <class T>
    Binder<T> Bind(const QString& id = {})
    {
        return BindMethod<T>([](Container& container) { return container.Create<T>(); }, id);
    }

    /// The same, made by `make(Container&)`, which returns a unique or shared pointer.
    template <class T, class Make>
    Binder<T> BindMethod(Make make, const QString& id = {})
    {
        Binding& binding = Add(typeid(T), id);
        binding.make = [this, make = std::move(make)] { return Own<T>(make(*this)); };
        binding.isEager =
            std::derived_from<T, Component> || std::derived_from<T, ITickable> || std::derived_from<T, IInitializable>;
        return {*this, binding, id};
    }

    /// A given instance, which the container owns from now on.
    template <class T>
    Binder<T> BindInstance(std::shared_ptr<T> instance, const QString& id = {})
    {
        Binding& binding = Add(typeid(T), id);
        binding.instance = Own<T>(std::move(instance));
        return {*this, binding, id};
    }

    /// A given instance that somebody else keeps alive for longer than the container.
    template <class T>
    Binder<T> BindReference(T& instance, const QString& id = {})
    {
        Binding& binding = Add(typeid(T), id);
        binding.instance = &instance;
        return {*this, binding, id};
    }

    template <class T>
    T& Resolve(const QString& id = {})
    {
        return *static_cast<T*>(Find(typeid(T), id, true));
    }

    template <class T>
    T* TryResolve(const QString& id = {})
    {
        return static_cast<T*>(Find(typeid(T), id, false));
    }

    /// A new object for the caller to own. Its constructor takes `args` first and then its dependencies.
    template <class T, class... Args>
    std::unique_ptr<T> Create(Args&&... args)
    {
        std::unique_ptr<T> object = Construct<T>(std::index_sequence<>(), std::forward<Args>(args)...);
        if constexpr (std::derived_from<T, Component>)
            Adopt(*object);
        return object;
    }

    /// Makes every eager binding that does not exist yet, in binding order.
    void ResolveRoots();

    /// Starts or stops ticking, and enables or disables the components made here.
    void SetActive(bool active);

private:
    struct Binding {
        std::type_index type;
        std::function<void*()> make;
        void* instance = nullptr;
        bool isEager = false;
        bool isBeingMade = false;
    };

    /// Stands in for one constructor parameter of `Owner` and becomes whatever that parameter asks for.
    template <class Owner>
    struct Dependency {
        template <class T, class = std::enable_if_t<!std::is_same_v<std::remove_const_t<T>, Owner>>>
        operator T&() const
        {
            return container.Resolve<std::remove_const_t<T>>();
        }

        Container& container;
    };
    template <class Owner, std::size_t>
    using DependencyAt = Dependency<Owner>;

    /// Tries one more dependency until a constructor fits.
    template <class T, std::size_t... Index, class... Args>
    std::unique_ptr<T> Construct(std::index_sequence<Index...>, Args&&... args)
    {
        constexpr std::size_t MostDependencies = 20;
        static_assert(
            sizeof...(Index) <= MostDependencies, "No constructor takes these arguments and then references.");
        if constexpr (std::is_constructible_v<T, Args..., DependencyAt<T, Index>...>)
            return std::unique_ptr<T>(new T(std::forward<Args>(args)..., DependencyAt<T, Index>{*this}...));
        else if constexpr (sizeof...(Index) <= MostDependencies)
            return Construct<T>(std::make_index_sequence<sizeof...(Index) + 1>(), std::forward<Args>(args)...);
    }

    template <class T>
    T* Own(std::shared_ptr<T> service)
    {
        if constexpr (std::derived_from<T, IInitializable>)
            uninitialised.push_back(service.get());
        if constexpr (std::derived_from<T, ITickable>)
            tickables.push_back(service.get());
        owned.push_back(service);
        return service.get();
    }

    Binding& Add(std::type_index type, const QString& id);
    void* Find(std::type_index type, const QString& id, bool isRequired);
    void* Instance(Binding& binding);
    void Adopt(Component& component);
    void Start() override;
    void Update() override;

    Container* parent = nullptr;
    std::list<Binding> bindings;
    std::map<std::pair<std::type_index, QString>, Binding*> index;
    std::vector<std::shared_ptr<void>> owned;
    std::vector<std::weak_ptr<Component>> components;
    std::vector<IInitializable*> uninitialised;
    std::vector<ITickable*> tickables;
};

/// Refines the binding that was just made.
template <class T>
class Container::Binder {
public:
    /// The same instance also answers for an interface.
    template <class Interface>
    const Binder& As() const
    {
        container.Add(typeid(Interface), id).make = [&container = container, &binding = binding]() -> Interface* {
            return static_cast<T*>(container.Instance(binding));
        };
        return *this;
    }

    /// Made by `ResolveRoots` even if nobody asks for it.
    const Binder& Eager() const
    {
        binding.isEager = true;
        return *this;
    }

    Container& container;
    Binding& binding;
    QString id;
};

/// Makes objects whose constructor takes `Args` and then its dependencies. Bind it like any service.
template <class T, class... Args>
class Factory {
public:
    explicit Factory(Container& container)
        : container(container)
    {
    }

    std::unique_ptr<T> Create(Args... args) const { return container.Create<T>(std::forward<Args>(args)...); }

private:
    Container& container;
};

} // namespace Platform
