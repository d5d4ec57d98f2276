/*
 * Text from the expression editor and the aggregate builder is made into what a text object holds,
 * with expressions between its delimiters. References are found by pattern, and those already
 * inside an expression are told apart by the spans of the template parser. The delimiters arrive
 * as one string that both insert functions split in the same way.
 */
#include "reports/writer/editors/uMemoFields.h"

#include "reports/engine/script/uTextTemplate.h"

#include <QRegularExpression>

namespace harbane::reports {

namespace {

/// `<DataSet."Field">`, or `<DataSet.Field>` when the field's name is an identifier.
const QRegularExpression& FieldReference()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(<[A-Za-z_][A-Za-z0-9_ ]*\.(?:"[^"<>\r\n]+"|[A-Za-z_][A-Za-z0-9_]*)>)"));
    return pattern;
}

// "[,]" gives "[" and "]"; without a comma the same text serves on both sides.
std::pair<QString, QString> SplitDelimiters(const QString& delimiters)
{
    const qsizetype comma = delimiters.indexOf(u',');
    if (comma < 0)
        return {delimiters, delimiters};
    return {delimiters.left(comma), delimiters.mid(comma + 1)};
}

} // namespace

std::optional<QString> InsertedDataFields(const QString& original, const QString& result, const QString& delimiters)
{
    if (result.isEmpty() || result == original)
        return std::nullopt;
    const auto [left, right] = SplitDelimiters(delimiters);
    const std::vector<TExpressionSpan> spans = FindExpressions(result, delimiters);
    const auto insideExpression = [&spans](qsizetype at) {
        return std::ranges::any_of(
            spans, [at](const TExpressionSpan& span) { return at >= span.Start && at < span.Start + span.Length; });
    };

    QString converted;
    qsizetype copied = 0;
    for (auto match = FieldReference().globalMatch(result); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // A skipped reference leaves `copied` where it was, so its text goes over unchanged with
        // the next piece copied.
        if (insideExpression(found.capturedStart()))
            continue;
        converted += QStringView(result).mid(copied, found.capturedStart() - copied);
        // The angle brackets are dropped for the delimiters: with "[,]", <Kids."Allergy"> becomes
        // [Kids."Allergy"].
        converted += left + found.capturedView().mid(1, found.capturedLength() - 2).toString() + right;
        copied = found.capturedEnd();
    }
    converted += QStringView(result).mid(copied);
    // Conversion can lead back to the original, as when [Kids."Allergy"] was retyped as
    // <Kids."Allergy">; that counts as no change.
    return converted == original ? std::nullopt : std::optional(converted);
}

QString ExpressionToInsert(const QString& result, const QString& delimiters)
{
    if (result.isEmpty())
        return {};
    const auto [left, right] = SplitDelimiters(delimiters);
    // The count matters: <A> + <B> also starts and ends with brackets, but stripping them would
    // leave A> + <B.
    const bool oneReference = result.startsWith(u'<') && result.endsWith(u'>') && result.count(u'<') == 1;
    return left + (oneReference ? result.mid(1, result.size() - 2) : result) + right;
}

QStringList AggregateNames()
{
    // AggregateExpression uses the kind's number as an index into this list, so a new kind needs
    // its name at the matching position.
    return {QStringLiteral("Count"), QStringLiteral("Sum"), QStringLiteral("Min"), QStringLiteral("Max"),
            QStringLiteral("Avg")};
}

QString AggregateExpression(const TAggregateEntry& entry)
{
    QStringList arguments;
    // An argument left over from another kind is ignored for Count, which takes at most the band.
    if (entry.Kind != TAggregateKind::Count && !entry.Argument.trimmed().isEmpty())
        arguments.append(entry.Argument.trimmed());
    if (!entry.Band.isEmpty())
        arguments.append(entry.Band);
    return AggregateNames().at(int(entry.Kind)) + u'(' + arguments.join(QStringLiteral(", ")) + u')';
}

} // namespace harbane::reports
