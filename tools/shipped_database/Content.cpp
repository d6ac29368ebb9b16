/*
 * Reads the JSON files below one folder and derives fixed Guids from names.
 */
#include "Content.h"

#include "framework/util/IO.h"

namespace Shipping {

namespace IO = Corvane::Framework::Utilities::IO;

Content::Content(const QString& folder)
    : folder(folder)
{
}

QStringList Content::JsonFilesIn(const QString& subFolder) const
{
    QStringList paths = QDir(folder.filePath(subFolder)).entryList({"*.json"}, QDir::Files, QDir::Name);
    // With the sub-folder in front, a path can go straight to Read.
    for (QString& path : paths)
        path.prepend(subFolder + u'/');
    return paths;
}

void Content::Read(const QString& path, const std::function<void(const Platform::JsonValue&)>& use) const
{
    try {
        // `use` runs inside the try, so its errors get the file's path as well.
        use(Platform::ParseJson(QString::fromUtf8(IO::ReadAllBytes(folder.filePath(path)))));
    } catch (const Platform::Error& error) {
        throw Platform::Error(QString("%1: error: %2").arg(folder.filePath(path), error.Message()));
    }
}

Guid StableGuid(const QString& name)
{
    // A version 5 Guid is a hash of this value and the name, so changing either changes the id.
    static const Guid shippedContent("3f0c7a52-6d1e-4b8a-9c47-e2b5d81a60f3");
    return Guid::createUuidV5(shippedContent, name);
}

} // namespace Shipping
