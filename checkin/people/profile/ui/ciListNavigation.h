#pragma once

#include <QGroupBox>

#include <array>

class QKeyEvent;
class QLabel;
class QToolButton;

namespace harbane::checkin {

/// First, previous, next and last of a list. It only asks to move: the position is its owner's.
class TListNavigation : public QGroupBox
{
    Q_OBJECT

public:
    explicit TListNavigation(QWidget* parent = nullptr);

    /// An empty list hides the control.
    void SetPosition(int index, int count);
    /// Takes Ctrl with an arrow key as a click, and returns whether it was one.
    bool HandleKey(const QKeyEvent& key);

signals:
    void MoveRequested(int index);

private:
    enum TStep { First, Prev, Next, Last };

    int Target(TStep step) const;

    std::array<QToolButton*, 4> FButtons{};
    QLabel* const FCount;
    int FIndex = 0;
    int FLength = 0;
};

} // namespace harbane::checkin
