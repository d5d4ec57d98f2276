#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;

namespace harbane {

/// While it lives, shows each key press in a window to a handler, once, before any control sees it.
class TKeyPreview : public QObject
{
public:
    /// True swallows the key. Runs inside the shared guard; a key whose handler failed is swallowed.
    using THandler = std::function<bool(const QKeyEvent&)>;

    TKeyPreview(QWidget& window, THandler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& FWindow;
    THandler FHandler;

    /// The latest press and the control that it was last offered to. Only ever compared.
    const QEvent* FLastPress = nullptr;
    QPointer<QObject> FLastReceiver;
};

} // namespace harbane
