#pragma once

#include "platform/json/JsonValue.h"
#include "platform/reflection/Record.h"

#include <QStringList>

#include <unordered_map>

namespace Platform {

/// One conversion of a tree to an object graph. A value that does not fit is reported and the read goes on; at the end
/// all reports are thrown together, so the result is whole or there is none.
class JsonReader {
public:
    static void Convert(const JsonValue& json, void* root, const ValueOperations& operations);

    template <class T>
    void Read(const JsonValue& json, T& value)
    {
        JsonForm<T>::Read(json, value, *this);
    }

    void Report(const QString& problem);

    /// The value if it is a `T`. Null gives nothing; any other kind gives nothing and is reported.
    template <class T>
    const T* Expect(const JsonValue& json)
    {
        const JsonValue& content = Content(json);
        const T* typed = content.If<T>();
        if (!typed && !content.IsNull())
            Report(content.Mismatch(JsonValue(T{}).KindName()));
        return typed;
    }

    /// The value itself, or what it wraps in "$content". Only shared records can be referred to.
    const JsonValue& Content(const JsonValue& json);

    void ReadRecord(const JsonValue& json, void* record, const RecordInfo& info);
    /// A new or earlier record, as a pointer to its `declared` part.
    std::shared_ptr<void> ReadShared(const JsonValue& json, const RecordInfo& declared);

    static bool IsReserved(QStringView name);

private:
    struct Shared {
        std::shared_ptr<void> record;
        const RecordInfo* info;
    };

    void ReadMembers(const JsonValue& content, void* record, const RecordInfo& info);
    const RecordInfo* ClassNamed(const JsonValue& name, const RecordInfo& declared);
    void ReleaseShared();

    std::vector<Shared> shared;
    std::unordered_map<int, std::size_t> positionOfNumber;
    const PropertyInfo* currentProperty = nullptr;
    QStringList reports;
};

} // namespace Platform
