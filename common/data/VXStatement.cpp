/*
 * Cuts SQL into tokens so that parameters and separators are recognised only where they are code,
 * not inside quotes or comments. BindParams and SplitScript both walk the text with ForEachToken:
 * the first replaces each :Name with "?" and collects the values in the same order, the second
 * starts a new statement at each ";". Comments reach neither of them, only a space in their place.
 */
#include "common/data/VXStatement.h"

#include "common/data/VXDatabaseError.h"
#include "common/data/VXVirtualTable.h"
#include "common/text/VXStrings.h"

#include <QObject>

#include <ranges>

namespace harbane {
namespace {

enum class TToken { Code, Comment, Parameter, Separator };

bool IsNameCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == '_';
}

// When the closing mark is missing, the rest of the text belongs to the token.
qsizetype LengthThrough(QStringView sql, QStringView closing, qsizetype from)
{
    const qsizetype found = sql.indexOf(closing, from);
    return found < 0 ? sql.size() : found + closing.size();
}

/// The kind and length of what `sql` begins with. A doubled quote needs no care: it reads as two quoted texts.
std::pair<TToken, qsizetype> NextToken(QStringView sql)
{
    static constexpr QStringView quotes = u"'\"`";
    if (quotes.contains(sql[0]))
        return {TToken::Code, LengthThrough(sql, sql.first(1), 1)};
    if (sql.startsWith(u"--"))
        return {TToken::Comment, LengthThrough(sql, u"\n", 2)};
    if (sql.startsWith(u"/*"))
        return {TToken::Comment, LengthThrough(sql, u"*/", 2)};
    if (sql[0] == ';')
        return {TToken::Separator, 1};

    if (sql[0] == ':' && sql.size() > 1 && IsNameCharacter(sql[1]))
        return {TToken::Parameter, std::find_if_not(sql.begin() + 1, sql.end(), IsNameCharacter) - sql.begin()};
    static constexpr std::u16string_view tokenStarts = u"'\"`-/;:";
    // The search starts at the second character, so a token is never empty and ForEachToken always
    // moves on. A lone "-", "/" or ":" thus passes as code: "a-b" is read as "a" and "-b".
    const auto* end =
        std::find_first_of(sql.utf16() + 1, sql.utf16() + sql.size(), tokenStarts.begin(), tokenStarts.end());
    return {TToken::Code, end - sql.utf16()};
}

void ForEachToken(QStringView sql, const auto& visit)
{
    while (!sql.isEmpty()) {
        const auto [kind, length] = NextToken(sql);
        visit(kind, kind == TToken::Comment ? QStringView(u" ") : sql.first(length));
        sql = sql.sliced(length);
    }
}

/// Settles what the two drivers would each store in their own way.
QVariant StoredValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        // A null QString is stored as an empty text, not as NULL. Invalid dates, below, do become
        // NULL.
        return value.toString().isNull() ? QString("") : value;
    case QMetaType::Bool:
        return BoolToInt(value.toBool());
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? ToStoredDateTime(value.toDateTime()) : QVariant();
    case QMetaType::QDate:
        return value.toDate().isValid() ? value.toDate().toString(Qt::ISODate) : QVariant();
    default:
        return value;
    }
}

void AddValue(TBoundStatement& statement, const QVariant& value)
{
    statement.Sql += '?';
    statement.Values.append(StoredValue(value));
}

void AddList(TBoundStatement& statement, const QVariantList& items)
{
    // For an empty list value(0) is an invalid QVariant, which binds as NULL: "in (:IDs)" becomes
    // "in (?)", valid SQL that matches no row. Three items give "?,?,?".
    AddValue(statement, items.value(0));
    for (const QVariant& item : items | std::views::drop(1)) {
        statement.Sql += ',';
        AddValue(statement, item);
    }
}

} // namespace

TBoundStatement BindParams(const QString& sql, const TParams& params)
{
    TBoundStatement statement;
    statement.Sql.reserve(sql.size());
    ForEachToken(sql, [&](TToken kind, QStringView text) {
        if (kind != TToken::Parameter) {
            statement.Sql += text;
            return;
        }
        // Placeholders are positional, so a name used twice in the SQL adds its value twice. A
        // parameter that the SQL does not mention is passed over.
        const auto param =
            std::ranges::find_if(params, [&](const TParam& p) { return SameText(p.Name, text.sliced(1)); });
        if (param == params.end())
            throw EDatabaseError(TDatabaseFailure::Statement, QObject::tr("Parameter %1 has no value.").arg(text), sql);

        const int type = param->Value.typeId();
        if (type == QMetaType::QStringList || type == QMetaType::QVariantList)
            AddList(statement, param->Value.toList());
        else
            AddValue(statement, param->Value);
    });
    statement.Sql = std::move(statement.Sql).trimmed();
    return statement;
}

QStringList SplitScript(const QString& script)
{
    // Starts with one empty statement for the text before the first ";". "a; b;" gives "a", "b"
    // and an empty one, which is removed below. Every ";" outside quotes and comments separates,
    // so a trigger body that contains one cannot be part of a script.
    QStringList statements(1);
    ForEachToken(script, [&](TToken kind, QStringView text) {
        if (kind == TToken::Separator)
            statements.emplaceBack();
        else
            statements.last() += text;
    });
    for (QString& statement : statements)
        statement = statement.trimmed();
    statements.removeAll(QString());
    return statements;
}

} // namespace harbane
