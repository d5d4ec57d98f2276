#pragma once

#include "common/data/VXData.h"

namespace harbane {

/// "OrganizationData": the church's name, address and logo, in one row.
class TChurchData
{
public:
    static inline const QString DataSetName = QStringLiteral("OrganizationData");

    /// The logo is left empty when there is no such file. Throws EError.
    TChurchData(TVXData& data, const QString& reportsFolder, const QString& logoFile);

    const THBVirtualTable& Table() const { return FOrganizationTable; }
    QString GetFieldData(const QString& fieldName) const { return FOrganizationTable[0].FieldAsString(fieldName); }

private:
    THBVirtualTable FOrganizationTable;
};

} // namespace harbane
