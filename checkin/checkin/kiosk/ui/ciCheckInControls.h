#pragma once

#include "checkin/checkin/kiosk/ui/ciTouchForm.h"
#include "common/ui/controls/VXKioskTickButtons.h"

namespace harbane::checkin {

struct TIndividual;

/// A round picture of a person, or a silhouette for one who has none.
class TPortrait : public QWidget
{
public:
    TPortrait();

    void SetPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage FPicture;
};

/// One person's line on the check-in screen. Events and badge show only while the person is ticked.
struct TPersonRow
{
    explicit TPersonRow(int number);

    void Show(const TIndividual& person) const;
    /// Leaves nothing of the person, not even on the hidden buttons.
    void Clear() const;

    TKioskButton* PersonButton;
    TKioskEventButton* EventButton;
    TKioskBadgeButton* BadgeButton;
};

} // namespace harbane::checkin
