#pragma once

#include "reports/engine/data/uReportDataSet.h"
#include "reports/engine/template/uReportTemplate.h"
#include "reports/writer/uFieldDrop.h"

#include <QPoint>

#include <array>

namespace harbane::reports {

class TRWDataDictionary;
class TRWCodeSnippets;

/// The pages of the data tree, in the order of their tabs.
enum class TDataTreePage { Fields, Variables, Functions, Classes, Snippets };
constexpr int DataTreePageCount = 5;

/// What a node of the data tree stands for.
enum class TDataNodeKind {
    Root,
    DataSet,
    Field,
    Category,
    Variable,
    Function,
    Class,
    Member,
    MorePlaceholder,
    Snippet
};

/// A node of one of the data tree's pages. Fields show their caption, and keep the data set's own name of the field.
struct TTreeNodeEx
{
    TDataNodeKind Kind = TDataNodeKind::Root;
    QString Text;
    /// Of a field: the data set's name of it, and its type, which picks the icon.
    QString FieldName;
    TReportFieldType FieldType = TReportFieldType::Text;
    int DisplayWidth = 0; ///< in characters
    /// 1 for a picture field, 0 for any other.
    int FieldID = 0;
    /// Of a data set and its fields: the report's name of the data set.
    QString DataSet;
    /// Of a function: its full signature and what it does; of a member, its text.
    QString Signature;
    QString Description;
    /// Of a snippet: its id in the store, looked up again whenever it is used.
    int SnippetID = -1;
    /// Of a class whose members are not listed yet.
    QString ClassName;
    std::vector<TTreeNodeEx> Children;
};

/// 1 when the data tree counts the field as a picture: four names of our own, and any name holding "PICTURE".
int PictureFieldID(const QString& fieldName);

/// The caption of a field: the church's, asked by the data set's description, or the field's own name.
QString FieldCaption(const TRWDataDictionary* dictionary, const TReportDataSet& dataSet, const QString& fieldName);

/// The data sets of the report that are attached, each with its fields in captions; nothing when the report has
/// none. A data set that cannot list its fields is shown without them.
std::optional<TTreeNodeEx> DataTreeNodes(const TReportTemplate& report, const TDataSetList& attached,
                                         const TRWDataDictionary* dictionary, bool sort);
TTreeNodeEx VariableNodes(const TReportTemplate& report);
TTreeNodeEx FunctionNodes();
/// The classes, each with a placeholder child until ClassMemberNodes lists it.
TTreeNodeEx ClassNodes();
std::vector<TTreeNodeEx> ClassMemberNodes(const QString& className);
TTreeNodeEx SnippetNodes(const TRWCodeSnippets& snippets);

/// Whether the data set node of this text was collapsed, by the memory of "text," entries. Only whole names count.
bool WasCollapsed(const QString& memory, const QString& text);
/// The memory of the collapsed data set nodes' texts.
QString CollapseMemory(const QStringList& collapsedTexts);

/// What the data tree inserts for a node of a page: `<Set."Field">`, `<Variable>`, `Copy(,,)` or a snippet's code.
/// Empty for a node that inserts nothing.
QString FieldNameOf(TDataTreePage page, const TTreeNodeEx& node, const TRWCodeSnippets* snippets);

/// What a drag from the data tree carries to the page: the drop, and the field's display width in characters.
QByteArray EncodeFieldDrop(const TFieldDrop& drop, int displayWidth);
std::optional<std::pair<TFieldDrop, int>> DecodeFieldDrop(const QByteArray& bytes);

/// Which pages show their tabs: all, unless the caller asks for fewer.
using TDataTreePages = std::array<bool, DataTreePageCount>;
constexpr TDataTreePages AllDataTreePages{true, true, true, true, true};

} // namespace harbane::reports
