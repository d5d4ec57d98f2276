/*
 * Lays out actions as a ribbon: a tab widget whose pages scroll sideways and hold groups of
 * buttons. AddTab puts the page into the ribbon at once, so a group added to it can find the
 * ribbon by walking up its parents when it makes a button. The ribbon then takes on the button's
 * action and filters its events, to offer a context menu that adds the command to the quick-access
 * bar or removes it. That bar keeps no list of its own; the buttons in its layout are the record.
 */
#include "common/ribbon/ui/VXRibbon.h"

#include "common/ribbon/ui/VXRibbonKeyTips.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXLayout.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>

namespace harbane {

namespace {

constexpr int SmallRows = 3;
constexpr int ScrollStep = 80;

// Starts with the widget itself and ends with null when no ancestor is a ribbon.
TRibbon* RibbonOf(QWidget* widget)
{
    while (widget && !qobject_cast<TRibbon*>(widget))
        widget = widget->parentWidget();
    return qobject_cast<TRibbon*>(widget);
}

/// A tab's groups, with an arrow at either end while they do not fit.
class TRibbonScroller : public QWidget
{
public:
    explicit TRibbonScroller(TRibbonTab* tab)
        : FTab(tab), FArea(new QScrollArea), FBack(Arrow("chevron-left", -1)), FOn(Arrow("chevron-right", 1))
    {
        FArea->setWidget(tab);
        FArea->setWidgetResizable(true);
        FArea->setFrameShape(QFrame::NoFrame);
        FArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FArea->setFocusPolicy(Qt::NoFocus);
        FArea->viewport()->setAutoFillBackground(false);
        tab->setAutoFillBackground(false);
        SetContent(this, Row{FBack, Grow(FArea), FOn}.Spacing(0).Margins(0));
        QScrollBar* bar = FArea->horizontalScrollBar();
        // The range changes when the tab or the visible area does, the value when something
        // scrolls; either can bring an arrow to its end position.
        connect(bar, &QScrollBar::rangeChanged, this, [this] { FollowRange(); });
        connect(bar, &QScrollBar::valueChanged, this, [this] { FollowRange(); });
        FollowRange();
    }

    TRibbonTab* Tab() const { return FTab; }

    // The widths are fixed numbers, so a tab with many groups does not force the window wide; only
    // the height comes from the tab.
    QSize sizeHint() const override { return {200, FTab->sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {100, FTab->minimumSizeHint().height()}; }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        QScrollBar* bar = FArea->horizontalScrollBar();
        // A usual wheel notch of 120 moves the tab by 60 pixels, and turning the wheel up goes
        // left. The bar clamps the value at both ends.
        bar->setValue(bar->value() - event->angleDelta().y() / 2);
        event->accept();
    }

    QToolButton* Arrow(const QString& icon, int direction)
    {
        auto* arrow = new QToolButton;
        arrow->setIcon(Icon(icon));
        arrow->setAutoRaise(true);
        // A held arrow keeps raising clicked, and each one scrolls by ScrollStep.
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        arrow->setObjectName(direction < 0 ? QStringLiteral("RibbonBack") : QStringLiteral("RibbonOn"));
        arrow->setAccessibleName(direction < 0 ? tr("Earlier Commands") : tr("More Commands"));
        connect(arrow, &QToolButton::clicked, this, [this, direction] {
            QScrollBar* bar = FArea->horizontalScrollBar();
            bar->setValue(bar->value() + direction * ScrollStep);
        });
        return arrow;
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // A resize can change whether the tab fits without the bar's range or value changing, so
        // the arrows are checked here too.
        FollowRange();
    }

private:
    void FollowRange()
    {
        const QScrollBar* bar = FArea->horizontalScrollBar();
        // Measured against the whole width: the arrows take room of their own, and once shown they would stay.
        const bool overflows = FTab->minimumSizeHint().width() > width();
        FBack->setVisible(overflows);
        FOn->setVisible(overflows);
        FBack->setEnabled(bar->value() > bar->minimum());
        FOn->setEnabled(bar->value() < bar->maximum());
    }

    TRibbonTab* FTab;
    QScrollArea* FArea;
    QToolButton* FBack;
    QToolButton* FOn;
};

} // namespace

TRibbonGroup::TRibbonGroup(const QString& caption, QWidget* parent) : QWidget(parent), FButtons(new QHBoxLayout)
{
    QLabel* title = PlainLabel(caption);
    title->setAlignment(Qt::AlignCenter);
    QFont small = font();
    // A 10-point font gives a caption of 8.5 points.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    title->setFont(small);
    setAccessibleName(caption.trimmed());
    FButtons->setSpacing(2);
    SetContent(this, Column{Grow(FButtons), title}.Spacing(0).Margins({6, 0, 7, 0}));
}

QToolButton* TRibbonGroup::MakeButton(QAction* command)
{
    auto* button = Named<QToolButton>(command->objectName());
    button->setDefaultAction(command);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // Only a menu that the action already has is considered. With MenuOnlyProperty set, the whole
    // button opens it; otherwise the button triggers the action and its arrow opens the menu.
    if (command->menu())
        button->setPopupMode(command->property(MenuOnlyProperty).toBool() ? QToolButton::InstantPopup
                                                                          : QToolButton::MenuButtonPopup);
    // Adopt reads the button's default action, so this comes after setDefaultAction. A group
    // outside a ribbon gets a working button that the ribbon does not know.
    if (TRibbon* ribbon = RibbonOf(this))
        ribbon->Adopt(button);
    return button;
}

QToolButton* TRibbonGroup::AddLargeButton(QAction* command)
{
    QToolButton* button = MakeButton(command);
    button->setIconSize({28, 28});
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // At least 56 pixels, and more when the icon and text need it.
    button->setMinimumWidth(std::max(56, button->sizeHint().width()));
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Closes the current column, so the next small item starts a new one to the right of this
    // button instead of joining one on its left.
    FSmallColumn = nullptr;
    FButtons->addWidget(button);
    return button;
}

// Fills columns from the top, three items each: seven small items make columns of 3, 3 and 1. A
// row of buttons or a captioned widget counts as one item.
void TRibbonGroup::AddSmall(QWidget* item)
{
    if (!FSmallColumn || FSmallColumn->count() >= SmallRows) {
        FSmallColumn = new QVBoxLayout;
        FSmallColumn->setSpacing(1);
        FSmallColumn->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        FButtons->addLayout(FSmallColumn);
    }
    FSmallColumn->addWidget(item, 0, Qt::AlignLeft);
}

QToolButton* TRibbonGroup::AddSmallButton(QAction* command)
{
    QToolButton* button = MakeButton(command);
    button->setIconSize({16, 16});
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    AddSmall(button);
    return button;
}

QWidget* TRibbonGroup::AddButtonRow(std::initializer_list<QAction*> commands)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    AddSmall(row);
    for (QAction* command : commands) {
        QToolButton* button = MakeButton(command);
        button->setIconSize({16, 16});
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        layout->addWidget(button);
    }
    return row;
}

void TRibbonGroup::AddSmallWidget(QWidget* widget, const QString& caption)
{
    if (caption.isEmpty()) {
        AddSmall(widget);
        return;
    }
    auto* row = new QWidget;
    QLabel* label = PlainLabel(caption);
    label->setBuddy(widget);
    SetContent(row, Row{label, widget}.Spacing(4).Margins(0));
    AddSmall(row);
}

void TRibbonGroup::AddWidget(QWidget* widget)
{
    // As after a large button, later small items begin a new column.
    FSmallColumn = nullptr;
    FButtons->addWidget(widget);
}

void TRibbonGroup::paintEvent(QPaintEvent*)
{
    // A one-pixel separator at the right edge, inside the group's right margin, which stops two
    // pixels short of the top and bottom.
    QPainter(this).fillRect(width() - 1, 2, 1, height() - 4, palette().mid());
}

TRibbonTab::TRibbonTab(QWidget* parent) : QWidget(parent), FGroups(new QHBoxLayout)
{
    // Groups are added to the inner layout, so the stretch stays behind the last one and keeps
    // them all at the left.
    SetContent(this, Row{FGroups, Stretch()}.Spacing(0).Margins(2));
}

TRibbonGroup* TRibbonTab::AddGroup(const QString& caption)
{
    // The tab as parent is what links the group to the ribbon for RibbonOf.
    auto* group = new TRibbonGroup(caption, this);
    FGroups->addWidget(group);
    return group;
}

TRibbon::TRibbon(QWidget* parent) : QTabWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    FCorner = new QWidget;
    // The quick-access buttons have a layout of their own inside the corner, so the help button
    // added beside it is not counted among them.
    FQuickAccess = new QHBoxLayout;
    FQuickAccess->setSpacing(0);
    SetContent(FCorner, Row{FQuickAccess}.Spacing(2).Margins(0));
    setCornerWidget(FCorner, Qt::TopRightCorner);
    FKeyTips = new TRibbonKeyTips(*this);
}

TRibbonTab* TRibbon::AddTab(const QString& caption)
{
    auto* tab = new TRibbonTab;
    // "Page Layout" becomes RibbonTabPageLayout.
    tab->setObjectName(QStringLiteral("RibbonTab") + QString(caption).remove(' '));
    addTab(new TRibbonScroller(tab), caption);
    return tab;
}

TRibbonTab* TRibbon::Tab(int index) const
{
    // TRibbonScroller declares no Q_OBJECT, so qobject_cast cannot be used for it. An index out of
    // range gives a null widget and so a null tab.
    auto* scroller = dynamic_cast<TRibbonScroller*>(widget(index));
    return scroller ? scroller->Tab() : nullptr;
}

QToolButton* TRibbon::SetApplicationMenu(const QString& caption, QMenu* menu)
{
    auto* button = Named<QToolButton>(QStringLiteral("ApplicationButton"));
    button->setText(caption);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QToolButton { padding: 2px 12px; }"));
    setCornerWidget(button, Qt::TopLeftCorner);
    return button;
}

QToolButton* TRibbon::SetHelpCommand(QAction* command)
{
    auto* button = Named<QToolButton>(QStringLiteral("RibbonHelp"));
    button->setDefaultAction(command);
    // Set after setDefaultAction, which puts the action's own icon on the button.
    button->setIcon(Icon("question-circle"));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    FCorner->layout()->addWidget(button);
    addAction(command);
    return button;
}

// Reads the commands from the layout, in the order in which the buttons stand.
QList<QAction*> TRibbon::QuickAccess() const
{
    QList<QAction*> commands;
    for (int index = 0; index < FQuickAccess->count(); ++index)
        if (auto* button = qobject_cast<QToolButton*>(FQuickAccess->itemAt(index)->widget()))
            commands << button->defaultAction();
    return commands;
}

void TRibbon::AddToQuickAccess(QAction* command)
{
    // A command stands in the bar once at most; adding it again changes nothing.
    if (QuickAccess().contains(command))
        return;
    auto* button = new QToolButton;
    button->setDefaultAction(command);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize({16, 16});
    button->setContextMenuPolicy(Qt::NoContextMenu);
    FQuickAccess->addWidget(button);
}

void TRibbon::RemoveFromQuickAccess(QAction* command)
{
    for (int index = 0; index < FQuickAccess->count(); ++index) {
        auto* button = qobject_cast<QToolButton*>(FQuickAccess->itemAt(index)->widget());
        if (button && button->defaultAction() == command) {
            // Deleting the button also takes it out of the layout, which shifts the later items,
            // so the loop ends here. The action itself lives on.
            delete button;
            return;
        }
    }
}

void TRibbon::Adopt(QToolButton* button)
{
    // Ties the action to the ribbon as well as to its button. An action with several buttons is
    // still listed once, because addAction moves one that is already there.
    addAction(button->defaultAction());
    button->installEventFilter(this);
}

bool TRibbon::eventFilter(QObject* watched, QEvent* event)
{
    // The ribbon's own menu offers nothing but the quick-access bar.
    auto* button = qobject_cast<QToolButton*>(watched);
    if (button && event->type() == QEvent::ContextMenu && button->defaultAction()) {
        QAction* command = button->defaultAction();
        QMenu menu(this);
        const bool listed = QuickAccess().contains(command);
        QAction* item =
            menu.addAction(listed ? tr("Remove from Quick Access Toolbar") : tr("Add to Quick Access Toolbar"));
        // exec returns null when the menu is dismissed, which never equals the item, so the bar
        // stays as it was.
        if (menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos()) == item) {
            if (listed)
                RemoveFromQuickAccess(command);
            else
                AddToQuickAccess(command);
        }
        // The event ends here, so the button does not handle the same request again.
        return true;
    }
    return QTabWidget::eventFilter(watched, event);
}

} // namespace harbane
