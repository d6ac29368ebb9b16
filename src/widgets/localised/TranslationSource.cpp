/*
 * Answers QML's requests for texts and pictures from a localisation service that it finds on first
 * need. Lookups pass through `HasService`, which fills the service, the formatter and the
 * subscription once for the calls after it. Errors stop at `Guarded`, so a binding gets an empty
 * text or URL and no exception.
 */
#include "widgets/localised/TranslationSource.h"

#include "framework/localisation/ILocalisationService.h"
#include "framework/localisation/LoremIpsum.h"
#include "framework/localisation/RichText.h"
#include "platform/Container.h"
#include "platform/quick/Stage.h"

namespace Corvane::Framework {
namespace {

using Platform::Guarded;

// Undefined and null give no parameters at all, while an empty object gives an empty set.
std::optional<TextParameters> ParametersOf(const QJSValue& value)
{
    return value.isObject() ? std::optional(value.toVariant().toMap()) : std::nullopt;
}

} // namespace

/// Looks until it finds one: the window is there before the database is.
bool TranslationSource::HasService()
{
    if (localisationService)
        return true;
    Guarded([this] {
        Platform::Container& services = Platform::ServicesOf(*this);
        if (auto* found = services.TryResolve<ILocalisationService>()) {
            messageFormatter = &services.Resolve<IMessageFormatter>();
            subscription = found->OnLanguageChanged.Subscribe([this] { Q_EMIT languageChanged(); });
            // Set last: if resolving the formatter or subscribing throws, this stays null and the
            // next call tries again.
            localisationService = found;
        }
    });
    return localisationService != nullptr;
}

bool TranslationSource::IsLanguageSet()
{
    bool isSet = false;
    Guarded([&] { isSet = HasService() && localisationService->IsLanguageSet(); });
    return isSet;
}

QString TranslationSource::Translate(const QString& key, const QJSValue& parameters)
{
    return LookUp(key, ParametersOf(parameters));
}

QString TranslationSource::TranslateMarkup(const QString& key, const QJSValue& parameters)
{
    std::optional<TextParameters> escaped = ParametersOf(parameters);
    if (escaped) {
        for (QVariant& value : *escaped) {
            // Only values that hold an opening bracket turn into text; a count of 3 stays a number
            // for the formatter.
            if (value.toString().contains(u'<'))
                value = RichText::Escape(value.toString());
        }
    }
    return LookUp(key, escaped);
}

QString TranslationSource::LookUp(const QString& key, const std::optional<TextParameters>& parameters)
{
    QString text;
    if (HasService())
        Guarded([&] { text = localisationService->GetTranslation(key, *messageFormatter, parameters); });
    return text;
}

QUrl TranslationSource::Picture(const QString& key)
{
    QUrl picture;
    if (HasService())
        Guarded([&] { picture = localisationService->GetSprite(key).value_or(QUrl()); });
    return picture;
}

bool TranslationSource::CanApplyParameters()
{
    // A throw in here comes out as false.
    return Guarded([this] {
        if (!HasService())
            throw Platform::Error("Cannot apply parameters: LocalisationService is null.");
        if (!IsLanguageSet())
            throw Platform::Error("Cannot apply parameters: No language available.");
    });
}

QString TranslationSource::Filler(int length) const
{
    // `left` takes a negative length as the whole text, so -1 is raised to 0.
    return LoremIpsum::Get().left(std::max(length, 0));
}

} // namespace Corvane::Framework
