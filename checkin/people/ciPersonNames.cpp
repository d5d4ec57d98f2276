/*
 * Puts together display texts from name and address columns. BuildName serves the styles with
 * optional title and suffix, PreferredDisplayName the rows of people checked in, where the suffix
 * is always included. In both, an empty preferred name falls back to the first name.
 */
#include "checkin/people/ciPersonNames.h"

#include "common/data/VXVirtualTable.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

QString BuildName(const TRecord& person, TNameStyle style, const QString& beforeLastName)
{
    // Each part brings its own trailing blank, or nothing at all, so a missing title or name
    // leaves no double blank. The last blank goes in the final Trim.
    const auto part = [](const QString& text) { return Trim(text).isEmpty() ? QString() : text + ' '; };

    QString name = style.WithTitle ? part(person.FieldAsString("title")) : QString();
    name += part(GetFirstOrPreferredName(person, style.UsePreferredName));
    // The separator comes after the first name's blank: with a line break, Ann Lee becomes "Ann ",
    // the break, then "Lee".
    name += beforeLastName + part(person.FieldAsString("last_name"));
    if (style.WithSuffix)
        name += part(person.FieldAsString("suffix"));
    return Trim(name);
}

// Column names, so that one function can read both the person and the authorising adult from the
// same row.
struct TNameColumns
{
    QString Preferred;
    QString First;
    QString Last;
    QString Suffix;
};

QString PreferredDisplayName(const TRecord& row, const TNameColumns& columns, bool usePreferredName)
{
    const QString preferred = usePreferredName ? row.FieldAsString(columns.Preferred) : QString();
    const QString first = preferred.isEmpty() ? row.FieldAsString(columns.First) : preferred;
    return Trim(first + ' ' + row.FieldAsString(columns.Last) + ' ' + row.FieldAsString(columns.Suffix));
}

} // namespace

QString GetFirstOrPreferredName(const TRecord& person, bool usePreferredName)
{
    const QString preferred = usePreferredName ? person.FieldAsString("prefername") : QString();
    return preferred.isEmpty() ? person.FieldAsString("first_name") : preferred;
}

QString BuildIndividualDisplayName(const TRecord& person, TNameStyle style)
{
    return BuildName(person, style, {});
}

QString BuildIndividualTwoLineName(const TRecord& person, TNameStyle style)
{
    return BuildName(person, style, "\r\n");
}

QString GetPreferredDisplayName(const TRecord& row, bool usePreferredName)
{
    return PreferredDisplayName(row, {"prefername", "first_name", "last_name", "suffix"}, usePreferredName);
}

QString GetAuthPreferredDisplayName(const TRecord& row, bool usePreferredName)
{
    return PreferredDisplayName(row, {"authprefer", "authfirst", "authlast", "authsuffix"}, usePreferredName);
}

QString BuildCityStateZip(const TRecord& person)
{
    // The punctuation is fixed, as in "Salem, OR  97301" with two blanks before the zip code, and
    // it stays even when the columns are empty.
    return person.FieldAsString("city") + ", " + person.FieldAsString("state") + "  " + person.FieldAsString("zip");
}

} // namespace harbane::checkin
