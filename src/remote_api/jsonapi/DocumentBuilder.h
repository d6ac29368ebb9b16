/*
 * Fluent builders that fill a document or an error step by step and hand out a copy at the end.
 * Both document builders inherit the setters for links, version and meta, which work on one
 * protected `Document`. Each setter returns the derived builder, so that shared and specific calls
 * can be chained in any order. An error is put together in its own builder first and then added to
 * the error document.
 */
#pragma once

#include "remote_api/jsonapi/Document.h"

namespace JsonApi {
namespace Detail {

/// Refuses a key that is already there.
void AddMeta(std::optional<Meta>& meta, const QString& key, Platform::JsonValue value);
/// Replaces entries of the same key.
void AddMeta(std::optional<Meta>& meta, const Meta& entries);
void AddLink(std::optional<Links>& links, LinkType linkType, Link link);

/// What the builders of ordinary and of error documents share.
template <class Builder>
class TopLevelBuilder {
public:
    Builder& AddLink(LinkType linkType, Link link)
    {
        Detail::AddLink(document.links, linkType, std::move(link));
        return Self();
    }

    Builder& SetApiVersion(const QString& version)
    {
        document.jsonApi = JsonApi{version};
        return Self();
    }

    Builder& AddMeta(const QString& key, Platform::JsonValue value)
    {
        Detail::AddMeta(document.meta, key, std::move(value));
        return Self();
    }

    Builder& AddMeta(const Meta& meta)
    {
        Detail::AddMeta(document.meta, meta);
        return Self();
    }

protected:
    Document document;

private:
    // The cast holds only while `Builder` is the class that derives from
    // `TopLevelBuilder<Builder>`; another argument would make it undefined behaviour.
    Builder& Self() { return static_cast<Builder&>(*this); }
};

} // namespace Detail

class DocumentBuilder : public Detail::TopLevelBuilder<DocumentBuilder> {
public:
    DocumentBuilder& SetPrimaryData(RecordView data, bool includeRelations);

    template <class T>
    DocumentBuilder& SetPrimaryData(const std::vector<T>& data, bool includeRelations)
    {
        // The views only point at the elements of `data`. The resources are made from them during
        // this call, so the records need not outlive it.
        document.SetMainResource(std::vector<RecordView>(data.begin(), data.end()), includeRelations);
        return *this;
    }

    DocumentBuilder& IncludeResource(RecordView resource);
    DocumentBuilder& IncludeResource(Resource resource);

    template <class T>
    DocumentBuilder& IncludeResource(const std::vector<T>& resources)
    {
        // The element type picks the overload: a `Resource` is taken as it is, a described record
        // goes through `RecordView`.
        for (const T& resource : resources)
            IncludeResource(resource);
        return *this;
    }

    Document Build() const { return document; }
};

class ErrorBuilder {
public:
    ErrorBuilder& Id(const QString& id);
    ErrorBuilder& Id(const Guid& guid);
    ErrorBuilder& AboutLink(const QString& href, std::optional<Meta> meta);
    ErrorBuilder& Code(int code);
    ErrorBuilder& Code(const QString& code);
    ErrorBuilder& Body(const QString& title, const QString& detail);
    ErrorBuilder& Source(std::optional<QString> pointer, std::optional<QString> parameter);
    ErrorBuilder& AddMeta(const QString& key, Platform::JsonValue value);
    ErrorBuilder& AddMeta(const Meta& meta);

    Error Build() const { return error; }

private:
    Error error;
};

class ErrorDocumentBuilder : public Detail::TopLevelBuilder<ErrorDocumentBuilder> {
public:
    ErrorDocumentBuilder& AddError(Error error);
    // Takes a copy of the error, so later changes to `errorBuilder` do not reach the document.
    ErrorDocumentBuilder& AddError(const ErrorBuilder& errorBuilder) { return AddError(errorBuilder.Build()); }

    /// Throws unless there is an error or a meta member.
    Document Build() const;
};

} // namespace JsonApi
