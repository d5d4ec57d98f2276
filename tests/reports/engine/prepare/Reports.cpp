/*
 * Builds small report templates from strings, supplies the data for them and reads the prepared
 * pages back as plain text. A test puts Band and Script pieces into SmallPage, Prepared wraps them
 * in a report and runs it, and TextsOf or ItemWith looks at the result. Texts and scripts are
 * escaped here, but attributes go into the XML as they are, so callers write &lt; in them
 * themselves.
 */
#include "tests/reports/engine/prepare/Reports.h"

namespace harbane::reports::test {

TReportTemplate ReportOf(const QString& content)
{
    return TReportTemplate::FromBytes(("<Report Version='1'>" + content + "</Report>").toUtf8());
}

QString SmallPage(const QString& content, const QString& attributes)
{
    return "<Page PaperWidth='200' PaperHeight='100' LeftMargin='0' TopMargin='0' RightMargin='0' BottomMargin='0' "
           + attributes + ">" + content + "</Page>";
}

QString Band(const QString& kind, const QString& text, const QString& attributes, const QString& textAttributes)
{
    // One arg call with four values replaces them in a single pass, so a "%1" inside a text stays
    // as it is. Chained calls would replace it.
    return QString("<%1 Height='20' %2><Memo Width='90' Height='20' %3><Text>%4</Text></Memo></%1>")
        .arg(kind, attributes, textAttributes, text.toHtmlEscaped());
}

QString Script(const QString& source)
{
    return "<Script>" + source.toHtmlEscaped() + "</Script>";
}

TDataSetList Kids()
{
    THBVirtualTable kids({{"ID", TFieldKind::Integer}, {"Name"}, {"Room"}, {"Fee", TFieldKind::Float}});
    kids.Append({1, "Ann", "A", 1.0});
    kids.Append({2, "Ben", "A", 2.0});
    kids.Append({3, "Cy", "B", 4.0});
    kids.Append({4, "Di", "B", 8.0});
    kids.Append({5, "Ed", "B", 16.0});

    THBVirtualTable pets({{"Kid"}, {"Name"}, {"Legs", TFieldKind::Integer}});
    pets.Append({"1", "Rex", 4});
    pets.Append({"3", "Tom", 3});
    pets.Append({"1", "Tweety", 2});
    // Without a kid this pet belongs to nobody, and its 100 legs would stand out in a total that
    // should be 4 + 3 + 2 = 9.
    pets.Append({QVariant(), "Stray", 100});

    TDataSetList data;
    // The detail comes before its master, the field names differ in case from the columns, and the
    // text "1" has to match the integer 1. Tests that use Pets rely on all three.
    data.Add(DataSetOf("Pets", pets), TMasterLink{"Kids", "id", "KID"});
    data.Add(DataSetOf("Kids", kids));
    return data;
}

TPreparedPages Prepared(const QString& content, const TDataSetList& data, const TPrepareOptions& options)
{
    return PrepareReport(ReportOf(content), data, options).TakePages();
}

QStringList TextsOf(const TPreparedPages& pages)
{
    QStringList all;
    for (const TPreparedPage& page : pages.Pages) {
        QStringList texts;
        for (const TTextItem* item : page.All<TTextItem>())
            texts.append(item->Text);
        // A page without texts still adds an empty string, so an index in the list is the index of
        // the page.
        all.append(texts.join(u'|'));
    }
    return all;
}

const TPageItem& ItemWith(const TPreparedPage& page, const QString& text)
{
    // The reference points into the page, which must outlive it.
    for (const TPageItem& item : page.Items)
        if (item.As<TTextItem>() && item.As<TTextItem>()->Text == text)
            return item;
    throw EError("The page has no text " + text);
}

QString ExampleFile(const QString& name)
{
    return SourceFolder() + "docs/reports/examples/" + name;
}

TDataSetList ExampleData()
{
    TDataSetList data;
    // Each file has the data set's name in small letters.
    for (const QString name : {"Children", "Rooms", "Sundays"})
        data.Add(DataSetOf(name, LoadTable(ExampleFile(name.toLower() + ".xml"))));
    for (const QString name : {"Guardians", "Payments"})
        data.Add(DataSetOf(name, LoadTable(ExampleFile(name.toLower() + ".xml"))),
                 TMasterLink{"Children", "ID", "ChildID"});
    return data;
}

} // namespace harbane::reports::test
