#include "checkin/people/search/ciPersonSearch.h"

#include "common/text/VXStrings.h"

#include <QRegularExpression>

namespace harbane::checkin {
namespace {

struct TSearchText
{
    QString Email;
    QString First; ///< or the only word, or a text with a digit
    QString Last;
};

TSearchText SplitSearchText(const QString& text)
{
    if (text.contains('@'))
        return {.Email = text};
    if (!DigitsOnly(text).isEmpty())
        return {.First = text};
    if (text.contains(','))
        return {.First = Trim(text.section(',', 1)), .Last = Trim(text.section(',', 0, 0))};
    return {.First = text.section(' ', 0, 0), .Last = Trim(text.section(' ', 1))};
}

TRecordQuery AnyLike(const QStringList& columns, const QString& pattern)
{
    QStringList tests;
    for (const QString& column : columns)
        tests += Like(column, "value");
    return {.Condition = tests.join(" or "), .Params = {{"value", pattern}}};
}

TRecordQuery BothNames(const QString& first, const QString& last, bool contains)
{
    return {.Condition = Like("first_name", "first") + " and " + Like("last_name", "last"),
            .Params = {{"first", LikePattern(first, contains)}, {"last", LikePattern(last, contains)}}};
}

TRecordQuery NameSearch(const QString& text, bool contains)
{
    const auto [email, first, last] = SplitSearchText(Trim(text));
    if (!email.isEmpty())
        return AnyLike({"email1", "email2", "email3"}, LikePattern(email, contains));
    if (first.isEmpty() || last.isEmpty())
        return AnyLike({"first_name", "last_name", "env_no"}, LikePattern(first + last, contains));
    return BothNames(first, last, contains);
}

TRecordQuery Within(TSearchScope scope, const TVXData& data, TRecordQuery query)
{
    if (!scope.IncludeInactive)
        query.And(data.Dialect().IsActive("csind.active_ind"));
    if (scope.AuthorizedOnly)
        query.And("exists (select 1 from ciauthorized where authpersonid = csind.ind_id and authorized = 1)");
    return query;
}

} // namespace

TRecordQuery PrepareNameSearchQuery(const TVXData& data, const QString& text, TSearchScope scope)
{
    return Within(scope, data, NameSearch(text, false));
}

TRecordQuery PreparePhoneSearchQuery(const TVXData& data, const QString& text, TSearchScope scope)
{
    static const QRegularExpression phoneNumber(R"(^[-+./() ]*\d[-+./() \d]*$)");
    return Within(scope, data,
                  phoneNumber.match(Trim(text)).hasMatch()
                      ? AnyLike({PhoneDigits("h_phone"), PhoneDigits("c_phone")}, LikePattern(DigitsOnly(text), true))
                      : AnyLike({"h_phone", "c_phone"}, LikePattern(text, true)));
}

TRecordQuery PrepareIndIDSearchQuery(const TVXData& data, const QString& indID, TSearchScope scope)
{
    return Within(scope, data, {.Condition = "ind_id = :person", .Params = {{"person", Trim(indID)}}});
}

TRecordQuery BuildQuickSearchSQL(const TVXData& data, const QString& text, bool contains, TSelectFieldsType type)
{
    TRecordQuery query = Within({}, data, NameSearch(text, contains));
    query.Type = type;
    if (type == TSelectFieldsType::ftfamily)
        query.Condition = "family_id in (select family_id from csind where " + query.Condition + ')';
    return query;
}

TRecordQuery PrepareDuplicateQuery(const QString& first, const QString& last)
{
    return BothNames(first, last, false);
}

// Left to themselves, MySQL would take a backslash as the escape character and SQLite none.

QString Like(const QString& expression, const QString& name)
{
    return expression + " like :" + name + " escape '!'";
}

QString LikePattern(const QString& text, bool contains)
{
    return (contains ? "%" : "") + Trim(text).replace('!', "!!") + '%';
}

QString PhoneDigits(const QString& column)
{
    QString expression = column;
    for (const QChar mark : QStringView(u" ()-.+/"))
        expression = "replace(" + expression + ", '" + mark + "', '')";
    return expression;
}

} // namespace harbane::checkin
