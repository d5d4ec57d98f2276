#pragma once

#include "common/ui/forms/VXForm.h"
#include "reports/writer/editors/uEditorContext.h"

class QComboBox;
class QLineEdit;
class QLabel;

namespace harbane::reports {

class TBand;
class TPage;

/// Puts an aggregate together: the function, what it adds up, and the data band whose rows count.
class TAggregateEditorForm : public TVXForm
{
    Q_OBJECT

public:
    /// The data bands of `page` are offered, and `band` is chosen when it is one of them.
    TAggregateEditorForm(TEditorContext& context, const TPage* page, const TBand* band, QWidget* owner = nullptr);

    QString Expression() const;

private:
    void FollowFunction();

    TEditorContext& FContext;
    QComboBox* FFunction;
    QComboBox* FBand;
    QLineEdit* FArgument;
    QLabel* FSample;
};

/// The aggregate on OK, nothing on Cancel.
std::optional<QString> EditAggregate(TEditorContext& context, const TPage* page, const TBand* band, QWidget* owner);

} // namespace harbane::reports
