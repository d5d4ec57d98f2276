/*
 * Checks the people searches, the texts shown in grid cells and the reading of settings against
 * the sample congregation. Most tests change single columns with Set, run a query through Found or
 * FoundBy, and compare first names in the order the query returns them. Cell takes another path:
 * it looks up one person by name and asks TGridCells for the text of one field. The tests take the
 * back end as their parameter, so one set of expectations has to hold for each. The last tests
 * turn to INI files, csappconfig and zip codes.
 */
#include "checkin/frame/grids/ciFieldTexts.h"
#include "checkin/frame/grids/ciGridCells.h"
#include "checkin/people/ciMembershipSettings.h"
#include "checkin/people/ciZipCodeLookup.h"
#include "checkin/people/lists/ciReferenceLists.h"
#include "checkin/people/search/ciFieldSearch.h"
#include "checkin/people/search/ciPersonSearch.h"
#include "common/settings/VXIniFile.h"
#include "tests/checkin/search/SampleChurch.h"

namespace harbane::test {
namespace {

using namespace checkin;
using enum TSelectFieldsType;

class Search : public TSampleChurch
{
protected:
    /// The first names that are found, or the heads of the families.
    QString Found(const TRecordQuery& query)
    {
        // Nothing is sorted here, so an expected string such as "Dorothy Harold" also checks the
        // order of the query itself.
        QStringList names;
        for (const TRecord& row : query.Open(Data))
            names += row.FieldAsString(query.Type == ftfamily ? "head" : "first_name");
        return names.join(' ');
    }

    QString FoundBy(int fieldID, const TSearchValue& value, TSelectFieldsType type = ftIndividuals)
    {
        // BuildFieldSearch may return no query at all. "no search" keeps that apart from an empty
        // string, which means that a search ran and found nobody.
        const auto query = BuildFieldSearch(*Dictionary.GetData(fieldID), type, value);
        return query ? Found(*query) : "no search";
    }

    TSearchValue Choice(int fieldID, const QString& description)
    {
        for (const TListValue& entry : LoadSearchChoices(Data, Dictionary, *Dictionary.GetData(fieldID))) {
            if (entry.Text == description)
                return {.Choice = entry};
        }
        // A description missing from the list ends the test here, instead of letting it search
        // with an empty choice.
        throw EError("The list lacks " + description);
    }

    QString Cell(const QString& name, int fieldID)
    {
        // The number 99999 takes up no cell: index 0 below is the text of fieldID, just as it is
        // for a list that holds one field alone.
        const TFieldList fields{99999, fieldID};
        // Inactive people are included so that a test can store anything in active_ind and still
        // find the person. The query must also fetch the columns that the cells need, hence
        // ColumnsFor with the same field list.
        const THBQuery rows = PrepareNameSearchQuery(Data, name, {.IncludeInactive = true})
                                  .Open(Data, TGridCells::ColumnsFor(Dictionary, ftIndividuals, fields));
        return TGridCells(Data, Dictionary, ftIndividuals, fields, rows).Text(rows.First().value(), 0);
    }
};
ON_BOTH_BACK_ENDS(Search);

TEST_P(Search, TypedTextFindsNamesEnvelopesAndAddresses)
{
    Set("Emil", "email3", "emil@school.example");
    Set("Anna", "last_name", "A\\B!C");
    // Null and empty in active_ind both have to count as active, or the cases for Liam and Maeve
    // below would find nobody.
    Set("Liam", "active_ind", QVariant());
    Set("Maeve", "active_ind", "");

    // With a comma the last name comes first, without one the first name does, and each part
    // matches from its beginning: "Whit," finds the family but "rien" finds nobody. A backslash
    // and an exclamation mark stand for themselves, while _ and % work as wildcards, so "Wh_t%r"
    // finds the same two people as "Whit,". "Sloane" finds nobody because Victor is inactive, and
    // the quotes in the last case remain plain text.
    const std::pair<const char*, const char*> cases[] = {
        {"o'brien, li", "Liam"},
        {" Liam  O'B ", "Liam"},
        {"Whit,", "Dorothy Harold"},
        {", mae", "Maeve"},
        {"101", "Seán"},
        {"emil@s", "Emil"},
        {"a\\b!", "Anna"},
        {"Wh_t%r", "Dorothy Harold"},
        {"rien", ""},
        {"Sloane", ""},
        {"' or ''='", ""},
    };
    Set("Harold", "active_ind", "0");
    for (const auto& [text, names] : cases)
        EXPECT_EQ(Found(PrepareNameSearchQuery(Data, text)), names) << text;

    // With true the text may stand inside a name. With false it has to match from the start, and
    // for ftfamily the answer is the head of the family rather than each member.
    EXPECT_EQ(Found(BuildQuickSearchSQL(Data, "itak", true)), "Dorothy Harold");
    EXPECT_EQ(Found(BuildQuickSearchSQL(Data, "O'Brien", false, ftfamily)), "Seán");
    // The search for duplicates does find Victor, whom the ordinary search for "Sloane" above
    // leaves out as inactive.
    EXPECT_EQ(Found(PrepareDuplicateQuery("Vic", "Slo")), "Victor");
}

TEST_P(Search, AdultWhoseAuthorisationsWereWithdrawnIsNotAuthorized)
{
    // The rows stay in the table with authorized at 0, so AuthorizedOnly has to read that column;
    // the mere presence of a row is not enough.
    Data.Execute("update ciauthorized set authorized = 0"
                 " where authpersonid in (select ind_id from csind where last_name = 'Sloane')");
    EXPECT_EQ(Found(PrepareNameSearchQuery(Data, "Sloane", {.IncludeInactive = true})), "Victor");
    EXPECT_EQ(Found(PrepareNameSearchQuery(Data, "Sloane", {.IncludeInactive = true, .AuthorizedOnly = true})), "");
    EXPECT_EQ(Found(PrepareIndIDSearchQuery(Data, OBriens.MemberIDs[0], {.AuthorizedOnly = true})), "Seán");
}

TEST_P(Search, PhonesMatchWhateverTheirPunctuation)
{
    Set("Liam", "h_phone", "(314) 777-0199");
    Set("Emil", "c_phone", "314.777.0199");

    // This search looks at home and mobile numbers alike and compares digits: "777-01" becomes
    // 77701, which stands inside 3147770199. "none" holds no digits and has to find nobody, not
    // everybody.
    EXPECT_EQ(Found(PreparePhoneSearchQuery(Data, "7770199")), "Emil Liam");
    EXPECT_EQ(Found(PreparePhoneSearchQuery(Data, "777-01")), "Emil Liam");
    EXPECT_EQ(Found(PreparePhoneSearchQuery(Data, "none")), "");
    // The search by field looks at h_phone alone, so Emil's c_phone is not found. It matches from
    // the first digit unless Contains is set: 314777 begins Liam's number, 7770199 does not. "()"
    // leaves no digits, hence no query.
    EXPECT_EQ(FoundBy(HomePhone, {.Text = "314-777"}), "Liam");
    EXPECT_EQ(FoundBy(HomePhone, {.Text = "777-0199"}), "");
    EXPECT_EQ(FoundBy(HomePhone, {.Text = "777-0199", .Contains = true}), "Liam");
    EXPECT_EQ(FoundBy(HomePhone, {.Text = "()"}), "no search");
}

TEST_P(Search, DayIsFoundInEveryStoredForm)
{
    Set("Anna", "birth_dt", "19010203");
    Set("Emil", "birth_dt", "02/03/1901");
    // This is the 2nd of March. Liam would turn up below if day and month were swapped.
    Set("Liam", "birth_dt", "19010302");
    // The last second of the day shows that a search by day has to cover the time part up to
    // midnight.
    Set("Zoë", "create_ts", QDateTime({1999, 2, 3}, {23, 59, 59}));

    EXPECT_EQ(FoundBy(BirthDate, {.Day = {1901, 2, 3}}), "Anna Emil");
    EXPECT_EQ(FoundBy(CreatedDate, {.Day = {1999, 2, 3}}), "Zoë");
    EXPECT_EQ(FoundBy(BirthDate, {}), "no search");
}

TEST_P(Search, ListValuesAreFoundWhereEachFieldKeepsThem)
{
    Set("Victor", "city", "Elsewhere");
    const TRefTableEntry allergy = LoadRefTableListBox(Data, AllergyTable).last();
    Data.Execute("delete from csattr");
    // Two rows in csattr match Liam, under both spellings of the list, yet the search has to name
    // him once.
    for (const QString list : {"udf3", "UDF3"})
        Data.InsertRow("csattr", {{"ind_id", OBriens.MemberIDs[3]}, {"tbl_name", list}, {"tbl_id", allergy.TblID}});

    EXPECT_EQ(FoundBy(Allergies, Choice(Allergies, allergy.Description)), "Liam");
    EXPECT_EQ(FoundBy(MemberStatus, Choice(MemberStatus, "Deceased")), "Harold");
    // The code 999 does not occur in Victor's row; he is found by the text "Elsewhere", which his
    // city column holds in place of a code.
    EXPECT_EQ(FoundBy(City, {.Choice = {"0000000000000999", "Elsewhere"}}), "Victor");
    EXPECT_EQ(FoundBy(Gender, Choice(Gender, "Female")), "Anna Maeve Renée Zoë Dorothy");
    EXPECT_EQ(FoundBy(Grade, Choice(Grade, "2nd")), "Zoë");
    EXPECT_EQ(FoundBy(Age, {.Text = "4"}), "Liam");
}

TEST_P(Search, EveryOfferedFieldCanBeSearchedAndShown)
{
    // Text, choice and day are all filled, so each field finds the kind of value it needs. The
    // call to value() below throws when no query is built, so a field that cannot be searched
    // fails as well.
    const TSearchValue value{.Text = "1", .Choice = {"1", "x"}, .Day = Today()};
    for (const TSelectFieldsType type : {ftIndividuals, ftfamily}) {
        for (const TFieldInfo* field : LoadSearchFields(Dictionary, type))
            EXPECT_NO_THROW(BuildFieldSearch(*field, type, value).value().Open(Data)) << field->lbl_id;
    }

    TFieldInfo forged = *Dictionary.GetData(FirstName);
    // A column name cannot be bound like a value, so one that contains backticks has to be refused
    // before it reaches a statement.
    forged.dbfieldname = "first_name` like '%' or `last_name";
    EXPECT_THROW(BuildFieldSearch(forged, ftIndividuals, value), EError);
}

TEST_P(Search, CellsShowTextsInPlaceOfCodes)
{
    struct TCase
    {
        int Field;
        QString Column;
        QString Stored;
        QString Shown;
    };
    // The rows run in order on the same person, and each change stays. When h_phone is blanked,
    // unl_h_phone still holds " 1 ", so an empty number shows nothing rather than "Unlisted". The
    // same stored " 1" reads "No" for field 407 and "Yes" for field 18. The row that replaces
    // ind_id comes last because it changes Liam's key.
    const TCase cases[] = {
        {Gender, "sex", "F", "Female"},
        {Grade, "grade", "D0", "2nd"},
        {BirthDate, "birth_dt", "19991231", "12/31/1999"},
        {CreatedDate, "create_ts", "2020-03-04 05:06:07", "03/04/2020 05:06:07"},
        {Address, "addr1", "1 Elm St|Flat 2|", "1 Elm St, Flat 2"},
        {City, "city", "Elsewhere", "Elsewhere"},
        {MemberStatus, "mem_status", "0000000000000007", "Deceased"},
        {MemberStatus, "mem_status", "0000000000000001", ""}, // a code of another list
        {HomePhone, "unl_h_phone", " 1 ", "Unlisted"},
        {HomePhone, "h_phone", " ", ""},
        {84, "unl_email", "1", "Unlisted"},
        {407, "active_ind", " 1", "No"},
        {18, "baptized_ind", " 1", "Yes"},
        {46, "env_no", "007", "007"},
        {130, "ind_id", "42", "42"},
    };
    for (const auto& [field, column, stored, shown] : cases) {
        Set("Liam", column, stored);
        EXPECT_EQ(Cell("Liam", field), shown) << column.toStdString();
    }
}

TEST_P(Search, AllergiesAreReadAfreshWhateverTheCaseOfTheirList)
{
    Data.Execute("delete from csattr");
    // This first reading comes before the new items exist. Descriptions kept from it would be
    // missing from the cells read below.
    EXPECT_EQ(Cell("Liam", Allergies), "");

    for (const auto& [list, name] : {std::pair("udf3", "Wasps"), std::pair("UDF3", "Apples")}) {
        // Wasps goes in before Apples, so the expected "Apples; Wasps" shows that the texts are
        // sorted and do not follow the order of insertion.
        const QString code = InsertAllergyItem(Data, name, "admin").value();
        Data.InsertRow("csattr", {{"ind_id", OBriens.MemberIDs[3]}, {"tbl_name", list}, {"tbl_id", code}});
    }
    EXPECT_EQ(Cell("Liam", Allergies), "Apples; Wasps");

    // A long list gets them by another statement.
    THBQuery crowd(TFieldDefs{{"ind_id"}});
    // The rows hold nothing but ind_id, so the allergies have to be looked up by that key for 2001
    // people.
    crowd.Append({OBriens.MemberIDs[3]});
    for (int stranger = 0; stranger < 2000; ++stranger)
        crowd.Append({QString::number(stranger)});
    EXPECT_EQ(TGridCells(Data, Dictionary, ftIndividuals, {Allergies}, crowd).Text(crowd[0], 0), "Apples; Wasps");
}

TEST_P(Search, DatesAndGradesRankInTheirOwnOrder)
{
    // Each value must rank strictly below the next. As plain text "01/01/2000" would come before
    // "19991231"; by rank it follows it, and a time on the same day, 20000101093000, comes later
    // still. A date without a year ranks below the full dates.
    const std::pair<int, QStringList> ascending[] = {
        {BirthDate, {"", "1231", "19991231", "01/01/2000", "20000101093000", "2000-01-02 00:00:00.000"}},
        {Grade, {"", "00", "A0", "B0", "C0", "L0", "O0"}},
    };
    for (const auto& [fieldID, values] : ascending) {
        const TFieldInfo& field = *Dictionary.GetData(fieldID);
        for (qsizetype i = 1; i < values.size(); ++i)
            EXPECT_LT(StoredValueRank(field, values[i - 1]), StoredValueRank(field, values[i])) << i;
    }
}

TEST_P(Search, DamagedSettingsGiveTheDefaults)
{
    // IND holds no usable number and FAM is empty, so both lists fall back to their defaults. For
    // widths, "abc" and -4 give 100, not the 55 that the column had before, while 210 is kept.
    WriteTestFile(Config.GridsINI, "[G]\nIND=\xff~x~\nFAM=\n36=abc\n37=-4\n70=210\n[\n");
    EXPECT_EQ(LoadGridColumnList(Config, "G", ftIndividuals), (TFieldList{36, 37, 70}));
    EXPECT_EQ(LoadGridColumnList(Config, "G", ftfamily), TFieldList{67});
    for (const auto& [number, width] : {std::pair(36, 100), std::pair(37, 100), std::pair(70, 210)}) {
        TGridColumns columns{{.Width = 55, .Number = number}};
        RestoreGridColumnWidths(columns, Config, "G");
        EXPECT_EQ(columns[0].Width, width);
    }

    WriteIniString(Config.CIGridSettingsINI, "SELECT FIELDS", "OUT_WIDTH", "40~x~60~");
    // Reading stops at the first part that is not a number. Otherwise 60 would move up to the
    // second place and be given to the wrong column.
    EXPECT_EQ(LoadWidthList(Config, "OUT"), QList{40});

    TVerifyFields fields = LoadVerifyFields(Config, Dictionary);
    ASSERT_EQ(fields.size(), 8);
    EXPECT_EQ(fields[0], (TVerifyField{83, "Mobile Phone", true}));
    // Two of the eight defaults are kept, in reverse order, so the round trip checks both the
    // order and the omissions.
    fields = {fields[2], fields[1]};
    SaveVerifyFields(Config, fields);
    EXPECT_EQ(LoadVerifyFields(Config, Dictionary), fields);
}

TEST_P(Search, MembershipSettingsAndZipCodesAreRead)
{
    Data.Execute("delete from csappconfig");
    THBSettings settings;
    settings.Load(Data, Config);
    // With csappconfig empty, the connector falls back to its default.
    EXPECT_EQ(settings.NameConnector, " & ");

    WriteIniString(Config.HBSysPrefINI, "FOLKBOOK", "AreaCode", "618");
    Data.ExecuteScript(
        "insert into csappconfig (ini_section, ini_entry, ini_setting) values"
        " ('FOLKBOOK', 'NameConnector', 'and '), ('FOLKBOOK', 'UseCasualName', 'T');"
        "insert into csreftbl (tbl_name, tbl_id, descs) values ('CITY', 'c', 'Alton'), ('STATE', 's', 'IL');"
        "insert into cszip (zip_cd, city_id, state_id) values ('00001', 'c', 's')");
    // Loading again into the same object has to replace the earlier values. The stored 'and '
    // comes back with one blank on either side, and AreaCode comes from the INI file, not from the
    // table.
    settings.Load(Data, Config);
    EXPECT_EQ(settings.NameConnector, " and ");
    EXPECT_TRUE(settings.UseCasualName);
    EXPECT_EQ(settings.AreaCode, "618");

    TZipCodeLookup places;
    places.LoadZipCodeDataList(Data);
    EXPECT_EQ(places.hbcmsLookupCityStateFromZip("00001"), (TZipCodeItem{"Alton", "IL"}));
    // Four digits that merely begin a known code are not a match.
    EXPECT_EQ(places.hbcmsLookupCityStateFromZip("0000"), std::nullopt);
}

} // namespace
} // namespace harbane::test
