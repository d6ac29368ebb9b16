#pragma once

#include "framework/localisation/Culture.h"
#include "mission_data/entities/Entities.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

/// Numbers and names as the game scene shows them, in the number format of the process and the order of its language.
namespace Game::Texts {

/// "1.234,5"
inline QString Grouped(double value, int decimals = 0)
{
    const double rounded = decimals == 0 ? std::round(value) + 0.0 : value;
    return QLocale().toString(rounded, 'f', decimals);
}

inline QString Grouped(std::int64_t value)
{
    return QLocale().toString(static_cast<qlonglong>(value));
}

/// "1234,56789", with as many digits as the value has.
inline QString General(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'G', 15);
}

/// "33,33%", "50%"
inline QString Percentage(double value)
{
    return General(std::round(value * 100) / 100) + u'%';
}

inline QString Round(int round)
{
    return QString("Round %1").arg(round);
}

template <class Entity>
Model::Entities::EntityList<Entity> SortedByName(Model::Entities::EntityList<Entity> entities)
{
    const QCollator order = Corvane::Framework::Culture::TextOrder();
    std::ranges::stable_sort(entities,
        [&order](const auto& a, const auto& b) { return order.compare(a->Name().toLower(), b->Name().toLower()) < 0; });
    return entities;
}

} // namespace Game::Texts
