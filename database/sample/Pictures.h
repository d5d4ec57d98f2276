#pragma once

#include "database/sample/Families.h"

#include <QByteArray>

#include <map>

namespace harbane::sample {

/// Drawn portraits as JPEG files. People of one kind and colouring share a few, each drawn only once.
class TPortraits
{
public:
    QByteArray Of(const TFamily& family, const TPerson& person);

private:
    std::map<int, QByteArray> FDrawn;
};

/// A quiet landscape for the kiosk, as a JPEG file.
QByteArray KioskBackground();

} // namespace harbane::sample
