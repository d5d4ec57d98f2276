/*
 * Lengths are converted between the report's internal units and the text a user sees, with one
 * factor per designer unit for both directions.
 */
#include "reports/writer/editors/uEditorContext.h"

#include "common/system/VXErrors.h"
#include "reports/engine/pages/uStyles.h"

namespace harbane::reports {

namespace {

// Characters share the factor 1 with pixels; centimetres leave the switch for the final return.
qreal UnitsPer(TDesignerUnits units)
{
    switch (units) {
    case TDesignerUnits::Inches:
        return UnitsPerInch;
    case TDesignerUnits::Pixels:
    case TDesignerUnits::Characters:
        return 1;
    case TDesignerUnits::Centimetres:
        break;
    }
    return 10 * UnitsPerMillimetre;
}

} // namespace

QString LengthText(const TEditorContext& context, qreal units)
{
    // Six significant digits are kept, so a length read back from its text can differ slightly
    // from the original.
    return QString::number(units / UnitsPer(context.Units), 'g', 6);
}

qreal LengthFromText(const TEditorContext& context, const QString& text)
{
    QString plain = text.trimmed();
    plain.replace(u',', u'.');
    bool ok = false;
    const qreal value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw EConvertError(QCoreApplication::translate("TEditorContext", "\"%1\" is not a length.").arg(text));
    // In centimetres "2,5" becomes 2.5 * 10 * UnitsPerMillimetre. Negative lengths and zero pass;
    // callers that need a positive one must check.
    return value * UnitsPer(context.Units);
}

QString UnitName(TDesignerUnits units)
{
    switch (units) {
    case TDesignerUnits::Inches:
        return QStringLiteral("in");
    case TDesignerUnits::Pixels:
    case TDesignerUnits::Characters:
        return QStringLiteral("px");
    case TDesignerUnits::Centimetres:
        break;
    }
    return QStringLiteral("cm");
}

} // namespace harbane::reports
