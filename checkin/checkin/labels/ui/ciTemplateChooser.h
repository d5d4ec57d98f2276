#pragma once

#include "checkin/checkin/labels/ciBadgeListInfoData.h"

#include <QWidget>

class QComboBox;

namespace harbane {
class TVXImage;
}

namespace harbane::checkin {

/// A list of label templates, above a picture of the chosen one. While it is disabled it shows no picture.
class TTemplateChooser : public QWidget
{
    Q_OBJECT

public:
    /// Its list is named `name`, and its picture `name` + "Picture".
    TTemplateChooser(const QString& name, const QString& caption, const TReportLoader& catalogue, int categoryID);

    /// An id of 0 chooses the first, which is what prints then. One that is not in the list chooses none.
    void Choose(int badgeID);
    /// Null while none is chosen.
    const TBadgeInfoData* Chosen() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowPicture();

    const TReportLoader& FCatalogue;
    const TBadgeList FTemplates;
    QComboBox* FList;
    TVXImage* FPicture;
};

} // namespace harbane::checkin
