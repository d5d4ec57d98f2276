#include "common/ribbon/ui/VXRibbon.h"

#include "common/ui/VXLayout.h"

#include <QAction>
#include <QPainter>
#include <QTabBar>
#include <QToolButton>

namespace harbane {

TRibbonGroup::TRibbonGroup(const QString& caption, QWidget* parent) : QWidget(parent), FButtons(new QHBoxLayout)
{
    QLabel* title = PlainLabel(caption);
    title->setAlignment(Qt::AlignCenter);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    title->setFont(small);
    setAccessibleName(caption);
    FButtons->setSpacing(2);
    SetContent(this, Column{Grow(FButtons), title}.Spacing(0).Margins({6, 0, 7, 0}));
}

QToolButton* TRibbonGroup::AddLargeButton(QAction* command)
{
    auto* button = Named<QToolButton>(command->objectName());
    button->setDefaultAction(command);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize({28, 28});
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMinimumWidth(std::max(64, button->sizeHint().width()));
    if (command->menu())
        button->setPopupMode(QToolButton::MenuButtonPopup);
    FButtons->addWidget(button);

    QWidget* ribbon = this;
    while (ribbon->parentWidget() && !qobject_cast<TRibbon*>(ribbon))
        ribbon = ribbon->parentWidget();
    ribbon->addAction(command);
    return button;
}

void TRibbonGroup::AddWidget(QWidget* widget)
{
    FButtons->addWidget(widget);
}

void TRibbonGroup::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(width() - 1, 2, 1, height() - 4, palette().mid());
}

TRibbonTab::TRibbonTab(QWidget* parent) : QWidget(parent), FGroups(new QHBoxLayout)
{
    SetContent(this, Row{FGroups, Stretch()}.Spacing(0).Margins(2));
}

TRibbonGroup* TRibbonTab::AddGroup(const QString& caption)
{
    auto* group = new TRibbonGroup(caption);
    FGroups->addWidget(group);
    return group;
}

TRibbon::TRibbon(QWidget* parent) : QTabWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
}

TRibbonTab* TRibbon::AddTab(const QString& caption)
{
    auto* tab = new TRibbonTab;
    addTab(tab, caption);
    return tab;
}

} // namespace harbane
