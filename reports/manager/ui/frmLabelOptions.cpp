/*
 * Puts the category's description in a column beside the common report list.
 */
#include "reports/manager/ui/frmLabelOptions.h"

#include "common/ui/VXLayout.h"

#include <QLabel>

namespace harbane::reports {

TFormBadges::TFormBadges(const TOptionContext& context, const TReportCategory& category, QWidget* parent)
    : TFormBaseOptions(context, category, parent)
{
    auto* description = Named<QLabel>("lbCatDesc", category.CategoryDesc);
    // As plain text, a description that contains "<" is shown as written and not read as markup.
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setFixedWidth(240);
    AddOptions(Group(tr(" Category "), Column{description, Stretch()}));
}

} // namespace harbane::reports
