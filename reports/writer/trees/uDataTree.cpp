/*
 * Builds the node trees behind the data tree's pages, and turns a chosen node back into the text
 * it inserts. The trees are plain values in which each node owns its children, and no builder
 * keeps state between calls. Fields set while building, such as the data set alias, signature or
 * snippet id, are what FieldNameOf later reads, so the two sides must agree. The collapse memory
 * and the drag data are likewise written and read by matching pairs of functions.
 */
#include "reports/writer/trees/uDataTree.h"

#include "reports/engine/prepare/uReportScript.h"
#include "reports/engine/script/uScriptReference.h"
#include "reports/writer/dictionary/uReportWriterDataDictionary.h"
#include "reports/writer/snippets/uReportWriterCodeSnippetsData.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace harbane::reports {

namespace {

QString Tr(const char* text)
{
    // Free functions have no tr() of their own, so the texts are looked up under the fixed context
    // "DataTree".
    return QCoreApplication::translate("DataTree", text);
}

TTreeNodeEx Node(TDataNodeKind kind, QString text)
{
    return {.Kind = kind, .Text = std::move(text)};
}

TTreeNodeEx FieldNode(const TReportDataSet& dataSet, const QString& alias, const TReportField& field,
                      const TRWDataDictionary* dictionary)
{
    // The caption is only for show. FieldName and the alias go into the inserted expression:
    // LastName of the set Members, captioned "Last name", still gives <Members."LastName">.
    TTreeNodeEx node = Node(TDataNodeKind::Field, FieldCaption(dictionary, dataSet, field.Name));
    node.FieldName = field.Name;
    node.FieldType = field.Type;
    node.FieldID = PictureFieldID(field.Name);
    node.DisplayWidth = field.DisplayWidth;
    node.DataSet = alias;
    return node;
}

TTreeNodeEx DataSetNode(const TReportDataSet& dataSet, const QString& alias, const TRWDataDictionary* dictionary,
                        bool sort)
{
    TTreeNodeEx node = Node(TDataNodeKind::DataSet, alias);
    node.DataSet = alias;
    std::vector<TReportField> fields;
    try {
        fields = dataSet.Fields();
    } catch (const std::exception&) {
        // A data set that cannot say what it holds is still shown, so that the user sees it is attached.
    }
    // Ordered by the data set's own field names, not by the captions; unsorted, they keep the
    // order the data set gives.
    if (sort)
        std::ranges::sort(fields, [](const TReportField& a, const TReportField& b) {
            return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0;
        });
    for (const TReportField& field : fields)
        node.Children.push_back(FieldNode(dataSet, alias, field, dictionary));
    return node;
}

/// "function Copy(…): String" is shown from its name on.
QString WithoutFirstWord(const QString& text)
{
    // Text without a blank comes back whole.
    const qsizetype blank = text.indexOf(u' ');
    return blank < 0 ? text : text.mid(blank + 1);
}

} // namespace

int PictureFieldID(const QString& fieldName)
{
    static const QStringList pictures{"FAMILY_pic", "INDIVIDUAL_pic", "OrganizationLogo", "AUTHORIZED_pic"};
    // The four listed names must match in case, the search for PICTURE need not: "MyPicture1"
    // gives 1, "family_pic" gives 0.
    return pictures.contains(fieldName) || fieldName.toUpper().contains(u"PICTURE") ? 1 : 0;
}

QString FieldCaption(const TRWDataDictionary* dictionary, const TReportDataSet& dataSet, const QString& fieldName)
{
    if (!dictionary)
        return fieldName;
    const QString description = dataSet.Description();
    // The dictionary is asked by the description, or by the data set's name when that is empty. An
    // empty answer falls back to the field name.
    const QString caption = dictionary->GetDescription(description.isEmpty() ? dataSet.Name() : description, fieldName);
    return caption.isEmpty() ? fieldName : caption;
}

std::optional<TTreeNodeEx> DataTreeNodes(const TReportTemplate& report, const TDataSetList& attached,
                                         const TRWDataDictionary* dictionary, bool sort)
{
    std::vector<std::pair<QString, const TReportDataSet*>> dataSets;
    // A data set that the report uses but that is not attached is left out. The pointers lead to
    // data sets found through the attached list and are used only during this call.
    for (const TDataSetUse& use : report.DataSets)
        if (const TReportDataSet* dataSet = attached.Find(use.Name))
            dataSets.emplace_back(use.Name, dataSet);
    // Tests the report's own list, not the matches: a report whose data sets are all unattached
    // still gets a root, with no children.
    if (report.DataSets.empty())
        return std::nullopt;
    // Stable, so aliases that differ only in case keep the report's order.
    if (sort)
        std::ranges::stable_sort(
            dataSets, [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });

    TTreeNodeEx root = Node(TDataNodeKind::Root, Tr("Data"));
    for (const auto& [alias, dataSet] : dataSets)
        root.Children.push_back(DataSetNode(*dataSet, alias, dictionary, sort));
    return root;
}

TTreeNodeEx VariableNodes(const TReportTemplate& report)
{
    TTreeNodeEx root = Node(TDataNodeKind::Root, Tr("Variables"));
    for (const TVariableCategory& category : report.Variables) {
        // Set anew for each category, because adding another child to the root may move the
        // earlier ones in memory. Variables of a category without a name hang directly under the
        // root.
        TTreeNodeEx* parent = &root;
        if (!category.Name.isEmpty())
            parent = &root.Children.emplace_back(Node(TDataNodeKind::Category, category.Name));
        for (const TReportVariable& variable : category.Variables)
            parent->Children.push_back(Node(TDataNodeKind::Variable, variable.Name));
    }
    // Added last, so nothing more is put into the root while this reference is in use.
    TTreeNodeEx& system = root.Children.emplace_back(Node(TDataNodeKind::Category, Tr("System Variables")));
    for (const QString& name : SystemVariables())
        system.Children.push_back(Node(TDataNodeKind::Variable, name));
    return root;
}

TTreeNodeEx FunctionNodes()
{
    TTreeNodeEx root = Node(TDataNodeKind::Root, Tr("Functions"));
    for (const TFunctionInfo& function : ScriptFunctions()) {
        auto category = std::ranges::find(root.Children, function.Category, &TTreeNodeEx::Text);
        // A category is made when its first function turns up, so categories follow the order of
        // first appearance. The iterator is taken from insert, since growing the vector makes the
        // old one invalid.
        if (category == root.Children.end())
            category = root.Children.insert(root.Children.end(), Node(TDataNodeKind::Category, function.Category));
        TTreeNodeEx leaf = Node(TDataNodeKind::Function, WithoutFirstWord(function.Signature));
        // Kept whole, first word included, because FieldNameOf hands it to CallSkeleton.
        leaf.Signature = function.Signature;
        leaf.Description = function.Description;
        category->Children.push_back(std::move(leaf));
    }
    return root;
}

TTreeNodeEx ClassNodes()
{
    TTreeNodeEx root = Node(TDataNodeKind::Root, Tr("Classes"));
    for (const TClassInfo& info : ScriptClasses()) {
        TTreeNodeEx node = Node(TDataNodeKind::Class, info.Name);
        node.ClassName = info.Name;
        // Gives the class a child, so that it can be expanded before its members are known.
        // ClassName is what ClassMemberNodes needs to list them.
        node.Children.push_back(Node(TDataNodeKind::MorePlaceholder, Tr("more...")));
        root.Children.push_back(std::move(node));
    }
    return root;
}

std::vector<TTreeNodeEx> ClassMemberNodes(const QString& className)
{
    std::vector<TTreeNodeEx> members;
    for (const TMemberInfo& member : MembersAfter(ScriptClasses(), className, {})) {
        TTreeNodeEx node = Node(TDataNodeKind::Member, member.Text());
        node.Signature = member.Text();
        members.push_back(std::move(node));
    }
    return members;
}

TTreeNodeEx SnippetNodes(const TRWCodeSnippets& snippets)
{
    TTreeNodeEx root = Node(TDataNodeKind::Root, Tr("Code Snippets"));
    for (const TCodeSnippet& snippet : snippets.Snippets()) {
        TTreeNodeEx node = Node(TDataNodeKind::Snippet, snippet.Title);
        // Only the id is kept, not the code, so inserting takes the code from the store as it is
        // loaded at that time.
        node.SnippetID = snippet.ID;
        node.Description = snippet.Description;
        root.Children.push_back(std::move(node));
    }
    return root;
}

bool WasCollapsed(const QString& memory, const QString& text)
{
    // Case counts. The comma that ends the memory leaves no empty entry, so an empty text is never
    // found.
    return memory.split(u',', Qt::SkipEmptyParts).contains(text);
}

QString CollapseMemory(const QStringList& collapsedTexts)
{
    // Texts "A" and "B" give "A,B,", and no texts give an empty memory.
    QString memory;
    for (const QString& text : collapsedTexts)
        memory += text + u',';
    return memory;
}

QString FieldNameOf(TDataTreePage page, const TTreeNodeEx& node, const TRWCodeSnippets* snippets)
{
    switch (page) {
    case TDataTreePage::Fields:
        if (node.Kind != TDataNodeKind::Field)
            return {};
        // Both names are filled in by one call, so a "%2" within the data set's name is not taken
        // for a placeholder.
        return QStringLiteral("<%1.\"%2\">").arg(node.DataSet, node.FieldName);
    case TDataTreePage::Variables:
        return node.Kind == TDataNodeKind::Variable ? u'<' + node.Text + u'>' : QString();
    case TDataTreePage::Functions:
        return node.Kind == TDataNodeKind::Function ? CallSkeleton(node.Signature) : QString();
    case TDataTreePage::Snippets: {
        // Empty as well when there is no store, or when its list no longer holds the id.
        const TCodeSnippet* snippet =
            snippets && node.Kind == TDataNodeKind::Snippet ? snippets->GetCodeSnippet(node.SnippetID) : nullptr;
        return snippet ? snippet->Code : QString();
    }
    case TDataTreePage::Classes:
        return {};
    }
    return {};
}

QByteArray EncodeFieldDrop(const TFieldDrop& drop, int displayWidth)
{
    // The keys are repeated in DecodeFieldDrop and must be changed in both places. The width
    // travels beside the drop, as it is no part of TFieldDrop.
    QJsonObject object{{"text", drop.FieldName},        {"type", drop.FieldType},        {"field", drop.InsertField},
                       {"caption", drop.InsertCaption}, {"fieldsPage", drop.FieldsPage}, {"width", displayWidth}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<std::pair<TFieldDrop, int>> DecodeFieldDrop(const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Bytes that are not JSON give a null document, which ends here too.
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // Missing keys become an empty text, 0 or false: {"text":"x"} decodes to type 0, no flags set
    // and width 0. Only the text is required.
    const TFieldDrop drop{.FieldName = object["text"].toString(),
                          .FieldType = object["type"].toInt(),
                          .InsertField = object["field"].toBool(),
                          .InsertCaption = object["caption"].toBool(),
                          .FieldsPage = object["fieldsPage"].toBool()};
    if (drop.FieldName.isEmpty())
        return std::nullopt;
    return std::pair{drop, object["width"].toInt()};
}

} // namespace harbane::reports
