/*
 * Drops fields and variables on the fixture page with DropField and checks what it makes. The
 * switches of a drop decide whether a text, a picture, a caption or nothing comes of it. New
 * objects end up selected, field first and caption second, which is how most of the checks reach
 * them. The last test calls the helpers for names, widths and data fields directly, without a
 * document.
 */
#include "reports/engine/template/uViews.h"
#include "reports/writer/uFieldDrop.h"
#include "tests/reports/writer/DesignFixture.h"

namespace harbane::reports::test {
namespace {

const TDesignLayout Layout{.Grid = 4};
const QRectF OnRows(40, 100, 80, 16);

TEST(DesignFieldDrop, AFieldBecomesATextOnTheBandWithItsCaptionAbove)
{
    TDesignDocument document(DesignFixture());
    const TSampleFormat sample;
    const TComponent* last =
        DropField(document, {.FieldName = "<BadgeData.\"first_name\">", .InsertCaption = true}, OnRows, sample, Layout);
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(document.Selection().size(), 2U);
    const auto& field = dynamic_cast<const TTextView&>(*document.Selection()[0]);
    const auto& caption = dynamic_cast<const TTextView&>(*document.Selection()[1]);
    EXPECT_EQ(field.DataSet, "BadgeData");
    EXPECT_EQ(field.DataField, "first_name");
    EXPECT_EQ(field.Name, "BadgeDatafirst_name");
    EXPECT_EQ(caption.Text, "first_name");
    // The caption is as high as the drop, 16, and ends where the field begins: it runs from 84 to
    // 100.
    EXPECT_EQ(PaperBounds(caption), OnRows.translated(0, -16));
    EXPECT_EQ(field.Parent()->Name, "Rows");
    EXPECT_EQ(document.StepCount(), 2U);
}

TEST(DesignFieldDrop, TheSwitchesDecideWhatIsMade)
{
    struct TCase
    {
        TFieldDrop Drop;
        QStringList Kinds;
    };
    // InsertField = false stops a field but not a variable: the fourth case, with FieldsPage =
    // false, still makes a Memo. FieldType 1 gives a picture and FieldType 2 nothing at all.
    const std::vector<TCase> cases{
        {{.FieldName = "<Kids.\"Photo\">", .FieldType = 1, .InsertField = false}, {}},
        {{.FieldName = "<Kids.\"Photo\">", .FieldType = 1, .InsertField = false, .InsertCaption = true}, {"Memo"}},
        {{.FieldName = "<Kids.\"Photo\">", .FieldType = 1}, {"Picture"}},
        {{.FieldName = "<Heading>", .InsertField = false, .FieldsPage = false}, {"Memo"}},
        {{.FieldName = "<Kids.\"Name\">", .FieldType = 2}, {}},
    };
    for (const TCase& each : cases) {
        // A new document for each case keeps the selection of the last one out of the result.
        TDesignDocument document(DesignFixture());
        DropField(document, each.Drop, OnRows, {}, Layout);
        QStringList kinds;
        for (const TComponent* made : document.Selection())
            if (made != document.Page()) // which stays selected when nothing is made
                kinds.append(made->Kind().Name);
        EXPECT_EQ(kinds, each.Kinds) << each.Drop.FieldName.toStdString();
    }
}

TEST(DesignFieldDrop, AVariableIsPrintedInBracketsAndNamedAfterItself)
{
    TDesignDocument document(DesignFixture());
    const auto* text = dynamic_cast<const TTextView*>(
        DropField(document, {.FieldName = "<Church Name>", .FieldsPage = false}, OnRows, {}, Layout));
    // A drop that made nothing and an object of another type both give null here.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text, "[Church Name]");
    EXPECT_EQ(text->Name, "ChurchName");
    EXPECT_TRUE(text->DataSet.isEmpty());
}

TEST(DesignFieldDrop, NamesAndWidths)
{
    const auto report = DesignFixture();
    EXPECT_EQ(DroppedObjectName(report, "<a - b - c>"), "Memo1") << "too few identifier characters";
    EXPECT_EQ(DroppedObjectName(report, "<Field>"), "Field1") << "taken, so it becomes the stem";
    EXPECT_EQ(DroppedObjectName(report, "<9lives>"), "lives");
    // 50 and 10 are both raised to 80 before rounding to the grid, so at a grid of 4 the first
    // gives what 80 gives.
    EXPECT_EQ(DroppedFieldWidth(80, 4), DroppedFieldWidth(50, 4));
    EXPECT_EQ(DroppedFieldWidth(10, 3), 81) << "80 / 3 is nearest 27 grid steps";
    using TSplit = std::pair<QString, QString>;
    EXPECT_EQ(SplitDataField("Kids.\"First Name\""), TSplit("Kids", "First Name"));
    // A dot inside a larger expression does not make it a data field, so both halves stay empty.
    EXPECT_EQ(SplitDataField("IIF(a.b, 1, 2)"), TSplit());
}

} // namespace
} // namespace harbane::reports::test
