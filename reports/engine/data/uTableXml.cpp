/*
 * Reads a table from XML in one forward pass: first the fields, which fix the columns, then the
 * rows, whose texts are turned into values of the columns' kinds. The index from name to column is
 * filled in the first stage and looked up in the second, so the fields have to come before the
 * rows. The two free functions at the end differ in where the bytes come from: the caller or a
 * file.
 */
#include "common/system/VXFiles.h"
#include "reports/engine/data/uTableDataSet.h"
#include "reports/engine/pages/uXml.h"

#include <QCoreApplication>

#include <array>

namespace harbane {

/// Beside the enumeration, where the XML reader looks for it.
constexpr auto NamesOf(TFieldKind)
{
    return std::array{"Text", "Integer", "Float", "Boolean", "DateTime", "Blob"};
}

} // namespace harbane

namespace harbane::reports {

namespace {

constexpr int FileVersion = 1;

class TTableReader
{
    Q_DECLARE_TR_FUNCTIONS(TTableReader)

public:
    TTableReader(const QByteArray& bytes, const TLimits& limits) : FXml(bytes, "Table", FileVersion, limits) {}

    THBVirtualTable Read()
    {
        bool more = FXml.NextChild();
        // The first child that is not a Field ends this loop but is not skipped: the loop over the
        // rows starts with that same element. A Field after a Row therefore ends up in ReadRow,
        // which reports it as unknown.
        for (; more && FXml.Name() == u"Field"; more = FXml.NextChild())
            ReadField();

        THBVirtualTable table(FFields);
        for (; more; more = FXml.NextChild())
            table.Append(ReadRow());
        return table;
    }

private:
    void ReadField()
    {
        const TFieldDef field{FXml.Text("Name"), FXml.Choice("Type", TFieldKind::Text),
                              FXml.Integer("Width", 0, 0, 65535)};
        if (field.Name.isEmpty())
            FXml.Fail(tr("A field has no name."));
        if (FIndexes.contains(field.Name.toCaseFolded()))
            FXml.Fail(tr("The name \"%1\" is used twice.").arg(field.Name));
        // The size before the append is the position that the field is about to take, so this has
        // to come before it.
        FIndexes.insert(field.Name.toCaseFolded(), FFields.size());
        FFields.append(field);
        FXml.EndElement();
    }

    /// A value is an attribute of the row, or else a `<Value Field="...">` within it.
    QVariantList ReadRow()
    {
        if (FXml.Name() != u"Row")
            FXml.FailUnknownElement();

        // Starts with an invalid value for each field, and a field that the row does not mention
        // keeps it. Elements are stored after attributes, so an element wins over an attribute for
        // the same field.
        QVariantList values(FFields.size());
        for (const QXmlStreamAttribute& attribute : FXml.Attributes())
            Store(values, attribute.name().toString(), attribute.value().toString());
        while (FXml.NextChild()) {
            if (FXml.Name() != u"Value")
                FXml.FailUnknownElement();
            const QString field = FXml.Text("Field");
            Store(values, field, FXml.ReadText());
        }
        return values;
    }

    void Store(QVariantList& values, const QString& field, const QString& text) const
    {
        const qsizetype index = FIndexes.value(field.toCaseFolded(), -1);
        if (index < 0)
            FXml.Fail(tr("The table has no field \"%1\".").arg(field));
        values[index] = Parse(FFields[index].Kind, text);
        if (!values[index].isValid())
            FXml.Fail(tr("\"%1\" is not a possible value for %2.").arg(text.left(60), field));
    }

    /// Invalid when the text does not suit.
    static QVariant Parse(TFieldKind kind, QString text)
    {
        // Stays true for Text, which takes the text as it is, even an empty one. An empty text
        // does not suit an Integer or a Float.
        bool suits = true;
        QVariant value = text;
        if (kind == TFieldKind::Integer) {
            value = text.toLongLong(&suits);
        } else if (kind == TFieldKind::Float) {
            value = text.toDouble(&suits);
        } else if (kind == TFieldKind::Boolean) {
            // Just these two spellings suit; "True" or "1" do not.
            suits = text == u"true" || text == u"false";
            value = text == u"true";
        } else if (kind == TFieldKind::DateTime) {
            value = QDateTime::fromString(text, Qt::ISODate);
            suits = value.toDateTime().isValid();
        } else if (kind == TFieldKind::Blob) {
            // Long data may be wrapped and indented. All white space is taken out first, because
            // the strict decoding gives up at the first character that is not Base64.
            const auto bytes = QByteArray::fromBase64Encoding(text.simplified().remove(u' ').toLatin1(),
                                                              QByteArray::AbortOnBase64DecodingErrors);
            suits = bool(bytes);
            value = *bytes;
        }
        return suits ? value : QVariant();
    }

    TXmlReader FXml;
    TFieldDefs FFields;
    QHash<QString, qsizetype> FIndexes;
};

} // namespace

THBVirtualTable TableFromXml(const QByteArray& bytes, const TLimits& limits)
{
    return TTableReader(bytes, limits).Read();
}

THBVirtualTable LoadTable(const QString& fileName, const TLimits& limits)
{
    return TableFromXml(ReadFileBytes(fileName), limits);
}

} // namespace harbane::reports
