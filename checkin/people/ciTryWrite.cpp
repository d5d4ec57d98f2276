/*
 * Commits a group of writes together and turns a database error into false, except a lost
 * connection. Exceptions of other types pass through to the caller.
 */
#include "checkin/people/ciTryWrite.h"

#include "common/data/VXData.h"
#include "common/system/VXErrorSystem.h"

namespace harbane::checkin {

bool TryWrite(TVXData& data, const std::function<void()>& write)
{
    try {
        TWriteTransaction transaction(data);
        write();
        transaction.Commit();
        return true;
    } catch (const EDatabaseError& error) {
        if (error.Kind() == TDatabaseFailure::ConnectionLost)
            throw;
        LogException(error);
        return false;
    }
}

} // namespace harbane::checkin
