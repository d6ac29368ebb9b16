#pragma once

#include "platform/Color.h"
#include "platform/Event.h"
#include "widgets/RowModel.h"

#include <QColor>

#include <deque>

namespace Game {

/// What a form says about one of its fields.
struct Wording {
    QString name; ///< Of the control's object.
    QString label;
    QString hint;
    bool isOptional = false;
};

/// A field of a form. It knows whether its content is valid, and why not.
class FormControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString label READ Label CONSTANT)
    Q_PROPERTY(bool isOptional READ IsOptional CONSTANT)
    Q_PROPERTY(bool isWide READ IsWide CONSTANT)
    Q_PROPERTY(QString hint READ Hint NOTIFY changed)
    Q_PROPERTY(QString problem READ Problem NOTIFY changed)
    Q_PROPERTY(bool isInputValid READ IsInputValid NOTIFY changed)
    Q_PROPERTY(bool interactable READ Interactable NOTIFY changed)

public:
    explicit FormControl(Wording wording);

    /// The content changed, by the player or by a call.
    Platform::Event<> OnValueChanged;

    QString Label() const { return wording.label; }
    bool IsOptional() const { return wording.isOptional; }
    virtual bool IsWide() const { return false; }
    virtual QString Hint() const { return wording.hint; }

    virtual bool IsEmpty() const = 0;
    virtual bool IsInputValid() const = 0;
    /// Whether a form can be accepted with it. An optional field may be empty, but not wrong.
    virtual bool IsAcceptable() const { return IsInputValid() || (IsOptional() && IsEmpty()); }
    virtual void ClearInput() = 0;

    /// Why it is not acceptable. An empty field keeps that to itself unless its form insists.
    QString Problem() const;
    void SetInsisting(bool insisting);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool isInteractable);

Q_SIGNALS:
    void changed();

protected:
    virtual QString Reason() const = 0;
    void RaiseValueChanged();

private:
    Wording wording;
    bool isInsisting = false;
    bool interactable = true;
};

/// A text or a number. Numbers are in the default locale's format, without group separators.
class Input : public Game::FormControl {
    Q_OBJECT
    QML_NAMED_ELEMENT(InputModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(int maximumLength READ MaximumLength NOTIFY maximumLengthChanged)
    Q_PROPERTY(bool isNumber READ IsNumber CONSTANT)

public:
    /// Gives the reason why a text is refused, or nothing.
    using Validator = std::function<QString(const QString&)>;

    struct ContentType {
        Validator validator;
        bool isNumber = false;
        std::optional<int> limit; ///< Of the length.
    };

    static ContentType Standard(std::optional<int> limit = {});
    /// Up to `largest` either side of 0.
    static ContentType DecimalNumber(double largest);
    static ContentType IntegerNumber(std::int64_t least, std::int64_t most);
    /// Of money or of a unit, as much as a mission may hold.
    static ContentType Amount();
    template <std::signed_integral T>
    static ContentType IntegerNumber(T least = std::numeric_limits<T>::min())
    {
        return IntegerNumber(least, std::numeric_limits<T>::max());
    }

    explicit Input(Wording wording, ContentType contentType = Standard());

    Platform::Event<> OnEndEdit;

    QString Text() const { return text; }
    /// Both are 0 for a text that is no such number.
    std::int64_t Integer() const;
    double Decimal() const;

    void SetText(const QString& value);
    void SetInteger(std::int64_t value) { SetText(QString::number(value)); }
    /// With at most two decimals, and empty for 0.
    void SetDecimal(double value);
    void SetValidator(Validator validator) { contentType.validator = std::move(validator); }

    /// Where typing stops. A longer text that was stored is kept whole.
    int MaximumLength() const;
    bool IsNumber() const { return contentType.isNumber; }
    bool IsWide() const override { return contentType.limit.has_value(); }
    bool IsEmpty() const override { return text.isEmpty(); }
    bool IsInputValid() const override { return Reason().isEmpty(); }
    void ClearInput() override { SetText({}); }

    Q_INVOKABLE void Edit(const QString& typed);
    Q_INVOKABLE void EndEdit();

Q_SIGNALS:
    void maximumLengthChanged();

private:
    QString Reason() const override { return contentType.validator(text); }

    ContentType contentType;
    QString text;
};

/// The markup of an option that stands for an entity.
QString OptionText(const QString& icon, const QString& name);

/// What the controls that choose from a list share. Options are markup. The first stands for no choice, so a value is
/// an index minus 1.
class OptionControl : public Game::FormControl {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QStringList options READ AllOptions NOTIFY optionsChanged)

public:
    using Validator = std::function<bool(int index)>;

    using FormControl::FormControl;

    const QStringList& AllOptions() const { return options; }
    QStringList Options() const { return options.mid(1); }
    /// Drops the choice. Without `emptyOption`, the first of the texts serves as that.
    void SetOptions(QStringList texts, bool emptyOption = true);
    void SetValidator(Validator replacement) { validator = std::move(replacement); }

    QString Hint() const override;
    bool IsEmpty() const override { return Index() == 0; }
    bool IsInputValid() const override { return validator(Index()); }
    virtual int Index() const = 0;

Q_SIGNALS:
    void optionsChanged();

private:
    QString Reason() const override { return "Choose an option."; }
    virtual void DropChoice() = 0;

    QStringList options;
    Validator validator = [](int index) { return index != 0; };
};

class Dropdown : public Game::OptionControl {
    Q_OBJECT
    QML_NAMED_ELEMENT(DropdownModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(int index READ Index NOTIFY changed)

public:
    using OptionControl::OptionControl;

    void SetOptionsAsBool() { SetOptions({"Yes", "No"}); }

    int Index() const override { return index; }
    int Value() const { return index - 1; }
    QString ValueText() const { return AllOptions().value(index); }
    bool ValueBool() const { return index == 1; }

    void SetValue(int value);
    void SetValue(bool isTrue) { SetValue(isTrue ? 0 : 1); }
    /// No choice when no option has the text.
    void SetValue(const QString& text) { SetValue(static_cast<int>(AllOptions().indexOf(text)) - 1); }
    void SetValue(const char*) = delete;
    void ClearInput() override { SetValue(-1); }

    Q_INVOKABLE void Choose(int option);

private:
    void DropChoice() override { index = 0; }

    int index = 0;
};

/// The glyphs that the icon pickers offer.
class FontAwesomeCollection {
public:
    explicit FontAwesomeCollection(QStringList values, const QStringList& names = {});

    const QStringList& Values() const { return values; }
    /// Empty for a glyph that it does not have.
    QString NameOf(const QString& glyph) const { return names.value(glyph); }

private:
    QStringList values;
    QHash<QString, QString> names;
};

/// A dropdown of glyphs, each shown with its name.
class IconDropdown : public Game::Dropdown {
    Q_OBJECT
    QML_NAMED_ELEMENT(IconDropdownModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList names READ Names NOTIFY optionsChanged)

public:
    using Dropdown::Dropdown;

    /// Offers the icons in use, as they are displayed, and then the collection.
    void SetIcons(const QStringList& used, const FontAwesomeCollection& collection);
    QStringList Names() const { return names; }
    /// The choice without the colour that it may be displayed in.
    QString Glyph() const;

private:
    QStringList names;
};

struct ChoiceRow {
    Q_GADGET
    Q_PROPERTY(int choice MEMBER option)

public:
    int option = 0;
};

/// Several choices from one list: a row for each, without gaps, and then one empty row.
class MultiDropdown : public Game::OptionControl {
    Q_OBJECT
    QML_NAMED_ELEMENT(MultiDropdownModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* rows READ Rows CONSTANT)

public:
    explicit MultiDropdown(Wording wording);

    Widgets::Rows* Rows() { return &rows; }
    int Index() const override { return rows.Values().front().option; }

    std::vector<int> Values() const;
    /// Raises no event.
    void SetValues(const std::vector<int>& values);
    void ClearInput() override;

    Q_INVOKABLE void Choose(int row, int option);

private:
    void DropChoice() override { ClearInput(); }

    Widgets::RowModel<ChoiceRow> rows;
};

struct AmountRow {
    Q_GADGET
    Q_PROPERTY(Game::Dropdown* unit MEMBER unit)
    Q_PROPERTY(Game::Input* amount MEMBER amount)

public:
    Dropdown* unit = nullptr;
    Input* amount = nullptr;
};

/// Any number of units with an amount each. There is always an empty row after the last one in use.
class AmountRows : public Game::FormControl {
    Q_OBJECT
    QML_NAMED_ELEMENT(AmountRowsModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* rows READ Rows CONSTANT)

public:
    struct Value {
        int unit = -1;
        std::int64_t amount = 0;
    };

    explicit AmountRows(Wording wording);

    Widgets::RowModel<AmountRow>* Rows() { return &shown; }
    void SetOptions(const QStringList& units);

    /// Of the rows that have both parts.
    std::vector<Value> Values() const;
    void SetValues(const std::vector<Value>& values);

    QString Hint() const override;
    bool IsEmpty() const override { return shown.rowCount() == 1; }
    bool IsInputValid() const override { return !Values().empty() && IsAcceptable(); }
    bool IsAcceptable() const override { return Reason().isEmpty(); }
    void ClearInput() override;

private:
    struct Row {
        Dropdown unit{{.isOptional = true}};
        Input amount{{.isOptional = true}, Input::Amount()};
    };

    QString Reason() const override;
    Row& RowAt(std::size_t position);
    void ShowRowsInUse();

    QStringList options;
    std::deque<Row> rows; ///< It never shrinks, because a row is emptied from within its own event.
    Widgets::RowModel<AmountRow> shown;
    Platform::EventHandles subscriptions;
};

/// A palette: the game's own colours, and those of the mission that differ from them.
class Colors {
public:
    Colors();

    const std::vector<Platform::Color>& Values() const { return colors; }
    /// Refuses a colour that is close to one it has.
    bool TryToAddColor(const Platform::Color& color);

private:
    std::vector<Platform::Color> colors;
};

/// A colour as "#RRGGBB", with a swatch and a palette.
class InputColor : public Game::FormControl {
    Q_OBJECT
    QML_NAMED_ELEMENT(InputColorModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(QColor swatch READ Swatch NOTIFY changed)
    Q_PROPERTY(QStringList colors READ ColorTexts NOTIFY colorsChanged)

public:
    using FormControl::FormControl;

    QString Text() const { return text; }
    /// The last colour that was valid.
    QColor Swatch() const { return swatch; }
    QStringList ColorTexts() const;

    /// The very colour that was set, which the text only comes close to, until the text is edited.
    Platform::Color GetColor() const;
    void SetColor(const Platform::Color& color);
    bool TryToAddColor(const Platform::Color& color);

    bool IsEmpty() const override { return text.isEmpty() || text == u'#'; }
    bool IsInputValid() const override;
    void ClearInput() override;

    Q_INVOKABLE void Edit(const QString& typed);

Q_SIGNALS:
    void colorsChanged();

private:
    QString Reason() const override { return "Pick a colour, or type one like #1B8A9B."; }
    void SetText(const QString& value);

    QString text = "#";
    std::optional<Platform::Color> exactColor;
    QColor swatch = Qt::white;
    Colors colors;
};

} // namespace Game
