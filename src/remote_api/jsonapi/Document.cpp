#include "remote_api/jsonapi/Document.h"

using Platform::JsonValue;

namespace JsonApi {
namespace {

JsonValue ValueOrNull(const ValueMap& map, const QString& name)
{
    const JsonValue* value = map.Find(name);
    return value ? *value : JsonValue();
}

} // namespace

JsonValue Meta::GetMember(const QString& memberName) const
{
    return ValueOrNull(*this, memberName);
}

JsonValue Attributes::GetAttribute(const QString& attributeName) const
{
    return ValueOrNull(*this, attributeName);
}

QString Link::ToString() const
{
    return QString("href: <%1>, meta: <%2>").arg(href.value_or(""), meta ? "JsonApi.Meta" : "");
}

ResourceIdentifier::ResourceIdentifier(std::optional<QString> id, std::optional<QString> type)
    : id(std::move(id))
    , type(std::move(type))
{
    if (!this->type || this->type->isEmpty())
        throw Platform::Error("Type is mandatory in resource identifier object.");
}

PrimaryData::PrimaryData(::JsonApi::Resource resource, bool areIdentifiers)
    : resources{std::move(resource)}
    , areIdentifiers(areIdentifiers)
{
}

PrimaryData::PrimaryData(std::vector<::JsonApi::Resource> resources, bool areIdentifiers)
    : type(PrimaryDataType::ResourceCollection)
    , resources(std::move(resources))
    , areIdentifiers(areIdentifiers)
{
}

const std::vector<Resource>& PrimaryData::Resources() const
{
    Expect(PrimaryDataType::ResourceCollection);
    return resources;
}

const Resource* PrimaryData::Resource() const
{
    Expect(PrimaryDataType::SingleResource);
    return resources.empty() ? nullptr : &resources.front();
}

void PrimaryData::Expect(PrimaryDataType expected) const
{
    if (type != expected)
        throw Platform::Error("Do not access resource of the incorrect type.");
}

QString Error::ToString() const
{
    QString text;
    for (const std::optional<QString>& line : {id, status, code, title, detail}) {
        if (line)
            text += *line + '\n';
    }
    if (source)
        text += source->parameter.value_or("") + source->pointer.value_or("") + '\n';
    return text;
}

} // namespace JsonApi
