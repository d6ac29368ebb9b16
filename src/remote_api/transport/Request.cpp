/*
 * Collects the parts of a backend call through chained builder methods and renders them as an
 * address. Each builder method changes the one request it holds and returns the builder, while
 * Build hands out a copy. FullUrl then joins domain, path and whichever of paging, sorting and
 * filters are present, using each part's ToString.
 */
#include "remote_api/transport/Request.h"

#include "remote_api/jsonapi/DocumentConverter.h"

#include <QUrl>

namespace JsonApi {
namespace Query {

QString Paging::ToString() const
{
    QStringList parts;
    if (pageNumber > 0)
        parts += QString("page[number]=%1").arg(pageNumber);
    if (pageSize > 0)
        parts += QString("page[size]=%1").arg(pageSize);
    return parts.join(u'&');
}

QString Sort::ToString() const
{
    QStringList names;
    // The fields keep the order in which they were added, and a minus marks a descending one:
    // "sort=-date,name".
    for (const SortField& field : fields)
        names += (field.mode == SortMode::Descending ? "-" : "") + field.fieldName;
    return "sort=" + names.join(u',');
}

QString Filter::ToString() const
{
    QStringList entries;
    for (const auto& [name, values] : fields) {
        QStringList encoded;
        // Encoded one by one before joining, so that a comma inside a value differs from the
        // separator: "a,b" and "c" become "a%2Cb,c".
        for (const QString& value : values)
            encoded += QUrl::toPercentEncoding(value);
        // One call fills both places in a single pass, so a "%2C" in the values is not mistaken
        // for a place marker.
        entries += QString("filter[%1]=%2").arg(name, encoded.join(u','));
    }
    return entries.join(u'&');
}

} // namespace Query

const char* NameOf(HttpMethod method)
{
    // Must list the names in the order of HttpMethod, whose value is the index: PATCH is 3. A
    // value outside the list makes `at` throw.
    constexpr std::array Names{"GET", "POST", "PUT", "PATCH", "OPTIONS", "DELETE"};
    return Names.at(static_cast<std::size_t>(method));
}

QString Request::FullUrl() const
{
    QStringList query;
    if (paging.IsPresent())
        query += paging.ToString();
    if (sort.AmountOfFields() > 0)
        query += sort.ToString();
    if (filter.FilterCount() > 0)
        query += filter.ToString();
    // Nothing is inserted between domain and path, which is why both must bring their own "/".
    return domain + resourcePath + (query.isEmpty() ? "" : "?") + query.join(u'&');
}

RequestBuilder& RequestBuilder::WithHttpMethod(HttpMethod httpMethod)
{
    request.httpMethod = httpMethod;
    return *this;
}

RequestBuilder& RequestBuilder::ToApiUrl(const QString& url)
{
    request.domain = url;
    return *this;
}

RequestBuilder& RequestBuilder::OnResource(const QString& resourceName)
{
    // Appends, so the order of calls is the order in the path: OnResource("ports"), One("7"),
    // OnResource("ships") give "ports/7/ships/".
    request.resourcePath += resourceName + u'/';
    return *this;
}

RequestBuilder& RequestBuilder::One(const QString& id)
{
    // Encoding keeps an id within one segment: "a/b" becomes "a%2Fb/".
    return OnResource(QUrl::toPercentEncoding(id));
}

RequestBuilder& RequestBuilder::One(const Guid& id)
{
    return One(Platform::ToString(id));
}

RequestBuilder& RequestBuilder::WithFilter(const std::vector<Query::FilterField>& fields)
{
    for (const Query::FilterField& field : fields)
        request.filter.AddFilter(field);
    return *this;
}

RequestBuilder& RequestBuilder::WithFilter(const QString& fieldName, const QString& value)
{
    return WithFilter({{fieldName, value}});
}

RequestBuilder& RequestBuilder::WithFilter(const QString& fieldName, const Guid& id)
{
    return WithFilter(fieldName, Platform::ToString(id));
}

RequestBuilder& RequestBuilder::WithSorting(const std::vector<Query::SortField>& fields)
{
    for (const Query::SortField& field : fields)
        request.sort.AddField(field);
    return *this;
}

RequestBuilder& RequestBuilder::WithPaging(int pageSize, int pageNumber)
{
    // Paging holds the number first and the size second, the reverse of this method's parameters:
    // WithPaging(20, 3) asks for page 3 with 20 entries.
    request.paging = {pageNumber, pageSize};
    return *this;
}

RequestBuilder& RequestBuilder::WithHeader(const QString& header, const QString& body)
{
    if (!request.headers.TryAdd(header, body))
        throw Platform::Error(QString("The header \"%1\" has already been added.").arg(header));
    return *this;
}

RequestBuilder& RequestBuilder::WithPayload(const Document& document)
{
    // The document is rendered now, so later changes to it do not reach the request. The method
    // stays as it was, GET unless set.
    request.payload = PrintJson(DocumentConverter::Write(document), Platform::JsonStyle::StandardPretty);
    return *this;
}

RequestBuilder& RequestBuilder::TimeOut(float timeInSeconds)
{
    request.timeOut = timeInSeconds;
    return *this;
}

} // namespace JsonApi
