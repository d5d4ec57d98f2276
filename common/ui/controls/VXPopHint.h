#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;

namespace harbane {

/// A small balloon below a control, with a bold title and its text, until it is hidden.
class TBalloonHint : public QFrame
{
    Q_OBJECT

public:
    TBalloonHint();

    /// Shows the hint below `control`, or at the cursor without one.
    void ShowHint(const QString& title, const QString& text, const QWidget* control = nullptr);

private:
    QLabel* FTitle;
    QLabel* FText;
};

/// The one balloon hint of a library, which its forms may borrow. It lives as long as the library's call.
class TVXPopHintSystem
{
    Q_DISABLE_COPY_MOVE(TVXPopHintSystem)

public:
    TVXPopHintSystem();
    ~TVXPopHintSystem();

    /// Null once HintClose has ended it.
    TBalloonHint* PopHint() const { return FPopHint; }
    bool HintShowing() const;
    void HideHint();
    /// Hides the hint and ends it for good.
    void HintClose();

private:
    QPointer<TBalloonHint> FPopHint;
};

} // namespace harbane
