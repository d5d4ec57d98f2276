/*
 * Asks for a file name and a page range and exports the prepared pages. ExportWithDialog shows the
 * form modally and returns the names of the written files, a list that stays empty unless an
 * export has finished. The form's Send() checks the name, asks before replacing files and then
 * exports with a progress display.
 */
#include "reports/engine/ui/frmExportDialog.h"

#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "reports/engine/ui/frmOutput.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace harbane::reports {
namespace {

QString InDocuments(const QString& fileName)
{
    // A relative name lands in the documents folder, or in the home folder when there is none. An
    // absolute path comes back with its folder unchanged, so the function can be applied to the
    // same name twice, as the constructor and Send() do.
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return (documents.exists() ? documents : QDir::home()).absoluteFilePath(fileName);
}

class TFormExport : public TFormOutput
{
public:
    TFormExport(const TPreparedPages& pages, const TExportFilter& filter, const TExportOptions& options,
                int currentPage, QWidget* owner)
        : TFormOutput(tr("Save as %1").arg(filter.Description), tr("&Save"), pages.PageCount(), currentPage, owner),
          FPages(pages),
          FFilter(filter),
          FOptions(options)
    {
        FFileName->setText(InDocuments(options.FileName.isEmpty() ? ProposedName() : options.FileName));
        FFileName->setAccessibleName(tr("File name"));
        auto* browse = Named<QPushButton>("browse", tr("&Browse..."));
        OnClick(browse, [this] { Browse(); });
        SetContent(Column{Group(tr("File Name"), Row{Grow(FFileName), browse}), PagesGroup(), ButtonRow()});
    }

    const QStringList& Written() const { return FWritten; }

private:
    QString ProposedName() const
    {
        // The title may hold line breaks, which simplified() turns into single spaces. A slash
        // would be read as a folder, so "Sales 3/4" is proposed as "Sales 3-4" plus the extension.
        QString name = (FOptions.Info.Title.isEmpty() ? FPages.Title : FOptions.Info.Title).simplified();
        return (name.isEmpty() ? tr("Report") : name.replace(u'/', u'-')) + FFilter.Extension;
    }

    void Browse()
    {
        QFileDialog dialog(this, windowTitle(), FFileName->text(),
                           QStringLiteral("%1 (*%2)").arg(FFilter.Description, FFilter.Extension));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Send() asks about existing files, which also covers a name typed straight into the
        // field; asking here too would put the question twice.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setDefaultSuffix(FFilter.Extension);
        if (dialog.exec() == QDialog::Accepted)
            FFileName->setText(dialog.selectedFiles().constFirst());
    }

    bool MayReplace(const QStringList& fileNames)
    {
        // One answer covers the whole list, and the question shows the first name that exists as a
        // file. When none exists, nothing is asked.
        const auto existing =
            std::ranges::find_if(fileNames, [](const QString& name) { return QFileInfo(name).isFile(); });
        return existing == fileNames.end()
               || ConfirmYesNo(windowTitle(), tr("Replace the existing file?"), *existing, this) == FirstButton;
    }

    bool Send(const TPageRange& range) override
    {
        if (FFileName->text().trimmed().isEmpty())
            throw EError(tr("Enter the name of the file."));
        // A copy, so that the caller's options stay as they were and a further attempt starts from
        // them again.
        TExportOptions options = FOptions;
        options.FileName = InDocuments(FFileName->text());
        options.Pages = range;
        // An export can write several files, depending on format and pages, so the name and the
        // range must be set before the list is worked out.
        if (!MayReplace(ExportFileNames(FPages, FFilter.Format, options)))
            return false;
        WithProgress([&](const TPageProgress& progress) {
            options.Progress = progress;
            // Assigned when Export returns; an exception leaves the list as it was.
            FWritten = Export(FPages, FFilter.Format, options);
        });
        return true;
    }

    // References and not copies: pages, filter and options must outlive the form.
    const TPreparedPages& FPages;
    const TExportFilter& FFilter;
    const TExportOptions& FOptions;
    QLineEdit* FFileName = Named<QLineEdit>("fileName");
    QStringList FWritten;
};

} // namespace

QStringList ExportWithDialog(const TPreparedPages& pages, TExportFormat format, const TExportOptions& options,
                             QWidget* owner, int currentPage)
{
    TFormExport form(pages, ExportFilter(format), options, currentPage, owner);
    // The outcome of the dialog is not needed, since Written() tells whether anything was
    // exported.
    form.ShowModal();
    return form.Written();
}

} // namespace harbane::reports
