#pragma once

#include <QImage>
#include <QList>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

struct TKioskImage
{
    int ID = 0;
    bool IsDefault = false;
};

/// The church's pictures for the kiosk's background, and the one that this station shows.
class TKioskImageSystem
{
public:
    static constexpr int NoImage = -1;

    explicit TKioskImageSystem(TVXData& data) : FData(data) {}

    /// Oldest first.
    QList<TKioskImage> Images() const;
    /// Null when it is gone or damaged, for no kiosk should fail over its decoration.
    QImage ciLoadKioskImage(int id) const;

    /// Returns the new picture's id. A file that is no picture is refused with EInvalidGraphic.
    int ciSaveImage(const QString& imagePath);
    void ciSetDefaultImage(int id);
    void ciDeleteImage(int id);

    /// Chosen at every start of the kiosk, and stored nowhere.
    int CurrentID = NoImage;

private:
    TVXData& FData;
};

} // namespace harbane::checkin
