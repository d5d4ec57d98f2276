#pragma once

#include "reports/engine/template/uPages.h"

namespace harbane::reports {

class TDialogControl : public TComponent
{
public:
    bool Enabled = true;
    int TabOrder = 0;
    QColor Color; ///< invalid for that of the theme
    QString OnClick;

protected:
    static TProperties ControlProperties();
};

/// Asks the user for values before the report is prepared.
class TDialogPage : public TPage
{
public:
    TDialogPage();

    QString Caption;
    QColor Color; ///< invalid for that of the theme

    /// In tab order.
    std::vector<TDialogControl*> Controls() const;

    const TKind& Kind() const override;
    bool CanHold(const TComponent& child) const override { return child.Kind().Family == TFamily::DialogControl; }
};

class TLabelControl : public TDialogControl
{
public:
    QString Caption;

    const TKind& Kind() const override;
};

class TTextBoxControl : public TDialogControl
{
public:
    QString Text;

    const TKind& Kind() const override;
};

class TCheckBoxControl : public TDialogControl
{
public:
    QString Caption;
    bool Checked = false;

    const TKind& Kind() const override;
};

class TChoiceListControl : public TDialogControl
{
public:
    QString Items; ///< one on each line
    QString Text;  ///< the chosen one

    QStringList Choices() const { return Items.split(u'\n', Qt::SkipEmptyParts); }
    const TKind& Kind() const override;
};

/// How a button closes its dialog, if at all.
enum class TButtonResult { None, OK, Cancel };
constexpr auto NamesOf(TButtonResult)
{
    return std::array{"None", "OK", "Cancel"};
}

class TButtonControl : public TDialogControl
{
public:
    QString Caption;
    TButtonResult Result = TButtonResult::None;

    const TKind& Kind() const override;
};

} // namespace harbane::reports
