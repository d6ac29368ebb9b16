#pragma once

#include "platform/DateTime.h"
#include "remote_api/jsonapi/Document.h"

namespace JsonApi {

/// The JSON form of a document.
struct DocumentConverter {
    /// An optional member that is no object or array where one belongs is left absent; any other misfit throws.
    static Document Read(const Platform::JsonValue& json);
    static Platform::JsonValue Write(const Document& document);
};

/// One record as a resource object on its own, without the records that it holds.
struct JsonApiObjectConverter {
    static Platform::JsonValue Write(RecordView record);
};

/// What the free-form values of `Meta` and `Attributes` stand for.
namespace SerializationHelpers {

/// Reads every common form, also "{0x6f9619ff,0x8b86,0xd011,{0xb4,0x2d,0x00,0xc0,0x4f,0xd4,0x30,0xc8}}".
std::optional<Guid> TryParseGuid(const QString& guidString);

// Each throws for a value of another kind.
Guid ToGuid(const Platform::JsonValue& value);
DateTime ToDateTime(const Platform::JsonValue& value);
int ToInt32(const Platform::JsonValue& value);

/// JSON has no infinity: as the member of a map it becomes the largest double.
Platform::JsonObject SerializeDictionaryRecursive(const ValueMap& map);

} // namespace SerializationHelpers
} // namespace JsonApi

/// Lets `JsonSerializeExtensions` convert documents.
template <>
struct Platform::JsonForm<JsonApi::Document> {
    static JsonValue Write(const JsonApi::Document& document, JsonWriter&)
    {
        return JsonApi::DocumentConverter::Write(document);
    }

    static void Read(const JsonValue& json, JsonApi::Document& document, JsonReader&)
    {
        document = JsonApi::DocumentConverter::Read(json);
    }
};
