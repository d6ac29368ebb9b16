#include "remote_api/jsonapi/DocumentBuilder.h"

namespace JsonApi {
namespace {

template <class T>
T& Ensure(std::optional<T>& member)
{
    return member ? *member : member.emplace();
}

template <class Value>
void AddNew(Platform::OrderedMap<QString, Value>& map, const QString& key, Value value)
{
    if (!map.TryAdd(key, std::move(value)))
        throw Platform::Error(QString("The key \"%1\" has already been added.").arg(key));
}

const QString& TopLevelName(LinkType linkType)
{
    switch (linkType) {
    case LinkType::Self:
        return Constants::Self;
    case LinkType::Related:
        return Constants::Related;
    case LinkType::First:
        return Constants::First;
    case LinkType::Next:
        return Constants::Next;
    case LinkType::Previous:
        return Constants::Prev;
    case LinkType::Last:
        return Constants::Last;
    case LinkType::About:
        throw Platform::Error("About is not supported as top level link.");
    }
    throw Platform::Error("Unsupported top level link.");
}

} // namespace

void Detail::AddMeta(std::optional<Meta>& meta, const QString& key, Platform::JsonValue value)
{
    AddNew(Ensure(meta), key, std::move(value));
}

void Detail::AddMeta(std::optional<Meta>& meta, const Meta& entries)
{
    Meta& target = Ensure(meta);
    for (const auto& [key, value] : entries)
        target.Set(key, value);
}

void Detail::AddLink(std::optional<Links>& links, LinkType linkType, Link link)
{
    Links& target = Ensure(links);
    AddNew(target, TopLevelName(linkType), std::move(link));
}

DocumentBuilder& DocumentBuilder::SetPrimaryData(RecordView data, bool includeRelations)
{
    document.SetMainResource(data, includeRelations);
    return *this;
}

DocumentBuilder& DocumentBuilder::IncludeResource(RecordView resource)
{
    document.AddIncludedResource(resource);
    return *this;
}

DocumentBuilder& DocumentBuilder::IncludeResource(Resource resource)
{
    Ensure(document.included).push_back(std::move(resource));
    return *this;
}

ErrorBuilder& ErrorBuilder::Id(const QString& id)
{
    error.id = id;
    return *this;
}

ErrorBuilder& ErrorBuilder::Id(const Guid& guid)
{
    return Id(Platform::ToString(guid));
}

ErrorBuilder& ErrorBuilder::AboutLink(const QString& href, std::optional<Meta> meta)
{
    Ensure(error.links).Set(Constants::About, {href, std::move(meta)});
    return *this;
}

ErrorBuilder& ErrorBuilder::Code(int code)
{
    return Code(QString::number(code));
}

ErrorBuilder& ErrorBuilder::Code(const QString& code)
{
    error.code = code;
    return *this;
}

ErrorBuilder& ErrorBuilder::Body(const QString& title, const QString& detail)
{
    error.title = title;
    error.detail = detail;
    return *this;
}

ErrorBuilder& ErrorBuilder::Source(std::optional<QString> pointer, std::optional<QString> parameter)
{
    error.source = ErrorSource{std::move(pointer), std::move(parameter)};
    return *this;
}

ErrorBuilder& ErrorBuilder::AddMeta(const QString& key, Platform::JsonValue value)
{
    Detail::AddMeta(error.meta, key, std::move(value));
    return *this;
}

ErrorBuilder& ErrorBuilder::AddMeta(const Meta& meta)
{
    Detail::AddMeta(error.meta, meta);
    return *this;
}

ErrorDocumentBuilder& ErrorDocumentBuilder::AddError(Error error)
{
    Ensure(document.errors).push_back(std::move(error));
    return *this;
}

Document ErrorDocumentBuilder::Build() const
{
    if (!document.errors && !document.meta)
        throw Platform::Error("Error document should container at least and error or meta.");
    return document;
}

} // namespace JsonApi
