/*
 * Lists, loads, adds and deletes the kiosk images in the cithemes table and marks one as the
 * default.
 */
#include "checkin/checkin/kiosk/ciKioskImages.h"

#include "checkin/checkin/kiosk/ciKioskPictures.h"
#include "common/data/VXData.h"
#include "common/system/VXFiles.h"
#include "common/text/VXPictures.h"

namespace harbane::checkin {

QList<TKioskImage> TKioskImageSystem::Images() const
{
    QList<TKioskImage> images;
    for (const TRecord& row : FData.Query("select rec_id, defaultimg from cithemes order by rec_id"))
        images.append({row.FieldAsInteger("rec_id"), row.FieldAsInteger("defaultimg") == 1});
    return images;
}

QImage TKioskImageSystem::ciLoadKioskImage(int id) const
{
    return PictureOrNothing(
        FData.QueryValue("select imagefile from cithemes where rec_id = :id", {{"id", id}}).toByteArray());
}

int TKioskImageSystem::ciSaveImage(const QString& imagePath)
{
    const QByteArray file = ReadFileBytes(imagePath);
    // Decoding is only a test: a file that is no picture throws before a row is written, and what
    // is stored are the file's own bytes.
    if (DecodePicture(file).isNull())
        throw EInvalidGraphic();
    return FData.InsertRow("cithemes", {{"imagefile", file}});
}

void TKioskImageSystem::ciSetDefaultImage(int id)
{
    // One statement sets the chosen row to 1 and every other to 0, so two defaults never exist; an
    // unknown id leaves none.
    FData.Execute("update cithemes set defaultimg = case when rec_id = :id then 1 else 0 end", {{"id", id}});
}

void TKioskImageSystem::ciDeleteImage(int id)
{
    FData.Execute("delete from cithemes where rec_id = :id", {{"id", id}});
}

} // namespace harbane::checkin
