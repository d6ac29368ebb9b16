#include "framework/database/RecordType.h"

namespace Corvane::Framework {
namespace {

/// The types themselves are made later: describing one may need what is not yet initialised before `main`.
std::vector<const RecordType& (*)()>& Enrolled()
{
    static std::vector<const RecordType& (*)()> types;
    return types;
}

} // namespace

QString RecordType::Name() const
{
    return Platform::TypeName(info.type);
}

Platform::ObjectRef RecordType::Refer(IState& record) const
{
    return {AddressOf(record), info.type};
}

void* RecordType::AddressOf(IState& record) const
{
    if (void* address = cast(record))
        return address;
    throw Platform::Error(
        QString("Type of entity %1 not supported, supply type of %2").arg(Platform::TypeName(typeid(record)), Name()));
}

RecordTypes RecordRegistry::All()
{
    RecordTypes types;
    for (const auto type : Enrolled())
        types.push_back(&type());
    return types;
}

bool RecordRegistry::Enrol(const RecordType& (*type)())
{
    Enrolled().push_back(type);
    return true;
}

} // namespace Corvane::Framework
