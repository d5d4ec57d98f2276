/*
 * Edits a page's paper, margins and columns through two combo boxes and a set of property fields
 * that follow one another. A choice in either box writes into the fields, and an edit in the
 * fields turns the paper to Custom. FFollowing is set while the form itself writes, so that its
 * own changes are not taken for the user's. The page is changed only on OK, by Apply.
 */
#include "reports/writer/dialogs/ui/frmPageSettings.h"

#include "common/ui/VXActions.h"
#include "reports/engine/template/uPages.h"
#include "reports/writer/dialogs/uDialogCommands.h"
#include "reports/writer/editors/uPropertyEdits.h"
#include "reports/writer/editors/ui/frmPropertyFields.h"
#include "reports/writer/editors/ui/uEditorButtons.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

namespace harbane::reports {

TPageSettingsForm::TPageSettingsForm(TEditorContext& context, TReportPage& page, QWidget* owner)
    : TVXForm(owner),
      FContext(context),
      FPage(page),
      FPaper(Named<QComboBox>(QStringLiteral("Paper"))),
      FLabel(Named<QComboBox>(QStringLiteral("LabelSize")))
{
    setObjectName(QStringLiteral("PageSettings"));
    setWindowTitle(tr("Page Settings"));
    FPaper->setAccessibleName(tr("Paper"));
    FLabel->setAccessibleName(tr("Label size"));
    for (const TPaper& paper : StandardPapers())
        FPaper->addItem(paper.Name(), paper.Code);
    FPaper->addItem(tr("Custom"), CustomPaperCode);
    // findData gives -1 for a code that has no entry, and the first entry is taken then.
    FPaper->setCurrentIndex(std::max(FPaper->findData(page.Paper.Code), 0));
    FLabel->addItem(tr("(choose to fill in the page)"));
    for (const TLabelSize& label : LabelSizes())
        FLabel->addItem(label.Name);

    FFields = new TPropertyFields(context, page.Kind(), page.Properties(),
                                  {{"PaperWidth", tr("Width")},
                                   {"PaperHeight", tr("Height")},
                                   {"Orientation", tr("Orientation")},
                                   {"LeftMargin", tr("Left margin")},
                                   {"TopMargin", tr("Top margin")},
                                   {"RightMargin", tr("Right margin")},
                                   {"BottomMargin", tr("Bottom margin")},
                                   {"Columns", tr("Columns")},
                                   {"ColumnGap", tr("Gap between columns")},
                                   {"Color", tr("Page color")},
                                   {"LargeDesignHeight", tr("Large height in the designer")}});
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    SetContent(Column{FormRows{{tr("Paper"), FPaper}, {tr("Label size"), FLabel}}, FFields, Stretch(), buttons});
    // Connected only now, when the boxes are filled and FFields exists, so that setting up the
    // form does not count as a choice.
    connect(FPaper, &QComboBox::currentIndexChanged, this, &TPageSettingsForm::ChoosePaper);
    connect(FLabel, &QComboBox::currentIndexChanged, this, &TPageSettingsForm::ChooseLabel);
    // A size typed in makes the paper a custom one.
    connect(FFields, &TPropertyFields::Edited, this, [this] {
        // Without this test, the values that ChoosePaper writes could throw the paper just chosen
        // back to Custom.
        if (!FFollowing)
            FPaper->setCurrentIndex(FPaper->findData(CustomPaperCode));
    });
    OnClick(buttons->button(QDialogButtonBox::Ok), [this] { Apply(); });
}

void TPageSettingsForm::ChoosePaper(int index)
{
    // A code without a paper leaves the fields alone. So does a change of the box that ChooseLabel
    // makes, since FFollowing is set then.
    const auto paper = TPaper::FromCode(FPaper->itemData(index).toInt());
    if (!paper || FFollowing)
        return;
    FFollowing = true;
    FFields->SetValue(QStringLiteral("PaperWidth"), paper->Size.width());
    FFields->SetValue(QStringLiteral("PaperHeight"), paper->Size.height());
    FFollowing = false;
}

void TPageSettingsForm::ChooseLabel(int index)
{
    // Entry 0 is the prompt and fills in nothing. The others are one ahead of the list: entry 1 is
    // LabelSizes()[0], the 4 × 2 in badge.
    if (index < 1 || index > int(LabelSizes().size()))
        return;
    const QVariantMap values = PageValuesOf(LabelSizes()[size_t(index - 1)]);
    FFollowing = true;
    for (auto it = values.begin(); it != values.end(); ++it)
        FFields->SetValue(it.key(), it.value());
    // Still under FFollowing: the change of index calls ChoosePaper, which has to return without
    // touching the label's size in the fields.
    FPaper->setCurrentIndex(FPaper->findData(CustomPaperCode));
    FFollowing = false;
}

void TPageSettingsForm::Apply()
{
    QVariantMap values = FFields->Changed();
    // The paper is not one of the fields, so its code is compared with the page's here and added
    // only when it differs.
    const int code = FPaper->currentData().toInt();
    // The size is written before the code: a standard code then gives its own size, a custom one keeps the size.
    if (code != FPage.Paper.Code)
        values.insert(QStringLiteral("PaperSize"), code);
    // The result is stored before the form closes, for EditPageSettings to read afterwards. If
    // applying throws, accept is not reached.
    FChanged = ApplyProperties(FContext.Document, {&FPage}, values);
    accept();
}

bool EditPageSettings(TEditorContext& context, TReportPage& page, QWidget* owner)
{
    TPageSettingsForm form(context, page, owner);
    // OK with nothing altered counts as no change.
    return form.ShowModal() == mrOk && form.Changed();
}

} // namespace harbane::reports
