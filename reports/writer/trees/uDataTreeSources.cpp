/*
 * Gathers what the data trees of one writer share and derives caption lookups from it.
 * LoadDataTreeSources copies the plain settings from the host, then tries the dictionary and the
 * snippets separately, so that a failure of one leaves the other usable. FieldCaptions turns the
 * result into a function that can be handed on and called later.
 */
#include "reports/writer/trees/uDataTreeSources.h"

#include "reports/writer/uReportDesigner.h"

#include <QCoreApplication>
#include <QDir>

namespace harbane::reports {

QString CodeSnippetFile(const QString& programFolder)
{
    return QDir(programFolder).filePath("hb8RDCS.db");
}

std::function<QString(const QString&, const QString&)> FieldCaptions(const TDataTreeSources& sources)
{
    // The lambda holds its own copies of the shared pointer and the data set function, so it keeps
    // working after `sources` is gone.
    return
        [dictionary = sources.Dictionary, dataSets = sources.DataSets](const QString& dataSet, const QString& field) {
            if (!dictionary || !dataSets)
                return QString();
            // Asked for at each call, so the lookup follows the data sets attached at that moment.
            const TDataSetList attached = dataSets();
            const TReportDataSet* found = attached.Find(dataSet);
            const QString caption = found ? FieldCaption(dictionary.get(), *found, field) : QString();
            return caption == field ? QString() : caption;
        };
}

TDataTreeSources LoadDataTreeSources(const TDesignerHost& host, QStringList& errors)
{
    TDataTreeSources sources{.DataSets = host.DataSets,
                             .Module = host.ApplicationModule,
                             .MayEditSnippets = host.DeveloperToken,
                             .FormSizeFile = host.FormSizeFile};
    if (host.FieldDictionary) {
        try {
            auto dictionary = std::make_shared<TRWDataDictionary>();
            dictionary->Load(*host.FieldDictionary);
            // Assigned only after Load has succeeded: when it throws, the pointer stays null.
            sources.Dictionary = std::move(dictionary);
        } catch (const std::exception& error) {
            errors += QCoreApplication::translate("DataTree", "The captions of the fields could not be read: %1")
                          .arg(QString::fromUtf8(error.what()));
        }
    }
    if (!host.ProgramFolder.isEmpty()) {
        auto snippets = std::make_shared<TRWCodeSnippets>(CodeSnippetFile(host.ProgramFolder));
        try {
            snippets->LoadCodeSnippetsData(host.ApplicationModule);
            sources.Snippets = std::move(snippets);
        } catch (const std::exception& error) {
            errors += QCoreApplication::translate("DataTree", "The code snippets could not be read: %1")
                          .arg(QString::fromUtf8(error.what()));
        }
    }
    return sources;
}

} // namespace harbane::reports
