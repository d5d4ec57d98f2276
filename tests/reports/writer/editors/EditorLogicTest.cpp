/*
 * Tests the logic behind the designer's editors without their windows: checking and applying
 * options, turning field references into memo text, building aggregate calls and writing
 * properties to several objects. Most of these functions work on plain values and return what the
 * window should apply, with std::nullopt standing for no error in the options and for no change in
 * the memo text. ApplyProperties works on a document, where a failure must leave the file
 * identical byte for byte.
 */
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/editors/uDesignerOptions.h"
#include "reports/writer/editors/uMemoFields.h"
#include "reports/writer/editors/uPropertyEdits.h"
#include "tests/reports/writer/DesignFixture.h"

#include "common/system/VXErrors.h"

namespace harbane::reports::test {
namespace {

TEST(DesignerOptions, RestoringTheDefaultsKeepsThemAndTheRecentFiles)
{
    TDesignerSettings settings;
    settings.BandsGap = 20;
    settings.ShowGrid = false;
    settings.Units = TDesignerUnits::Inches;
    settings.RecentFiles = {"/reports/badge.fr3"};

    // The options go back to the values of a fresh TDesignerSettings, but the recent files are the
    // user's history and not an option, so they survive.
    RestoreDefaultOptions(settings);

    EXPECT_EQ(settings.BandsGap, TDesignerSettings().BandsGap);
    EXPECT_TRUE(settings.ShowGrid);
    EXPECT_EQ(settings.Units, TDesignerUnits::Centimetres);
    EXPECT_EQ(settings.RecentFiles, QStringList{"/reports/badge.fr3"});
}

TEST(DesignerOptions, ABadNumberAppliesNothingAndNamesItsBox)
{
    struct TCase
    {
        TOptionsNumber Box;
        QString Text;
    };
    for (const auto& [box, text] : std::initializer_list<TCase>{{TOptionsNumber::BandsGap, "wide"},
                                                                {TOptionsNumber::BandsGap, "-1"},
                                                                {TOptionsNumber::MemoFontSize, "0"},
                                                                {TOptionsNumber::ScriptFontSize, "10pt"},
                                                                {TOptionsNumber::InchGrid, "0"},
                                                                {TOptionsNumber::DialogGrid, "x"}}) {
        TDesignerSettings settings;
        // The entry holds the numbers as typed text. The valid changes made next are there to be
        // held back: if settings were written before all the numbers were checked, the grid switch
        // or the 0.5 grid would slip through with a bad number elsewhere.
        TDesignerOptionsEntry entry = OptionsEntryOf(settings, true);
        entry.ShowGrid = false;
        entry.DropFields = false;
        entry.CentimetreGrid = "0,5";
        switch (box) {
        case TOptionsNumber::BandsGap:
            entry.BandsGap = text;
            break;
        case TOptionsNumber::MemoFontSize:
            entry.MemoFontSize = text;
            break;
        case TOptionsNumber::ScriptFontSize:
            entry.ScriptFontSize = text;
            break;
        case TOptionsNumber::InchGrid:
            entry.InchGrid = text;
            break;
        default:
            entry.DialogGrid = text;
        }
        // The returned value says which box holds the bad number, so that the window can send the
        // user there. Trailing text, as in "10pt", makes a number bad, and so does a font size of
        // zero.
        EXPECT_EQ(ApplyOptionsEntry(entry, settings), box) << text.toStdString();
        EXPECT_TRUE(settings.ShowGrid) << "nothing half applied for " << text.toStdString();
        EXPECT_TRUE(settings.DropFields);
        EXPECT_EQ(settings.Grids[0], 0.1);
    }
}

TEST(DesignerOptions, OnADialogPageOnlyTheDialogGridChanges)
{
    TDesignerSettings settings;
    TDesignerOptionsEntry entry = OptionsEntryOf(settings, false);
    entry.Units = TDesignerUnits::Pixels;
    // With the flag false, the units and the centimetre grid are passed over, so even text that is
    // no number does not stop the rest. The dialog grid is applied with its blanks trimmed, and so
    // is the band gap, for which zero is allowed.
    entry.CentimetreGrid = "nonsense";
    entry.DialogGrid = " 8 ";
    entry.BandsGap = "0";

    ASSERT_EQ(ApplyOptionsEntry(entry, settings), std::nullopt);
    EXPECT_EQ(settings.Units, TDesignerUnits::Centimetres);
    EXPECT_EQ(settings.Grids[0], 0.1);
    EXPECT_EQ(settings.Grids[3], 8);
    EXPECT_EQ(settings.BandsGap, 0);
}

TEST(InsertDataFields, ConvertsOnlyFieldReferencesOutsideTheDelimiters)
{
    struct TCase
    {
        QString Original;
        QString Result;
        QString Delimiters;
        std::optional<QString> Text;
    };
    // A reference needs a dot between data set and field, with or without quotes, so comparisons
    // such as "< 5" and tags such as <b> or <Page#> stay as typed. One already inside the
    // delimiters stays too, because it is part of an expression there. An unchanged or emptied
    // result gives no text at all, even if it holds a reference that could be converted.
    const std::initializer_list<TCase> cases{
        {"", "<Kids.\"First Name\"> <Kids.\"Allergy\">", "[,]", "[Kids.\"First Name\"] [Kids.\"Allergy\"]"},
        {"Age < 5", "Age < 5 and > 2 <Kids.Age>", "[,]", "Age < 5 and > 2 [Kids.Age]"},
        {"", "[IIF(<Kids.\"Age\"> > 3, 'big', 'small')] <Kids.\"Name\">", "[,]",
         "[IIF(<Kids.\"Age\"> > 3, 'big', 'small')] [Kids.\"Name\"]"},
        {"", "<Kids.\"Name\">", "{{,}}", "{{Kids.\"Name\"}}"},
        {"Keep <Kids.\"Name\">", "Keep <Kids.\"Name\">", "[,]", std::nullopt},
        {"Hello", "", "[,]", std::nullopt},
        {"<b>bold</b>", "<b>bold</b> <Page#>", "[,]", "<b>bold</b> <Page#>"},
    };
    for (const TCase& each : cases)
        EXPECT_EQ(InsertedDataFields(each.Original, each.Result, each.Delimiters), each.Text)
            << each.Result.toStdString();
}

TEST(InsertExpression, OneReferenceTakesTheDelimitersInPlaceOfItsBrackets)
{
    EXPECT_EQ(ExpressionToInsert("<Kids.\"Name\">", "[,]"), "[Kids.\"Name\"]");
    // With more than one reference the whole expression is wrapped and the angle brackets stay,
    // since they mark the fields inside it. Empty input stays empty instead of becoming a bare
    // pair of delimiters.
    EXPECT_EQ(ExpressionToInsert("<A.\"x\"> + <A.\"y\">", "[,]"), "[<A.\"x\"> + <A.\"y\">]");
    EXPECT_EQ(ExpressionToInsert("Date", "<%,%>"), "<%Date%>");
    EXPECT_EQ(ExpressionToInsert("", "[,]"), "");
}

TEST(AggregateBuilder, NamesTheBandOnlyWhenOneIsChosen)
{
    EXPECT_EQ(AggregateExpression({TAggregateKind::Sum, "<Gifts.\"Amount\">", "DetailData1"}),
              "Sum(<Gifts.\"Amount\">, DetailData1)");
    // Count takes only the band and drops the expression. For the other kinds shown, an empty band
    // name also drops the comma.
    EXPECT_EQ(AggregateExpression({TAggregateKind::Count, "ignored", "MasterData1"}), "Count(MasterData1)");
    EXPECT_EQ(AggregateExpression({TAggregateKind::Avg, "<K.\"Age\">", ""}), "Avg(<K.\"Age\">)");
}

TEST(ApplyProperties, AnEditorsOkIsOneStepAndABadValueChangesNothing)
{
    TDesignDocument document(DesignFixture());
    auto& heading = Named<TTextView>(document, "Heading");
    auto& field = Named<TTextView>(document, "Field");
    field.Restrictions.DontModify = true;
    const QByteArray before = FileOf(document);

    // The first value is valid and the second is not. Comparing the whole file shows that the bold
    // setting was not written to either object before the size failed.
    EXPECT_THROW(ApplyProperties(document, {&heading, &field}, {{"Font.Bold", true}, {"Font.Size", "big"}}),
                 EConvertError);
    EXPECT_EQ(FileOf(document), before);
    EXPECT_FALSE(document.IsModified());

    // Property names match regardless of case, and a number may come as text. The locked field is
    // skipped without an error while the heading changes, and both properties together make one
    // step.
    EXPECT_TRUE(ApplyProperties(document, {&heading, &field}, {{"font.bold", true}, {"Font.Size", "14"}}));
    EXPECT_TRUE(heading.Font.Bold);
    EXPECT_EQ(heading.Font.Size, 14);
    EXPECT_FALSE(field.Font.Bold) << "a locked object stays as it is";
    EXPECT_EQ(document.StepCount(), 2U);

    EXPECT_FALSE(ApplyProperties(document, {&heading}, {{"Font.Bold", true}})) << "OK without a change";
    EXPECT_EQ(document.StepCount(), 2U);
    document.Undo();
    EXPECT_EQ(FileOf(document), before);
}

} // namespace
} // namespace harbane::reports::test
