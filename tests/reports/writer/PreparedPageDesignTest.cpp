/*
 * Turns pages of a prepared report into designs that can be edited, and turns them back. A page
 * becomes a template with one report page whose children stand in the order of the page's items,
 * so an index into one serves for the other. The way back takes the design and the page it came
 * from: untouched objects give equal items, while edited or added ones are worked out anew. The
 * last test makes the same trip through the writer's window, where the user's answers decide
 * whether a page is returned.
 */
#include "reports/engine/data/uTableDataSet.h"
#include "reports/engine/prepare/uPrepare.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/uPreparedPageDesign.h"
#include "reports/writer/ui/frmPreparedPageWriter.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"
#include "tests/reports/writer/DesignFixture.h"
#include "tests/support/TestFolders.h"
#include "tests/support/ui/TestWindows.h"

#include <QFile>

namespace harbane::reports::test {
namespace {

/// The example roster, laid out over its sample children: several pages with texts, numbers, a picture, rich text
/// and a chart.
const TPreparedPages& Roster()
{
    // The lambda runs at the first call only, so the tests share one prepared roster, and a
    // reference to one of its pages stays valid to the end of the program.
    static const TPreparedPages pages = [] {
        const QString folder = SourceFolder() + "docs/reports/examples/";
        TDataSetList data;
        for (const QString name : {"Children", "Rooms", "Sundays"})
            data.Add(DataSetOf(name, LoadTable(folder + name.toLower() + ".xml")));
        // These two are linked to Children through the fields ID and ChildID, so that each child
        // is printed with its own rows.
        for (const QString name : {"Guardians", "Payments"})
            data.Add(DataSetOf(name, LoadTable(folder + name.toLower() + ".xml")),
                     TMasterLink{"Children", "ID", "ChildID"});
        return PrepareReport(TReportTemplate::LoadFromFile(folder + "roster.fr3"), data).TakePages();
    }();
    return pages;
}

TReportPage& PageOf(const TDesignDocument& document)
{
    // Relies on the design having exactly one report page; front() of an empty list would be
    // undefined.
    return *document.Report().ChildrenOf<TReportPage>().front();
}

/// The first object that prints a number, as a spreadsheet would take it.
TTextView& NumberText(const TDesignDocument& document, const TPreparedPage& page, size_t* index = nullptr)
{
    // Only the prepared item knows whether it is a number, so the search runs over the items and
    // the index found picks the design object. The page must therefore be the one the design was
    // made from. It can still be the original after an edit, since edits keep the order of the
    // objects.
    for (size_t at = 0; at < page.Items.size(); ++at)
        if (const auto* text = page.Items[at].As<TTextItem>(); text && text->Number) {
            if (index)
                *index = at;
            return dynamic_cast<TTextView&>(*PageOf(document).Children()[at]);
        }
    throw std::runtime_error("no number on the page");
}

TEST(PreparedPageDesign, EveryPageOfARosterComesBackAsItWasWhenNothingChanged)
{
    ASSERT_GE(Roster().PageCount(), 2);
    // Collects the index of the variant alternative each item holds, so the size of the set is the
    // number of different kinds of content.
    QSet<size_t> kinds;
    for (const TPreparedPage& page : Roster().Pages) {
        const TReportTemplate design = DesignOfPreparedPage(page);
        ASSERT_EQ(design.ChildrenOf<TReportPage>().size(), 1U);
        EXPECT_EQ(design.ChildrenOf<TReportPage>().front()->Children().size(), page.Items.size());
        EXPECT_TRUE(PreparedPageOf(design, page) == page);
        for (const TPageItem& item : page.Items)
            kinds.insert(item.Content.index());
    }
    EXPECT_GE(kinds.size(), 4) << "texts, pictures, rich text and a chart at least";
}

TEST(PreparedPageDesign, AnEditedTextPrintsAsTypedWhereItStoodAndUndoBringsThePageBack)
{
    const TPreparedPage& page = Roster().Pages.front();
    TDesignDocument document(DesignOfPreparedPage(page));
    size_t index = 0;
    TTextView& number = NumberText(document, page, &index);
    // Kept as a copy, because the property change on the next line overwrites the text of the
    // object itself.
    const QString printed = number.Text;

    document.SetProperty({&number}, "Text", printed + " [Kids.\"Name\"]");
    TPreparedPage edited = PreparedPageOf(document.Report(), page);
    // Copied out of the page, because edited is assigned again further down while this text is
    // still needed for the check after Redo.
    const TTextItem text = *edited.Items[index].As<TTextItem>();
    EXPECT_EQ(text.Text, printed + " [Kids.\"Name\"]") << "the brackets of what was printed are no expression";
    EXPECT_EQ(text.Number, std::nullopt) << "the words are no number now";
    EXPECT_EQ(edited.Items[index].Bounds, page.Items[index].Bounds);
    // The edit must not touch its neighbours: the other items have to equal those of the original
    // page.
    for (size_t other = 0; other < page.Items.size(); ++other)
        if (other != index)
            EXPECT_TRUE(edited.Items[other] == page.Items[other]) << other;

    TTextView& moved = NumberText(document, page);
    document.SetProperty({&moved}, "Left", moved.Left + 10);
    edited = PreparedPageOf(document.Report(), page);
    EXPECT_DOUBLE_EQ(edited.Items[index].Bounds.left(), page.Items[index].Bounds.left() + 10);

    // The text and the move are one step each, so two undos lead back to the printed page and one
    // redo brings back the text alone.
    document.Undo();
    document.Undo();
    EXPECT_TRUE(PreparedPageOf(document.Report(), page) == page);
    document.Redo();
    EXPECT_EQ(PreparedPageOf(document.Report(), page).Items[index].As<TTextItem>()->Text, text.Text);
}

TEST(PreparedPageDesign, WhatTheUserWritesIsWorkedOutWithoutDataAndAFieldSaysWhy)
{
    const TPreparedPage& page = Roster().Pages.front();
    TReportTemplate design = DesignOfPreparedPage(page);
    TReportPage& paper = *design.ChildrenOf<TReportPage>().front();
    auto sum = std::make_unique<TTextView>();
    sum->Name = "Sum";
    sum->SetBounds({0, 0, 100, 20});
    // A text the user adds has its brackets worked out, unlike one that came from the print: this
    // gives the words 3 and the number 3.
    sum->Text = "[1 + 2]";
    paper.Insert(std::move(sum));
    auto code = std::make_unique<TBarcodeView>();
    code->Name = "Code";
    code->SetBounds({0, 40, 300, 80});
    code->Expression = "'HB' + '42'";
    paper.Insert(std::move(code));

    const TPreparedPage prepared = PreparedPageOf(design, page);
    // The two new objects were inserted behind the existing ones, so Sum is found at the index
    // page.Items.size() and Code is the last item.
    ASSERT_EQ(prepared.Items.size(), page.Items.size() + 2);
    const auto& added = *prepared.Items[page.Items.size()].As<TTextItem>();
    EXPECT_EQ(added.Text, "3");
    EXPECT_EQ(added.Number, 3);
    EXPECT_EQ(prepared.Items.back().As<TBarcodeItem>()->Text, "HB42");
    // Objects in the design are placed from the margins, items on the prepared page from the edge
    // of the paper. Code at 0, 40 therefore lands at LeftMargin, TopMargin + 40.
    EXPECT_EQ(prepared.Items.back().Bounds.topLeft(), QPointF(paper.LeftMargin, paper.TopMargin + 40));

    static_cast<TTextView*>(design.Find(u"Sum"))->Text = "[Children.\"Name\"]";
    try {
        PreparedPageOf(design, page);
        ADD_FAILURE() << "a field has no value here";
    } catch (const EError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("only while the report runs"));
    }
}

TEST(PreparedPageWriter, KeepsThePageOnYesUnderItsRestrictionsAndStoresNoSettings)
{
    const TPreparedPage& page = Roster().Pages.front();
    const QString settings = TestFolder() + "raradiraruz.ini";
    const TDesignerHost host{.SettingsFile = settings,
                             .Restrictions = TDesignerRestrictions::Of({TDesignerRestriction::DontEditReportData})};
    EXPECT_EQ(PreparedPageRestrictions().Bits, 950U);

    TUser user;
    // Has to be set up before DesignPreparedPage is called, because that call returns only after
    // the window has been closed.
    user.AtNextWindow([&](QWidget& window) {
        auto& writer = dynamic_cast<TReportWriterWindow&>(window);
        TWriterCommands& commands = writer.Commands();
        // The restriction the host brought along must survive beside those that belong to editing
        // a single page.
        EXPECT_TRUE(writer.Host().Restrictions.Has(TDesignerRestriction::DontEditReportData));
        for (const char* name : {"InsertBandCmd", "InsertSubreportCmd", "PreviewCmd", "NewPageCmd", "DeletePageCmd",
                                 "NewReportCmd", "OpenCmd", "VariablesCmd", "ReportOptionsCmd"})
            EXPECT_FALSE(commands[name]->isEnabled()) << name;
        EXPECT_TRUE(commands["InsertTextCmd"]->isEnabled());
        EXPECT_TRUE(commands["PageSettingsCmd"]->isEnabled());
        TTextView& number = NumberText(writer.Document(), page);
        // Without a change the window would have nothing to ask about when it closes.
        writer.Document().SetProperty({&number}, "Text", "Forty-two");
        window.close();
    });
    user.Answers("Do you want to keep the changes to this page of the preview?", "Yes");
    const std::optional<TPreparedPage> kept = DesignPreparedPage(page, host, nullptr);
    ASSERT_TRUE(kept);
    EXPECT_THAT(kept->All<TTextItem>(), testing::Contains(testing::Field(&TTextItem::Text, "Forty-two")));
    EXPECT_FALSE(QFile::exists(settings)) << "what the window showed is no setting of the user's";

    user.AtNextWindow([&](QWidget& window) {
        auto& writer = dynamic_cast<TReportWriterWindow&>(window);
        TDesignDocument& document = writer.Document();
        // Brackets in a printed text stay plain words until AllowExpressions is on. Only then does
        // the field on the next line have to be worked out, which fails here.
        document.SetProperty({&NumberText(document, page)}, "AllowExpressions", true);
        document.SetProperty({&NumberText(document, page)}, "Text", "[Children.\"Name\"]");
        writer.Commands()["SaveCmd"]->trigger();
        EXPECT_TRUE(document.IsModified()) << "a field has no value on the page, so nothing went back";
        window.close();
    });
    // The answers stand in the order of the windows: first the message of the failed save, then
    // the question that closing brings up. With No the call returns no page.
    user.Answers("The action could not be completed.", "OK");
    user.Answers("Do you want to keep the changes to this page of the preview?", "No");
    EXPECT_EQ(DesignPreparedPage(page, host, nullptr), std::nullopt);
}

} // namespace
} // namespace harbane::reports::test
