/*
 * Turns what was chosen in the writer's dialogs into page values or into changes of the design
 * document, with no window of its own. Changes go through a TDesignEdit that is opened, filled and
 * committed here, or through ApplyReportProperties, which gets a whole list under one property
 * name. The label sizes, the tab order and the template files are only read.
 */
#include "reports/writer/dialogs/uDialogCommands.h"

#include "common/system/VXErrors.h"
#include "reports/writer/editors/uPropertyEdits.h"

#include <QDir>

namespace harbane::reports {

namespace {

// The size comes in inches and is stored in report units, with a margin of 0.06 inch: 4 and 2
// become 4 * UnitsPerInch by 2 * UnitsPerInch.
TLabelSize Inches(const QString& name, qreal width, qreal height)
{
    return {name, {width * UnitsPerInch, height * UnitsPerInch}, 0.06 * UnitsPerInch};
}

TLabelSize Millimetres(const QString& name, qreal width, qreal height)
{
    return {name, {width * UnitsPerMillimetre, height * UnitsPerMillimetre}, 1.5 * UnitsPerMillimetre};
}

} // namespace

const std::vector<TLabelSize>& LabelSizes()
{
    // Built at the first call and handed out by reference. The page settings find a label by its
    // position here, so their combo box has to be filled in this same order.
    static const std::vector<TLabelSize> sizes{
        Inches(QStringLiteral("Badge 4 × 2 in"), 4, 2),
        Inches(QStringLiteral("Badge 4 × 3 in"), 4, 3),
        Inches(QStringLiteral("Badge 3.5 × 2.25 in"), 3.5, 2.25),
        Inches(QStringLiteral("Name tag 2.25 × 1.25 in"), 2.25, 1.25),
        Inches(QStringLiteral("Address 3.5 × 1.125 in"), 3.5, 1.125),
        Inches(QStringLiteral("Shipping 4 × 6 in"), 4, 6),
        Millimetres(QStringLiteral("Roll 62 × 29 mm"), 62, 29),
        Millimetres(QStringLiteral("Roll 89 × 36 mm"), 89, 36),
        Millimetres(QStringLiteral("Roll 102 × 51 mm"), 102, 51),
    };
    return sizes;
}

QVariantMap PageValuesOf(const TLabelSize& label)
{
    // Orientation is Portrait even for a label wider than it is high, such as 4 × 2 in, because
    // width and height already are as the label is fed. ColumnGap is not among the values and
    // stays as it was.
    return {
        {QStringLiteral("Orientation"), QStringLiteral("Portrait")},
        {QStringLiteral("PaperWidth"), label.Size.width()},
        {QStringLiteral("PaperHeight"), label.Size.height()},
        {QStringLiteral("LeftMargin"), label.Margin},
        {QStringLiteral("TopMargin"), label.Margin},
        {QStringLiteral("RightMargin"), label.Margin},
        {QStringLiteral("BottomMargin"), label.Margin},
        {QStringLiteral("Columns"), 1},
    };
}

std::vector<TDialogControl*> TabOrderOf(const TDialogPage& page)
{
    return page.Controls();
}

void SetTabOrder(TDesignDocument& document, const std::vector<TDialogControl*>& order)
{
    // Leaves before an edit is opened, and there would be no first control to find the page by.
    if (order.empty())
        return;
    auto* page = order.front()->Ancestor<TDialogPage>();
    // Controls of the page that `order` lacks are appended in their present sequence. On a page
    // with A, B, C, the order C, A becomes C, A, B, numbered 0, 1, 2.
    std::vector<TDialogControl*> all = order;
    if (page)
        for (TDialogControl* control : page->Controls())
            if (std::ranges::find(all, control) == all.end())
                all.push_back(control);
    TDesignEdit edit(document);
    for (size_t index = 0; index < all.size(); ++index) {
        edit.Touch(*all[index]);
        all[index]->TabOrder = int(index);
    }
    edit.Commit();
}

bool SetReportDataSets(TDesignDocument& document, const QStringList& names)
{
    // The new list takes the place of the old one, so a data set not named here is no longer used
    // by the report.
    QVariantList uses;
    for (const QString& name : names) {
        TDataSetUse use;
        use.Name = name;
        uses.append(use.Properties());
    }
    return ApplyReportProperties(document, {{QStringLiteral("DataSets"), uses}});
}

bool SetReportStyles(TDesignDocument& document, const std::vector<TStyle>& styles)
{
    QSet<QString> names;
    QVariantList items;
    for (const TStyle& style : styles) {
        // Names are compared trimmed and in lower case, so "Title" and " title " clash. The throw
        // comes before the document is touched.
        const QString key = style.Name.trimmed().toLower();
        if (key.isEmpty() || names.contains(key))
            throw EError(QCoreApplication::translate("TStyle", "Every style needs a name of its own."));
        names.insert(key);
        items.append(style.Properties());
    }
    return ApplyReportProperties(document, {{QStringLiteral("Styles"), items}});
}

TDialogPage& NewDialogPage(TDesignDocument& document)
{
    TDialogPage* added = nullptr;
    {
        // The edit is committed and destroyed at the end of this block, before SetPage shows the
        // page. The report owns the page from Insert on; `added` only points to it.
        TDesignEdit edit(document);
        auto page = std::make_unique<TDialogPage>();
        page->Name = edit.Report().UniqueName(QStringLiteral("DialogPage"));
        page->Caption = QCoreApplication::translate("TDialogPage", "Options");
        page->Width = 300;
        page->Height = 200;
        added = &static_cast<TDialogPage&>(edit.Report().Insert(std::move(page)));
        edit.Commit();
    }
    document.SetPage(added);
    return *added;
}

QStringList TemplateFiles(const QString& folder)
{
    // QDir takes an empty path for the working directory, whose files would then be offered as
    // templates.
    if (folder.isEmpty())
        return {};
    QStringList files;
    const QDir dir(folder);
    // entryList gives bare file names, so the folder is put back in front of each. A folder that
    // does not exist gives an empty list.
    for (const QString& name : dir.entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}

} // namespace harbane::reports
