#pragma once

#include "checkin/frame/ciAppConfig.h"

#include <QString>

namespace harbane::checkin {

enum class TScanKind {
    PersonBarcode,
    KeyFob,
    PersonNotFound, ///< a blank barcode, or a key fob that is nobody's
    ScanError,      ///< a key fob without a code, where one is to be assigned
    UnknownData     ///< not one of ours
};

/// What a complete scan came to.
struct TScanOutcome
{
    /// The window that it is meant for. Others may be open beneath that one, and leave it alone.
    TActiveFormType Receiver = TActiveFormType::aftKiosk;
    TScanKind Kind = TScanKind::UnknownData;
    /// The person's id, or the code of a key fob that is to be assigned. Empty for a scan that failed, and for a key
    /// fob at a window that has no use for one.
    QString ReturnData;

    bool Succeeded() const { return !ReturnData.isEmpty(); }
    bool operator==(const TScanOutcome&) const = default;
};

} // namespace harbane::checkin
