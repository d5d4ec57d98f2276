#pragma once

#include <QTabWidget>

class QBoxLayout;
class QMenu;
class QScrollArea;
class QToolButton;

namespace harbane {

class TRibbonKeyTips;

// A band of commands at the top of a window: tabs, which hold captioned groups of buttons. The commands are actions,
// and their buttons take the actions' object names. No button takes the focus from the user's work, and a tab that
// is wider than the window scrolls sideways, so that every item can still be reached.

/// Set on a command whose button only opens its menu, such as "Rotate".
inline constexpr const char* MenuOnlyProperty = "ribbonMenuOnly";

class TRibbonGroup : public QWidget
{
    Q_OBJECT

public:
    explicit TRibbonGroup(const QString& caption, QWidget* parent = nullptr);

    /// An icon with the caption below it. A command that has a menu gets an arrow that opens it.
    /// Its shortcut works whichever tab is shown.
    QToolButton* AddLargeButton(QAction* command);
    /// A small icon with the caption beside it; three small items stand one above the other.
    QToolButton* AddSmallButton(QAction* command);
    /// Icons without captions side by side, as one small item: a button group.
    QWidget* AddButtonRow(std::initializer_list<QAction*> commands);
    /// A box or another control as one small item, with its caption before it when one is given.
    void AddSmallWidget(QWidget* widget, const QString& caption = {});
    /// Any other control, such as a block of small buttons and boxes.
    void AddWidget(QWidget* widget);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* MakeButton(QAction* command);
    void AddSmall(QWidget* item);

    QBoxLayout* FButtons;
    QBoxLayout* FSmallColumn = nullptr;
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
    TRibbonTab* Tab(int index) const;

    /// The button before the tabs that opens the window's menu, such as "File".
    QToolButton* SetApplicationMenu(const QString& caption, QMenu* menu);
    /// The question mark after the tabs.
    QToolButton* SetHelpCommand(QAction* command);

    /// The quick-access bar beside the help button starts empty; a right click on a ribbon button adds it there
    /// or takes it away again.
    QList<QAction*> QuickAccess() const;
    void AddToQuickAccess(QAction* command);
    void RemoveFromQuickAccess(QAction* command);

    /// Letters on the tabs and items that Alt brings up, for working the ribbon from the keyboard.
    TRibbonKeyTips& KeyTips() { return *FKeyTips; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TRibbonGroup;
    void Adopt(QToolButton* button);

    QWidget* FCorner = nullptr;
    QBoxLayout* FQuickAccess = nullptr;
    TRibbonKeyTips* FKeyTips = nullptr;
};

} // namespace harbane
