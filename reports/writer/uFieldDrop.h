#pragma once

#include "reports/writer/uFormatting.h"

#include <functional>

namespace harbane::reports {

/// What the data tree offers to be dropped on a page.
struct TFieldDrop
{
    /// As the tree gives it: `<Set."Field">` for a field, `<Name>` for a variable, else a function or a snippet.
    QString FieldName;
    /// 1 a picture field, 0 any other, and nothing is dropped for another number.
    int FieldType = 0;
    bool InsertField = true;
    bool InsertCaption = false;
    /// Whether the tree shows its fields; the two switches count only then.
    bool FieldsPage = true;
};

/// Splits `Set."Field"` or `Set.Field` into its two names; both are empty for anything else.
std::pair<QString, QString> SplitDataField(const QString& text);

/// The width of a dropped field: its display width in characters, at most 50, eight units each, on the grid.
qreal DroppedFieldWidth(int displayWidth, qreal grid);

/// The name of an object dropped for the field: its identifier characters, or "Memo" and a number when they are
/// fewer than two thirds of it or when the name is taken.
QString DroppedObjectName(const TReportTemplate& report, const QString& fieldName);

/// Drops a field on the page shown at `bounds` on the paper, as one step: a picture for a picture field, else a text
/// that prints it, and a caption above it when asked. The last object made is selected and returned; null when
/// nothing was dropped.
TComponent* DropField(TDesignDocument& document, const TFieldDrop& drop, const QRectF& bounds,
                      const TSampleFormat& sample, const TDesignLayout& layout);

} // namespace harbane::reports
