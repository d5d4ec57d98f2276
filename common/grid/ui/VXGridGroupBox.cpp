/*
 * Builds a strip with one chip for each level of the model's grouping, or a hint when there is
 * none. The buttons change the model and not the strip, which is filled anew when a reset of the
 * model finds other groups. FGroups is the grouping that the strip now shows, and is what a reset
 * is compared with.
 */
#include "common/grid/ui/VXGridGroupBox.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXLayout.h"

#include <QBoxLayout>
#include <QToolButton>

namespace harbane {

TGridGroupBox::TGridGroupBox(TGridModel& model) : FModel(model)
{
    setMinimumHeight(44);
    (new QHBoxLayout(this))->setContentsMargins(6, 2, 6, 2);
    connect(&FModel, &TGridModel::modelReset, this, [this] {
        if (FGroups != FModel.Arrangement().Groups)
            Fill();
    });
    Fill();
}

void TGridGroupBox::Fill()
{
    // One of its buttons may be the cause.
    if (FContent) {
        // Deletion waits for the event loop, so the old row has to be hidden until then, or it
        // would show beside the new one.
        FContent->hide();
        FContent->deleteLater();
    }
    FGroups = FModel.Arrangement().Groups;
    FContent = new QWidget;
    auto* row = new QHBoxLayout(FContent);
    row->setContentsMargins({});
    for (qsizetype level = 0; level < FGroups.size(); ++level)
        row->addWidget(MakeChip(level));
    if (FGroups.isEmpty()) {
        QLabel* hint = PlainLabel(tr("Drag a column header here to group by that column"));
        hint->setForegroundRole(QPalette::PlaceholderText);
        row->addWidget(hint);
    }
    row->addStretch();
    layout()->addWidget(FContent);
}

QWidget* TGridGroupBox::MakeChip(qsizetype level)
{
    const TSortKey key = FGroups[level];
    const QString caption = FModel.Columns()[*FModel.FindColumn(key.Column)].Caption;

    auto* reverse = Named<QToolButton>("group " + key.Column);
    // A single & in a button's text marks a shortcut key and is not drawn, so "R&D" has to be set
    // as "R&&D".
    reverse->setText(QString(caption).replace("&", "&&"));
    reverse->setIcon(Icon(key.Order == Qt::AscendingOrder ? "chevron-up" : "chevron-down"));
    reverse->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The level stays right for as long as the chip is shown, since other groups mean new chips.
    OnClick(reverse, [this, level] {
        QList<TSortKey> groups = FGroups;
        groups[level] = groups[level].Reversed();
        FModel.SetGroups(groups);
    });

    auto* remove = Named<QToolButton>("ungroup " + key.Column);
    remove->setIcon(Icon("x-lg"));
    remove->setAutoRaise(true);
    remove->setToolTip(tr("Remove from Grouping"));
    remove->setAccessibleName(tr("Remove %1 from the grouping").arg(caption));
    OnClick(remove, [this, key] { FModel.Ungroup(key.Column); });

    auto* chip = new QWidget;
    SetContent(chip, Row{reverse, remove}.Margins(0).Spacing(0));
    return chip;
}

} // namespace harbane
