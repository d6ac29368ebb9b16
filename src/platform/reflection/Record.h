#pragma once

#include "platform/Error.h"
#include "platform/TypeName.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace Platform {

class JsonReader;
class JsonValue;
class JsonWriter;
template <class T>
struct JsonForm;
struct ScalarOperations;

/// Any object, with its class, so that taking it for another class is an error rather than undefined behaviour.
class ObjectRef {
public:
    template <class T, class = std::enable_if_t<!std::is_same_v<T, ObjectRef> && !std::is_const_v<T>>>
    ObjectRef(T& object)
        : address(&object)
        , type(typeid(T))
    {
    }

    ObjectRef(void* address, std::type_index type)
        : address(address)
        , type(type)
    {
    }

    void* AddressAs(std::type_index expected) const
    {
        if (expected != type)
            throw Error(QString("%1 is not a %2.").arg(TypeName(type), TypeName(expected)));
        return address;
    }

    template <class T>
    T& As() const
    {
        return *static_cast<T*>(AddressAs(typeid(T)));
    }

private:
    void* address;
    std::type_index type;
};

/// Small values that tell a user of a descriptor how to treat a record or member: a table name, an index, a key.
class Marks {
public:
    template <class Mark>
    void Add(Mark mark)
    {
        marks.emplace_back(std::move(mark));
    }

    template <class Mark>
    const Mark* Find() const
    {
        for (const std::any& mark : marks) {
            if (const auto* found = std::any_cast<Mark>(&mark))
                return found;
        }
        return nullptr;
    }

    template <class Mark>
    int Count() const
    {
        int count = 0;
        for (const std::any& mark : marks)
            count += mark.type() == typeid(Mark);
        return count;
    }

private:
    std::vector<std::any> marks;
};

/// What can be done with a value of one type through its address.
struct ValueOperations {
    std::type_index type;
    std::any (*get)(const void* value);
    void (*set)(void* value, const std::any& from);
    void (*clear)(void* value);
    JsonValue (*write)(const void* value, JsonWriter& writer);
    void (*read)(const JsonValue& json, void* value, JsonReader& reader);
    const void* (*addressIn)(const std::any& held);
    const ScalarOperations* scalar; ///< Null for a type that is no `Scalar`.
};

/// Defined in JsonForm.h, which the file that holds a `Describe` therefore includes.
template <class T>
const ValueOperations& OperationsOf();

/// One described member of a record.
struct PropertyInfo {
    QString name;
    std::type_index recordType;
    std::function<void*(void* record)> locate;
    const ValueOperations* value;
    Marks marks;
};

/// The one descriptor of a record class, from which its table, rows, snapshots and JSON follow.
struct RecordInfo {
    /// A class that a place declared with this one may hold.
    struct Subtype {
        const RecordInfo& (*info)();
        std::shared_ptr<void> (*toBase)(const std::shared_ptr<void>& object);
    };

    std::type_index type;
    QString name;
    bool isStructure = false;
    std::shared_ptr<void> (*make)() = nullptr; ///< Absent for an interface.
    std::vector<PropertyInfo> properties;
    std::vector<Subtype> subtypes;
    Marks marks;
};

template <class T>
class Record;

/// A record is a class with a parameterless constructor that describes itself, usually in its source file:
///
///     void Unit::Describe(Record<Unit>& record)
///     {
///         record.Field("id", &Unit::id).Field("name", &Unit::name);
///     }
template <class T>
concept Described = requires(Record<T>& record)
{
    T::Describe(record);
};

template <class T>
const RecordInfo& RecordInfoOf()
{
    static const RecordInfo info = [] {
        RecordInfo described{typeid(T), TypeName(typeid(T)).replace("::", ".")};
        if constexpr (std::is_default_constructible_v<T>)
            described.make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        Record<T> record(described);
        T::Describe(record);
        return described;
    }();
    return info;
}

/// What `Describe` fills in. Members count in the order in which they are named.
template <class T>
class Record {
public:
    explicit Record(RecordInfo& info)
        : info(info)
    {
    }

    template <class Value, class Owner, class... Mark>
    Record& Field(const QString& name, Value Owner::*member, Mark... marks)
    {
        const auto locate = [member](void* record) -> void* { return &(static_cast<T*>(record)->*member); };
        info.properties.push_back({name, typeid(T), locate, &OperationsOf<Value>()});
        (info.properties.back().marks.Add(FittedTo<Value>(std::move(marks))), ...);
        return *this;
    }

    /// The members of a described base class.
    template <class Base>
    Record& Inherit()
    {
        for (PropertyInfo property : RecordInfoOf<Base>().properties) {
            property.recordType = typeid(T);
            property.locate = [locate = property.locate](
                                  void* record) { return locate(static_cast<Base*>(static_cast<T*>(record))); };
            info.properties.push_back(std::move(property));
        }
        return *this;
    }

    template <class Derived>
    Record& Subtype()
    {
        info.subtypes.push_back({&RecordInfoOf<Derived>, [](const std::shared_ptr<void>& object) {
                                     return std::shared_ptr<void>(
                                         std::shared_ptr<T>(std::static_pointer_cast<Derived>(object)));
                                 }});
        return *this;
    }

    /// The class's name in "$type", where it is not its own with "." between the namespaces.
    Record& Named(const QString& name)
    {
        info.name = name;
        return *this;
    }

    /// How a reader makes one, for a class without a parameterless constructor.
    Record& MadeBy(std::shared_ptr<void> (*make)())
    {
        info.make = make;
        return *this;
    }

    /// A plain value without identity, such as a coordinate: it takes no reference number in JSON.
    Record& Structure()
    {
        info.isStructure = true;
        return *this;
    }

    template <class Value>
    Record& Mark(Value mark)
    {
        info.marks.Add(std::move(mark));
        return *this;
    }

private:
    /// A mark that needs to know the member's type has a static `For<Value>()`.
    template <class Value, class Given>
    static Given FittedTo(Given mark)
    {
        if constexpr (requires { Given::template For<Value>(); })
            return Given::template For<Value>();
        else
            return mark;
    }

    RecordInfo& info;
};

} // namespace Platform
