#pragma once

#include "platform/Guid.h"
#include "platform/json/JsonValue.h"

#include <QDir>

#include <functional>

namespace Shipping {

/// The folder of text files from which the shipped database is made.
class Content {
public:
    explicit Content(const QString& folder);

    QString Folder() const { return folder.path(); }

    /// The paths of the JSON files in a sub-folder, in alphabetical order.
    QStringList JsonFilesIn(const QString& subFolder) const;

    /// Hands a JSON file to `use`. Whatever fails, the error names the file.
    void Read(const QString& path, const std::function<void(const Platform::JsonValue&)>& use) const;

private:
    QDir folder;
};

/// The Guid that a name such as "language/nl" has in every build. Players' data refers to these, so the way in which
/// they are derived must never change.
Guid StableGuid(const QString& name);

} // namespace Shipping
