#pragma once

#include "platform/reflection/Record.h"

#include <span>

namespace Corvane::Framework::Utilities {

/// A member function with its types erased. There is one for each function: see `MethodInfoOf`.
struct MethodInfo {
    std::any (*call)(Platform::ObjectRef source, std::span<const std::any> param);
};

/// Calls one member function on objects whose class the caller does not know. An object of another class, or arguments
/// that do not fit, are an error.
class IMethodAccessor {
public:
    virtual ~IMethodAccessor() = default;

    virtual const Utilities::MethodInfo& MethodInfo() const = 0;
    virtual std::any Invoke(Platform::ObjectRef source, std::span<const std::any> param = {}) const = 0;
};

class AotMethodWrapper : public IMethodAccessor {
public:
    explicit AotMethodWrapper(const Utilities::MethodInfo& methodInfo)
        : methodInfo(methodInfo)
    {
    }

    const Utilities::MethodInfo& MethodInfo() const override { return methodInfo; }
    std::any Invoke(Platform::ObjectRef source, std::span<const std::any> param = {}) const override
    {
        return methodInfo.call(source, param);
    }

private:
    const Utilities::MethodInfo& methodInfo;
};

/// The typed side of a `MethodInfo`: converts the object and the arguments, and calls.
template <class TObject, class TValue, class... TParam>
struct JitMethodWrapper {
    static_assert(!std::is_void_v<TValue>, "Only a method with a result can have an accessor.");

    explicit JitMethodWrapper(TValue (TObject::*)(TParam...));
    explicit JitMethodWrapper(TValue (TObject::*)(TParam...) const);

    template <auto Method>
    static std::any Invoke(Platform::ObjectRef source, std::span<const std::any> param)
    {
        if (param.size() != sizeof...(TParam))
            throw Platform::Error("The number of arguments does not fit the method.");
        return [&]<std::size_t... Index>(std::index_sequence<Index...>)->std::any
        {
            return (source.As<TObject>().*Method)(std::any_cast<TParam>(param[Index])...);
        }
        (std::index_sequence_for<TParam...>());
    }
};

template <auto Method>
const MethodInfo& MethodInfoOf()
{
    static const MethodInfo info{&decltype(JitMethodWrapper(Method))::template Invoke<Method>};
    return info;
}

namespace MethodInfoHelper {

/// The one accessor of a method, kept for the whole run.
const IMethodAccessor& GetAccessor(const MethodInfo& methodInfo);
std::unique_ptr<IMethodAccessor> CreateAccessor(const MethodInfo& methodInfo);

} // namespace MethodInfoHelper

} // namespace Corvane::Framework::Utilities
