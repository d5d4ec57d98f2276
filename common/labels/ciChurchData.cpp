#include "common/labels/ciChurchData.h"

#include "common/labels/ciSqlFile.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXFiles.h"

#include <QFileInfo>

namespace harbane {
namespace {

/// A logo that cannot be read is no reason to print nothing.
QVariant LogoFrom(const QString& fileName)
{
    try {
        return QFileInfo(fileName).isFile() ? QVariant(ReadFileBytes(fileName)) : QVariant();
    } catch (const EFileError& error) {
        LogException(error);
        return {};
    }
}

} // namespace

TChurchData::TChurchData(TVXData& data, const QString& reportsFolder, const QString& logoFile)
{
    const std::optional<TRecord> church = data.QueryRow(ReadSqlFile(reportsFolder + "sql_organization.sqldata"));

    TFieldDefs fields;
    QVariantList values;
    for (const char* name : {"OrganizationID", "OrganizationName", "OrganizationTaxID", "Address", "Address2", "City",
                             "State", "Zipcode", "Country", "Phone", "Fax", "Email", "Website", "PostalInformation"}) {
        fields.append({name, TFieldKind::Text, 255});
        values.append(church ? church->FieldAsString(name) : QString());
    }
    fields.append({"OrganizationLogo", TFieldKind::Blob});
    values.append(LogoFrom(logoFile));

    FOrganizationTable = THBVirtualTable(fields);
    FOrganizationTable.Append(values);
}

} // namespace harbane
