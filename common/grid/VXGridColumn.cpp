/*
 * Turns cell values into the text that a grid shows and supplies the ready-made tag column.
 * CellText chooses the conversion by the column's kind, not by the type of the value.
 */
#include "common/grid/VXGridColumn.h"

#include <QLocale>

namespace harbane {

namespace {

QString DateTimeText(const QVariant& value)
{
    const QDateTime moment = ValueAsDateTime(value);
    // Text that is no date is shown as it stands instead of leaving the cell blank.
    if (!moment.isValid())
        return value.toString();
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // The short format may have two year digits: "dd.MM.yy" becomes "dd.MM.yyyy". Without the
    // test, "yyyy" would be doubled, since it contains "yy" twice.
    if (!format.contains("yyyy"))
        format.replace("yy", "yyyy");
    const QString date = locale.toString(moment.date(), format);
    if (value.typeId() == QMetaType::QDate)
        return date;
    return date + ' ' + locale.toString(moment.time(), QLocale::ShortFormat);
}

} // namespace

TGridColumn TagColumn(const QString& name)
{
    return {.Name = name,
            .Caption = QObject::tr("Tag"),
            .Kind = TColumnKind::Tag,
            .Width = 50,
            .Sizable = false,
            .CenterCaption = true};
}

QString CellText(TColumnKind kind, const QVariant& value)
{
    switch (kind) {
    case TColumnKind::Text:
    case TColumnKind::Integer:
        return ValueAsString(value);
    case TColumnKind::DateTime:
        return DateTimeText(value);
    case TColumnKind::Boolean:
    case TColumnKind::Tag:
        return ValueAsBoolean(value) ? QObject::tr("True") : QObject::tr("False");
    case TColumnKind::Picture:
        break;
    }
    return {};
}

} // namespace harbane
