#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace Platform {

/// What is shipped with the game, by a name such as "StandardMissions/Brinkmoor": no extension, "/" between folders.
/// Names may come from outside; one that points anywhere else finds nothing.
class Resources {
public:
    explicit Resources(QString root = ":/content");

    /// The text of the JSON file with that name.
    std::optional<QString> Text(const QString& name) const;

    /// The address of the drawing with that name below "pictures/".
    std::optional<QUrl> Picture(const QString& name) const;

private:
    std::optional<QString> Locate(const QString& folder, const QString& name, const QString& extension) const;

    QString root;
};

} // namespace Platform
