/*
 * Writes report templates, variable lists and data tables as XML, reads them back and compares the
 * two, and gives the readers broken input that has to end in EFormatError. The round trips rest on
 * the property descriptions of each kind: ChangeEveryProperty fills an object with what OtherValue
 * makes up, so a property that the file or a copy loses shows up as a difference. Further tests
 * fix how objects are named and how a text view inherits its look.
 */
#include "common/system/VXFiles.h"
#include "reports/engine/pages/uXml.h"
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uTextViews.h"
#include "tests/reports/engine/prepare/Reports.h"

namespace harbane::reports::test {
namespace {

using testing::ElementsAre;

/// Anything but what the property holds now.
QVariant OtherValue(const TProperty& property, const QVariant& now)
{
    switch (property.Type) {
    case TPropertyType::Boolean:
        return !now.toBool();
    case TPropertyType::Integer:
        // With choices, the second one is taken, because adding one could give a number outside
        // them. Such a property needs at least two choices, and must not hold the second already.
        return property.Choices.isEmpty() ? QVariant(now.toInt() + 1) : QVariant(property.Choices.at(1));
    case TPropertyType::Real:
    case TPropertyType::Length:
        // A third has no finite decimal form, so a file that keeps too few digits reads back as
        // another number.
        return now.toDouble() + 1.0 / 3;
    case TPropertyType::Color:
        // The alpha of 200 shows whether transparency is kept along with the three colours.
        return QColor(1, 2, 3, 200);
    case TPropertyType::Choice:
        return property.Choices.back();
    case TPropertyType::Picture: {
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        return QVariant::fromValue(TPicture::FromImage(image));
    }
    case TPropertyType::List: {
        QVariantMap item = property.ItemKind->Create()->Properties();
        // The properties of an item follow the same rules, so a list within an item is filled in
        // turn.
        for (const TProperty& each : property.ItemKind->Properties)
            item[each.Name] = OtherValue(each, item[each.Name]);
        return QVariantList{item};
    }
    default:
        // A name has to stay a valid one, so it gets a letter outside ASCII but no space or
        // markup. Other texts hold characters that XML must escape or that a parser may normalise,
        // such as quotes, tabs and, in long texts, a carriage return before the line feed.
        return property.Name == u"Name"                   ? "Ünit_1"
               : property.Type == TPropertyType::LongText ? " <a>\r\n\t&\"b' "
                                                          : " <\t'";
    }
}

void ChangeEveryProperty(TPersistent& object)
{
    for (const TProperty& property : object.Kind().Properties) {
        const QVariant before = property.Read(object);
        property.Write(object, OtherValue(property, before));
        // Without this check a write without effect would pass unnoticed, and the round trip would
        // only compare defaults.
        EXPECT_NE(property.Read(object), before) << qPrintable(object.Kind().Name + '.' + property.Name);
    }
}

TEST(Template, EveryPropertyOfEveryKindSurvivesTheFileAndACopy)
{
    for (const TKind* kind : ComponentKinds()) {
        const std::unique_ptr<TComponent> object = CreateComponent(*kind);
        ChangeEveryProperty(*object);

        const auto read = ComponentsFromBytes(ComponentsToBytes({object.get()}));
        // Ends the test on a wrong count, as front() of an empty list would be undefined.
        ASSERT_EQ(read.size(), 1);
        EXPECT_TRUE(read.front()->Properties() == object->Properties()) << qPrintable(kind->Name);
        EXPECT_TRUE(object->Clone()->Properties() == object->Properties()) << qPrintable(kind->Name);
    }

    // The report is written and read by its own ToBytes and FromBytes, so the loop above does not
    // cover them.
    TReportTemplate report;
    ChangeEveryProperty(report);
    EXPECT_TRUE(TReportTemplate::FromBytes(report.ToBytes()).Properties() == report.Properties());
}

TEST(Template, SavingWhatWasLoadedGivesTheSameBytesAndTheSamePages)
{
    for (const char* name : {"badge.fr3", "roster.fr3", "attendance.fr3", "stocktaking.fr3"}) {
        // Both preparations get the same time, so a printed date cannot make their pages differ.
        SetNow("2024-03-10 09:30");
        const auto original = TReportTemplate::LoadFromFile(ExampleFile(name));
        original.SaveToFile(TestFolder() + name);
        const auto again = TReportTemplate::LoadFromFile(TestFolder() + name);

        EXPECT_TRUE(PrepareReport(again, ExampleData()).TakePages()
                    == PrepareReport(original, ExampleData()).TakePages());
        // The file was written before anything was prepared. Equal bytes therefore show two
        // things: loading and saving lose nothing, and PrepareReport leaves the template as it
        // was.
        EXPECT_EQ(again.ToBytes(), ReadFileBytes(TestFolder() + name)) << "preparing has changed " << name;
    }
}

TEST(Template, BadFilesAreRefusedWithTheReasonAndTheLine)
{
    // Names clash regardless of case, as 'A' and 'a' do, and 'Data' is taken even though the file
    // never mentions it. The margins of 30 on a paper of 50 leave 50 - 30 - 30 = -10 for the
    // content.
    const struct
    {
        QByteArray Content;
        const char* Reason;
    } cases[] = {
        {"<Page><Gauge/></Page>", "Gauge"},
        {"<Page><Memo Name='A'/><Shape Name='a'/></Page>", "used twice"},
        {"<Page Name='Data'/>", "used twice"},
        {"<Style Name='A'/><Style Name='A'/>", "used twice"},
        {"<Page><Memo Name='two words'/></Page>", "not a valid name"},
        {"<Page><Memo Width='-1'/></Page>", "Width"},
        {"<Page><Memo Height='nan'/></Page>", "Height"},
        {"<Page><Memo Rotation='30'/></Page>", "Rotation"},
        {"<Page><Memo FileName='/etc/passwd'/></Page>", "FileName"},
        {"<Page PaperWidth='1e9'/>", "PaperWidth"},
        {"<Page PaperWidth='50' LeftMargin='30' RightMargin='30'/>", "no room"},
        {"<Page><Picture><Image>AAAA</Image></Picture></Page>", "icture"},
        {"<Memo/>", "cannot lie on"},
        {"<Page/><DataPage/>", "cannot lie on"},
        {"<Page><Memo", ""},
    };
    for (const auto& [content, reason] : cases) {
        try {
            TReportTemplate::FromBytes("<Report Version='1'>\n" + content + "</Report>");
            ADD_FAILURE() << content.constData();
        } catch (const EFormatError& error) {
            EXPECT_THAT(error.Message(), HasText(reason));
            EXPECT_EQ(error.Line(), 2) << content.constData();
        }
    }

    // The entities unfold to only 12 letters, so the refusal cannot come from the size of the
    // result.
    const QByteArray bomb =
        "<!DOCTYPE r [<!ENTITY a 'aaaa'><!ENTITY b '&a;&a;&a;'>]><Report Version='1' Script='&b;'/>";
    for (const QByteArray& file : {bomb, QByteArray("<Report Version='2'/>"), QByteArray("<Table Version='1'/>")})
        EXPECT_THROW(TReportTemplate::FromBytes(file), EFormatError) << file.constData();
}

TEST(Template, UnnamedObjectsGetNamesThatNothingElseHas)
{
    const TReportTemplate report = ReportOf("<Page><Memo/><Memo Name='memo1'/></Page>");
    QStringList names;
    for (const TComponent* component : report.Descendants())
        names.append(component->Name);
    // The unnamed memo comes first but may not become Memo1, since memo1 further on already has
    // that name in other letters. With 1 and 2 taken, UniqueName goes on to 3.
    EXPECT_THAT(names, ElementsAre("Data", "Page1", "Memo2", "memo1"));
    EXPECT_EQ(report.UniqueName("Memo"), "Memo3");
}

TEST(Template, ChangingOneThingOfAnInheritedLookKeepsTheRest)
{
    const TReportTemplate report =
        ReportOf("<Style Name='Big' Font.Size='20' Frame.Top='true'/><Page Font.Size='7'>"
                 "<Memo Name='Styled' Style='big'/><Memo Name='Heir' ParentFont='true'/></Page>");
    for (const auto& [name, size] : {std::pair{u"Styled", 20}, {u"Heir", 7}}) {
        auto& text = dynamic_cast<TTextView&>(*report.Find(name));
        // The copy is taken before the change and differs from the result in Bold alone. The
        // comparison thus covers inherited parts too, such as the size of 20 and the top frame
        // line that come from the style.
        TItemStyle expected = text.Look();
        EXPECT_EQ(expected.Text.Font.Size, size);

        text.Change(text.Kind().Named("Font.Bold"), true);
        expected.Text.Font.Bold = true;
        EXPECT_TRUE(text.Look() == expected);
    }
}

TEST(Template, VariablesTravelInAFileOfTheirOwn)
{
    TReportTemplate report =
        ReportOf("<Category Name='Empty'/><Category><Variable Name='A b' Expression='1'/></Category>");
    const QByteArray before = report.ToBytes();
    // The exchange empties the report's own list, so the equal bytes below can only come from what
    // the file gave back, including the empty category and the one without a name.
    SaveVariables(std::exchange(report.Variables, {}), TestFolder() + "list.fd3");
    report.Variables = LoadVariables(TestFolder() + "list.fd3");

    EXPECT_EQ(report.ToBytes(), before);
    EXPECT_THROW(LoadVariables(ExampleFile("badge.fr3")), EFormatError);
}

TEST(TableXml, ValuesGetTheirFieldsTypesAndBadOnesAreRefused)
{
    // Row attributes find their field regardless of case, as n does for N. An XML attribute name
    // cannot contain a space, so the value of 'Long Name' comes in a Value element.
    const QByteArray fields = "<Table Version='1'><Field Name='N' Type='Integer'/><Field Name='Day' Type='DateTime'/>"
                              "<Field Name='Long Name'/><Field Name='Photo' Type='Blob'/>";
    const TTableDataSet data("T", TableFromXml(fields
                                               + "<Row n='7' Day='2024-03-10T09:30:00' Photo='QUJD'>"
                                                 "<Value Field='Long Name'>a\nb</Value></Row><Row/></Table>"));
    EXPECT_EQ(data.Value(0, 0), QVariant(7));
    EXPECT_EQ(data.Value(0, 1), QDateTime({2024, 3, 10}, {9, 30}));
    EXPECT_EQ(data.Value(0, 2), "a\nb");
    EXPECT_EQ(data.Value(0, 3), QByteArray("ABC"));
    EXPECT_TRUE(data.Value(1, 0).isNull());

    // In turn: three values that do not fit the type, an unknown field, a field name that differs
    // only in case, and a field declared after the first row.
    for (const char* bad : {"<Row N='x'/>", "<Row Day='soon'/>", "<Row Photo='*'/>", "<Row Other='1'/>",
                            "<Field Name='n'/>", "<Row/><Field Name='Late'/>"})
        EXPECT_THROW(TableFromXml(fields + bad + "</Table>"), EFormatError) << bad;
}

} // namespace
} // namespace harbane::reports::test
