/*
 * Filters the workspace's drag and drop events so that what is dragged from a data tree can be
 * dropped on the page. Attach installs the filter, the drag events settle whether a drop is
 * welcome, and the drop itself is decoded, sized, snapped to the grid and handed to DropField.
 */
#include "reports/writer/trees/ui/uFieldDropTarget.h"

#include "common/ui/VXActions.h"
#include "reports/writer/trees/ui/frmDataTree.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"

#include <QDropEvent>
#include <QMimeData>

namespace harbane::reports {

namespace {

/// A field whose width is not known is given that of ten characters.
constexpr int UnknownDisplayWidth = 10;

} // namespace

TFieldDropTarget::TFieldDropTarget(TDesignerWorkspace& workspace, TDesignDocument& document)
    : QObject(&workspace), FWorkspace(workspace), FDocument(document)
{
    workspace.setAcceptDrops(true);
    workspace.installEventFilter(this);
}

void TFieldDropTarget::Attach(TDesignerWorkspace& workspace, TDesignDocument& document)
{
    // The constructor makes the workspace the parent, which deletes the filter with itself, so the
    // pointer need not be kept.
    new TFieldDropTarget(workspace, document);
}

bool TFieldDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &FWorkspace)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Drag enter and drag move events both derive from QDropEvent, so one cast serves the two.
        auto* drag = static_cast<QDropEvent*>(event);
        const bool onPage = FDocument.Page() && !FWorkspace.IsInserting();
        if (onPage && drag->mimeData()->hasFormat(TDataTreeForm::MimeType))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const auto dropped = DecodeFieldDrop(drop->mimeData()->data(TDataTreeForm::MimeType));
        // Data that cannot be decoded is consumed here without being accepted, and the document is
        // left alone.
        if (!dropped)
            return true;
        drop->acceptProposedAction();
        const auto& [field, displayWidth] = *dropped;
        const TDesignLayout& layout = FWorkspace.Options().Layout;
        const QSizeF size(DroppedFieldWidth(displayWidth > 0 ? displayWidth : UnknownDisplayWidth, layout.Grid),
                          FindKind(u"Memo")->DefaultSize.height());
        QPointF at = FWorkspace.ToPaper(drop->position());
        // The pointer's place becomes the field's top left corner, each coordinate snapped by
        // itself.
        at = {layout.Snap(at.x()), layout.Snap(at.y())};
        RunAction(&FWorkspace, [&] { DropField(FDocument, field, {at, size}, FWorkspace.Sample(), layout); });
        FWorkspace.setFocus();
        return true;
    }
    default:
        return false;
    }
}

} // namespace harbane::reports
