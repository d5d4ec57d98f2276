#include "common/ui/forms/VXForm.h"

#include "common/ui/VXActions.h"
#include "common/ui/forms/VXFormSize.h"
#include "common/ui/forms/VXSizeGrip.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

namespace harbane {

namespace {

bool IsEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

TVXForm::TVXForm(QWidget* owner) : QDialog(owner ? owner->window() : nullptr) {}

TVXForm::~TVXForm()
{
    if (isVisible())
        SaveGeometry();
}

int TVXForm::ShowModal()
{
    // A modal form lives on its caller's stack, so an owner that goes away meanwhile must not delete it.
    QObject whileModal;
    if (parentWidget()) {
        connect(parentWidget(), &QObject::destroyed, &whileModal, [this] {
            done(mrCancel);
            setParent(nullptr, windowFlags());
        });
    }
    const int result = exec();
    return result == Rejected ? mrCancel : result;
}

void TVXForm::SetContent(const TLayoutItem& content)
{
    harbane::SetContent(this, content);
}

void TVXForm::SetShowSizeGrip(bool show, QWidget* target)
{
    delete FSizeGrip;
    if (show)
        FSizeGrip = new TVXSizeGrip(target ? target : this);
}

void TVXForm::SetKeyPreview(TKeyPreview::THandler preview)
{
    FKeyPreview = preview ? std::make_unique<TKeyPreview>(*this, std::move(preview)) : nullptr;
}

void TVXForm::setVisible(bool visible)
{
    if (visible) {
        // Left alone, Qt would make the first button the default, and the Enter that ends a scan would click it.
        for (auto* button : findChildren<QPushButton*>()) {
            if (button->window() == this)
                button->setAutoDefault(false);
        }
        if (!std::exchange(FPlaced, true)) {
            Place();
            QMetaObject::invokeMethod(this, &TVXForm::FirstShown, Qt::QueuedConnection);
        }
    } else if (isVisible()) {
        SaveGeometry();
    }
    QDialog::setVisible(visible);
}

void TVXForm::reject()
{
    bool mayClose = !FCloseQuery;
    if (FCloseQuery)
        RunAction(this, [&] { mayClose = FCloseQuery(); });
    if (mayClose)
        QDialog::reject();
}

void TVXForm::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel) && !FCloseOnEscape)
        return;
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && IsEnter(*event))
        return button->click();
    QDialog::keyPressEvent(event);
}

void TVXForm::Place()
{
    // The destructor saves too, and could no longer tell the class.
    FSaveKey = ComponentName(*this);
    ensurePolished();
    if (layout())
        layout()->activate();
    if (TVXFormSize(*this, FFormSizeINI, FSaveKey).LoadFormSettings())
        return;
    if (windowState().testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen))
        return;

    QSize wanted = FDefaultSize.isValid() ? FDefaultSize : testAttribute(Qt::WA_Resized) ? size() : sizeHint();
    wanted = wanted.expandedTo(minimumSize());
    if (layout())
        wanted = QLayout::closestAcceptableSize(this, wanted);

    QRect bounds(geometry().topLeft(), wanted);
    if (!testAttribute(Qt::WA_Moved)) {
        const QWidget* owner = parentWidget();
        const bool onOwner = owner && owner->isVisible() && !FCenterForm;
        bounds.moveCenter((onOwner ? CentringArea(*owner) : screen()->availableGeometry()).center());
    }
    setGeometry(FitOnScreen(bounds, FrameMargins(*this)));
}

void TVXForm::SaveGeometry()
{
    if (FSaveFormSize)
        TVXFormSize(*this, FFormSizeINI, FSaveKey).SaveFormSettings();
}

QWidget* OwnerOrActiveWindow(QWidget* owner)
{
    if (owner)
        return owner;
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
}

} // namespace harbane
