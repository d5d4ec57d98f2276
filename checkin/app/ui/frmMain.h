/*
 * Declares a plain window that refers to its loader, which must outlive it.
 */
#pragma once

#include <QWidget>

namespace harbane::checkin {

struct TLoader;

/// DivazAr's main window.
class TFormCheckInMain : public QWidget
{
    Q_OBJECT

public:
    explicit TFormCheckInMain(TLoader& loader);

private:
    TLoader& FLoader;
};

} // namespace harbane::checkin
