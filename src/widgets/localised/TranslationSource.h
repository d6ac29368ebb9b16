#pragma once

#include "framework/localisation/MessageFormatter.h"
#include "platform/Event.h"

#include <QJSValue>
#include <QObject>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Corvane::Framework {

class ILocalisationService;

/// The localisation service as QML sees it. Bindings go through `Translations`, which makes them follow the language.
class TranslationSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasService READ HasService NOTIFY languageChanged)
    Q_PROPERTY(bool isLanguageSet READ IsLanguageSet NOTIFY languageChanged)

public:
    bool HasService();
    bool IsLanguageSet();

    /// `parameters` is an object of named values, or undefined.
    Q_INVOKABLE QString Translate(const QString& key, const QJSValue& parameters);
    /// The same for a rich label: the translation may hold tags, the parameters never do.
    Q_INVOKABLE QString TranslateMarkup(const QString& key, const QJSValue& parameters);
    Q_INVOKABLE QUrl Picture(const QString& key);

    /// Logs the reason when they cannot.
    Q_INVOKABLE bool CanApplyParameters();
    Q_INVOKABLE QString Filler(int length) const;

Q_SIGNALS:
    void languageChanged();

private:
    QString LookUp(const QString& key, const std::optional<TextParameters>& parameters);

    ILocalisationService* localisationService = nullptr;
    IMessageFormatter* messageFormatter = nullptr;
    Platform::EventHandle subscription;
};

} // namespace Corvane::Framework
