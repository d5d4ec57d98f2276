#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace harbane {

/// The value of one ":name" of a statement. Names ignore case.
///
/// A QString is a text even when it is empty; only QVariant() and an invalid date are NULL. A Boolean is stored as 1
/// or 0. A QStringList or QVariantList stands for all its items, as in "where ind_id in (:ids)"; an empty one is a
/// single NULL, which "in" and "not in" alike match with no row.
struct TParam
{
    QString Name;
    QVariant Value;
};

using TParams = std::vector<TParam>;

/// A statement with a "?" for each of its values, as the drivers want it.
struct TBoundStatement
{
    QString Sql;
    QVariantList Values;
};

/// Throws EDatabaseError when the statement names a parameter that is not given.
TBoundStatement BindParams(const QString& sql, const TParams& params);

/// The statements of a script, without its comments. A ";" inside quotes separates nothing.
QStringList SplitScript(const QString& script);

} // namespace harbane
