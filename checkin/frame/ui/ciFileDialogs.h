#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace harbane::checkin {

/// Nothing when the user cancels.
std::optional<QString> ChooseKioskPictureFile(QWidget* owner);

} // namespace harbane::checkin
