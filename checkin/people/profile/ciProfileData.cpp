/*
 * Fetches a person's combined profile row and works out what a new visitor's form starts with.
 * NewVisitorDefaults takes title and gender from the visitor's type, adds the fixed visitor values
 * and then branches: a new family gets its place from the settings, while somebody joining a
 * family gets what FromHead copies from the head's row. The result is a plain list of field
 * numbers with values; nothing is stored here.
 */
#include "checkin/people/profile/ciProfileData.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/people/ciIndividual.h"
#include "checkin/people/ciMembershipSettings.h"
#include "checkin/people/ciValueTexts.h"
#include "checkin/people/profile/ciProfileFields.h"
#include "common/labels/ciSqlFile.h"

namespace harbane::checkin {
namespace {

using TDefaults = QList<TFieldDefault>;

// Sets IsItemText, so the value stands for a list entry's text. Entries written as plain braces
// leave the flag false and carry the value itself, such as "M" for Gender.
TFieldDefault Item(int fieldID, const QString& text)
{
    return {fieldID, text, true};
}

TDefaults TitleAndGender(TVisitorType type)
{
    switch (type) {
    case TVisitorType::vtHead:
    case TVisitorType::vtSon:
        return {Item(field::Title, "Mr."), {field::Gender, "M"}};
    case TVisitorType::vtSpouse:
        return {Item(field::Title, "Mrs."), {field::Gender, "F"}};
    case TVisitorType::vtDaughter:
        return {Item(field::Title, "Miss"), {field::Gender, "F"}};
    default:
        return {};
    }
}

TDefaults OfNewFamily(const THBSettings& settings)
{
    return {Item(field::City, settings.City),
            Item(field::State, settings.State),
            {field::ZipCode, settings.ZipCode},
            Item(field::Country, settings.Country),
            {field::NoDirectory, "0"}};
}

TDefaults FromHead(const TRecord& head, TVisitorType type)
{
    const auto his = [&](const QString& column) { return head.FieldAsString("ind_" + column); };
    TDefaults defaults{
        Item(field::Country, his("country")), {field::Address, PipesToLineBreaks(his("addr1")).trimmed()},
        Item(field::City, his("city")),       Item(field::State, his("state")),
        {field::ZipCode, his("zip")},         {field::CarrierRoute, his("carsort")},
        {field::HomePhone, his("h_phone")}};
    // vtOther is the one type that does not take over the head's last name.
    if (type != TVisitorType::vtOther)
        defaults.append({field::LastName, his("last_name")});
    if (type == TVisitorType::vtSpouse) {
        const QString marital = his("marital_cd");
        // A head without a marital status still gives the spouse MarriedCode, but no wedding date:
        // the test below looks at the head's own code, which is empty then. Any other code of the
        // head is copied as it is, also without the date.
        defaults.append({field::MaritalStatus, marital.isEmpty() ? MarriedCode : marital});
        if (marital == MarriedCode)
            defaults.append({field::WeddingDate, his("wedding_dt")});
    }
    return defaults;
}

} // namespace

std::optional<TRecord> QueryProfileData(TVXData& data, const TAppConfiguration& config, const QString& indID)
{
    return data.QueryRow(ReadSqlFile(config.SQLFolder + "sql_select_ind_family_data_raw.sqldata"), {{"pindid", indID}});
}

QString GetFamilyHeadID(TVXData& data, const QString& familyID)
{
    return ValueAsString(data.QueryValue("select ind_id from csind where family_id = :family and relat_cd = :head",
                                         {{"family", familyID}, {"head", HeadRelationCode}}));
}

QList<TFieldDefault> NewVisitorDefaults(const TNewProfile& visitor, const std::optional<TRecord>& head,
                                        const THBSettings& settings)
{
    TDefaults defaults = TitleAndGender(visitor.VisitorType);
    defaults += {Item(field::MemberStatus, "Visitor"), {field::Inactive, "0"}, {field::OwnStatement, "0"}};
    if (visitor.FamilyEntryType == TFamilyEntryType::etNewFamily)
        return defaults + OfNewFamily(settings);

    defaults.append({field::NoDirectory, "1"});
    return head ? defaults + FromHead(*head, visitor.VisitorType) : defaults;
}

} // namespace harbane::checkin
