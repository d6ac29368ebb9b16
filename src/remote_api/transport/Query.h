#pragma once

#include "platform/OrderedMap.h"
#include "platform/reflection/Record.h"

#include <QStringList>

/// The parameters of a JSON:API address. `ToString` gives each part's text, without "?" or "&" around it.
namespace JsonApi::Query {

struct Paging {
    static constexpr int Unset = -1;

    bool IsPresent() const { return pageNumber != Unset || pageSize != Unset; }
    /// Leaves out a value that is not above 0.
    QString ToString() const;

    int pageNumber = Unset;
    int pageSize = Unset;
};

enum class SortMode { Ascending, Descending };

struct SortField {
    QString fieldName;
    SortMode mode = SortMode::Ascending;
};

class Sort {
public:
    int AmountOfFields() const { return static_cast<int>(fields.size()); }
    void Clear() { fields.clear(); }
    void AddField(SortField field) { fields.push_back(std::move(field)); }
    void AddField(const QString& fieldName, SortMode mode) { AddField({fieldName, mode}); }
    void AddField(const Platform::PropertyInfo& field, SortMode mode) { AddField(field.name, mode); }
    QString ToString() const;

private:
    std::vector<SortField> fields;
};

struct FilterField {
    QString fieldName;
    QString fieldValue;
};

class Filter {
public:
    int FilterCount() const { return fields.Count(); }
    /// A name that is already there gets one more value.
    void AddFilter(const FilterField& field) { fields[field.fieldName] += field.fieldValue; }
    void AddFilter(const QString& field, const QStringList& values) { fields[field] += values; }
    /// Values are percent-encoded, since a player may have typed them.
    QString ToString() const;

private:
    Platform::OrderedMap<QString, QStringList> fields;
};

// The format's other two kinds of parameter, which the backend does not offer.
struct Include {
    Include() { throw Platform::Error("Include is not implemented."); }
};
struct SparseFields {
    SparseFields() { throw Platform::Error("SparseFields is not implemented."); }
};

} // namespace JsonApi::Query
