#include "simulation/rounds/KPIHelper.h"

#include "platform/Saturating.h"

#include <QLocale>

namespace Game::Model {
namespace {

using KPI = KPIHelper::KPI;
using Platform::Color;

struct Texts {
    QString name;
    QString prefix;
    QString suffix;
    QString icon;
};

Texts TextsOf(KPI kpi)
{
    switch (kpi) {
    case KPI::People:
        return {"People", "People ", "", "\uF0C0"};
    case KPI::Profit:
        return {"Profit", "€", ",-", "\uF153"};
    case KPI::Planet:
        return {"Planet", "Planet ", "", "\uF06C"};
    }
    return {"Unknown", "", "", "P"};
}

Color OpaqueBlend(const Color& from, const Color& to, float share)
{
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share), 1};
}

} // namespace

QString KPIHelper::GetName(KPI kpi)
{
    return TextsOf(kpi).name;
}

QString KPIHelper::GetPrefix(KPI kpi)
{
    return TextsOf(kpi).prefix;
}

QString KPIHelper::GetSuffix(KPI kpi)
{
    return TextsOf(kpi).suffix;
}

QString KPIHelper::GetIcon(KPI kpi)
{
    return TextsOf(kpi).icon;
}

QLocale KPIHelper::NumberFormat()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

QString KPIHelper::FormatMoney(std::int64_t amount)
{
    return GetPrefix(KPI::Profit) + NumberFormat().toString(static_cast<qlonglong>(amount)) + GetSuffix(KPI::Profit);
}

QString KPIHelper::Format(double amount, KPI kpi)
{
    const std::int64_t trend = Platform::SaturatingTruncate(std::clamp(amount, -3.0, 3.0));
    const QString glyphs = GetIcon(kpi).repeated(trend == 0 ? 1 : std::abs(trend));
    return (trend < 0 ? "<#F44336>" : "<#8AC349>") + glyphs + "</color>";
}

Color KPIHelper::GetKPIColor(double amount, const Color& red, const Color& yellow, const Color& green)
{
    const float position = static_cast<float>(std::clamp(amount / 100.0, 0.0, 1.0));
    return position < 0.5f ? OpaqueBlend(red, yellow, position * 2) : OpaqueBlend(yellow, green, position * 2 - 1);
}

float KPIHelper::Normalize(double number, float min, float max)
{
    return min == max ? 0.5f : static_cast<float>((number - min) / (max - min));
}

} // namespace Game::Model
