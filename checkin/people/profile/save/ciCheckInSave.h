#pragma once

#include "checkin/people/profile/save/ciProfileChanges.h"

namespace harbane::checkin {

class TStatementQueue;

// Why a code cannot be had, whether that shows when it is chosen or only when it is saved.

QString PassCodeAssignedText(const QString& code);
QString KeyFobInUseText();

/// Makes the person's row of ciindividuals unless it exists.
void QueueCheckInRow(TStatementQueue& queue, const QString& indID);

/// Gives the person a value of one of the membership records' lists.
void QueueAttribute(TStatementQueue& queue, const QString& tblName, const QString& tblID, const QString& indID);

/// For a person whose row exists or has been queued. Throws ESaveFailed when a code is somebody else's by now.
void QueueCheckInChanges(TStatementQueue& queue, const QString& familyID, const QString& indID,
                         const TCheckInChanges& changes);

} // namespace harbane::checkin
