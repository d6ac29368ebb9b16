/*
 * Translates a query into pieces of SQL by recursive descent. The text is split into tokens once;
 * each parsing method then takes what it recognises from the front of the list and returns its
 * SQL, so calls must follow the order of the text. Names are looked up in the schema and quoted,
 * while values stay out of the SQL as numbered arguments. The first fault throws, so no partial
 * query is returned.
 */
#include "platform/database/Query.h"

#include "platform/database/Sqlite.h"

#include <QRegularExpression>

namespace Platform {
namespace {

/// SQL compares nothing with null. Here null equals null and is less than every value.
const std::map<QString, QString> Comparisons{
    {"==", "%1 IS %2"},
    {"=", "%1 IS %2"},
    {"!=", "%1 IS NOT %2"},
    {"<", "coalesce(%1 < %2, %2 IS NOT NULL)"},
    {">", "coalesce(%1 > %2, %1 IS NOT NULL)"},
    {">=", "coalesce(%1 >= %2, %2 IS NULL)"},
};

class Parser {
public:
    Parser(const QString& text, const DatabaseSchema& schema)
        : text(text)
        , schema(schema)
    {
        // The last branch makes a token of any other visible character, so only white space is
        // skipped. "<=" is one token too, and is refused because `Comparisons` has no entry for
        // it.
        static const QRegularExpression token(R"(\w+|[=!<>]=|\|\||\S)");
        for (auto matches = token.globalMatch(text); matches.hasNext();)
            tokens.append(matches.next().captured());
    }

    Query Parse()
    {
        Expect("from");
        const QString table = Take();
        // Has to precede the conditions, since `Column` looks names up in `query.columns`.
        query.columns = TableNamed(table, schema).columns;
        query.source = "FROM " + Sqlite::Quoted(table);
        if (Accept("where"))
            query.source += " WHERE " + Alternatives();
        query.order = "ORDER BY rowid";
        if (Accept("order")) {
            Expect("by");
            query.order = "ORDER BY " + Column() + ", rowid";
        }
        // Leftover tokens are refused, not ignored, such as "desc" after the column of the order.
        if (!tokens.isEmpty())
            Unexpected(Take());
        return query;
    }

private:
    // AND binds tighter than OR in SQL as well, so the joined parts need no added parentheses.
    QString Alternatives()
    {
        QString sql = Conjunction();
        while (Accept("||"))
            sql += " OR " + Conjunction();
        return sql;
    }

    QString Conjunction()
    {
        QString sql = Condition();
        while (Accept("&") || Accept("and"))
            sql += " AND " + Condition();
        return sql;
    }

    QString Condition()
    {
        if (Accept("(")) {
            const QString inner = Alternatives();
            Expect(")");
            return "(" + inner + ")";
        }
        const QString left = Operand();
        const QString sign = Take();
        if (!Comparisons.contains(sign))
            Unexpected(sign);
        // With A null and an argument of 5, "A < ?" becomes coalesce("A" < ?1, ?1 IS NOT NULL):
        // the comparison gives null, so the second part decides, and the row matches.
        return Comparisons.at(sign).arg(left, Operand());
    }

    QString Operand()
    {
        // The number lets a template that repeats the operand refer to one argument twice; a bare
        // "?" would count as two.
        if (Accept("?"))
            return "?" + QString::number(++query.argumentCount);
        return Accept("null") ? "NULL" : Column();
    }

    QString Column()
    {
        const QString name = Take();
        if (!query.columns.contains(name))
            Fail(QString("\"%1\" is no column of the table").arg(name));
        return Sqlite::Quoted(name);
    }

    bool Accept(const char* word)
    {
        if (tokens.isEmpty() || tokens.first().compare(word, Qt::CaseInsensitive) != 0)
            return false;
        tokens.removeFirst();
        return true;
    }

    void Expect(const char* word)
    {
        if (!Accept(word))
            Fail(QString("\"%1\" is missing").arg(word));
    }

    QString Take()
    {
        if (tokens.isEmpty())
            Fail("it ends too soon");
        return tokens.takeFirst();
    }

    [[noreturn]] void Unexpected(const QString& token) const { Fail(QString("\"%1\" is not expected").arg(token)); }

    [[noreturn]] void Fail(const QString& fault) const
    {
        throw DatabaseError(QString("The query \"%1\" is wrong: %2.").arg(text, fault));
    }

    const QString& text;
    const DatabaseSchema& schema;
    QStringList tokens;
    Query query;
};

} // namespace

Query Query::Parse(const QString& text, const DatabaseSchema& schema)
{
    return Parser(text, schema).Parse();
}

const TableSchema& TableNamed(const QString& name, const DatabaseSchema& schema)
{
    const auto table = schema.find(name);
    if (table == schema.end())
        throw DatabaseError(QString("The database has no table \"%1\".").arg(name));
    return table->second;
}

} // namespace Platform
