#pragma once

#include "checkin/checkin/fingerprints/matcher/ciMinutiae.h"

#include <QByteArray>

#include <optional>

namespace harbane::checkin {

/// Every stored template takes this many bytes, whatever it holds; that is room for MaxRecordMinutiae.
inline constexpr int TemplateRecordSize = 1562;
inline constexpr int MaxRecordMinutiae = 255;

/// The finger minutiae record of one view at 500 dots per inch, padded with zeros to TemplateRecordSize.
/// Minutiae beyond MaxRecordMinutiae are left out, the best first kept; coordinates and angles are clamped to
/// what the record can hold.
[[nodiscard]] QByteArray WriteTemplateRecord(const TFingerTemplate& finger);

/// Reads the first view of a record. Nothing when any length, count or value disagrees with the others or with
/// the bytes at hand, so a row cut short or overwritten matches nobody.
[[nodiscard]] std::optional<TFingerTemplate> ReadTemplateRecord(const QByteArray& record);

} // namespace harbane::checkin
