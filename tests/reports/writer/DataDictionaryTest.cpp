/*
 * Tests how field captions are read from the database and reach the report writer. The rows of a
 * test go in first, then the dictionary is loaded from them, since it answers from the lists it
 * read at the load. The captions are checked in the dictionary, through the helpers that fall back
 * on a field's own name, and in the tree of a real writer window. Injected statement failures show
 * that the dictionary throws, while the loader and the window above it carry on without captions.
 */
#include "common/system/VXFolders.h"
#include "reports/engine/data/uTableDataSet.h"
#include "reports/writer/dictionary/uReportWriterDataDictionary.h"
#include "reports/writer/trees/uDataTree.h"
#include "reports/writer/trees/uDataTreeSources.h"
#include "reports/writer/trees/ui/frmDataTree.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "tests/reports/writer/DesignFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ui/TestWindows.h"

#include <QTest>
#include <QTreeWidget>

namespace harbane::reports::test {
namespace {

using namespace harbane::test;

// Supplies rows for the dictionary on top of those the test database already holds, such as label
// 00037. Its tests are run against both database back ends.
class FieldDictionary : public TDatabaseTest
{
protected:
    // The system caption is derived from the label, for example "System 09001". The label is text
    // with leading zeros, although the dictionary is later asked for the number 9001.
    void AddField(const QString& label, const QString& type, const QString& file, const QString& fieldName,
                  const QString& category, const QString& state)
    {
        Data.Execute("insert into cstable (lbl_id, type, file_name, field_name, descs, category, col_state)"
                     " values (:label, :type, :file, :field, :descs, :category, :state)",
                     {{"label", label},
                      {"type", type},
                      {"file", file},
                      {"field", fieldName},
                      {"descs", "System " + label},
                      {"category", category},
                      {"state", state}});
    }

    void Label(const QString& label, const QString& caption)
    {
        Data.Execute("insert into csudflbl (label_id, descs) values (:label, :caption)",
                     {{"label", label}, {"caption", caption}});
    }

    // Call this after the rows are inserted. A dictionary loaded earlier does not see them.
    TRWDataDictionary Loaded()
    {
        TRWDataDictionary dictionary;
        dictionary.Load(Data);
        return dictionary;
    }
};
ON_BOTH_BACK_ENDS(FieldDictionary);

TEST_P(FieldDictionary, CaptionsComeFromTheChurchsLabelsElseTheSystemsWhateverTheCaseOfTheName)
{
    Label("00037", "Surname");
    const TRWDataDictionary dictionary = Loaded();

    EXPECT_EQ(dictionary.GetDescription("BadgeData", "first_name"), "First Name")
        << "of the two fields of one column, the first caption in alphabetical order";
    EXPECT_EQ(dictionary.GetDescription("BadgeData", "LAST_NAME"), "Surname");
    EXPECT_EQ(dictionary.GetDescription("familydata", "mail_name"), "Mail Name") << "fam in any case: families";
    EXPECT_EQ(dictionary.GetDescription("", "mail_name"), "") << "anything else: individuals";
    EXPECT_EQ(dictionary.GetDescription("BadgeData", "tot_pledged"), "Total Pledged") << "a contribution column";
    EXPECT_EQ(dictionary.GetDescription("BadgeData", "no_such_field"), "");
    // The number 37 finds the label "00037". The description is the church's own caption, while
    // the system default passes over it and still gives the original one.
    EXPECT_EQ(dictionary.GetDescription("IND", 37), "Surname");
    EXPECT_EQ(dictionary.GetSystemDefault("IND", 37), "Last Name");
    EXPECT_EQ(dictionary.GetFieldDataByID("IND", 36).FIELD_NAME, "FIRST_NAME");
    EXPECT_GT(dictionary.CountFamFields(), 0);
    EXPECT_GT(dictionary.CountIndFields(), dictionary.CountFamFields());
}

TEST_P(FieldDictionary, ALabelOfBlanksWinsOverTheSystemsAndLeavesTheFieldItsOwnName)
{
    // Blanks count as a caption that was given, so the system's caption does not step in, yet they
    // come back trimmed to nothing.
    Label("00075", "   ");
    const TRWDataDictionary dictionary = Loaded();
    EXPECT_EQ(dictionary.GetDescription("IND", 75), "");

    THBVirtualTable table({{"prefername"}});
    TTableDataSet badge("BadgeData", table);
    // An empty caption and a missing dictionary both fall back on the field's own name. The table
    // has no first_name column, and its caption is found all the same, because only the names are
    // looked up.
    EXPECT_EQ(FieldCaption(&dictionary, badge, "prefername"), "prefername");
    EXPECT_EQ(FieldCaption(&dictionary, badge, "first_name"), "First Name");
    EXPECT_EQ(FieldCaption(nullptr, badge, "first_name"), "first_name");

    TDataSetList attached;
    attached.Add(DataSetOf("BadgeData", table));
    // The function built here takes the data sets from the lambda, which refers to the local list,
    // so that list must outlive it. It answers with an empty text where there is no caption and
    // for a data set that is not attached, and leaves it to the caller to show the field's name.
    const auto captions = FieldCaptions(
        {.DataSets = [&] { return attached; }, .Dictionary = std::make_shared<TRWDataDictionary>(dictionary)});
    EXPECT_EQ(captions("badgedata", "first_name"), "First Name");
    EXPECT_EQ(captions("BadgeData", "prefername"), "") << "no caption of its own";
    EXPECT_EQ(captions("Elsewhere", "first_name"), "");
}

TEST_P(FieldDictionary, NamesLoseTheirTableAndFieldsAreOfferedByCategoryAndState)
{
    // These two rows agree in type, category and state, so the label number alone decides that 167
    // is not offered while 9001 is.
    AddField("09001", "FAM", "CSFAMILY", "CSFAMILY->SHOWN", "2", "7");
    AddField("00167", "FAM", "CSFAMILY", "CSFAMILY->HIDDEN_BY_NUMBER", "2", "7");
    AddField("09002", "IND", "CSIND", " plain name", "2", "1");
    AddField("09003", "IND", "CSIND", "CSIND->ATTRIBUTE_LIKE", "3", "7");
    AddField("09004", "IND", "CSIND", "CSIND->CSATTR-12", "1", "1");
    const TRWDataDictionary dictionary = Loaded();

    const TFieldInfoItem shown = dictionary.GetFieldDataByID("FAM", 9001);
    EXPECT_EQ(shown.FIELD_NAME, "SHOWN");
    EXPECT_TRUE(shown.DISPLAY);
    EXPECT_FALSE(dictionary.GetFieldDataByID("FAM", 167).DISPLAY);
    const TFieldInfoItem plain = dictionary.GetFieldDataByID("IND", 9002);
    EXPECT_EQ(plain.FIELD_NAME, " plain name") << "no table, no trimming";
    EXPECT_FALSE(plain.DISPLAY) << "an individual's category 2";
    EXPECT_TRUE(dictionary.GetFieldDataByID("IND", 9003).DISPLAY);
    EXPECT_EQ(dictionary.GetFieldData("IND", "attribute_like").LBL_ID, "09003");
    EXPECT_EQ(dictionary.GetFieldData("IND", "").LBL_ID, "");
    // A number asks for a position in the list, not for a label. Position -1 gives an item marked
    // "-1", and the count itself, one past the last position, throws.
    EXPECT_EQ(dictionary.GetFieldData("IND", -1).LBL_ID, "-1");
    EXPECT_THROW(dictionary.GetFieldData("IND", dictionary.CountIndFields()), std::out_of_range);
    EXPECT_EQ(dictionary.GetFieldData("IND", "LAST_NAME").DATATYPE, "TEXT");
    // "CSIND->CSATTR-12" becomes "CSATTR-12" before its type is judged. "ATTRIBUTE_LIKE" stays
    // TEXT, so the mere start of the word attribute is not enough.
    EXPECT_EQ(dictionary.GetFieldDataByID("IND", 9004).DATATYPE, "ATTR") << "an attribute once its table is off";
    EXPECT_EQ(dictionary.GetFieldDataByID("IND", 9003).DATATYPE, "TEXT");
}

TEST_P(FieldDictionary, AFailedReadThrowsAndASecondLoadReplacesTheLists)
{
    TRWDataDictionary dictionary = Loaded();
    const int families = dictionary.CountFamFields();
    dictionary.Load(Data);
    // An equal count means that the lists were emptied before they were filled again; otherwise it
    // would have doubled.
    EXPECT_EQ(dictionary.CountFamFields(), families);

    // Set only now, because the two loads above have to succeed. From here on the read of cstable
    // fails.
    TStatementFault fault(Data, "from cstable");
    EXPECT_THROW(dictionary.Load(Data), EDatabaseError);
}

TEST_P(FieldDictionary, TheWriterShowsABadgesFieldsInTheChurchsCaptions)
{
    Label("00037", "Surname");
    TDataSetList dataSets;
    dataSets.Add(DataSetOf("BadgeData", LoadTable(ProgramFolder() + "reports/samplebadgedata.xml")));
    TReportWriterWindow window(TReportTemplate::LoadFromFile(ProgramFolder() + "reports/NameBadge4x2Style1.fr3"),
                               {.DataSets = [&] { return dataSets; }, .FieldDictionary = &Data});
    window.show();

    auto& fields = Find<QTreeWidget>(window, "DataTree");
    const auto surname = fields.findItems("Surname", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(surname.size(), 1);
    fields.setCurrentItem(surname.front());
    // The tree shows the church's caption, but what goes into a report is the column's own name,
    // so a changed caption does not disturb existing reports.
    EXPECT_EQ(window.DataTree().GetFieldName(), "<BadgeData.\"last_name\">");
    EXPECT_EQ(fields.findItems("First Name", Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
    EXPECT_EQ(fields.findItems("KIOSKNOTE", Qt::MatchExactly | Qt::MatchRecursive).size(), 1)
        << "a column that the dictionary does not know keeps its name";
}

TEST_P(FieldDictionary, AWriterWhoseDictionaryCannotBeReadSaysSoOnceAndShowsTheFieldsOwnNames)
{
    TStatementFault fault(Data, "from cstable");
    QStringList errors;
    EXPECT_EQ(LoadDataTreeSources({.FieldDictionary = &Data}, errors).Dictionary, nullptr);
    EXPECT_EQ(errors.size(), 1);

    // Arms the failure for the read that the window makes itself.
    TStatementFault again(Data, "from cstable");
    TUser user;
    // The answer has to be arranged before the window is made, or nobody would be there to close
    // the message.
    user.AtNextWindow([](QWidget& message) {
        EXPECT_THAT(TextOf(message), HasText("Some of the report writer's lists could not be read."));
        Click(message, "OK");
    });
    TReportWriterWindow window(DesignFixture(), {.FieldDictionary = &Data});
    window.show();
    // Runs the event loop for a moment, so that a message shown late can still appear and be
    // answered.
    QTest::qWait(50);
}

} // namespace
} // namespace harbane::reports::test
