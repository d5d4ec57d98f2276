#pragma once

#include <QTabWidget>

class QBoxLayout;
class QToolButton;

namespace harbane {

// A band of commands at the top of a window: tabs, which hold captioned groups of buttons. The commands are actions,
// and their buttons take the actions' object names. No button takes the focus from the user's work.

class TRibbonGroup : public QWidget
{
    Q_OBJECT

public:
    explicit TRibbonGroup(const QString& caption, QWidget* parent = nullptr);

    /// An icon with the caption below it. A command that has a menu gets an arrow that opens it.
    /// Its shortcut works whichever tab is shown.
    QToolButton* AddLargeButton(QAction* command);
    /// Any other control, such as a block of small buttons and boxes.
    void AddWidget(QWidget* widget);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QBoxLayout* FButtons;
};

class TRibbonTab : public QWidget
{
    Q_OBJECT

public:
    explicit TRibbonTab(QWidget* parent = nullptr);

    TRibbonGroup* AddGroup(const QString& caption);

private:
    QBoxLayout* FGroups;
};

class TRibbon : public QTabWidget
{
    Q_OBJECT

public:
    explicit TRibbon(QWidget* parent = nullptr);

    TRibbonTab* AddTab(const QString& caption);
};

} // namespace harbane
