#pragma once

#include "platform/reflection/Record.h"

namespace Corvane::Framework::Utilities {

/// Reads and writes one described member of records whose class the caller does not know. A record of another class, or
/// a value of another type, is an error.
class IPropertyAccessor {
public:
    virtual ~IPropertyAccessor() = default;

    virtual const Platform::PropertyInfo& PropertyInfo() const = 0;
    virtual std::any GetValue(Platform::ObjectRef source) const = 0;
    virtual void SetValue(Platform::ObjectRef source, const std::any& value) const = 0;
};

/// Works through the member's descriptor.
class AotPropertyWrapper : public IPropertyAccessor {
public:
    explicit AotPropertyWrapper(const Platform::PropertyInfo& info);

    const Platform::PropertyInfo& PropertyInfo() const override { return propertyInfo; }
    std::any GetValue(Platform::ObjectRef source) const override;
    void SetValue(Platform::ObjectRef source, const std::any& value) const override;

protected:
    void* Locate(Platform::ObjectRef source) const;

private:
    const Platform::PropertyInfo& propertyInfo;
};

/// The same for a caller that knows both types, which are checked once.
template <class TObject, class TValue>
class JitPropertyWrapper : public AotPropertyWrapper {
public:
    explicit JitPropertyWrapper(const Platform::PropertyInfo& info)
        : AotPropertyWrapper(info)
    {
        if (info.recordType != typeid(TObject) || info.value->type != typeid(TValue))
            throw Platform::Error(QString("\"%1\" has other types.").arg(info.name));
    }

    std::any GetValue(Platform::ObjectRef source) const override { return *static_cast<TValue*>(Locate(source)); }
};

namespace PropertyInfoHelper {

/// The one accessor of a member, kept for the whole run.
const IPropertyAccessor& GetAccessor(const Platform::PropertyInfo& propertyInfo);
std::unique_ptr<IPropertyAccessor> CreateAccessor(const Platform::PropertyInfo& propertyInfo);

} // namespace PropertyInfoHelper

} // namespace Corvane::Framework::Utilities
