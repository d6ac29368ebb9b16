/*
 * Creates the accessor of a method on first request and returns the same one from then on.
 */
#include "framework/util/MethodAccessor.h"

#include <unordered_map>

namespace Corvane::Framework::Utilities::MethodInfoHelper {

const IMethodAccessor& GetAccessor(const MethodInfo& methodInfo)
{
    static std::unordered_map<const MethodInfo*, std::unique_ptr<IMethodAccessor>> cache;
    // The key is the address, so a method needs one lasting `MethodInfo`, as `MethodInfoOf`
    // provides. Returned references survive growth of the map, which moves no accessor.
    auto& accessor = cache[&methodInfo];
    if (!accessor)
        accessor = CreateAccessor(methodInfo);
    return *accessor;
}

std::unique_ptr<IMethodAccessor> CreateAccessor(const MethodInfo& methodInfo)
{
    return std::make_unique<AotMethodWrapper>(methodInfo);
}

} // namespace Corvane::Framework::Utilities::MethodInfoHelper
