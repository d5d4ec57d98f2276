#pragma once

#include <QObject>

namespace harbane::checkin {

/// While it lives, every click, key, touch and request to close a window is dropped rather than left for afterwards,
/// so that nothing that the user does can start another capture or close the window that waits for the reader.
/// Painting goes on.
class THeldInput : public QObject
{
    Q_OBJECT

public:
    /// Watches the whole application, which must exist.
    THeldInput();
    ~THeldInput() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace harbane::checkin
