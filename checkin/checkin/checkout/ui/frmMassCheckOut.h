#pragma once

#include "checkin/frame/ui/ciBaseForm.h"

namespace harbane {
class TGrid;
class TVXData;
} // namespace harbane

namespace harbane::checkin {

class TAppConfiguration;

/// Lists everybody who is checked in, and checks the tagged ones out together.
class TFormMassCheckOut : public TCustomCheckInForm
{
    Q_OBJECT

public:
    TFormMassCheckOut(TVXData& data, const TAppConfiguration& config, QWidget* owner);

private:
    void Load();
    void CheckOutTagged();

    TVXData& FData;
    const TAppConfiguration& FConfig;
    TGrid* FGrid;
};

void ShowMassCheckOut(TVXData& data, const TAppConfiguration& config, QWidget* owner);

} // namespace harbane::checkin
