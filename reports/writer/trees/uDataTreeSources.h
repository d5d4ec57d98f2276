#pragma once

#include "reports/writer/dictionary/uReportWriterDataDictionary.h"
#include "reports/writer/snippets/uReportWriterCodeSnippetsData.h"
#include "reports/writer/trees/uDataTree.h"

#include <functional>
#include <memory>

namespace harbane::reports {

struct TDesignerHost;

/// What all data trees of one report writer share: the data, the captions and the snippets. The store and the
/// dictionary live as long as the last tree that uses them.
struct TDataTreeSources
{
    /// The data sets that are attached to the report; without it there are none.
    std::function<TDataSetList()> DataSets;
    /// Null shows the fields' own names.
    std::shared_ptr<const TRWDataDictionary> Dictionary;
    /// Null shows no snippets.
    std::shared_ptr<TRWCodeSnippets> Snippets;
    TAppModule Module = TAppModule::rtCheckIn;
    /// Only with the developer token can snippets be added, changed and deleted.
    bool MayEditSnippets = false;
    /// Where the snippet editor keeps its size.
    QString FormSizeFile;
};

/// Reads the dictionary and the snippets of the host's program. What cannot be read is left out, and its error is
/// added to `errors`, so that the writer still opens: with the fields' own names, or without snippets.
TDataTreeSources LoadDataTreeSources(const TDesignerHost& host, QStringList& errors);

/// The church's caption of a field of an attached data set, for the editors; empty when it has none.
std::function<QString(const QString& dataSet, const QString& field)> FieldCaptions(const TDataTreeSources& sources);

/// The snippet file beside the programs.
QString CodeSnippetFile(const QString& programFolder);

} // namespace harbane::reports
