/*
 * Fills an object graph from a JsonValue tree, led by the RecordInfo and ValueOperations of the
 * target types. Convert hands a fresh reader to the root's read operation, and ReadMembers does
 * the same for each property it finds, so reading recurses through these operations. Open first
 * separates a value from its reserved names. Values that do not fit are collected by Report and
 * thrown together at the end, while a bad reference throws at once. References work backwards
 * only: a number must have been read before something refers to it.
 */
#include "platform/json/JsonReader.h"

#include <QRegularExpression>

namespace Platform {
namespace {

/// A value and what the encoding says about it.
struct Envelope {
    const JsonValue* content;
    const JsonValue* reference = nullptr;
    const JsonValue* id = nullptr;
    const JsonValue* type = nullptr;
};

/// Files of early releases have {"Type", "Data"}, {"SourceId", "Data"} and {"ReferenceId"} for the reserved names.
Envelope Open(const JsonValue& json)
{
    Envelope envelope{&json};
    const auto* object = json.If<JsonObject>();
    if (!object)
        return envelope;

    if (const JsonValue* data = object->size() == 2 ? object->Find(u"Data") : nullptr) {
        const JsonValue* type = object->Find(u"Type");
        const JsonValue* id = object->Find(u"SourceId");
        if (type || id) {
            // The old wrappers can nest, so the inside is opened first. {"SourceId": "3", "Data":
            // {"Type": "X", "Data": {...}}} gives the id "3", the type "X" and the innermost
            // object as content. If a name occurs on several levels, the outermost wins.
            envelope = Open(*data);
            (type ? envelope.type : envelope.id) = type ? type : id;
            return envelope;
        }
    }
    if (object->size() == 1)
        envelope.reference = object->Find(u"ReferenceId");

    // Without "$content" the content stays the object itself, so its ordinary members may stand
    // beside "$id" and "$type".
    for (const auto& [name, value] : *object) {
        if (name.isEmpty() || name.front() != u'$')
            continue;
        if (name == u"$ref")
            envelope.reference = &value;
        else if (name == u"$id")
            envelope.id = &value;
        else if (name == u"$type")
            envelope.type = &value;
        else if (name == u"$content")
            envelope.content = &value;
    }
    return envelope;
}

int ReferenceNumber(const JsonValue& json)
{
    bool isNumber = false;
    const auto* text = json.If<QString>();
    // "12" gives 12. A JSON number 12 is refused, as is a text that does not fit an int.
    const int number = text ? text->toInt(&isNumber) : 0;
    if (!isNumber)
        throw JsonError("A reference number must be a text of digits");
    return number;
}

/// "Cell`1[[Unit, Module, Version=...]]" names the same class whichever module wrote it.
QString WithoutModules(QString name)
{
    // Removes a comma and what follows up to the next "]" or the end: "Cell`1[[Unit, Module]]"
    // becomes "Cell`1[[Unit]]". A comma before "[" separates type arguments and stays, because no
    // bracket may lie in between.
    static const QRegularExpression module(R"(,[^\[\]]*+(?=\]|\z))");
    constexpr qsizetype LongestName = 1000;
    return name.size() > LongestName ? name : name.remove(module);
}

std::shared_ptr<void> AsDeclared(
    const std::shared_ptr<void>& record, const RecordInfo& info, const RecordInfo& declared)
{
    // Classes are told apart by the address of their RecordInfo, so each class must have exactly
    // one.
    if (&info == &declared)
        return record;
    for (const RecordInfo::Subtype& subtype : declared.subtypes) {
        if (&subtype.info() == &info)
            return subtype.toBase(record);
    }
    throw JsonError(QString("A reference to %1 stands where %2 is needed").arg(info.name, declared.name));
}

} // namespace

JsonReader::KeptRecords JsonReader::Convert(const JsonValue& json, void* root, const ValueOperations& operations)
{
    JsonReader reader;
    try {
        operations.read(json, root, reader);
        // Thrown inside the try block, so that collected reports release the shared records just
        // as an exception does.
        if (!reader.reports.isEmpty())
            throw JsonError(reader.reports.join(",\n"));
    } catch (...) {
        reader.ReleaseShared();
        throw;
    }
    return std::move(reader.kept);
}

void JsonReader::Report(const QString& problem)
{
    reports.append(currentProperty ? QString("%1 in \"%2\"").arg(problem, currentProperty->name) : problem);
    // Nobody reads further, and a hostile text has millions.
    constexpr qsizetype MostReports = 100;
    if (reports.size() == MostReports)
        throw JsonError(reports.join(",\n"));
}

const JsonValue& JsonReader::Content(const JsonValue& json)
{
    const Envelope envelope = Open(json);
    if (envelope.reference)
        throw JsonError("A reference stands where a value is needed");
    return *envelope.content;
}

void JsonReader::ReadRecord(const JsonValue& json, void* record, const RecordInfo& info)
{
    const Envelope envelope = Open(json);
    if (envelope.reference)
        throw JsonError(QString("A reference stands where %1 is needed").arg(info.name));
    // Null leaves the record as it was. The record already exists, so "$type" is only checked
    // here: even if it names a subtype, the members are read as those of `info`.
    if (!json.IsNull() && (!envelope.type || ClassNamed(*envelope.type, info)))
        ReadMembers(*envelope.content, record, info);
}

std::shared_ptr<void> JsonReader::ReadShared(const JsonValue& json, const RecordInfo& declared)
{
    if (json.IsNull())
        return nullptr;

    const Envelope envelope = Open(json);
    if (envelope.reference) {
        const int number = ReferenceNumber(*envelope.reference);
        const auto position = positionOfNumber.find(number);
        if (position == positionOfNumber.end())
            throw JsonError(QString("No earlier object has the reference number %1").arg(number));
        const Shared& earlier = shared[position->second];
        return AsDeclared(earlier.record, *earlier.info, declared);
    }

    const RecordInfo* info = envelope.type ? ClassNamed(*envelope.type, declared) : &declared;
    if (!info)
        return nullptr;
    // A class without `make` cannot be created itself, so the text has to name one of its
    // subtypes. The pointer stays null and reading goes on to find further problems.
    if (!info->make) {
        Report(QString("%1 needs a \"$type\"").arg(info->name));
        return nullptr;
    }
    const std::shared_ptr<void> record = info->make();
    // Registered before its members are read, so that they can refer back to the record around
    // them. The actual class is stored too, because a later reference may ask for a different
    // declared type.
    if (envelope.id) {
        positionOfNumber[ReferenceNumber(*envelope.id)] = shared.size();
        shared.push_back({record, info});
    }
    ReadMembers(*envelope.content, record.get(), *info);
    return AsDeclared(record, *info, declared);
}

bool JsonReader::IsReserved(QStringView name)
{
    return name == u"$ref" || name == u"$id" || name == u"$type" || name == u"$content" || name == u"$version";
}

std::optional<int> JsonReader::OwnNumber(const JsonValue& json)
{
    const JsonValue* id = Open(json).id;
    return id ? std::optional(ReferenceNumber(*id)) : std::nullopt;
}

const std::any* JsonReader::EarlierCollection(const JsonValue& json, const std::type_info& type)
{
    const JsonValue* reference = Open(json).reference;
    if (!reference)
        return nullptr;
    const int number = ReferenceNumber(*reference);
    const auto earlier = collections.find(number);
    if (earlier == collections.end() || earlier->second.value.type() != type)
        throw JsonError(QString("No earlier collection of this kind has the reference number %1").arg(number));

    // A short text could otherwise fill the memory with copies.
    constexpr std::size_t MostCopied = 1'000'000;
    // Copies count as elements read, so that an enclosing collection knows its full size. A list
    // of ten references to a list of 1000 counts 10 * 1000 + 10 = 10010, and every reference to it
    // adds that much to the total copied.
    elementsRead += earlier->second.elements;
    elementsCopied += earlier->second.elements;
    if (elementsCopied > MostCopied)
        throw JsonError("The references to collections stand for too many elements");
    return &earlier->second.value;
}

void JsonReader::ReadMembers(const JsonValue& content, void* record, const RecordInfo& info)
{
    const auto* object = content.If<JsonObject>();
    if (!object)
        return Report(content.Mismatch("an object"));

    const PropertyInfo* outer = currentProperty;
    // The order of the properties decides, not that of the text, so it also decides which
    // reference numbers are already known. A property without a member keeps its value, and a
    // member without a property is ignored.
    for (const PropertyInfo& property : info.properties) {
        if (const JsonValue* member = object->Find(property.name)) {
            currentProperty = &property;
            property.value->read(*member, property.locate(record), *this);
        }
    }
    // Later reports on the enclosing record must name its own property again.
    currentProperty = outer;
}

const RecordInfo* JsonReader::ClassNamed(const JsonValue& name, const RecordInfo& declared)
{
    const auto* text = name.If<QString>();
    if (!text) {
        Report(name.Mismatch("a text as \"$type\""));
        return nullptr;
    }
    // Kept per declared class, since a name that fits one may not fit another. A name that was not
    // found stays null, so it is searched for and reported again at each use.
    const RecordInfo*& known = classesNamed[&declared][*text];
    if (known)
        return known;

    const QString wanted = WithoutModules(*text);
    const auto isWanted = [&](const RecordInfo& info) { return WithoutModules(info.name) == wanted; };
    for (const RecordInfo::Subtype& subtype : declared.subtypes) {
        if (isWanted(subtype.info()))
            return known = &subtype.info();
    }
    if (isWanted(declared))
        return known = &declared;
    Report(QString("\"%1\" names no kind of %2").arg(text->left(200), declared.name));
    return nullptr;
}

/// Records of a failed read may refer to each other in a circle, and nobody else will ever break it.
void JsonReader::ReleaseShared()
{
    // `shared` still owns every listed record, so clearing one cannot destroy another before its
    // turn. A record without a number cannot be the target of a reference, so each circle passes
    // through a listed one.
    for (const Shared& entry : shared) {
        for (const PropertyInfo& property : entry.info->properties)
            property.value->clear(property.locate(entry.record.get()));
    }
}

} // namespace Platform
