/*
 * Hands QML the escaping and styling of rich text by passing each call straight to `RichText`; the
 * singleton keeps no state of its own.
 */
#pragma once

#include "framework/localisation/RichText.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Corvane::Framework {

/// `RichText` for QML.
class Markup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE QString Escape(const QString& text) const { return RichText::Escape(text); }
    Q_INVOKABLE QString ToStyledText(const QString& markup) const { return RichText::ToStyledText(markup); }
};

} // namespace Corvane::Framework
