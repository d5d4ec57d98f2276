#pragma once

#include "database/sample/Church.h"
#include "database/sample/Families.h"

/// The parts of a sample congregation, each of which fills its own tables.
namespace harbane::sample {

/// The user in the audit stamps.
inline constexpr auto Author = "sample";

/// Families, people, portraits, classes and saved groups.
void WriteMembership(TVXData& data, const TChurch& church, const TFamilies& families, QDate today);

/// Pass codes, key fobs, notes and usual events.
void WriteKioskSettings(TVXData& data, const TChurch& church, const TFamilies& families);

/// Allergies, needs, drop-off items and action codes.
void WriteCare(TVXData& data, const TChurch& church, const TFamilies& families);

void WriteAuthorizations(TVXData& data, const TFamilies& families);

/// The check-out logs and the attendance of the 52 Sundays before today.
void WriteVisits(TVXData& data, const TChurch& church, const TFamilies& families, QDate today);

} // namespace harbane::sample
