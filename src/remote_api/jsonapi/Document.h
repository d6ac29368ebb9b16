#pragma once

#include "platform/OrderedMap.h"
#include "platform/json/JsonValue.h"
#include "remote_api/jsonapi/JsonApiObject.h"

#include <map>

// A JSON:API document in memory. This namespace holds a class of its own name: qualify its names, do not import them.

namespace JsonApi {

namespace Constants {
inline const QString Data = "data", Errors = "errors", Meta = "meta", Attributes = "attributes",
                     Relationships = "relationships", Included = "included", JsonApi = "jsonapi", Version = "version",
                     Id = "id", Type = "type", Href = "href", Links = "links";
inline const QString Self = "self", Related = "related", About = "about", Prev = "prev", Next = "next", First = "first",
                     Last = "last";
inline const QString Status = "status", Code = "code", Title = "title", Detail = "detail", ErrorSource = "source",
                     Pointer = "pointer", Parameter = "parameter";
} // namespace Constants

/// Free-form members. A text stays as it came; `SerializationHelpers` reads a Guid or a moment from it.
using ValueMap = Platform::OrderedMap<QString, Platform::JsonValue>;

struct Meta : ValueMap {
    using ValueMap::ValueMap;

    /// Null when there is no such member.
    Platform::JsonValue GetMember(const QString& memberName) const;
};

struct Attributes : ValueMap {
    using ValueMap::ValueMap;

    /// Null when there is no such attribute.
    Platform::JsonValue GetAttribute(const QString& attributeName) const;
};

enum class LinkType { Self, Related, First, Next, Previous, Last, About };

struct Link {
    QString ToString() const;

    std::optional<QString> href;
    std::optional<Meta> meta;
};

struct Links : Platform::OrderedMap<QString, Link> {
    const Link* GetLink(const QString& linkName) const { return Find(linkName); }

    const Link* Self() const { return GetLink(Constants::Self); }
    const Link* Related() const { return GetLink(Constants::Related); }
    const Link* First() const { return GetLink(Constants::First); }
    const Link* Next() const { return GetLink(Constants::Next); }
    const Link* Previous() const { return GetLink(Constants::Prev); }
    const Link* Last() const { return GetLink(Constants::Last); }
    const Link* About() const { return GetLink(Constants::About); }
};

struct ResourceIdentifier {
    ResourceIdentifier() = default;
    /// Refuses an absent or empty type.
    ResourceIdentifier(std::optional<QString> id, std::optional<QString> type);

    std::optional<QString> id;
    std::optional<QString> type;
    std::optional<Meta> meta;
};

struct RelationData {
    bool IsCollection() const { return !isSingle; }

    /// Absent for a to-one relationship that was read as null.
    std::optional<std::vector<ResourceIdentifier>> resourceIdentifiers{std::in_place};
    bool isSingle = true;
};

struct Relationship {
    std::optional<Links> links;
    std::optional<RelationData> data;
    std::optional<Meta> meta;
};

using Relationships = Platform::OrderedMap<QString, Relationship>;

struct Resource : ResourceIdentifier {
    using ResourceIdentifier::ResourceIdentifier;

    std::optional<Attributes> attributes;
    std::optional<Relationships> relationships;
    std::optional<Links> links;
};

using Included = std::vector<Resource>;

enum class PrimaryDataType { SingleResource, ResourceCollection };

class PrimaryData {
public:
    PrimaryData() = default;
    PrimaryData(::JsonApi::Resource resource, bool areIdentifiers);
    PrimaryData(std::vector<::JsonApi::Resource> resources, bool areIdentifiers);

    PrimaryDataType Type() const { return type; }
    bool IsIdentifier() const { return areIdentifiers; }
    bool IsResource() const { return !areIdentifiers; }

    /// Only for a collection.
    const std::vector<::JsonApi::Resource>& Resources() const;
    /// Only for a single resource; null when there is none.
    const ::JsonApi::Resource* Resource() const;

private:
    void Expect(PrimaryDataType expected) const;

    PrimaryDataType type = PrimaryDataType::SingleResource;
    std::vector<::JsonApi::Resource> resources;
    bool areIdentifiers = false;
};

struct ErrorSource {
    std::optional<QString> pointer;
    std::optional<QString> parameter;
};

struct Error {
    /// One line for each of id, status, code, title, detail and source that is present.
    QString ToString() const;

    std::optional<QString> id;
    std::optional<Links> links;
    std::optional<QString> status;
    std::optional<QString> code;
    std::optional<QString> title;
    std::optional<QString> detail;
    std::optional<ErrorSource> source;
    std::optional<Meta> meta;
};

using Errors = std::vector<Error>;

/// The version of the format.
struct JsonApi {
    std::optional<QString> version;
};

class Document {
public:
    bool HasErrors() const { return errors.has_value(); }

    /// Replaces the primary data. With `includeRelations` the records that it refers to become included resources.
    void SetMainResource(RecordView instance, bool includeRelations);
    void SetMainResource(const std::vector<RecordView>& instances, bool includeRelations);
    void AddIncludedResource(RecordView instance);

    /// The primary data as a record; null when there is none.
    template <class T>
    std::shared_ptr<T> GetMainResource() const
    {
        return std::dynamic_pointer_cast<T>(GetMainResource(RecordClass::Of<T>()));
    }

    /// The primary data as a list of records; absent when there is none.
    template <class T>
    std::optional<Records<T>> GetMainResources() const
    {
        const auto records = GetMainResources(RecordClass::Of<T>());
        return records ? std::optional(RecordsOf<T>(*records)) : std::nullopt;
    }

    template <class T>
    std::shared_ptr<T> GetIncludedResource(const QString& id, const QString& type) const
    {
        const Resource* resource = FindIncluded(id, type);
        return resource ? std::dynamic_pointer_cast<T>(ResolveType(RecordClass::Of<T>(), *resource)) : nullptr;
    }

    std::shared_ptr<JsonApiObject> GetMainResource(RecordClass recordClass) const;
    std::optional<Records<JsonApiObject>> GetMainResources(RecordClass recordClass) const;

    std::optional<JsonApi> jsonApi;
    std::optional<Links> links;
    std::optional<PrimaryData> data;
    std::optional<Errors> errors;
    std::optional<Included> included;
    std::optional<Meta> meta;

private:
    using Key = std::pair<std::optional<QString>, std::optional<QString>>;

    const Resource* FindIncluded(const std::optional<QString>& id, const std::optional<QString>& type) const;
    std::shared_ptr<JsonApiObject> ResolveType(RecordClass outType, const Resource& resource) const;
    void ResolveRelations(void* record, const Platform::RecordInfo& info, const Relationships& relationships) const;

    /// By type and id, so that a resource that is referred to twice becomes one record.
    mutable std::map<Key, std::shared_ptr<JsonApiObject>> resolvedResourceCache;
};

} // namespace JsonApi
