/*
 * Turns objects into XML and back by walking the property tables that their Kind() returns. On
 * reading, TTemplateReader::Read sets an object's attributes, then its nested elements, then
 * checks it and claims its name, and it calls itself for list items and children. Objects without
 * a name get one when the whole input has been read. On writing, WriteElement and WriteContent go
 * down the same tree, attributes first.
 */
#include "common/system/VXFiles.h"
#include "reports/engine/pages/uXml.h"
#include "reports/engine/template/uPropertyTable.h"
#include "reports/engine/template/uReportTemplate.h"

#include <QSet>

namespace harbane::reports {

namespace {

constexpr int FileVersion = 1;
const QString ClipboardRoot = QStringLiteral("Objects");

/// The root of an .fd3 file.
struct TVariableFile : TPersistent
{
    // A list of categories has no kind of its own. This wrapper lends it one, so that an .fd3 file
    // takes the same path through reader and writer as a template.
    TVariables Variables;

    const TKind& Kind() const override
    {
        static const TProperties own{table::Member("Variables", &TVariableFile::Variables)};
        static const TKind kind = table::DeclareItem<TVariableFile>("Variables", {own});
        return kind;
    }
};

/// A property is an attribute, or an element of its name; the items of a list and the children are elements named
/// after their kind.
class TTemplateReader
{
    Q_DECLARE_TR_FUNCTIONS(TTemplateReader)

public:
    TTemplateReader(const QByteArray& bytes, const QString& root, const TLimits& limits)
        : FXml(bytes, root, FileVersion, limits), FLimits(limits)
    {
    }

    void ReadRoot(TPersistent& root)
    {
        Read(root, true);
        // Numbering waits for the end of the input, because an object further down may claim a
        // name such as "Memo1" for itself.
        NameTheUnnamed();
    }

    TComponent::TChildren ReadComponents()
    {
        // Names are checked among these components and against "data", not against the report they
        // will go into.
        TComponent::TChildren components;
        while (FXml.NextChild())
            Read(*components.emplace_back(CreateCurrent()));
        NameTheUnnamed();
        return components;
    }

private:
    void Read(TPersistent& object, bool isRoot = false)
    {
        // Taken before the reader moves on, so that an error found at the end of a long object
        // still points to its start.
        const qint64 line = FXml.Line();
        try {
            ReadAttributes(object, isRoot);
            ReadElements(object);
            CheckRoom(object);
            if (!isRoot)
                ClaimName(object);
        } catch (const EFormatError&) {
            // Passed on unchanged, so that an error in a nested object keeps its own line and does
            // not get that of each parent in turn.
            throw;
        } catch (const EError& error) {
            throw EFormatError(error.Message(), line);
        }
    }

    void ReadAttributes(TPersistent& object, bool isRoot) const
    {
        // The values are collected under the names the table uses and set in one call. The map
        // sorts them by name, so the order of the attributes in the file has no effect.
        QVariantMap values;
        for (const QXmlStreamAttribute& attribute : FXml.Attributes())
            if (!isRoot || attribute.name() != u"Version")
                values.insert(object.Kind().Named(attribute.name().toString()).Name, attribute.value().toString());
        object.SetProperties(values);
    }

    void ReadElements(TPersistent& object)
    {
        const TKind& kind = object.Kind();
        // Writing a list property replaces the whole list, so the items are gathered per property
        // and written after the loop. Items of different lists may therefore alternate: Style,
        // DataSet, Style gives two styles in file order and one data set.
        QHash<const TProperty*, QVariantList> lists;
        while (FXml.NextChild()) {
            // An element is tried as a list item first, then as a property, and what is left must
            // be a child object.
            const auto list = std::ranges::find_if(kind.Properties, [this](const TProperty& property) {
                return property.ItemKind && property.ItemKind->Name == FXml.Name();
            });
            if (list != kind.Properties.end()) {
                // The item passes through Read like any other object, so its own lists are read
                // and its name is claimed, before it is reduced to a map of its properties.
                const std::unique_ptr<TPersistent> item = list->ItemKind->Create();
                Read(*item);
                lists[&*list].append(item->Properties());
            } else if (const TProperty* property = kind.Find(FXml.Name())) {
                property->Write(object, ReadValue(*property));
            } else {
                ReadChild(object);
            }
        }
        for (auto list = lists.cbegin(); list != lists.cend(); ++list)
            list.key()->Write(object, list.value());
    }

    QVariant ReadValue(const TProperty& property)
    {
        if (property.Type == TPropertyType::Picture)
            return QVariant::fromValue(TPicture::FromBytes(FXml.ReadBytes(), FLimits));
        return FXml.ReadText();
    }

    void ReadChild(TPersistent& object)
    {
        std::unique_ptr<TComponent> child = CreateCurrent();
        auto* parent = dynamic_cast<TComponent*>(&object);

        // A report has its data page from the start, so a file may leave it out.
        if (dynamic_cast<TDataPage*>(child.get()) && dynamic_cast<TReportTemplate*>(parent)
            && parent->Children().size() == 1) {
            // The new child has served to tell the kind and is dropped; the content goes into the
            // page that the report's constructor made.
            TComponent& dataPage = *parent->Children().front();
            const QString name = dataPage.Name;
            // Read as a root, the page claims no name. Its name is in FNames from the start, and a
            // claim would fail as a duplicate.
            Read(dataPage, true);
            // The page keeps the name it was made with, whatever the file says.
            dataPage.Name = name;
            return;
        }
        if (!parent || !parent->CanHold(*child))
            FXml.Fail(tr("%1 cannot lie on %2.").arg(child->Kind().Name, object.Kind().Name));
        // Inserted first and read afterwards, so that the child has its place in the tree while
        // its properties and its own children are set.
        Read(parent->Insert(std::move(child)));
    }

    std::unique_ptr<TComponent> CreateCurrent() const
    {
        const TKind* kind = FindKind(FXml.Name());
        // Fail must not return, since the kind is dereferenced next.
        if (!kind)
            FXml.Fail(tr("\"%1\" is not a known kind of object.").arg(FXml.Name()));
        return CreateComponent(*kind);
    }

    static void CheckRoom(const TPersistent& object)
    {
        // Needs size, margins and columns together, which is why Read calls it after both
        // attributes and elements.
        const auto* page = dynamic_cast<const TReportPage*>(&object);
        if (page && (page->PrintArea().height() <= 0 || page->ColumnWidth() <= 0))
            throw EError(tr("The margins and columns of the page leave no room to print."));
    }

    /// Pages, bands and objects share their names; styles, variables and the like each have their own.
    void ClaimName(TPersistent& object)
    {
        auto* component = dynamic_cast<TComponent*>(&object);
        // Kinds without a Name property, such as highlights, count as unnamed and pass.
        const QString name = object.Kind().Find(u"Name") ? object.Property("Name").toString() : QString();
        if (name.isEmpty()) {
            if (component)
                FUnnamed.push_back(component);
        } else if (component && !IsIdentifier(name)) {
            // The kind is put before the name of anything that is not a component: a style "Title"
            // claims "Style Title" and leaves "Title" free for an object, while a second style
            // "title" is refused.
            throw EError(tr("\"%1\" is not a valid name.").arg(name));
        } else if (!Claim(component ? name : object.Kind().Name + u' ' + name)) {
            throw EError(tr("The name \"%1\" is used twice.").arg(name));
        }
    }

    bool Claim(const QString& name)
    {
        // The set grows only when the folded name is new, so its size tells whether the claim
        // succeeded.
        const qsizetype before = FNames.size();
        FNames.insert(name.toCaseFolded());
        return FNames.size() > before;
    }

    void NameTheUnnamed()
    {
        // Each kind counts for itself and does not start again for the next object. With "Memo1"
        // in the file, two unnamed memos become "Memo2" and "Memo3".
        QHash<const TKind*, int> numbers;
        for (TComponent* component : FUnnamed) {
            do
                component->Name = component->Kind().Name + QString::number(++numbers[&component->Kind()]);
            while (!Claim(component->Name));
        }
    }

    TXmlReader FXml;
    TLimits FLimits;
    // Reserves the name of the data page, which never claims it.
    QSet<QString> FNames{QStringLiteral("data")};
    std::vector<TComponent*> FUnnamed;
};

bool NeedsElement(const TProperty& property, const QVariant& value)
{
    // A plain line break in an XML attribute is read back as a space, so text of several lines
    // becomes an element.
    return property.Type == TPropertyType::Picture || property.Type == TPropertyType::List
           || property.ToText(value).contains(u'\n');
}

void WriteElement(TXmlWriter& xml, const TPersistent& object);

void WritePropertyElements(TXmlWriter& xml, const TProperty& property, const QVariant& value)
{
    if (property.Type == TPropertyType::List) {
        for (const QVariant& values : value.toList()) {
            // The item is rebuilt from its map, so that WriteElement can leave out its defaults
            // and write its nested lists. The items get no element around them; ReadElements finds
            // their list by the item's kind.
            const std::unique_ptr<TPersistent> item = property.ItemKind->Create();
            item->SetProperties(values.toMap());
            WriteElement(xml, *item);
        }
        return;
    }
    xml.StartElement(property.Name);
    if (property.Type == TPropertyType::Picture)
        xml.WriteBytes(value.value<TPicture>().Bytes());
    else
        xml.WriteText(value.toString());
    xml.EndElement();
}

/// Leaves out what a new object of the kind has anyway.
void WriteContent(TXmlWriter& xml, const TPersistent& object)
{
    // This makes the defaults part of the format: an unturned memo stores no Rotation, so a new
    // default in the class would change what existing files mean.
    const std::unique_ptr<TPersistent> pristine = object.Kind().Create();
    // Attributes must be complete before the first nested element starts, so properties that need
    // an element are put off to a second pass.
    std::vector<const TProperty*> elements;
    for (const TProperty& property : object.Kind().Properties) {
        const QVariant value = property.Read(object);
        if (value == property.Read(*pristine))
            continue;
        if (NeedsElement(property, value))
            elements.push_back(&property);
        else
            xml.Text(property.Name, property.ToText(value));
    }
    for (const TProperty* property : elements)
        WritePropertyElements(xml, *property, property->Read(object));

    if (const auto* component = dynamic_cast<const TComponent*>(&object))
        for (const auto& child : component->Children())
            WriteElement(xml, *child);
}

void WriteElement(TXmlWriter& xml, const TPersistent& object)
{
    xml.StartElement(object.Kind().Name);
    WriteContent(xml, object);
    xml.EndElement();
}

QByteArray FileOf(const TPersistent& root)
{
    // The writer receives the root's name here, hence WriteContent and not WriteElement.
    TXmlWriter xml(root.Kind().Name, FileVersion);
    WriteContent(xml, root);
    return xml.Finish();
}

} // namespace

TReportTemplate TReportTemplate::FromBytes(const QByteArray& bytes, const TLimits& limits)
{
    // An error leaves by exception and discards the half-read report, so a report that the caller
    // wanted to replace is still whole.
    TReportTemplate report;
    TTemplateReader(bytes, report.Kind().Name, limits).ReadRoot(report);
    return report;
}

TReportTemplate TReportTemplate::LoadFromFile(const QString& fileName, const TLimits& limits)
{
    return FromBytes(ReadFileBytes(fileName), limits);
}

QByteArray TReportTemplate::ToBytes() const
{
    return FileOf(*this);
}

void TReportTemplate::SaveToFile(const QString& fileName) const
{
    // The bytes are complete before the file is touched; an error while building them leaves the
    // old file as it was.
    WriteFileAtomically(fileName, ToBytes(), TFileAccess::Ordinary);
}

TVariables LoadVariables(const QString& fileName, const TLimits& limits)
{
    TVariableFile file;
    TTemplateReader(ReadFileBytes(fileName), file.Kind().Name, limits).ReadRoot(file);
    return file.Variables;
}

void SaveVariables(const TVariables& variables, const QString& fileName)
{
    TVariableFile file;
    file.Variables = variables;
    WriteFileAtomically(fileName, FileOf(file), TFileAccess::Ordinary);
}

QByteArray ComponentsToBytes(const std::vector<const TComponent*>& components)
{
    TXmlWriter xml(ClipboardRoot, FileVersion);
    for (const TComponent* component : components)
        WriteElement(xml, *component);
    return xml.Finish();
}

TComponent::TChildren ComponentsFromBytes(const QByteArray& bytes, const TLimits& limits)
{
    // The objects belong to no report yet, and their names may be taken in the one that receives
    // them.
    return TTemplateReader(bytes, ClipboardRoot, limits).ReadComponents();
}

} // namespace harbane::reports
