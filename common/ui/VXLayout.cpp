/*
 * Builds Qt layouts from nested TLayoutItem values, which hold a widget, a layout or a gap with
 * its stretch and alignment. The values are copied freely but carry plain pointers, so all copies
 * of an item speak of the same widget or layout. Box and Form put the items in place from the
 * inside outwards, and SetContent hands the finished tree to a window, which then owns the
 * widgets.
 */
#include "common/ui/VXLayout.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>

namespace harbane {
namespace {

QBoxLayout* Box(QBoxLayout::Direction direction, std::initializer_list<TLayoutItem> items)
{
    auto* layout = new QBoxLayout(direction);
    for (const TLayoutItem& item : items)
        item.AddTo(*layout);
    return layout;
}

QBoxLayout* AfterStretch(QBoxLayout* layout)
{
    layout->insertStretch(0, 1);
    return layout;
}

QFormLayout* Form(std::initializer_list<FormRows::TRow> rows)
{
    auto* layout = new QFormLayout;
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const auto& [caption, field] : rows) {
        // A caption's buddy must be a widget, so a field that is a layout is wrapped in a panel
        // first.
        QWidget* widget = field.AsWidget();
        QLabel* label = PlainLabel(caption);
        label->setBuddy(widget);
        layout->addRow(label, widget);
    }
    return layout;
}

} // namespace

TLayoutItem::TLayoutItem(const QString& text) : FWidget(PlainLabel(text)) {}

// Only for an item that holds a layout, as FLayout is used unchecked. The layout itself changes,
// so the item called on is affected as well as the copy returned.
TLayoutItem TLayoutItem::Spacing(int pixels) const
{
    FLayout->setSpacing(pixels);
    return *this;
}

TLayoutItem TLayoutItem::Margins(const QMargins& margins) const
{
    FLayout->setContentsMargins(margins);
    // Tells AsWidget to keep these margins, which it would otherwise set to zero.
    FLayout->setProperty("hasOwnMargins", true);
    return *this;
}

void TLayoutItem::AddTo(QBoxLayout& layout) const
{
    if (FWidget) {
        layout.addWidget(FWidget, FStretch, FAlignment);
    } else if (FLayout) {
        layout.addLayout(FLayout, FStretch);
        if (FAlignment)
            layout.setAlignment(FLayout, FAlignment);
    } else if (FStretch > 0) {
        // A gap has neither pointer: Stretch(2) arrives here with a share of 2, while Space(10)
        // has a share of 0 and becomes 10 fixed pixels.
        layout.addStretch(FStretch);
    } else {
        layout.addSpacing(FSpace);
    }
}

QLayout* TLayoutItem::AsLayout() const
{
    // A layout is returned as it is, without its stretch and alignment; a widget or a gap goes
    // into a new box, where both still count.
    return FLayout ? FLayout : Box(QBoxLayout::TopToBottom, {*this});
}

QWidget* TLayoutItem::AsWidget() const
{
    if (FWidget)
        return FWidget;

    auto* panel = new QWidget;
    panel->setLayout(AsLayout());
    if (!panel->layout()->property("hasOwnMargins").toBool())
        panel->layout()->setContentsMargins({});
    return panel;
}

TLayoutItem Grow(TLayoutItem item, int share)
{
    item.FStretch = share;
    return item;
}

TLayoutItem Align(TLayoutItem item, Qt::Alignment alignment)
{
    item.FAlignment = alignment;
    return item;
}

TLayoutItem Space(int pixels)
{
    TLayoutItem gap;
    gap.FSpace = pixels;
    return gap;
}

TLayoutItem Stretch(int share)
{
    return Grow(Space(0), share);
}

Column::Column(std::initializer_list<TLayoutItem> items) : TLayoutItem(Box(QBoxLayout::TopToBottom, items)) {}

Row::Row(std::initializer_list<TLayoutItem> items) : TLayoutItem(Box(QBoxLayout::LeftToRight, items)) {}

Buttons::Buttons(std::initializer_list<TLayoutItem> items)
    : TLayoutItem(AfterStretch(Box(QBoxLayout::LeftToRight, items)))
{
}

FormRows::FormRows(std::initializer_list<TRow> rows) : TLayoutItem(Form(rows)) {}

QWidget* Group(const QString& title, const TLayoutItem& content)
{
    auto* group = new QGroupBox(title);
    SetContent(group, content);
    return group;
}

QLabel* PlainLabel(const QString& text)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void SetContent(QWidget* window, const TLayoutItem& content)
{
    // Qt refuses a second layout on the same widget, so the window must not have one yet.
    window->setLayout(content.AsLayout());
}

} // namespace harbane
