#pragma once

#include <QString>

#include <typeindex>

namespace Platform {

/// The name of a type as the source spells it, with its namespaces.
QString TypeName(std::type_index type);

} // namespace Platform
