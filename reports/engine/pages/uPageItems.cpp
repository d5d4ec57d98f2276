#include "reports/engine/pages/uPageItems.h"

namespace harbane::reports {

QString TTextItem::TextOfCopy(int copy) const
{
    // The text may have been changed since it was prepared.
    if (copy == 1 || CopyNumberAt < 0 || CopyNumberAt >= Text.size() || Text[CopyNumberAt] != u'1')
        return Text;
    return QString(Text).replace(CopyNumberAt, 1, QString::number(copy));
}

} // namespace harbane::reports
