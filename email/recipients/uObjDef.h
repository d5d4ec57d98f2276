#pragma once

#include "common/data/VXStatement.h"

#include <QList>

namespace harbane {
class TVXData;
}

namespace harbane::email {

enum class TSearchKind {
    IndividualsByName,
    FamiliesByName,
    IndividualsByStatus,
    FamiliesByStatus,
    IndividualsOfGroup,
    FamiliesOfGroup
};

/// A member status: its caption and its code.
struct TMemberStatus
{
    QString Caption;
    QString ID;
};

QList<TMemberStatus> LoadMemberStatuses(TVXData& data);

/// A search statement of the installation, with its values.
struct TPreparedSearch
{
    QString Sql;
    TParams Params;
};

/// Reads the search's file from the reports folder, for the database's kind. `text` is the name, the status code or
/// the name of the group's temporary table. Throws EFileError when the file is missing.
TPreparedSearch PrepareSearch(TSearchKind kind, const QString& text, bool mySql, const QString& reportsFolder);

} // namespace harbane::email
