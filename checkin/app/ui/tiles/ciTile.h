#pragma once

#include <QAbstractButton>

namespace harbane::checkin {

struct TTileInfo;

/// A large, flat button with an icon, a caption and a line of description.
class TTile : public QAbstractButton
{
    Q_OBJECT

public:
    explicit TTile(const TTileInfo& info);

    void SetTexts(const QString& caption, const QString& description, const QString& icon);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor FaceColor() const;
    void FocusNeighbour(QPoint direction);

    QString FCaption;
    QString FIcon;
    QColor FColor;
};

} // namespace harbane::checkin
