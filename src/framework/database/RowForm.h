#pragma once

#include "framework/database/RecordType.h"
#include "platform/database/Database.h"

namespace Corvane::Framework {

/// What a column holds for the value at an address: the value itself if it is a scalar, else its JSON.
Platform::Scalar ToColumn(const void* value, const Platform::ValueOperations& operations);

/// Counts, while it lives, the stored texts read in this thread that could not be read, wholly or in part.
class UnreadTexts {
public:
    UnreadTexts()
        : outer(std::exchange(current, this))
    {
    }
    ~UnreadTexts() { current = outer; }
    UnreadTexts(const UnreadTexts&) = delete;
    UnreadTexts& operator=(const UnreadTexts&) = delete;

    int Count() const { return count; }
    static void Note()
    {
        for (UnreadTexts* counting = current; counting; counting = counting->outer)
            ++counting->count;
    }

private:
    static inline thread_local UnreadTexts* current = nullptr;
    UnreadTexts* outer;
    int count = 0;
};

/// Turns the records of one class into rows and back. Each stored member has a column of its name.
class RowForm {
public:
    static const RowForm& Of(const RecordType& type);

    const QStringList& ColumnNames() const { return names; }
    std::vector<Platform::DatabaseConfig::Column> Columns() const;

    Platform::Row RowOf(IState& record) const;
    Platform::Scalar KeyOf(IState& record) const;

    /// A column without a member is passed over, and a member without a column keeps its default.
    AnyRecords RecordsOf(const Platform::Selection& selection) const;

private:
    explicit RowForm(const RecordType& type);

    const RecordType& type;
    QStringList names;
    std::vector<const Platform::PropertyInfo*> stored;
    const Platform::PropertyInfo* key = nullptr;
};

} // namespace Corvane::Framework
