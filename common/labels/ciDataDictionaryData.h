#pragma once

#include "common/data/VXData.h"

namespace harbane {

/// "DataDictionaryData": one row, with a field for each of the membership database's captions.
class TDataDictionaryData
{
public:
    static inline const QString DataSetName = QStringLiteral("DataDictionaryData");

    /// Throws EError.
    TDataDictionaryData(TVXData& data, const QString& reportsFolder);

    const THBVirtualTable& Table() const { return FData; }
    QString GetFieldData(const QString& fieldName) const { return FData[0].FieldAsString(fieldName); }

private:
    THBVirtualTable FData;
};

} // namespace harbane
