#include "common/labels/ciDataDictionaryData.h"

#include "common/labels/ciSqlFile.h"

namespace harbane {

TDataDictionaryData::TDataDictionaryData(TVXData& data, const QString& reportsFolder)
{
    const QString file = reportsFolder + "sql_select_field_labels_" + data.Dialect().Name() + ".sqldata";

    TFieldDefs fields;
    QVariantList captions;
    for (const TRecord& row : data.Query(ReadSqlFile(file))) {
        fields.append({row.FieldAsString("FieldLabel"), TFieldKind::Text, 60});
        captions.append(row.FieldAsString("Description"));
    }
    FData = THBVirtualTable(fields);
    FData.Append(captions);
}

} // namespace harbane
