/*
 * Applies one formatting command to the selected components and remembers the look of the last
 * text changed. ApplyFormat runs the selection through Apply, which returns false for a component
 * the command does not suit, and commits the edit only if something was changed. The look goes
 * into a TSampleFormat, which can later be put on another text, as a field drop does. Several
 * helpers compute with the numeric order of TFormatCommand, so its enumerators cannot be reordered
 * freely.
 */
#include "reports/writer/uFormatting.h"

#include "reports/engine/template/uDotMatrix.h"

#include <QLocale>

#include <cmath>

namespace harbane::reports {

namespace {

using enum TFormatCommand;

// Holds for the commands declared from FrameTop to FrameClear; one inserted between them becomes a
// frame command, which ApplyFormat lets through even on components marked DontModify.
bool IsFrameCommand(TFormatCommand command)
{
    return command >= FrameTop && command <= FrameClear;
}

/// Commands after which a text no longer looks like its style.
bool DropsStyle(TFormatCommand command)
{
    return (command >= FontName && command <= FontColor) || (command >= FrameTop && command <= FrameWidth);
}

/// A positive number in the user's way of writing or in the file's.
std::optional<qreal> PositiveNumber(const QString& text)
{
    bool ok = false;
    qreal number = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        number = text.trimmed().toDouble(&ok);
    // Text that neither reading accepts, zero, negative numbers and infinity all give nullopt, and
    // the callers then leave the component as it is.
    return ok && number > 0 && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// Gives null for a component that is neither a view nor a report page, so each frame command tests
// the result before using it.
TFrame* FrameOf(TComponent& component)
{
    if (auto* view = dynamic_cast<TView*>(&component))
        return &view->Frame;
    if (auto* page = dynamic_cast<TReportPage*>(&component))
        return &page->Frame;
    return nullptr;
}

/// Of a dot-matrix text, line or page; the other kinds have no printer style.
bool SetPrinterStyle(TComponent& component, TFormatCommand command, bool on)
{
    // The property table decides: a kind without the property is refused, and so no list of
    // dot-matrix classes is needed here.
    const TProperty* property = component.Kind().Find(PrinterStyleProperty(command));
    if (!property)
        return false;
    component.Change(*property, on);
    return true;
}

// Returns true once the property is set, even to the value it had, so the component counts as
// changed.
bool SetFont(TComponent& component, const QString& name, const QVariant& value)
{
    // A dot-matrix text prints in the printer's own font.
    if (dynamic_cast<TDotMatrixText*>(&component) || dynamic_cast<TBand*>(&component))
        return false;
    const TProperty* property = component.Kind().Find(name);
    if (!property)
        return false;
    component.Change(*property, value);
    return true;
}

/// Returns whether the component was changed.
bool Apply(TComponent& component, TFormatCommand command, const TFormatValue& value, const TDesignLayout& layout)
{
    auto* text = dynamic_cast<TCustomTextView*>(&component);
    TFrame* frame = FrameOf(component);
    switch (command) {
    case FontName:
        return !value.Text.trimmed().isEmpty() && SetFont(component, "Font.Name", value.Text.trimmed());
    case FontSize: {
        const auto size = PositiveNumber(value.Text);
        // Font sizes are whole numbers: 9.6 becomes 10.
        return size && SetFont(component, "Font.Size", qRound(*size));
    }
    case Bold:
        return SetFont(component, "Font.Bold", value.Down);
    case Italic:
        return SetFont(component, "Font.Italic", value.Down);
    case Underline:
        return SetFont(component, "Font.Underline", value.Down);
    case FontColor:
        return SetFont(component, "Font.Color", value.Color);
    case AlignLeft:
    case AlignCenter:
    case AlignRight:
    case AlignJustify:
        if (!text)
            return false;
        // The distance from AlignLeft is used as the THAlign value, so the commands must be
        // declared in the order of that enum. The vertical commands do the same from AlignTop with
        // TVAlign.
        text->HAlign = THAlign(int(command) - int(AlignLeft));
        return true;
    case AlignTop:
    case AlignMiddle:
    case AlignBottom:
        if (!text)
            return false;
        text->VAlign = TVAlign(int(command) - int(AlignTop));
        return true;
    case FrameTop:
    case FrameBottom:
    case FrameLeft:
    case FrameRight:
        if (!frame)
            return false;
        (command == FrameTop      ? frame->Top
         : command == FrameBottom ? frame->Bottom
         : command == FrameLeft   ? frame->Left
                                  : frame->Right) = value.Down;
        return true;
    case FrameAll:
    case FrameClear:
        if (!frame)
            return false;
        frame->SetAllLines(command == FrameAll);
        return true;
    case FillColor:
        if (auto* view = dynamic_cast<TView*>(&component)) {
            view->Fill = TFill::Plain(value.Color);
            return true;
        }
        if (auto* page = dynamic_cast<TReportPage*>(&component)) {
            page->Color = value.Color;
            return true;
        }
        return false;
    case BorderColor:
        if (!frame)
            return false;
        frame->Color = value.Color;
        return true;
    case LineStyle:
        if (!frame)
            return false;
        frame->Style = value.Line;
        return true;
    case FrameWidth: {
        const auto width = PositiveNumber(value.Text);
        // A width of exactly 100 is still accepted; a larger one is refused, not cut down.
        if (!frame || !width || *width > 100)
            return false;
        frame->Width = *width;
        return true;
    }
    case Rotation:
        if (!text || !QList{0, 45, 90, 180, 270}.contains(value.Angle))
            return false;
        text->Rotation = value.Angle;
        return true;
    case SetToGrid: {
        // Pages and bands are not snapped, and a grid of 0 or less is refused because the lengths
        // are divided by it.
        if (component.Kind().Family == TFamily::Page || dynamic_cast<TBand*>(&component) || layout.Grid <= 0)
            return false;
        const auto snap = [&](qreal length) { return std::round(length / layout.Grid) * layout.Grid; };
        // A size that would snap to 0 becomes one grid step, so the object cannot vanish. On a
        // grid of 4, a left of 6 goes to 8, a width of 9 to 8 and a width of 1 to 4.
        const auto extent = [&](qreal length) { return snap(length) > 0 ? snap(length) : layout.Grid; };
        component.SetBounds(
            {snap(component.Left), snap(component.Top), extent(component.Width), extent(component.Height)});
        return true;
    }
    case Style:
        if (!text)
            return false;
        text->Style = value.Text;
        return true;
    case PrinterBold:
    case PrinterItalic:
    case PrinterUnderline:
    case PrinterSuperScript:
    case PrinterSubScript:
    case PrinterCondensed:
    case PrinterWide:
    case Printer12Cpi:
    case Printer15Cpi:
        return SetPrinterStyle(component, command, value.Down);
    }
    return false;
}

} // namespace

QString PrinterStyleProperty(TFormatCommand command)
{
    static const std::array names{"Bold",      "Italic", "Underline", "SuperScript", "SubScript",
                                  "Condensed", "Wide",   "Cpi12",     "Cpi15"};
    // The names stand in the order of the commands, so PrinterBold gives 0 and PrinterStyle.Bold.
    // A command outside the nine gives an empty string.
    const int bit = int(command) - int(PrinterBold);
    return bit >= 0 && bit < int(names.size()) ? QStringLiteral("PrinterStyle.") + names[size_t(bit)] : QString();
}

void TSampleFormat::SetAsSample(const TCustomTextView& text)
{
    FFill = text.Fill;
    // A dot-matrix text leaves the sample's font alone, so the font of an earlier text is kept
    // while fill, frame and alignment are replaced.
    if (!dynamic_cast<const TDotMatrixText*>(&text)) {
        FFont = text.EffectiveFont();
        FHasFont = true;
    }
    FFrame = text.Frame;
    FHAlign = text.HAlign;
    FVAlign = text.VAlign;
    FRightToLeft = text.RightToLeft;
}

void TSampleFormat::ApplySample(TCustomTextView& text) const
{
    text.Fill = FFill;
    // Until a text with a font has been sampled, the target keeps its own font.
    if (FHasFont && !dynamic_cast<const TDotMatrixText*>(&text)) {
        text.Font = FFont;
        // The text must stop following its parent's font for the sampled one to count.
        text.ParentFont = false;
    }
    text.Frame = FFrame;
    text.HAlign = FHAlign;
    text.VAlign = FVAlign;
    text.RightToLeft = FRightToLeft;
}

int ApplyFormat(TDesignDocument& document, TFormatCommand command, const TFormatValue& value, TSampleFormat& sample,
                const TDesignLayout& layout)
{
    TDesignEdit edit(document);
    int changed = 0;
    for (TComponent* component : document.Selection()) {
        // Components marked DontModify are passed over, except by the frame commands.
        if (component->Restrictions.DontModify && !IsFrameCommand(command))
            continue;
        // The component is touched before Apply runs, and so also when Apply then refuses the
        // command.
        edit.Touch(*component);
        if (!Apply(*component, command, value, layout))
            continue;
        ++changed;
        if (auto* text = dynamic_cast<TCustomTextView*>(component)) {
            // A font change clears the style's name, while a frame command leaves it in place even
            // though DropsStyle covers it.
            if (DropsStyle(command) && !IsFrameCommand(command))
                text->Style.clear();
            // Taken after the change, so the sample includes it; with several texts selected the
            // last one changed remains.
            sample.SetAsSample(*text);
        }
    }
    // When no component took the command, the edit is left uncommitted and 0 is returned.
    if (changed > 0)
        edit.Commit();
    return changed;
}

} // namespace harbane::reports
