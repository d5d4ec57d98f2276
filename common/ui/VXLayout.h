#pragma once

#include <QLabel>
#include <QLayout>
#include <QWidget>

#include <initializer_list>

namespace harbane {

// Forms as nested rows and columns:
//
//     SetContent(this, Column{
//         FormRows{{tr("Room Name"), FName}, {tr("Capacity"), FCapacity}},
//         Grow(FStaffList),
//         Buttons{FSave, FCancel},
//     });
//
// The widgets may be made without a parent: the window adopts them, and they are tabbed through in this order.

/// A widget, a layout, a text, or a gap.
class TLayoutItem
{
public:
    TLayoutItem(QWidget* widget) : FWidget(widget) {}
    TLayoutItem(QLayout* layout) : FLayout(layout) {}
    TLayoutItem(const QString& text);

    /// The gap between, and the margins around, what a row, a column or a form holds.
    TLayoutItem Spacing(int pixels) const;
    TLayoutItem Margins(int pixels) const { return Margins({pixels, pixels, pixels, pixels}); }
    TLayoutItem Margins(const QMargins& margins) const;

    void AddTo(QBoxLayout& layout) const;
    QLayout* AsLayout() const;
    QWidget* AsWidget() const;

    /// Takes `share` of the room that is left over in its row or column.
    friend TLayoutItem Grow(TLayoutItem item, int share);
    /// Keeps its own size, and lies where `alignment` says.
    friend TLayoutItem Align(TLayoutItem item, Qt::Alignment alignment);
    friend TLayoutItem Space(int pixels);

private:
    TLayoutItem() = default;

    QWidget* FWidget = nullptr;
    QLayout* FLayout = nullptr;
    int FSpace = 0;
    int FStretch = 0;
    Qt::Alignment FAlignment;
};

TLayoutItem Grow(TLayoutItem item, int share = 1);
TLayoutItem Align(TLayoutItem item, Qt::Alignment alignment);
TLayoutItem Space(int pixels);
/// A gap that takes the room left over.
TLayoutItem Stretch(int share = 1);

struct Column : TLayoutItem
{
    Column(std::initializer_list<TLayoutItem> items);
};

struct Row : TLayoutItem
{
    Row(std::initializer_list<TLayoutItem> items);
};

/// A row that keeps to the right.
struct Buttons : TLayoutItem
{
    Buttons(std::initializer_list<TLayoutItem> items);
};

/// Fields with their captions to the left, which also name them for screen readers.
struct FormRows : TLayoutItem
{
    struct TRow
    {
        QString Caption;
        TLayoutItem Field;
    };

    FormRows(std::initializer_list<TRow> rows);
};

/// A frame with a title.
QWidget* Group(const QString& title, const TLayoutItem& content);

/// A label that shows its text as it is, never as markup.
QLabel* PlainLabel(const QString& text = {});

void SetContent(QWidget* window, const TLayoutItem& content);

/// Makes a control with the object name by which tests find it.
template <class TWidget, class... TArguments>
TWidget* Named(const QString& objectName, TArguments&&... arguments)
{
    auto* widget = new TWidget(std::forward<TArguments>(arguments)...);
    widget->setObjectName(objectName);
    return widget;
}

} // namespace harbane
