#pragma once

#include <QAbstractButton>

namespace harbane::checkin {

/// An entry of the column that chooses a page. The one that is checked has the theme's accent.
class TSideButton : public QAbstractButton
{
    Q_OBJECT

public:
    TSideButton(const QIcon& icon, const QString& caption);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace harbane::checkin
