#pragma once

#include <QObject>

namespace harbane::checkin {

/// What is done while the reader is waited for: the windows are painted, so that the prompt to press a finger is
/// seen, but no timer fires, and every click, key and request to close a window is dropped rather than left for
/// afterwards, so that nothing can start another capture or close the window that waits.
class TReaderWait : public QObject
{
    Q_OBJECT

public:
    /// Watches the whole application, which must exist.
    TReaderWait();

    void Pump();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FPumping = false;
};

} // namespace harbane::checkin
