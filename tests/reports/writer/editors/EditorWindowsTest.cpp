/*
 * Drives the editor windows as a user would and checks what reaches the document, the settings or
 * the size file. Widgets are found by object name, so renaming one in a form breaks these tests.
 * Where a command opens a further window, the TUser handler is set up before the command, and it
 * fills in and closes that window. An editor keeps its changes to itself until OK, which writes
 * them as one undo step or as none if nothing changed; Cancel writes nothing to the document.
 */
#include "reports/engine/data/uTableDataSet.h"
#include "reports/engine/pages/uRichText.h"
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/dialogs/ui/frmPageSettings.h"
#include "reports/writer/dialogs/ui/frmReportDialogs.h"
#include "reports/writer/editors/uPropertyEdits.h"
#include "reports/writer/editors/ui/frmDesignerOptions.h"
#include "reports/writer/editors/ui/frmDesignerPopup.h"
#include "reports/writer/editors/ui/frmExpressionEditor.h"
#include "reports/writer/editors/ui/frmMemoEditor.h"
#include "reports/writer/editors/ui/frmObjectEditors.h"
#include "reports/writer/editors/ui/frmPropertyFields.h"
#include "reports/writer/editors/ui/frmVariableEditor.h"
#include "reports/writer/uInsertion.h"
#include "reports/writer/uReportDesigner.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"
#include "tests/reports/writer/DesignFixture.h"
#include "tests/support/ui/TestWindows.h"

#include "common/settings/VXIniFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

namespace harbane::reports::test {
namespace {

/// A tool bar button by its caption.
void Press(const QWidget& window, const QString& caption)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == caption && action->isEnabled())
            return action->trigger();
    throw std::runtime_error("no enabled command " + caption.toStdString());
}

/// The pages that the data tree of an editor shows.
int VisiblePages(const QWidget& editor)
{
    const auto& pages = Find<QTabWidget>(editor, "DataTreePages");
    int visible = 0;
    for (int index = 0; index < pages.count(); ++index)
        visible += pages.isTabVisible(index) ? 1 : 0;
    return visible;
}

TEST(DesignerOptionsWindow, ABadGapKeepsTheDialogOpenWithNothingApplied)
{
    TDesignerSettings settings;
    TDesignerOptionsForm form(settings, false);
    form.show();
    Click(Find(form, "ShowGrid"));
    Type(form, "Gap", "wide");
    {
        TUser user;
        // The answer is prepared before the click that brings the message up. The grid box was
        // clicked earlier and is valid, yet it must not be applied while the gap is bad.
        user.Answers("Please enter a valid number.", "OK");
        Click(form, "OK");
    }
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(settings.ShowGrid) << "nothing is half applied";
    // The focus goes to the box with the bad number, so the user can correct it at once.
    EXPECT_EQ(form.focusWidget(), &Find<QLineEdit>(form, "Gap"));

    Type(form, "Gap", "12");
    Click(form, "OK");
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(settings.ShowGrid);
    EXPECT_EQ(settings.BandsGap, 12);
    EXPECT_FALSE(settings.ShowStartup);
}

TEST(DesignerOptionsWindow, RestoreDefaultsIsNotUndoneByWhatTheDialogShows)
{
    TDesignerSettings settings;
    settings.BandsGap = 30;
    settings.ShowGrid = false;
    TDesignerOptionsForm form(settings, false);
    form.show();
    // The boxes still show the old gap of 30 when the button is clicked. Writing them to the
    // settings on closing would bring the old values back over the defaults.
    Click(form, "RestoreDefaults");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(settings.BandsGap, TDesignerSettings().BandsGap);
    EXPECT_TRUE(settings.ShowGrid);
}

TEST(DesignerOptionsWindow, TheWriterAppliesTheOptionsAndKeepsItsZoom)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    // A scale other than the usual one shows that applying new options does not reset the view.
    window.Workspace().SetScale(1.5);
    TUser user;
    user.AtNextWindow([](QWidget& options) {
        Click(Find(options, "ShowGrid"));
        Type(options, "Gap", "16");
        Click(options, "OK");
    });
    window.Commands()["OptionsCmd"]->trigger();
    EXPECT_FALSE(window.Workspace().Options().ShowGrid);
    EXPECT_EQ(window.Workspace().Options().Layout.BandsGap, 16);
    EXPECT_EQ(window.Workspace().Scale(), 1.5);
}

TEST(DesignerOptionsWindow, ShowEditorAfterInsertOpensTheNewObjectsEditor)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    TUser user;
    user.AtNextWindow([](QWidget& options) {
        Click(Find(options, "EditAfterInsert"));
        Click(options, "OK");
    });
    window.Commands()["OptionsCmd"]->trigger();

    TDesignerWorkspace& workspace = window.Workspace();
    workspace.StartInsertion(FindKind(u"Barcode"));
    // This handler has to be in place before the mouse is released, because finishing the
    // insertion opens the editor. Cancelling the editor drops only its changes; the barcode itself
    // stays in the report.
    user.AtNextWindow([](QWidget& editor) {
        EXPECT_EQ(editor.objectName(), "BarcodeEditor");
        Click(editor, "Cancel");
    });
    // FromPaper turns paper positions into widget positions, so the drag lands on the same part of
    // the page whatever the zoom or scroll position.
    QTest::mousePress(&workspace, Qt::LeftButton, {}, workspace.FromPaper({40, 100}).toPoint());
    QTest::mouseMove(&workspace, workspace.FromPaper({120, 130}).toPoint());
    QTest::mouseRelease(&workspace, Qt::LeftButton, {}, workspace.FromPaper({120, 130}).toPoint());
    EXPECT_NE(window.Document().Report().Find(u"Barcode1"), nullptr);
}

TEST(MemoEditorWindow, InsertDataFieldsConvertsTheNewFieldAndLeavesTheUsersComparisons)
{
    TDesignDocument document(DesignFixture());
    auto& text = Named<TTextView>(document, "Loose");
    TEditorContext context{.Document = document};
    TMemoEditorForm form(context, text);
    form.show();
    // The text mixes a field inside the delimiters with a plain "< 3" outside them. Neither may be
    // altered when a new field is inserted later.
    Type(form, "Text", "[IIF(<Kids.\"Age\"> < 3, 'Nursery', '')] ages < 3");
    const QString typed = Find<QPlainTextEdit>(form, "Text").toPlainText();

    TUser user;
    user.AtNextWindow([](QWidget& editor) {
        EXPECT_EQ(editor.windowTitle(), "Insert Data Fields");
        EXPECT_EQ(VisiblePages(editor), 1) << "the fields alone";
        Click(editor, "OK");
    });
    // The window opens with the memo's text. Closing it with OK unchanged must not convert or
    // rewrite anything.
    form.InsertDataFields();
    user.AtNextWindow([](QWidget& editor) {
        EXPECT_EQ(editor.windowTitle(), "Expression Editor") << "the caption does not linger";
        EXPECT_EQ(VisiblePages(editor), 5);
        Click(editor, "Cancel");
    });
    // The general editor is opened in between to show that the narrowed data tree and the other
    // caption apply to one call only. Cancelling yields std::nullopt, which differs from an empty
    // expression.
    EXPECT_EQ(EditExpression(context, "x", {}, &form), std::nullopt);
    EXPECT_EQ(Find<QPlainTextEdit>(form, "Text").toPlainText(), typed) << "OK without a change changes nothing";

    user.AtNextWindow([](QWidget& editor) {
        auto& expression = Find<QPlainTextEdit>(editor, "Expression");
        // The cursor goes to the end so that the new reference follows the existing text. Only
        // this reference gets square brackets; the one inside IIF keeps its angle brackets.
        expression.moveCursor(QTextCursor::End);
        expression.insertPlainText(" <Kids.\"Allergy\">");
        Click(editor, "OK");
    });
    form.InsertDataFields();
    EXPECT_EQ(Find<QPlainTextEdit>(form, "Text").toPlainText(),
              "[IIF(<Kids.\"Age\"> < 3, 'Nursery', '')] ages < 3 [Kids.\"Allergy\"]");

    user.AtNextWindow([](QWidget& editor) {
        Find<QPlainTextEdit>(editor, "Expression").setPlainText("<Kids.\"Name\">");
        Click(editor, "Cancel");
    });
    form.InsertDataFields();
    EXPECT_THAT(Find<QPlainTextEdit>(form, "Text").toPlainText(), HasText("Allergy")) << "Cancel changes nothing";

    // The document is written only here, so the insertions above add up to a single step on top of
    // the first.
    Click(form, "OK");
    EXPECT_EQ(text.Text, "[IIF(<Kids.\"Age\"> < 3, 'Nursery', '')] ages < 3 [Kids.\"Allergy\"]");
    EXPECT_EQ(document.StepCount(), 2U);
}

TEST(MemoEditorWindow, FormatAndHighlightAreWrittenWithTheTextAsOneStep)
{
    TDesignDocument document(DesignFixture());
    auto& text = Named<TTextView>(document, "Field");
    TEditorContext context{.Document = document};
    TMemoEditorForm form(context, text);
    form.show();
    Find<QComboBox>(form, "FormatKind").setCurrentIndex(1);
    Find<QComboBox>(form, "FormatPattern").setEditText(",0.00");
    form.ShowHighlightPage();
    Click(form, "AddHighlight");
    // The form has a "Text" box of its own, so the search is narrowed to the highlight page;
    // otherwise the condition could end up in the memo's text.
    Type(Find(form, "Highlight"), "Text", "<Kids.\"Allergy\"> <> ''");
    Click(form, "OK");

    EXPECT_EQ(text.Format.Kind, TFormatKind::Number);
    EXPECT_EQ(text.Format.Pattern, ",0.00");
    ASSERT_EQ(text.Highlights.size(), 1U);
    EXPECT_EQ(text.Highlights[0].Condition, "<Kids.\"Allergy\"> <> ''");
    // A new highlight starts with a red font, which the user has not chosen here.
    EXPECT_EQ(text.Highlights[0].Font.Color, QColor(Qt::red));
    EXPECT_EQ(document.StepCount(), 2U);
    document.Undo();
    EXPECT_TRUE(Named<TTextView>(document, "Field").Highlights.empty());
}

TEST(MemoEditorWindow, AHighlightOnAllergiesPrintsRedOnlyForAChildWhoHasOne)
{
    TDesignDocument document(DesignFixture());
    // Without a data set on the band, its row would not be repeated for the two children in the
    // table below.
    ApplyProperties(document, {&Named(document, "Rows")}, {{"DataSet", "Kids"}});
    auto& text = Named<TTextView>(document, "Field");
    ApplyProperties(document, {&text}, {{"Text", "[Kids.\"Allergy\"]"}});
    TEditorContext context{.Document = document};
    TMemoEditorForm form(context, text);
    form.show();
    form.ShowHighlightPage();
    Click(form, "AddHighlight");
    Type(Find(form, "Highlight"), "Text", "<Kids.\"Allergy\"> <> ''");
    Click(form, "OK");

    TDataSetList data;
    data.Add(DataSetOf("Kids", TableFromXml(R"(<Table Version="1"><Field Name="Allergy" Width="30"/>
        <Row Allergy="Peanuts"/><Row Allergy=""/></Table>)")));
    const TPrepareResult result = PreviewDesign(document, data);
    ASSERT_TRUE(result.Succeeded()) << result.ErrorText().toStdString();
    // The colours are collected by printed text, so if two items share a text the later one
    // counts.
    std::map<QString, QColor> colours;
    for (const TPageItem& item : result.Pages.Pages.front().Items)
        if (const auto* printed = std::get_if<TTextItem>(&item.Content); printed)
            colours[printed->Text] = item.Style->Text.Font.Color;
    EXPECT_EQ(colours["Peanuts"], QColor(Qt::red));
    // Indexing a std::map adds a missing key with an invalid colour, and that is not red either.
    // Without this check the next line would pass even if the empty field had not been printed at
    // all.
    ASSERT_TRUE(colours.contains(""));
    EXPECT_NE(colours[""], QColor(Qt::red));
}

TEST(MemoEditorWindow, ComesBackAtTheSizeItWasClosedAt)
{
    TDesignDocument document(DesignFixture());
    TEditorContext context{.Document = document, .FormSizeFile = TestFolder() + "/raradiraruz.ini"};
    auto& text = Named<TTextView>(document, "Field");
    {
        TMemoEditorForm form(context, text);
        form.show();
        form.resize(700, 520);
        Click(form, "Cancel");
    }
    TMemoEditorForm form(context, text);
    form.show();
    EXPECT_EQ(form.size(), QSize(700, 520));
}

TEST(VariableEditorWindow, ATakenNameIsRefusedAndOkReplacesTheVariablesAsOneStep)
{
    TDesignDocument document(DesignFixture());
    TEditorContext context{.Document = document};
    TVariableEditorForm form(context);
    form.show();
    Press(form, "Category");
    // New entries get numbered names, so the second press gives "New Variable2", which becomes the
    // current item. The value typed below belongs to it.
    Press(form, "Variable");
    Press(form, "Variable");
    auto& tree = Find<QTreeWidget>(form, "Variables");
    ASSERT_EQ(tree.currentItem()->text(0), "New Variable2");
    Type(form, "Value", "'Welcome'");
    {
        TUser user;
        user.Answers("This name is not valid or is already in use.", "OK");
        // Changing the item's text stands for renaming it in the tree. The check runs at once, so
        // the message appears within this call and the old name is put back.
        tree.currentItem()->setText(0, "New Variable1");
    }
    EXPECT_EQ(tree.currentItem()->text(0), "New Variable2");
    // Moving to the category before OK shows that the value typed for the variable is stored when
    // the selection leaves it.
    tree.setCurrentItem(tree.topLevelItem(0));

    Click(form, "OK");
    ASSERT_EQ(document.Report().Variables.size(), 1U);
    const TVariableCategory& category = document.Report().Variables[0];
    EXPECT_EQ(category.Name, "New Category1");
    ASSERT_EQ(category.Variables.size(), 2U);
    EXPECT_EQ(category.Variables[1].Expression, "'Welcome'") << "the value typed last is kept";
    EXPECT_EQ(document.StepCount(), 2U);
}

TEST(VariableEditorWindow, TheSplittersComeBackAsTheyWereLeft)
{
    TDesignDocument document(DesignFixture());
    TEditorContext context{.Document = document, .FormSizeFile = TestFolder() + "/raradiraruz.ini"};
    // Both rounds use the same window size, as pane sizes could not be compared otherwise. It
    // waits until the window is exposed because the splitters have no final geometry before that.
    const auto open = [&](const std::function<void(TVariableEditorForm&)>& use) {
        TVariableEditorForm form(context);
        form.resize(900, 600);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        use(form);
        Click(form, "Cancel");
    };
    open([](TVariableEditorForm& form) {
        auto& value = Find<QSplitter>(form, "ValueSplitter");
        // QSplitter stretches or shrinks the sizes it is given to fill its space. The first pane
        // therefore gets exactly what is left after the handle and the 150 of the second, which
        // keeps the 150 as it is.
        value.setSizes({value.height() - 150 - value.handleWidth(), 150});
        auto& sources = Find<QSplitter>(form, "SourcesSplitter");
        sources.setSizes({sources.width() - 300 - sources.handleWidth(), 300});
    });
    open([](TVariableEditorForm& form) {
        // The handles take their pixels from the panes.
        EXPECT_NEAR(Find<QSplitter>(form, "ValueSplitter").sizes().value(1), 150, 2);
        EXPECT_NEAR(Find<QSplitter>(form, "SourcesSplitter").sizes().value(1), 300, 2);
    });
}

TEST(PageSettingsWindow, ALabelSizeGivesThePageItsSizeAndMarginsAsOneStep)
{
    TDesignDocument document(DesignFixture());
    auto& page = Named<TReportPage>(document, "Page1");
    TEditorContext context{.Document = document};
    TPageSettingsForm form(context, page);
    form.show();
    // The second entry of the list is a label of 4 by 2 inches. Choosing it has to set the paper
    // to the custom code as well as setting size and margin, all in one step.
    Find<QComboBox>(form, "LabelSize").setCurrentIndex(1);
    Click(form, "OK");

    EXPECT_EQ(page.Paper.Size, QSizeF(4 * UnitsPerInch, 2 * UnitsPerInch));
    EXPECT_EQ(page.Paper.Code, CustomPaperCode);
    EXPECT_EQ(page.LeftMargin, 0.06 * UnitsPerInch);
    EXPECT_EQ(document.StepCount(), 2U);
}

TEST(PageSettingsWindow, OkWithoutAChangeLeavesTheLengthsAsTheyWere)
{
    TDesignDocument document(DesignFixture());
    auto& page = Named<TReportPage>(document, "Page1");
    {
        TDesignEdit edit(document);
        edit.Touch(page);
        // 10 / 3 has no exact short decimal form, so the text shown in inches is rounded. Reading
        // that text back would change the margin slightly, which is why OK may write only lengths
        // the user edited. The step counted at the end is this one, and the dialog adds none.
        page.LeftMargin = 10.0 / 3;
        edit.Commit();
    }
    TEditorContext context{.Document = document, .Units = TDesignerUnits::Inches};
    TPageSettingsForm form(context, page);
    form.show();
    Click(form, "OK");
    EXPECT_EQ(page.LeftMargin, 10.0 / 3) << "shown as " << Find<QLineEdit>(form, "LeftMargin").text().toStdString();
    EXPECT_EQ(document.StepCount(), 2U);
}

TEST(PageSettingsWindow, AStandardPaperTakesItsOwnSize)
{
    TDesignDocument document(DesignFixture());
    auto& page = Named<TReportPage>(document, "Page1");
    TEditorContext context{.Document = document};
    TPageSettingsForm form(context, page);
    form.show();
    auto& paper = Find<QComboBox>(form, "Paper");
    // The entry is found by its paper code, not by its place in the list. The comparison covers
    // the whole paper, so a size left over from the previous paper would fail it.
    paper.setCurrentIndex(paper.findData(LetterPaperCode));
    Click(form, "OK");
    EXPECT_EQ(page.Paper, *TPaper::FromCode(LetterPaperCode));
}

TEST(ObjectEditors, EachKindOpensItsOwnEditorAndABarcodeTakesItsCodeAsOneStep)
{
    TDesignDocument document(DesignFixture());
    TEditorContext context{.Document = document};
    const std::vector<std::pair<QString, QString>> kinds{
        {"Memo", "TextEditor"},         {"SystemText", "SystemTextEditor"}, {"Picture", "PictureEditor"},
        {"RichText", "RichTextEditor"}, {"Chart", "ChartEditor"},           {"Barcode", "BarcodeEditor"}};
    for (const auto& [kind, editor] : kinds) {
        TComponent* object = InsertObject(document, *FindKind(kind), {20, 90, 60, 30}, {}, {});
        ASSERT_NE(object, nullptr) << kind.toStdString();
        TUser user;
        // The init-capture gives the handler its own copy of the expected name.
        user.AtNextWindow([editor = editor](QWidget& window) {
            EXPECT_EQ(window.objectName(), editor);
            Click(window, "Cancel");
        });
        // The result tells that an editor was opened, not that something changed: it is true
        // although the handler cancels.
        EXPECT_TRUE(EditObject(context, *object, nullptr));
    }
    EXPECT_FALSE(HasEditor(*InsertObject(document, *FindKind(u"Shape"), {20, 90, 60, 30}, {}, {})));

    // The selection holds the shape inserted last. Its parent also holds the barcode inserted in
    // the loop, which is found there by its type.
    auto& barcode = *document.Selection().front()->Parent()->ChildrenOf<TBarcodeView>().front();
    // The insertions above have added steps of their own, so the count is compared with this
    // starting value.
    const size_t steps = document.StepCount();
    TUser user;
    user.AtNextWindow([](QWidget& window) {
        Type(window, "Text", "<BadgeData.\"SECURITYCODE\">");
        Find<QComboBox>(window, "Symbology").setCurrentText("QRCode");
        Click(window, "OK");
    });
    EditObject(context, barcode, nullptr);
    EXPECT_EQ(barcode.Expression, "<BadgeData.\"SECURITYCODE\">");
    EXPECT_EQ(barcode.Symbology, TBarcodeKind::QRCode);
    EXPECT_EQ(document.StepCount(), steps + 1);
}

TEST(ObjectEditors, TheRichTextEditorWritesTheRtfOnlyWhenTheTextChanged)
{
    TDesignDocument document(DesignFixture());
    TEditorContext context{.Document = document};
    auto* rich = static_cast<TRichTextView*>(InsertObject(document, *FindKind(u"RichText"), {20, 90, 120, 40}, {}, {}));
    ASSERT_NE(rich, nullptr);
    ApplyProperties(document, {rich}, {{"Rtf", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 Peanut allergy\par})"}});
    // The stored text is kept for an exact comparison. Passing it through the text editor and back
    // would hardly give the same RTF, so OK has to leave it alone when nothing was edited.
    const QString rtf = rich->Rtf;
    const size_t steps = document.StepCount();
    {
        TRichTextEditorForm form(context, *rich);
        form.show();
        Click(form, "OK");
    }
    EXPECT_EQ(rich->Rtf, rtf);
    EXPECT_EQ(document.StepCount(), steps);

    TRichTextEditorForm form(context, *rich);
    form.show();
    auto& edit = Find<QTextEdit>(form, "RichText");
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(0);
    // Selects the first six characters, "Peanut", so that the command formats only part of the
    // text.
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    Press(form, "Bold");
    Click(form, "OK");
    // The closing paragraph mark adds a line break to the plain text, so it is trimmed before
    // comparing.
    EXPECT_EQ(PlainTextOf(rich->RtfBytes()).trimmed(), "Peanut allergy");
    // Looks for the RTF control word \b followed by a blank or another backslash. Without that
    // last part, longer words beginning with the same letter, such as \blue, would match too.
    EXPECT_TRUE(rich->Rtf.contains(QRegularExpression(R"(\\b[ \\])"))) << rich->Rtf.toStdString();
    EXPECT_EQ(document.StepCount(), steps + 1);
}

TEST(ObjectEditors, APictureFromAFileIsKeptAndADamagedOneChangesNothing)
{
    TDesignDocument document(DesignFixture());
    TEditorContext context{.Document = document};
    auto& logo = Named<TPictureView>(document, "Logo");
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    const QString good = TestFolder() + "/logo.png";
    ASSERT_TRUE(image.save(good));
    const QString bad = WriteTestFile("broken.png", "no picture at all");

    {
        TPictureEditorForm form(context, logo);
        form.show();
        // A file that cannot be read throws and leaves the form's picture alone. The OK that
        // follows therefore has nothing to write: the logo keeps its 64 by 64 pixels and the
        // document its first step.
        EXPECT_ANY_THROW(form.LoadFile(bad));
        Click(form, "OK");
    }
    EXPECT_EQ(logo.Image.Size(), QSize(64, 64));
    EXPECT_EQ(document.StepCount(), 1U);

    TPictureEditorForm form(context, logo);
    form.show();
    form.LoadFile(good);
    Click(form, "OK");
    EXPECT_EQ(logo.Image.Size(), QSize(30, 20));
    document.Undo();
    EXPECT_EQ(Named<TPictureView>(document, "Logo").Image.Size(), QSize(64, 64));
}

TEST(ObjectEditors, BandsEditTheirDataSetOrTheirGroupCondition)
{
    TDesignDocument document(DesignFixture());
    {
        TDesignEdit edit(document);
        // The report must list the data set first, because setCurrentText on a combo box that is
        // not editable selects only a text it already contains.
        edit.Report().DataSets.emplace_back().Name = "Kids";
        edit.Commit();
    }
    TEditorContext context{.Document = document};
    auto& rows = Named<TBand>(document, "Rows");
    TUser user;
    user.AtNextWindow([](QWidget& window) {
        EXPECT_EQ(window.objectName(), "DataBandEditor");
        Find<QComboBox>(window, "DataSet").setCurrentText("Kids");
        Click(window, "OK");
    });
    EditObject(context, rows, nullptr);
    EXPECT_EQ(rows.DataSet, "Kids");

    // EditObject chooses the editor by the type of the band: a group header gets the window for
    // its condition, and the data band above the one for its data set.
    TBand* group = InsertBand(document, TBandType::GroupHeader, {});
    ASSERT_NE(group, nullptr);
    user.AtNextWindow([](QWidget& window) {
        EXPECT_EQ(window.objectName(), "GroupEditor");
        Type(window, "Text", "<Kids.\"Room\">");
        Click(window, "OK");
    });
    EditObject(context, *group, nullptr);
    EXPECT_EQ(group->Condition, "<Kids.\"Room\">");
}

TEST(StyleEditorWindow, EachStyleKeepsWhatWasTypedForItWhenTheUserMovesOn)
{
    TDesignDocument document(DesignFixture());
    TEditorContext context{.Document = document};
    TUser user;
    user.AtNextWindow([](QWidget& editor) {
        Click(editor, "AddStyle");
        Type(editor, "Name", "Allergy");
        Click(Find(editor, "Font.Bold"));
        // Adding a second style moves the selection away from "Allergy", so its name and bold font
        // have to be stored before the boxes are filled for the new one. Going back to row 0 does
        // the same for "Quiet" and shows the first style's values again.
        Click(editor, "AddStyle");
        Type(editor, "Name", "Quiet");
        Find<QListWidget>(editor, "Styles").setCurrentRow(0);
        EXPECT_TRUE(Find<QCheckBox>(editor, "Font.Bold").isChecked());
        Click(editor, "OK");
    });
    EXPECT_TRUE(EditStyles(context, nullptr));
    const auto& styles = document.Report().Styles;
    ASSERT_EQ(styles.size(), 2U);
    EXPECT_EQ(styles[0].Name, "Allergy");
    EXPECT_TRUE(styles[0].Font.Bold);
    EXPECT_EQ(styles[1].Name, "Quiet");
    // The bold box was ticked for the first style only and must not carry over to the second
    // through the shared boxes.
    EXPECT_FALSE(styles[1].Font.Bold);
    EXPECT_EQ(document.StepCount(), 2U);
}

TEST(DesignerPopup, ClosingWritesTheSizeThatTheUserGaveIt)
{
    const QString file = TestFolder() + "/raradiraruz.ini";
    auto* popup = new TDesignerPopup(file);
    popup->show();
    popup->resize(500, 260);
    popup->close();
    // The file is read straight after close(), so the size has to be written during closing and
    // not at some later moment.
    EXPECT_EQ(ReadIniInteger(file, "ReportWriter", "ReportWriterPopFormWidth"), 500);
    EXPECT_EQ(ReadIniInteger(file, "ReportWriter", "ReportWriterPopFormHeight"), 260);
}

} // namespace
} // namespace harbane::reports::test
