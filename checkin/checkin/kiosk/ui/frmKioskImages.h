#pragma once

#include "checkin/frame/ui/ciBaseForm.h"

class QListWidget;
class QPushButton;

namespace harbane {
class TVXImage;
class TWaitSystem;
} // namespace harbane

namespace harbane::checkin {

class TAppConfiguration;
class TKioskImageSystem;
struct TRights;

struct TKioskImageServices
{
    TKioskImageSystem& Images;
    const TAppConfiguration& Config;
    const TRights& Rights;
    TWaitSystem& Wait;
};

enum class TSelectionMode { smKiosk, smManage };

/// The kiosk backgrounds as thumbnails: to choose the one that a kiosk shows, or to add and delete them.
class TFormKioskImages : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormKioskImages(TSelectionMode mode, const TKioskImageServices& services, QWidget* owner);

    /// TKioskImageSystem::NoImage while there are none.
    int CurrentImageID() const;

private:
    void LayOutForChoosing();
    void LayOutForManaging();
    /// Selects that picture, or else the default one, or else the first.
    void LoadImages(std::optional<int> selectedID = {});
    void ShowCurrentImage();
    void AddImage();
    void DeleteImage();
    void SetDefaultImage();

    const TKioskImageServices FServices;
    QListWidget* FThumbnails;
    /// Only while managing.
    TVXImage* FPreview = nullptr;
    QList<QPushButton*> FNeedAnImage;
};

void ciManageKioskImages(const TKioskImageServices& services, QWidget* owner);
/// Sets the image system's CurrentID. False when the user cancels.
[[nodiscard]] bool ciChooseKioskImage(const TKioskImageServices& services, QWidget* owner);

} // namespace harbane::checkin
