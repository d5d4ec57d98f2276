#include "common/data/VXDialect.h"

#include "common/system/VXClock.h"
#include "common/text/VXStrings.h"

namespace harbane {

QString TDialect::Name() const
{
    return FMySQL ? "mysql" : "sqlite";
}

QString TDialect::Today()
{
    return SingleQuoted(harbane::Today().toString(Qt::ISODate));
}

QString TDialect::InsertIgnore() const
{
    return FMySQL ? "insert ignore into" : "insert or ignore into";
}

QString TDialect::IsActive(const QString& flagColumn) const
{
    // Adding 0 reads a text as a number on both, and unlike a cast it does not trouble MySQL's strict mode with "".
    return QString("coalesce(nullif(%1, ''), 0) + 0 = 0").arg(flagColumn);
}

QString TDialect::AsInteger(const QString& expression) const
{
    return QString(FMySQL ? "cast(%1 as signed)" : "cast(%1 as integer)").arg(expression);
}

QString TDialect::Concat(const QStringList& expressions) const
{
    return FMySQL ? "concat(" + expressions.join(", ") + ')' : '(' + expressions.join(" || ") + ')';
}

} // namespace harbane
