/*
 * Reads who may collect a person, what the desk can ask them, and where mail can reach them. A
 * single statement fetches the adults together with the columns that can serve as checks.
 * LoadAuthorizedForCheckOut turns each row into a TAuthorizedAdult and has VerificationText format
 * the requested fields by their type. LoadEmailAddresses reads the addresses of one person, and
 * EmailChoices makes menu entries of such a set.
 */
#include "checkin/checkin/checkout/ciAuthorizedAdults.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ciDataDictionary.h"
#include "checkin/people/ciPersonNames.h"
#include "checkin/people/lists/ciReferenceLists.h"
#include "checkin/people/lists/ciRows.h"
#include "common/data/VXData.h"
#include "common/text/VXAges.h"
#include "common/text/VXDates.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

// The one ftNumber field that is shown as it is stored; the others are flags and become yes or no.
constexpr int EnvelopeNumberField = 46;
constexpr std::array InactiveFlagFields{62, 407};
// In the order of TEmailAddresses, because EmailChoices labels address i with field i.
constexpr std::array EmailFields{84, 421, 422};

// The inner select is distinct, so a repeated authorisation does not list an adult twice. The left
// join keeps the adults even when the person has no csind row; famid is then null and all of them
// sort as another family. The three codes come out as descriptions under their own column names,
// while the sorting still uses the code in a.relat_cd.
constexpr auto SelectAdults =
    "select a.ind_id, a.family_id as authfamid, a.env_no, a.title, a.first_name, a.mid_name, a.last_name, a.suffix,"
    " a.prefername, a.birth_dt, a.h_phone, a.c_phone, a.w_phone, a.wedding_dt, a.email1, a.email2, a.email3, a.zip,"
    " (select max(descs) from csreftbl where tbl_id = a.marital_cd) as marital_cd,"
    " (select max(descs) from csreftbl where tbl_id = a.mem_status) as mem_status,"
    " (select max(descs) from csreftbl where tbl_id = a.relat_cd) as relat_cd, p.family_id as famid"
    " from (select distinct authpersonid from ciauthorized where hbpersonid = :person and authorized = 1) z"
    " inner join csind a on a.ind_id = z.authpersonid left join csind p on p.ind_id = :person"
    " order by case when a.family_id = p.family_id then 0 else 1 end, a.relat_cd, a.last_name, a.first_name";

bool IsSelectedAsDescription(const QString& column)
{
    // Has to match the columns that SelectAdults replaces by a description. One that is missing
    // here would have its description looked up as if it were a code.
    return QStringList{"marital_cd", "mem_status", "relat_cd"}.contains(column, Qt::CaseInsensitive);
}

QString VerificationText(TVXData& data, const TFieldInfo& field, const QString& value)
{
    using enum TFieldType;
    switch (field.fielddatatype) {
    case ftNumber:
        if (field.lbl_id == EnvelopeNumberField)
            return value;
        return std::ranges::count(InactiveFlagFields, field.lbl_id) > 0 ? InactiveFlagToYesNo(value)
                                                                        : FlagToYesNo(value);
    case ftPhone:
    case ftAlpha:
        return value;
    case ftAge:
        return AgeFromYYYYMMDD(value);
    case ftLookup:
        return IsSelectedAsDescription(field.dbfieldname) ? value
                                                          : LookupReferenceDescription(data, field.lk_key, value);
    case ftDate:
        return FormatYYYYMMDD(value, true);
    case ftMonth:
        return DateTextMonthName(value, false);
    case ftMthDay:
        return FormatMonthDay(value);
    case ftYear:
        return DateTextYear(value);
    case ftGrade:
        return GradeCodeToText(value);
    // A type without a case gives an empty text, which still takes its place in the list.
    default:
        return {};
    }
}

TEmailAddresses EmailsOf(const TRecord& person)
{
    return {person.FieldAsString("email1"), person.FieldAsString("email2"), person.FieldAsString("email3")};
}

} // namespace

QList<TAuthorizedAdult> LoadAuthorizedForCheckOut(TVXData& data, const TAppConfiguration& config,
                                                  const TDataDictionary& dictionary, const QString& indID,
                                                  const QList<int>& verifyFieldIDs)
{
    return ReadRows(data.Query(SelectAdults, {{"person", indID}}), [&](const TRecord& row) {
        const QString family = row.FieldAsString("famid");
        // Two people without a family both have an empty id, which must not count as a family in
        // common.
        const bool ownFamily = !family.isEmpty() && row.FieldAsString("authfamid") == family;
        TAuthorizedAdult adult{
            .IndID = row.FieldAsString("ind_id"),
            .Name = BuildIndividualDisplayName(row, {.UsePreferredName = config.UsePreferredName, .WithSuffix = true}),
            .Relationship = row.FieldAsString("relat_cd") + (ownFamily ? " *" : ""),
            .Emails = EmailsOf(row)};

        for (const int fieldID : verifyFieldIDs) {
            const TFieldInfo* field = dictionary.GetData(fieldID);
            // A field can be in the dictionary and still not be among the columns of SelectAdults.
            const bool known = field && row.HasField(field->dbfieldname);
            // Something is added for an unknown field too, so that entry i of Verification belongs
            // to entry i of verifyFieldIDs.
            adult.Verification +=
                known ? Trim(VerificationText(data, *field, row.FieldAsString(field->dbfieldname))) : QString();
        }
        return adult;
    });
}

TEmailAddresses LoadEmailAddresses(TVXData& data, const QString& indID)
{
    const auto row = data.QueryRow("select email1, email2, email3 from csind where ind_id = :id", {{"id", indID}});
    return row ? EmailsOf(*row) : TEmailAddresses();
}

QList<TEmailChoice> EmailChoices(const TEmailAddresses& addresses, const TDataDictionary& dictionary)
{
    QList<TEmailChoice> choices;
    QStringList all;
    for (size_t i = 0; i < addresses.size(); ++i) {
        // An empty address is skipped without shifting the index, so the others keep their labels.
        // With only the first and third filled, the entries are labelled by fields 84 and 422, and
        // a last one holds both addresses, joined by a semicolon.
        if (const QString address = Trim(addresses[i]); !address.isEmpty()) {
            choices += {dictionary.GetDescription(EmailFields[i]) + ":  " + address, address};
            all += address;
        }
    }
    if (all.size() > 1)
        choices += {QObject::tr("Send to All Emails"), all.join("; ")};
    return choices;
}

} // namespace harbane::checkin
