/*
 * Turns what is typed or picked in a form into values, and into the reasons why a content is
 * refused. Edits from QML and calls from code end in the same setters, which store the new state,
 * signal QML and then raise OnValueChanged. Controls with options keep index 0 for no choice, and
 * setting their options drops the choice, so options come first and values after. AmountRows is
 * built from the other controls and listens to their events to keep one empty row at its end.
 */
#include "editor/panels/FormControls.h"

#include "framework/localisation/RichText.h"
#include "framework/util/ExtensionMethods.h"
#include "mission_data/file/MissionLimits.h"
#include "platform/Log.h"

#include <QRegularExpression>

#include <cmath>

namespace Game {
namespace {

using ExtensionMethods::ColorToHex;
using ExtensionMethods::HexToColor;

const QString NothingToChoose = "The mission has none to choose from yet.";

/// With group separators, "1.5" would be read as 15.
QLocale NumberFormat()
{
    QLocale locale;
    // Omit governs writing and Reject governs reading. Both are needed: a number written as 1,234
    // would be refused when read back.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

QString WithoutColor(QString icon)
{
    static const QRegularExpression colorTag("<#[[:xdigit:]]{6}>|</color>");
    return icon.remove(colorTag);
}

} // namespace

FormControl::FormControl(Wording wording)
    : wording(std::move(wording))
{
    // The parameter of the same name has been moved from by now, so the name must come from the
    // member.
    setObjectName(this->wording.name);
}

QString FormControl::Problem() const
{
    // A required text left empty shows nothing until the form insists, and then "Enter a text."; a
    // wrong content shows its reason at once.
    return IsAcceptable() || (IsEmpty() && !isInsisting) ? QString() : Reason();
}

void FormControl::SetInsisting(bool insisting)
{
    isInsisting = insisting;
    Q_EMIT changed();
}

void FormControl::SetInteractable(bool isInteractable)
{
    interactable = isInteractable;
    Q_EMIT changed();
}

void FormControl::RaiseValueChanged()
{
    // Both kinds of listener read the control back, so the new state has to be stored before this
    // call.
    Q_EMIT changed();
    OnValueChanged.Raise();
}

Input::ContentType Input::Standard(std::optional<int> limit)
{
    const auto validator = [](const QString& text) { return text.isEmpty() ? "Enter a text." : QString(); };
    return {.validator = validator, .limit = limit};
}

Input::ContentType Input::DecimalNumber(double largest)
{
    const auto validator = [largest](const QString& text) -> QString {
        bool isNumber = false;
        const double number = NumberFormat().toDouble(text, &isNumber);
        // NaN needs its own check, because comparing it with the largest number is false and would
        // let it pass.
        if (!isNumber || std::isnan(number))
            return QString("Enter a number, written like %1.").arg(NumberFormat().toString(1.5));
        return std::abs(number) > largest ? "This number is too large." : QString();
    };
    return {.validator = validator, .isNumber = true};
}

Input::ContentType Input::Amount()
{
    using Model::MissionLimits::LargestAmount;
    return IntegerNumber(-LargestAmount, LargestAmount);
}

Input::ContentType Input::IntegerNumber(std::int64_t least, std::int64_t most)
{
    const auto validator = [=](const QString& text) -> QString {
        // The conversion fails for a text that is no number and for one that does not fit, so the
        // pattern tells them apart: "12a" is no whole number, while twenty nines are too large.
        static const QRegularExpression digits(R"(\A\s*[+-]?[0-9]+\s*\z)");
        if (!digits.match(text).hasMatch())
            return "Enter a whole number, in digits only.";
        bool fits = false;
        const std::int64_t number = NumberFormat().toLongLong(text, &fits);
        if (!fits || number > most)
            return "This number is too large.";
        return number < least ? QString("Enter at least %1.").arg(least) : QString();
    };
    return {.validator = validator, .isNumber = true};
}

Input::Input(Wording wording, ContentType contentType)
    : FormControl(std::move(wording))
    , contentType(std::move(contentType))
{
}

std::int64_t Input::Integer() const
{
    // Neither the validator nor its range is applied here, so ask IsInputValid first where 0
    // matters.
    return NumberFormat().toLongLong(text);
}

double Input::Decimal() const
{
    return NumberFormat().toDouble(text);
}

void Input::SetText(const QString& value)
{
    // Setting the same text again raises no event, so a listener that writes the text back does
    // not start a loop.
    if (value == text)
        return;
    text = value;
    // First, or the field would cut a long text off.
    Q_EMIT maximumLengthChanged();
    RaiseValueChanged();
}

void Input::SetDecimal(double value)
{
    // 1.256 becomes 1.26, while 0.004 and -0.004 round to zero and leave the field empty.
    const double rounded = std::round(value * 100) / 100;
    SetText(rounded == 0 ? QString() : NumberFormat().toString(rounded, 'f', QLocale::FloatingPointShortest));
}

int Input::MaximumLength() const
{
    // No longer than a mission may hold, or the draft could not be saved.
    constexpr int LongestText = Model::MissionLimits::LongestText;
    return std::max(contentType.limit.value_or(LongestText), static_cast<int>(text.size()));
}

void Input::Edit(const QString& typed)
{
    Platform::Guarded([&] { SetText(typed); });
}

void Input::EndEdit()
{
    Platform::Guarded([this] { OnEndEdit.Raise(); });
}

QString OptionText(const QString& icon, const QString& name)
{
    // Only the name is escaped: the icon may carry a colour tag, but a "<" in a name must show as
    // a character.
    return icon + u' ' + Corvane::Framework::RichText::Escape(name);
}

void OptionControl::SetOptions(QStringList texts, bool emptyOption)
{
    if (emptyOption)
        texts.prepend("Select an option");
    // The choice goes before the list is replaced, so no index is left pointing past the end of a
    // shorter one. It goes even when the texts turn out the same.
    DropChoice();
    if (texts != options) {
        options = std::move(texts);
        Q_EMIT optionsChanged();
    }
    Q_EMIT changed();
}

QString OptionControl::Hint() const
{
    // The first option stands for no choice, so a single entry means that there is nothing to
    // pick.
    return options.size() > 1 ? FormControl::Hint() : NothingToChoose;
}

void Dropdown::SetValue(int value)
{
    // With three options, the empty one included, 5 is cut to index 2 and -1 gives index 0. An
    // empty list gives 0 as well.
    const int clamped = std::max(0, std::min(value + 1, static_cast<int>(AllOptions().size()) - 1));
    if (std::exchange(index, clamped) != clamped)
        RaiseValueChanged();
}

void Dropdown::Choose(int option)
{
    Platform::Guarded([&] { SetValue(option - 1); });
}

FontAwesomeCollection::FontAwesomeCollection(QStringList values, const QStringList& names)
    : values(std::move(values))
{
    for (qsizetype i = 0; i < names.size(); ++i)
        this->names.insert(this->values.value(i), names[i]);
}

void IconDropdown::SetIcons(const QStringList& used, const FontAwesomeCollection& collection)
{
    // The blank keeps index 0 for no icon and survives the removal of empty texts. Duplicates keep
    // their first place, so icons in use stay in front; a coloured icon and its plain glyph count
    // as different.
    QStringList icons = QStringList(" ") + used + collection.Values();
    icons.removeAll(QString());
    icons.removeDuplicates();

    // Runs parallel to the options, and is filled before SetOptions because optionsChanged
    // announces the names too.
    names = QStringList("No icon");
    for (const QString& icon : icons.sliced(1))
        names << collection.NameOf(WithoutColor(icon));
    SetOptions(icons, false);
}

QString IconDropdown::Glyph() const
{
    // After SetIcons, no choice gives a single space, not an empty text; use IsEmpty to detect it.
    return WithoutColor(ValueText());
}

MultiDropdown::MultiDropdown(Wording wording)
    : OptionControl(std::move(wording))
{
    // Index() reads the front row, so there must be at least one from the start.
    rows.Set({ChoiceRow()});
}

std::vector<int> MultiDropdown::Values() const
{
    std::vector<int> values;
    for (const ChoiceRow& row : rows.Values()) {
        if (row.option != 0)
            values.push_back(row.option - 1);
    }
    return values;
}

void MultiDropdown::SetValues(const std::vector<int>& values)
{
    std::vector<ChoiceRow> tidied;
    // Dropping negative values closes the gaps: 0, -1, 3 becomes the rows 1, 4 and the empty 0.
    for (const int value : values) {
        if (value >= 0)
            tidied.push_back({value + 1});
    }
    tidied.emplace_back();
    rows.Set(std::move(tidied));
    Q_EMIT changed();
}

void MultiDropdown::ClearInput()
{
    // The first row is enough to look at, since a gap never stays in front of a choice.
    if (IsEmpty())
        return;
    SetValues({});
    OnValueChanged.Raise();
}

void MultiDropdown::Choose(int row, int option)
{
    Platform::Guarded([&] {
        std::vector<int> values = Values();
        // Stands for the empty last row, so that row numbers match positions. With values 0 and 3,
        // option 5 in row 2 gives 0, 3, 4; option 0 in row 0 leaves just 3. Any other row makes
        // at() throw.
        values.push_back(-1);
        values.at(row) = option - 1;
        SetValues(values);
        OnValueChanged.Raise();
    });
}

AmountRows::AmountRows(Wording wording)
    : FormControl(std::move(wording))
{
    ShowRowsInUse();
}

void AmountRows::SetOptions(const QStringList& units)
{
    options = units;
    for (Row& row : rows)
        row.unit.SetOptions(options);
    // Replacing a dropdown's options drops its unit without raising OnValueChanged, so the rows
    // have to be counted again here. Amounts stay.
    ShowRowsInUse();
}

std::vector<AmountRows::Value> AmountRows::Values() const
{
    std::vector<Value> values;
    for (const Row& row : rows) {
        if (row.unit.IsInputValid() && row.amount.IsInputValid())
            values.push_back({row.unit.Value(), row.amount.Integer()});
    }
    return values;
}

void AmountRows::SetValues(const std::vector<Value>& values)
{
    // Rows beyond the new values would otherwise keep their content. Each part set below raises
    // OnValueChanged, so listeners also see half-loaded states.
    ClearInput();
    for (std::size_t i = 0; i < values.size(); ++i) {
        RowAt(i).unit.SetValue(values[i].unit);
        RowAt(i).amount.SetInteger(values[i].amount);
    }
}

QString AmountRows::Hint() const
{
    if (options.isEmpty())
        return NothingToChoose;
    const auto isHalfFilled = [](const Row& row) { return row.unit.IsEmpty() != row.amount.IsEmpty(); };
    return std::ranges::any_of(rows, isHalfFilled) ? "A row without unit or amount is left out." : FormControl::Hint();
}

void AmountRows::ClearInput()
{
    // Each clearing calls ShowRowsInUse, which replaces the shown rows, so the loop needs a copy.
    // The controls that it points to stay in place.
    for (const AmountRow& row : std::vector(shown.Values())) {
        row.unit->ClearInput();
        row.amount->ClearInput();
    }
}

QString AmountRows::Reason() const
{
    // Amounts are optional, so a wrong one is never empty and its Problem always has a text.
    const auto wrong = std::ranges::find_if(rows, [](const Row& row) { return !row.amount.IsAcceptable(); });
    return wrong == rows.end() ? QString() : wrong->amount.Problem();
}

AmountRows::Row& AmountRows::RowAt(std::size_t position)
{
    while (rows.size() <= position) {
        // Growing a deque at its end leaves the existing rows where they are, which the pointers
        // in the shown rows depend on.
        Row& row = rows.emplace_back();
        row.unit.SetOptions(options);
        for (const auto* event : {&row.unit.OnValueChanged, &row.amount.OnValueChanged})
            subscriptions += event->Subscribe([this] { ShowRowsInUse(); });
    }
    return rows[position];
}

void AmountRows::ShowRowsInUse()
{
    // Only empty rows at the end are trimmed. If rows 0 and 2 are filled, three are in use and a
    // fourth is shown; RowAt creates it if need be.
    std::size_t inUse = rows.size();
    while (inUse > 0 && rows[inUse - 1].unit.IsEmpty() && rows[inUse - 1].amount.IsEmpty())
        --inUse;

    std::vector<AmountRow> next;
    for (std::size_t i = 0; i <= inUse; ++i)
        next.push_back({&RowAt(i).unit, &RowAt(i).amount});
    shown.Set(std::move(next));
    RaiseValueChanged();
}

Colors::Colors()
{
    for (const char* hex :
        {"#C8452F", "#E2792B", "#D9A521", "#8A9A2B", "#3F9B4F", "#1F7A5C", "#1B8A9B", "#3D9BD9", "#2F62B8", "#5B4FB5",
            "#9350B0", "#C9508C", "#8E2C48", "#A8755A", "#6E4B34", "#8794A1", "#56677A", "#2B3A4A"})
        colors.push_back(HexToColor(hex));
}

bool Colors::TryToAddColor(const Platform::Color& color)
{
    // Distance across the three channels: 0.05 off in each is about 0.087 and refused, 0.06 in
    // each is about 0.104 and added.
    const auto isClose = [&](const Platform::Color& other) {
        return std::hypot(color.r - other.r, color.g - other.g, color.b - other.b) < 0.1f;
    };
    if (std::ranges::any_of(colors, isClose))
        return false;
    colors.push_back(color);
    return true;
}

QStringList InputColor::ColorTexts() const
{
    QStringList texts;
    for (const Platform::Color& color : colors.Values())
        texts << ColorToHex(color);
    return texts;
}

Platform::Color InputColor::GetColor() const
{
    return exactColor ? *exactColor : HexToColor(text);
}

void InputColor::SetColor(const Platform::Color& color)
{
    // Set before the text, so that a listener calling GetColor already gets the new colour.
    exactColor = color;
    SetText(ColorToHex(color));
}

bool InputColor::TryToAddColor(const Platform::Color& color)
{
    const bool isAdded = colors.TryToAddColor(color);
    if (isAdded)
        Q_EMIT colorsChanged();
    return isAdded;
}

bool InputColor::IsInputValid() const
{
    return ExtensionMethods::IsHexToColor(text);
}

void InputColor::ClearInput()
{
    exactColor.reset();
    // SetText changes the swatch only for a valid text, so it is reset by hand. The last signal
    // covers a text that was already "#" while the swatch still showed an earlier colour.
    swatch = Qt::white;
    SetText("#");
    Q_EMIT changed();
}

void InputColor::Edit(const QString& typed)
{
    Platform::Guarded([&] {
        // Otherwise GetColor would go on returning the old colour in place of the typed one.
        exactColor.reset();
        SetText(typed);
    });
}

void InputColor::SetText(const QString& value)
{
    if (value == text)
        return;
    text = value;
    // While a text is incomplete the swatch keeps its colour; the check also comes before six
    // digits are cut out of the text.
    if (IsInputValid())
        swatch = QColor(u'#' + text.sliced(1, 6));
    RaiseValueChanged();
}

} // namespace Game
