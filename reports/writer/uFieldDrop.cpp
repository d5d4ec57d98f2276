/*
 * Turns an entry of the data tree into objects on the current page. DropField checks the request,
 * splits the entry's name into data set and field, and inserts a picture or text, a caption, or
 * both. It then attaches them to bands, arranges the bands of a report page and commits it all as
 * one edit.
 */
#include "reports/writer/uFieldDrop.h"

#include "reports/engine/template/uDotMatrix.h"

#include <cmath>

namespace harbane::reports {

namespace {

QString Inner(const QString& text)
{
    return text.size() >= 2 ? text.mid(1, text.size() - 2) : QString();
}

// Both kinds must derive from TTextView, because DropField casts the caption to it without a
// check.
std::unique_ptr<TComponent> MakeText(const TPage& page)
{
    return CreateComponent(*FindKind(dynamic_cast<const TDotMatrixPage*>(&page) ? u"DotMatrixText" : u"Memo"));
}

} // namespace

std::pair<QString, QString> SplitDataField(const QString& text)
{
    const qsizetype point = text.indexOf('.');
    // A point at either end, or none at all, leaves one of the names empty. Only the first point
    // splits, so a field's name may contain others.
    if (point <= 0 || point == text.size() - 1)
        return {};
    QString field = text.mid(point + 1);
    if (field.size() >= 2 && field.startsWith('"') && field.endsWith('"'))
        field = Inner(field);
    const QString set = text.left(point);
    if (set.contains('"') || set.contains('(') || field.isEmpty())
        return {};
    return {set, field};
}

// A display width of 60 counts as 50 and gives 400 units. On a grid of 16, a width of 5 gives 40 /
// 16 = 2.5, which rounds to 2 and so to 32 units.
qreal DroppedFieldWidth(int displayWidth, qreal grid)
{
    const double characters = std::min(displayWidth, 50) * 8.0;
    // Halves go to the even number, as the designer has always rounded.
    return grid > 0 ? std::nearbyint(characters / grid) * grid : characters;
}

QString DroppedObjectName(const TReportTemplate& report, const QString& fieldName)
{
    QString name;
    for (const QChar c : fieldName) {
        const bool letter = c.isLetter() || c == u'_';
        if (name.isEmpty() ? letter : letter || c.isDigit())
            name += c;
    }
    // For <Orders."Name"> 10 of 15 characters remain, which just meets the limit of 15 * 2 / 3 =
    // 10, so the name is OrdersName.
    if (name.size() < fieldName.size() * 2 / 3)
        name = QStringLiteral("Memo");
    // A name that is taken is itself the base passed to UniqueName, just as Memo is.
    return name == u"Memo" || !report.IsFreeName(name) ? report.UniqueName(name) : name;
}

TComponent* DropField(TDesignDocument& document, const TFieldDrop& drop, const QRectF& bounds,
                      const TSampleFormat& sample, const TDesignLayout& layout)
{
    TPage* page = document.Page();
    if (!page || (drop.FieldType != 0 && drop.FieldType != 1))
        return nullptr;
    if (drop.FieldsPage && !drop.InsertField && !drop.InsertCaption)
        return nullptr;

    // The edit opens after the checks, so a refused drop never starts one.
    TDesignEdit edit(document);
    TReportTemplate& report = edit.Report();
    const auto [dataSet, field] = SplitDataField(Inner(drop.FieldName));
    QRectF place = bounds;
    std::vector<TComponent*> made;

    if (!drop.FieldsPage || drop.InsertField) {
        std::unique_ptr<TComponent> object =
            drop.FieldType == 1 ? CreateComponent(*FindKind(u"Picture")) : MakeText(*page);
        object->Name = DroppedObjectName(report, drop.FieldName);
        if (auto* picture = dynamic_cast<TPictureView*>(object.get())) {
            picture->DataSet = dataSet;
            picture->DataField = field;
        } else if (auto* text = dynamic_cast<TTextView*>(object.get())) {
            text->DataSet = dataSet;
            text->DataField = field;
            // Without a data set the text prints an expression: <Total> becomes [Total], and a
            // function is put in brackets whole.
            if (dataSet.isEmpty())
                text->Text = "[" + (drop.FieldName.startsWith('<') ? Inner(drop.FieldName) : drop.FieldName) + "]";
            sample.ApplySample(*text);
        }
        TComponent& added = page->Insert(std::move(object));
        SetPaperBounds(added, place);
        made.push_back(&added);
        // Moves up by the object's own height: a field at 100 that is 16 high gets its caption at
        // 84. A caption without a field stays at the bounds given.
        place.translate(0, -place.height());
    }
    if (drop.FieldsPage && drop.InsertCaption) {
        std::unique_ptr<TComponent> caption = MakeText(*page);
        caption->Name = report.UniqueName(caption->Kind().Name);
        auto& text = static_cast<TTextView&>(*caption);
        text.Text = field.isEmpty() ? Inner(drop.FieldName) : field;
        sample.ApplySample(text);
        TComponent& added = page->Insert(std::move(caption));
        SetPaperBounds(added, place);
        made.push_back(&added);
    }
    for (TComponent* object : made)
        AttachToBand(*object);
    if (auto* reportPage = dynamic_cast<TReportPage*>(page))
        ArrangeBands(*reportPage, layout);
    edit.Commit();
    document.Select(made);
    return made.empty() ? nullptr : made.back();
}

} // namespace harbane::reports
