#pragma once

#include "reports/engine/script/uExpression.h"

#include <QStringList>

#include <optional>

namespace harbane::reports {

/// "Insert Data Fields": the text object's new text after the expression editor gave back `result` for `original`.
/// A field reference such as `<Kids."Allergy">` that stands outside the delimiters is written between them, and
/// everything else stays as the user wrote it, comparisons and expressions included. Nothing when the editor was
/// cancelled or nothing changed.
std::optional<QString> InsertedDataFields(const QString& original, const QString& result, const QString& delimiters);

/// "Insert Expression": what goes in at the caret. A result that is one reference in angle brackets loses them for the
/// delimiters; any other stands between the delimiters as it is. Empty for an empty result.
QString ExpressionToInsert(const QString& result, const QString& delimiters);

/// What the aggregate builder puts together.
struct TAggregateEntry
{
    TAggregateKind Kind = TAggregateKind::Sum;
    QString Argument; ///< none for Count
    QString Band;     ///< the data band whose rows count; empty lets the band in which it stands choose
};

/// `Sum(<Gifts."Amount">, DetailData1)`, `Count(MasterData1)` or `Count()`.
QString AggregateExpression(const TAggregateEntry& entry);
/// The names of the functions, in the order of TAggregateKind.
QStringList AggregateNames();

} // namespace harbane::reports
