/*
 * Finds shipped texts and drawings by name. Both lookups go through Locate, which gives a path
 * only for a plain name whose file exists.
 */
#include "platform/Resources.h"

#include <QFile>
#include <QRegularExpression>

namespace Platform {

Resources::Resources(QString root)
    : root(std::move(root))
{
}

std::optional<QString> Resources::Text(const QString& name) const
{
    const std::optional<QString> path = Locate("/", name, ".json");
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

std::optional<QUrl> Resources::Picture(const QString& name) const
{
    const std::optional<QString> path = Locate("/pictures/", name, ".svg");
    if (!path)
        return std::nullopt;
    // Qt addresses its own resources by "qrc", so ":/content/pictures/a.svg" becomes
    // "qrc:/content/pictures/a.svg".
    return path->startsWith(u':') ? QUrl("qrc" + *path) : QUrl::fromLocalFile(*path);
}

std::optional<QString> Resources::Locate(const QString& folder, const QString& name, const QString& extension) const
{
    // Dots are not allowed, nor are empty parts, so "../a", "/a" and "a//b" find nothing.
    static const QRegularExpression plainName(R"(\A[\w -]+(/[\w -]+)*\z)");
    QString path = root + folder + name + extension;
    if (!plainName.match(name).hasMatch() || !QFile::exists(path))
        return std::nullopt;
    return path;
}

} // namespace Platform
