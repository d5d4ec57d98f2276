#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace harbane::checkin {

/// Nothing when the user cancels.
std::optional<QString> ChooseKioskPictureFile(QWidget* owner);

/// Lets the user pick a picture and edit it. Gives a temporary JPEG file of at most 800 pixels a side, which is the
/// caller's to delete; nothing when the user cancels either step. Throws ELibraryError when Pixmend is missing.
std::optional<QString> ChoosePictureFile(QWidget* owner, bool square);

} // namespace harbane::checkin
