/*
 * Reads and writes a record's member through its descriptor: `Locate` turns the record into the
 * member's address, and the descriptor's value functions work on that address. `GetAccessor` makes
 * an accessor at the first request for a descriptor and returns the same one afterwards.
 */
#include "framework/util/PropertyAccessor.h"

#include <unordered_map>

namespace Corvane::Framework::Utilities {

AotPropertyWrapper::AotPropertyWrapper(const Platform::PropertyInfo& info)
    : propertyInfo(info)
{
}

std::any AotPropertyWrapper::GetValue(Platform::ObjectRef source) const
{
    return propertyInfo.value->get(Locate(source));
}

void AotPropertyWrapper::SetValue(Platform::ObjectRef source, const std::any& value) const
{
    propertyInfo.value->set(Locate(source), value);
}

void* AotPropertyWrapper::Locate(Platform::ObjectRef source) const
{
    return propertyInfo.locate(source.AddressAs(propertyInfo.recordType));
}

const IPropertyAccessor& PropertyInfoHelper::GetAccessor(const Platform::PropertyInfo& propertyInfo)
{
    // The key is the descriptor's address and the accessor keeps a reference, so a descriptor must
    // neither move nor die during the run.
    static std::unordered_map<const Platform::PropertyInfo*, std::unique_ptr<IPropertyAccessor>> cache;
    auto& accessor = cache[&propertyInfo];
    if (!accessor)
        accessor = CreateAccessor(propertyInfo);
    return *accessor;
}

std::unique_ptr<IPropertyAccessor> PropertyInfoHelper::CreateAccessor(const Platform::PropertyInfo& propertyInfo)
{
    return std::make_unique<AotPropertyWrapper>(propertyInfo);
}

} // namespace Corvane::Framework::Utilities
