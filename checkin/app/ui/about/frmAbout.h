#pragma once

#include "checkin/frame/ui/ciBaseForm.h"

namespace harbane::checkin {

/// The program's name and build, with the ways to the maker's web site and to the system information.
class TformAbout : public TCheckInBaseForm
{
    Q_OBJECT

public:
    /// The result with which the form closes to make way for the system information.
    static constexpr int mrSystemInformation = 100;

    explicit TformAbout(QWidget* owner);
};

void ShowAbout(QWidget* owner);

} // namespace harbane::checkin
