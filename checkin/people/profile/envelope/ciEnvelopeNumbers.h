#pragma once

#include <QStringList>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

// An envelope number identifies a person at the kiosk, so no two people may have the same. The column is a text.

/// One above the highest whole number in use; 1 when there is none.
qint64 NextEnvelopeNumber(TVXData& data);
/// The next eleven.
QStringList EnvelopeSuggestions(TVXData& data);

/// Whether somebody other than `exceptID` has it. An empty number is nobody's.
bool EnvelopeNumberUsed(TVXData& data, const QString& envNo, const QString& exceptID = {});

QString EnvelopeNumberUsedTitle();
QString EnvelopeNumberUsedText(const QString& envNo);

} // namespace harbane::checkin
