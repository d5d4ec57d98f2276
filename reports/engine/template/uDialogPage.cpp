/*
 * Builds the property tables of the dialog page and its controls, and lists a page's controls in
 * tab order. Each Kind() makes its table on the first call and keeps it in function-local statics,
 * so all objects of a class share one TKind, and its caption stays in the language that tr gave at
 * that moment. The controls put ControlProperties() ahead of their own entries, and SetProperties
 * later stores values in that order.
 */
#include "reports/engine/template/uDialogPage.h"

#include "reports/engine/template/uPropertyTable.h"

namespace harbane::reports {

using namespace table;

TDialogPage::TDialogPage()
{
    // The same 300 by 200 is the default size in Kind(). Create runs only this constructor and
    // does not apply DefaultSize, so the two have to be changed together.
    Width = 300;
    Height = 200;
}

std::vector<TDialogControl*> TDialogPage::Controls() const
{
    std::vector<TDialogControl*> controls = ChildrenOf<TDialogControl>();
    // Controls with an equal TabOrder stay in the order ChildrenOf gave them: orders 2, 0, 0 come
    // out as the second, the third and then the first.
    std::ranges::stable_sort(controls, {}, &TDialogControl::TabOrder);
    return controls;
}

const TKind& TDialogPage::Kind() const
{
    static const TProperties own{Member("Caption", &TDialogPage::Caption), Member("Color", &TDialogPage::Color)};
    static const TKind kind =
        Declare<TDialogPage>("DialogPage", tr("Dialog"), TFamily::Page,
                             {IdentityProperties(), BoundsProperties(), own, FontOf(&TComponent::Font)}, {300, 200});
    return kind;
}

TProperties TDialogControl::ControlProperties()
{
    // TabOrder keeps the limits that Describe gives an int, so a negative one is refused on
    // writing. OnClick is a QString and would count as plain Text without As(Handler).
    const TProperties own{
        Member("Enabled", &TDialogControl::Enabled),
        Member("TabOrder", &TDialogControl::TabOrder),
        Member("Color", &TDialogControl::Color),
        Member("OnClick", &TDialogControl::OnClick).As(Handler),
    };
    return Join({IdentityProperties(), BoundsProperties(), FontProperties(), own});
}

const TKind& TLabelControl::Kind() const
{
    static const TProperties own{Member("Caption", &TLabelControl::Caption)};
    static const TKind kind =
        Declare<TLabelControl>("Label", tr("Label"), TFamily::DialogControl, {ControlProperties(), own}, {96, 20});
    return kind;
}

const TKind& TTextBoxControl::Kind() const
{
    static const TProperties own{Member("Text", &TTextBoxControl::Text)};
    static const TKind kind = Declare<TTextBoxControl>("TextBox", tr("Text Box"), TFamily::DialogControl,
                                                       {ControlProperties(), own}, {144, 28});
    return kind;
}

const TKind& TCheckBoxControl::Kind() const
{
    static const TProperties own{
        Member("Caption", &TCheckBoxControl::Caption),
        Member("Checked", &TCheckBoxControl::Checked),
    };
    static const TKind kind = Declare<TCheckBoxControl>("CheckBox", tr("Check Box"), TFamily::DialogControl,
                                                        {ControlProperties(), own}, {144, 24});
    return kind;
}

const TKind& TChoiceListControl::Kind() const
{
    static const TProperties own{
        Member("Items", &TChoiceListControl::Items).As(LongText),
        Member("Text", &TChoiceListControl::Text),
    };
    static const TKind kind = Declare<TChoiceListControl>("ChoiceList", tr("Choice List"), TFamily::DialogControl,
                                                          {ControlProperties(), own}, {144, 28});
    return kind;
}

const TKind& TButtonControl::Kind() const
{
    // Result is an enum, so Describe makes it a Choice of "None", "OK" and "Cancel" from NamesOf.
    static const TProperties own{
        Member("Caption", &TButtonControl::Caption),
        Member("Result", &TButtonControl::Result),
    };
    static const TKind kind =
        Declare<TButtonControl>("Button", tr("Button"), TFamily::DialogControl, {ControlProperties(), own}, {88, 32});
    return kind;
}

} // namespace harbane::reports
