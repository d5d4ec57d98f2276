#pragma once

#include "checkin/people/actioncodes/ciActionCodeSystem.h"

#include <optional>

class QWidget;

namespace harbane::checkin {

class TAppConfiguration;
struct TGridSources;
struct TRights;

/// Whether the user may change the codes of a person who holds some already, or of one who holds none.
bool MayChangeActionCodes(const TRights& rights, bool hasCodes);

/// The code dialog. Each stores the code and returns true when the user saved it.
bool AddActionCode(TActionCodeSystem& codes, QWidget* owner);
bool EditActionCode(TActionCodeSystem& codes, const TActionCode& code, QWidget* owner);

/// Lets the user choose up to three of the church's codes for the person, in order, and stores them. True when saved.
bool EditIndividualActionCodes(TActionCodeSystem& codes, const QString& name, const QString& indID, QWidget* owner);
/// The same for codes that the caller stores; nothing when the user cancels, or lacks the right to change them.
std::optional<QList<TActionCode>> EditActionCodeList(TActionCodeSystem& codes, const TRights& rights,
                                                     const QString& name, const QString& indID,
                                                     const QList<TActionCode>& selected, QWidget* owner);

/// The window with the pages "Assign" and "Manage".
void ShowActionCodes(TActionCodeSystem& codes, const TGridSources& sources, const TRights& rights, QWidget* owner);

} // namespace harbane::checkin
