/*
 * Two cached lists, one of family fields and one of individual fields, are filled from the
 * dictionary tables and then answer lookups by index, name or label number. Loading turns each row
 * into an item whose field name, data type and display flag are worked out once, so lookups merely
 * search and copy. The lists start empty, and until a load has run the searches find nothing. A
 * description asked for by name falls back on a fixed table of contribution captions, which needs
 * no database.
 */
#include "reports/writer/dictionary/uReportWriterDataDictionary.h"

#include "common/data/VXData.h"

#include <QHash>

#include <stdexcept>

namespace harbane::reports {

namespace {

// A label of blanks is the church's choice too, so the test is on the length and not on the trimmed text.
const QString FieldsSql = QStringLiteral(R"(
    select c.lbl_id, c.type, c.file_name, c.field_name, c.field_type, c.descs, c.category, c.col_state, c.lk_table,
           c.functions, case when length(u.descs) > 0 then u.descs else c.descs end as userdesc
    from cstable c left join csudflbl u on c.lbl_id = u.label_id
    where c.type = :ptype and c.file_name = :pfilename
    order by userdesc)");

/// Fields with these numbers are never offered to reports, whatever their category.
const QStringList HiddenLabels{"00130", "00142", "00143", "00179", "00180", "00167", "00447"};

// Cuts at the first '>', so "CSIND->FIRST_NAME" gives "FIRST_NAME": the '>' is at index 6 and the
// text from 7 on is kept. A column without one is returned whole and untrimmed; a blank one
// becomes empty.
QString FieldNameOf(const QString& column)
{
    if (column.trimmed().isEmpty())
        return {};
    const qsizetype arrow = column.indexOf(u'>');
    return arrow < 0 ? column : column.mid(arrow + 1);
}

/// An attribute's field is named after its table, "CSATTR-", once the table of the row is taken off.
QString DataTypeOf(const QString& fileName, const QString& fieldName, const QString& lookUpTable)
{
    const qsizetype dash = fieldName.indexOf(u'-');
    // The attribute test comes before the look-up test, so an attribute row that also names a
    // look-up table is still "ATTR".
    if (fileName == u"ATTRIBUTE" || (dash >= 0 && fieldName.left(dash) == u"CSATTR"))
        return QStringLiteral("ATTR");
    return lookUpTable.isEmpty() ? QStringLiteral("TEXT") : QStringLiteral("REF");
}

// Category and column state count as a pair, and each table type has its own list of pairs.
// Category 1 with state 7 is shown for "IND" but not for "FAM", which takes 2 with 7 or 2 with 2.
// The hidden labels are tested first and so override a matching pair; any other table type is not
// displayed.
bool IsDisplayed(const TFieldInfoItem& item)
{
    using TPair = std::pair<QString, QString>;
    static const QList<TPair> individual{{"1", "7"}, {"3", "7"}, {"0", "1"}, {"1", "3"}, {"1", "1"}, {"1", "2"}};
    static const QList<TPair> family{{"2", "7"}, {"2", "2"}};
    if (HiddenLabels.contains(item.LBL_ID))
        return false;
    const TPair pair{item.CATEGORY, item.COL_STATE};
    if (item.TBL_TYPE == u"IND")
        return individual.contains(pair);
    if (item.TBL_TYPE == u"FAM")
        return family.contains(pair);
    return false;
}

TFieldInfoItem ItemOf(const TRecord& row)
{
    TFieldInfoItem item{
        .LBL_ID = row.FieldAsString("lbl_id"),
        .TBL_TYPE = row.FieldAsString("type"),
        .FILE_NAME = row.FieldAsString("file_name"),
        .FIELD_NAME = FieldNameOf(row.FieldAsString("field_name")),
        .FIELD_TYPE = row.FieldAsString("field_type"),
        .DESCS = row.FieldAsString("descs"),
        .CATEGORY = row.FieldAsString("category"),
        .COL_STATE = row.FieldAsString("col_state"),
        .LK_TABLE = row.FieldAsString("lk_table"),
        .FIELDFUNC = row.FieldAsString("functions"),
        .USERDESC = row.FieldAsString("userdesc").trimmed(),
    };
    // These two read fields of the item itself, so they must follow its initialisation. The data
    // type needs the name with its leading table already cut off.
    item.DATATYPE = DataTypeOf(item.FILE_NAME, item.FIELD_NAME, item.LK_TABLE);
    item.DISPLAY = IsDisplayed(item);
    return item;
}

// Label numbers are stored as zero-padded text, so 130 must become "00130" before it can equal an
// LBL_ID.
QString LabelOf(int fieldID)
{
    return QStringLiteral("%1").arg(fieldID, 5, 10, QChar(u'0'));
}

// The pointer goes into the list itself and is valid until that list is loaded again; callers copy
// what they need at once. Null means that nothing matched.
const TFieldInfoItem* FindItem(const std::vector<TFieldInfoItem>& list, auto matches)
{
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

QString ContributionCaption(const QString& fieldName)
{
    static const QHash<QString, QString> captions{
        {"DESCS", "Description"},
        {"TOT_PLEDGED", "Total Pledged"},
        {"TOTAL_AMT", "Total Amount"},
        {"ACCT_TYPE", "Account Type"},
        {"LAST_GIFT_DT", "Last Gift Date"},
        {"YTD_AMT", "YTD Amount"},
        {"NP_YTD_AMT", "Additional YTD Received"},
        {"P_YTD_AMT", "YTD Received"},
        {"NP_AMT_RECEIVED", "Additional Received"},
        {"P_AMT_RECEIVED", "Received"},
        {"ACCT_ID", "Account ID"},
        {"ACCT_CD", "AccountCode"},
        {"ACCT_NAME", "AccountName"},
        {"FAMID", "Family ID"},
        {"INDID", "Individual ID"},
        {"TAX_IND", "Tax Deductible Indicator"},
        {"AMT", "Amount"},
        {"BATCH_DT", "Batch Date"},
        {"CHECK_NO", "Check #"},
        {"CONT_ID", "Contribution ID"},
        {"FAM_NAME", "Family Name"},
        {"NOTE", "Transaction Note"},
        {"TRAN_ID", "Transaction ID"},
        {"TAXAMT", "Tax Deductible Amount"},
        {"NONTAXAMT", "Non Tax Deductible Amount"},
        {"MTHTTL", "Month Total"},
        {"ACT1NAME", "Acount 1 Name"},
        {"ACT2NAME", "Acount 2 Name"},
        {"ACT3NAME", "Acount 3 Name"},
        {"ACT4NAME", "Acount 4 Name"},
        {"ACT1TTL", "Acount 1 Total"},
        {"ACT2TTL", "Acount 2 Total"},
        {"ACT3TTL", "Acount 3 Total"},
        {"ACT4TTL", "Acount 4 Total"},
        {"YTDTTL", "Year to Date Total"},
    };
    // The keys are upper case, hence the conversion; a name that is not among them gives an empty
    // string.
    return captions.value(fieldName.toUpper());
}

// Families come first. If their query throws, the individual list is not touched and keeps the
// rows of its previous load.
void TRWDataDictionary::Load(TVXData& data)
{
    LoadFamilyFields(data);
    LoadIndividualFields(data);
}

void TRWDataDictionary::LoadFamilyFields(TVXData& data)
{
    LoadList(data, "FAM", "CSFAMILY", FFamilyFieldList);
}

void TRWDataDictionary::LoadIndividualFields(TVXData& data)
{
    LoadList(data, "IND", "CSIND", FIndFieldList);
}

void TRWDataDictionary::LoadList(TVXData& data, const QString& type, const QString& fileName,
                                 std::vector<TFieldInfoItem>& list)
{
    // Cleared before the query runs, so a statement that fails leaves an empty list and not the
    // captions of an earlier load.
    list.clear();
    const THBQuery rows = data.Query(FieldsSql, {{"ptype", type}, {"pfilename", fileName}});
    list.reserve(size_t(rows.RecordCount()));
    for (const TRecord& row : rows)
        list.push_back(ItemOf(row));
}

const std::vector<TFieldInfoItem>& TRWDataDictionary::ListOf(const QString& fieldType) const
{
    // Three letters decide, so "Family" and "fam" both reach the family list, while an empty type
    // gets the individual one.
    return fieldType.left(3).toUpper() == u"FAM" ? FFamilyFieldList : FIndFieldList;
}

TFieldInfoItem TRWDataDictionary::GetFieldData(const QString& fieldType, int index) const
{
    // Tested before the cast, since -1 as a size_t would be a huge index and make at() throw.
    if (index < 0)
        return {.LBL_ID = QStringLiteral("-1")};
    return ListOf(fieldType).at(size_t(index));
}

TFieldInfoItem TRWDataDictionary::GetFieldData(const QString& fieldType, const QString& fieldName) const
{
    if (fieldName.isEmpty())
        return {};
    // Just the name asked for is raised to upper case; the stored one is compared exactly as the
    // dictionary spells it.
    const QString upper = fieldName.toUpper();
    const auto* item =
        FindItem(ListOf(fieldType), [&](const TFieldInfoItem& each) { return each.FIELD_NAME == upper; });
    return item ? *item : TFieldInfoItem();
}

TFieldInfoItem TRWDataDictionary::GetFieldDataByID(const QString& fieldType, int fieldID) const
{
    const QString label = LabelOf(fieldID);
    const auto* item = FindItem(ListOf(fieldType), [&](const TFieldInfoItem& each) { return each.LBL_ID == label; });
    return item ? *item : TFieldInfoItem();
}

QString TRWDataDictionary::GetSystemDefault(const QString& fieldType, int fieldID) const
{
    // An unknown number yields the empty item, and so an empty caption.
    return GetFieldDataByID(fieldType, fieldID).DESCS;
}

QString TRWDataDictionary::GetDescription(const QString& fieldType, int fieldID) const
{
    return GetFieldDataByID(fieldType, fieldID).USERDESC;
}

QString TRWDataDictionary::GetDescription(const QString& fieldType, const QString& fieldName) const
{
    const auto* item = FindItem(ListOf(fieldType), [&](const TFieldInfoItem& each) {
        return each.FIELD_NAME.compare(fieldName, Qt::CaseInsensitive) == 0;
    });
    // The fallback depends on whether an item was found, not on its text: a field whose caption
    // was trimmed to nothing returns empty here without trying the contribution captions.
    return item ? item->USERDESC : ContributionCaption(fieldName);
}

} // namespace harbane::reports
