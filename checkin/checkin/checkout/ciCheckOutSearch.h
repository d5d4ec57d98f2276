#pragma once

#include "checkin/checkin/checkout/ciCheckOut.h"
#include "common/data/VXVirtualTable.h"

#include <QHash>

namespace harbane::checkin {

/// A row of the check-out table.
struct TOpenCheckIn
{
    static TOpenCheckIn FromRow(const TRecord& row);

    TCheckOutKey Key;
    QString Name;
    QString SecurityCode;
    /// The adult who brought the person.
    QString AuthID;
    QString CheckedInBy;
    QDateTime CheckInTime;
};

/// "03/10/2024 09:15:00 AM"
QString CheckOutTimeText(const QDateTime& time);

/// Finds open check-ins with the statements of the SQL folder. Each search returns a check-out table: a row for each
/// person and session, in the order of the names. A missing file is an EFileError.
class TCheckedInSearch
{
public:
    TCheckedInSearch(TVXData& data, const TAppConfiguration& config) : FData(data), FConfig(config) {}

    static THBVirtualTable EmptyTable();

    THBVirtualTable LoadAllCheckedIn() const;
    THBVirtualTable LoadCheckedInByRoom(int roomID) const;
    THBVirtualTable LoadCheckedInByEvent(int eventID) const;
    THBVirtualTable LoadCheckedInByCode(const QString& securityCode) const;
    /// The fob's holder, and those whom the holder may collect.
    THBVirtualTable LoadCheckedInByKeyFob(const QString& code) const;
    /// By the start of the first, the preferred, the last or the whole name.
    THBVirtualTable LoadCheckedInByName(const QString& text) const;

    /// "Nursery 09:00 AM-10:00 AM Room 101" for each event of each of the table's rows.
    QHash<TCheckOutKey, QStringList> LoadEventLines(const THBVirtualTable& table) const;

private:
    using TRowFilter = std::function<bool(const TRecord&)>;

    THBVirtualTable Load(const QString& sqlFile, const QString& name = {}, const QVariant& value = {},
                         const TRowFilter& matches = {}) const;
    THBVirtualTable FillCheckOutTable(const THBVirtualTable& query, const TRowFilter& matches) const;

    TVXData& FData;
    const TAppConfiguration& FConfig;
};

/// Gathers what a scanner types at a check-out desk: a security code, or "=", a letter and a key fob's code.
class TCheckOutKeyBuffer
{
public:
    struct TScan
    {
        bool KeyFob = false;
        QString Code;

        THBVirtualTable Find(const TCheckedInSearch& search) const;
    };

    /// Gives the scan that the key completes.
    std::optional<TScan> KeyPressed(QChar key);
    void Clear() { FKeys.clear(); }

private:
    QString FKeys;
};

} // namespace harbane::checkin
