#pragma once

#include <QMetaType>
#include <QString>

namespace harbane::checkin {

/// The ids behind a line of a list.
struct TBasicListData
{
    QString StringRecID1;
    QString StringRecID2;
    int IntegerRecID1 = 0;
    int IntegerRecID2 = 0;
};

/// What stands behind a line of a list of people or families.
struct TListDataObj
{
    int ID = 0;
    QString RECID; ///< a person's id, or a reference code
    QString FAMID;
    QString SECCODE;
    QString EXTID; ///< a second id, such as the authorised adult's, or a list's name
    QString SESSIONID;
    QString EMAIL1;
    QString EMAIL2;
    QString EMAIL3;
};

} // namespace harbane::checkin

Q_DECLARE_METATYPE(harbane::checkin::TBasicListData)
Q_DECLARE_METATYPE(harbane::checkin::TListDataObj)
