#pragma once

#include "reports/writer/uDesignDocument.h"

namespace harbane::reports {

/// Writes several properties of several components as one step, as an editor's OK does. They are written in the order
/// of each kind's table, so that one that depends on another comes out right. Every value is converted before anything
/// is written: one that does not suit throws EConvertError and changes nothing. Objects that may not be modified, and
/// properties that a kind lacks, are passed over. Says whether anything changed.
bool ApplyProperties(TDesignDocument& document, const std::vector<TComponent*>& components, const QVariantMap& values);

/// The same for the report's own properties: its variables, styles, data sets and options.
bool ApplyReportProperties(TDesignDocument& document, const QVariantMap& values);

/// The values that `names` hold in the component, for an editor to start from; names that it lacks are left out.
QVariantMap PropertiesOf(const TComponent& component, const QStringList& names);

} // namespace harbane::reports
