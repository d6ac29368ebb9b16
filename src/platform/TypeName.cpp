/*
 * Turns a type's mangled name into readable C++, or gives it unchanged where demangling fails.
 */
#include "platform/TypeName.h"

#include <cxxabi.h>
#include <memory>

namespace Platform {

QString TypeName(std::type_index type)
{
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return QString::fromUtf8(name ? name.get() : type.name());
}

} // namespace Platform
