#pragma once

#include "common/ui/forms/VXPanel.h"

class QCheckBox;
class QLabel;

namespace harbane {
class TVXData;
class TVXImage;
} // namespace harbane

namespace harbane::checkin {

/// A person's picture; null when there is none, or when it cannot be had. A picture never stops a check-out.
QImage PictureOrNone(TVXData& data, const QString& indID);

/// A pane with a person's name and picture. It fetches no picture while it is switched off, and a click clears it.
class TPopPicture : public TVXPanel
{
    Q_OBJECT

public:
    explicit TPopPicture(TVXData& data);

    /// "Show Picture Window", for the form to place.
    QCheckBox* Switch() const { return FSwitch; }
    /// Keeps the switch under that key of the user's preferences.
    void RememberSwitch(const QString& iniFile, const QString& key);

    void ShowPerson(const QString& name, const QString& indID);
    void Clear() { ShowPerson({}, {}); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Refresh();

    TVXData& FData;
    QCheckBox* FSwitch;
    QLabel* FName;
    TVXImage* FImage;
    QLabel* FNoPicture;
    QString FIndID;
};

} // namespace harbane::checkin
