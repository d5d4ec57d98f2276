/*
 * Shows the page being designed and turns mouse, wheel and keyboard into changes of the document.
 * The armed insertion or the current tool decides what a press starts: a pan, a rubber band, an
 * object drag or an in-place editor; moves update it and the release completes it. Events arrive
 * in pixels and pass through ToPaper before they reach the document, and FromPaper leads back. The
 * document's signals come back to Follow, which drops a drag and resizes the widget, or to
 * FollowMove, which repaints just the area concerned.
 */
#include "reports/writer/ui/frmDesignerWorkspace.h"

#include "common/ui/VXActions.h"
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uDotMatrix.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/engine/template/uViews.h"
#include "reports/writer/editors/ui/frmDesignerPopup.h"
#include "reports/writer/uDesignClipboard.h"
#include "reports/writer/uDesignCommands.h"
#include "reports/writer/uInsertion.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QWheelEvent>

namespace harbane::reports {

namespace {

// mouseReleaseEvent keeps the insertion armed for objects that pass this test.
bool IsLine(const TComponent& object)
{
    const auto* shape = dynamic_cast<const TShapeView*>(&object);
    return dynamic_cast<const TDotMatrixLine*>(&object)
           || (shape && (shape->Shape.Kind == TShapeKind::Line || shape->Shape.Kind == TShapeKind::RisingLine));
}

// The paper stands this far from the workspace's corner.
constexpr int PaperMargin = 10;
// Handles are this many pixels square, whatever the zoom.
constexpr qreal GripPixels = 7;

// Gives the size before zoom, which both sizeHint and the guide lines use. LargeDesignHeight
// stretches the design surface to five times the paper's height, and a page that is no report page
// gets at least 300 by 200.
QSizeF PaperSize(const TPage* page)
{
    if (const auto* reportPage = dynamic_cast<const TReportPage*>(page)) {
        QSizeF size = reportPage->Paper.PageSize();
        if (reportPage->LargeDesignHeight)
            size.rheight() *= 5;
        return size;
    }
    return page ? QSizeF(std::max<qreal>(page->Width, 300), std::max<qreal>(page->Height, 200)) : QSizeF();
}

Qt::CursorShape CursorOf(TGrip grip)
{
    switch (grip) {
    case TGrip::Left:
    case TGrip::Right:
        return Qt::SizeHorCursor;
    case TGrip::Top:
    case TGrip::Bottom:
        return Qt::SizeVerCursor;
    case TGrip::TopLeft:
    case TGrip::BottomRight:
        return Qt::SizeFDiagCursor;
    case TGrip::TopRight:
    case TGrip::BottomLeft:
        return Qt::SizeBDiagCursor;
    case TGrip::Move:
        break;
    }
    return Qt::SizeAllCursor;
}

} // namespace

TDesignerWorkspace::TDesignerWorkspace(TDesignDocument& document, QWidget* parent)
    : QWidget(parent), FDocument(document)
{
    setObjectName(QStringLiteral("DesignerWorkspace"));
    setAccessibleName(tr("Page being designed"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is held, and neither the cursor
    // over a handle nor the rulers' mark could follow the mouse.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to fill the whole exposed area itself,
    // which its first fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&document, &TDesignDocument::Changed, this, &TDesignerWorkspace::Follow);
    connect(&document, &TDesignDocument::PageChanged, this, &TDesignerWorkspace::Follow);
    connect(&document, &TDesignDocument::SelectionChanged, this, qOverload<>(&QWidget::update));
    connect(&document, &TDesignDocument::SelectionChanged, this, [this] { emit PositionChanged(SelectionArea()); });
    connect(&document, &TDesignDocument::Moving, this, &TDesignerWorkspace::FollowMove);
    Follow();
}

void TDesignerWorkspace::SetScale(qreal scale)
{
    // 0 means 100 %; the zoom slider's 25 % limits nothing set here.
    FScale = scale <= 0 ? 1 : std::min(scale, 20.0);
    // Resizing comes before the signal, so that whoever hears ScaleChanged finds the workspace at
    // its new size.
    Follow();
    emit ScaleChanged(FScale);
}

void TDesignerWorkspace::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || !FDocument.Page()) {
        QWidget::wheelEvent(event);
        return;
    }
    // Each notch is five per cent, whatever the zoom, and it goes no lower than 30 per cent.
    const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    // The integer division above drops a turn of less than one step, which then leaves the zoom
    // alone. One notch down from 0.32 would give 0.27 and is held at 0.3.
    if (notches != 0)
        SetScale(std::max(FScale + 0.05 * notches, 0.3));
    event->accept();
}

// Arms the workspace to draw an object of `kind`; null disarms it and brings the current tool's
// cursor back. The pointer itself is kept, so the kind must live until the insertion ends.
void TDesignerWorkspace::StartInsertion(const TKind* kind, std::function<void(TComponent&)> prepare)
{
    FInsertion = kind;
    FPrepare = kind ? std::move(prepare) : nullptr;
    if (kind)
        setCursor(Qt::CrossCursor);
    else
        SetTool(FTool);
}

void TDesignerWorkspace::SetTool(TDesignTool tool)
{
    FTool = tool;
    // Text typed in place is kept when a tool is set, not dropped.
    EndInPlace(true);
    switch (tool) {
    case TDesignTool::Hand:
        setCursor(Qt::OpenHandCursor);
        break;
    case TDesignTool::Zoom:
        setCursor(Qt::CrossCursor);
        break;
    case TDesignTool::Text:
        setCursor(Qt::IBeamCursor);
        break;
    case TDesignTool::Select:
        unsetCursor();
        break;
    }
}

void TDesignerWorkspace::CopySelection(bool cut)
{
    // The qualifier is needed: inside the class, the member of the same name hides the free
    // function.
    const QByteArray bytes = reports::CopySelection(FDocument);
    // With nothing to copy, the clipboard keeps its content and a cut deletes nothing.
    if (bytes.isEmpty())
        return;
    // The clipboard takes ownership in setMimeData, so the object is not deleted here.
    auto* data = new QMimeData;
    data->setData(ReportObjectsMimeType, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
    if (cut)
        DeleteSelection(FDocument);
}

void TDesignerWorkspace::PasteObjects()
{
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        data && data->hasFormat(ReportObjectsMimeType))
        Paste(FDocument, data->data(ReportObjectsMimeType), FOptions.Layout);
}

bool TDesignerWorkspace::ClipboardHasObjects()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(ReportObjectsMimeType);
}

void TDesignerWorkspace::AddGuide(bool vertical, qreal position)
{
    auto* page = dynamic_cast<TReportPage*>(FDocument.Page());
    // The preview goes away even when the page takes no guides.
    FGuidePreview.reset();
    update();
    if (!page)
        return;
    TDesignEdit edit(FDocument);
    // The page is touched before its guides change, and Commit closes the edit after the change.
    edit.Touch(*page);
    TGuide guide;
    guide.Vertical = vertical;
    // Snapped down to the grid, as a guide is dropped where the mouse let go.
    const qreal grid = FOptions.Layout.Grid;
    // With a grid of 4, a position of 10.7 becomes 8. A grid of zero would mean dividing by zero,
    // so it takes the other branch, which keeps eight decimals.
    guide.Position =
        FOptions.Layout.SnapToGrid && grid > 0 ? std::floor(position / grid) * grid : std::round(position * 1e8) / 1e8;
    page->Guides.push_back(guide);
    edit.Commit();
}

// Adds the page's guides to a copy of the layout, leaving FOptions as it is. A drag takes its
// layout at the press. The reach is divided by the scale because it is measured on paper: at a
// scale of 2 it is 2.5 units, which is 5 pixels.
TDesignLayout TDesignerWorkspace::DragLayout() const
{
    TDesignLayout layout = FOptions.Layout;
    const auto* page = dynamic_cast<const TReportPage*>(FDocument.Page());
    if (!page || !FOptions.ShowGuides)
        return layout;
    for (const TGuide& guide : page->Guides)
        (guide.Vertical ? layout.VerticalGuides : layout.HorizontalGuides).push_back(guide.Position);
    // A few pixels on the screen, whatever the zoom.
    layout.GuideReach = 5 / FScale;
    return layout;
}

void TDesignerWorkspace::ShowGuidePreview(std::optional<std::pair<bool, qreal>> guide)
{
    FGuidePreview = guide;
    update();
}

void TDesignerWorkspace::SetOptions(const TDesignPainter::TOptions& options)
{
    FOptions = options;
    update();
}

void TDesignerWorkspace::Follow()
{
    // An undo may take away what the mouse holds.
    FDrag.reset();
    const QSize size = sizeHint();
    setMinimumSize(size);
    // When the page is smaller than the parent, the widget fills the parent, so the area around
    // the paper still belongs to it.
    resize(size.expandedTo(parentWidget() ? parentWidget()->size() : size));
    updateGeometry();
    update();
}

// Starts from a null rectangle, which united() ignores; an empty selection therefore gives a null
// rectangle.
QRectF TDesignerWorkspace::SelectionArea() const
{
    QRectF area;
    for (const TComponent* component : FDocument.Selection())
        area = area.united(PaperBounds(*component));
    return area;
}

void TDesignerWorkspace::FollowMove()
{
    const QRectF now = SelectionArea();
    // Both the place last recorded and the new one must be repainted, or the object would leave a
    // trace behind. Qt adds up the areas of several updates until the next paint, so quick moves
    // in between are covered as well.
    const QRectF paper = now.united(FPaintedSelection);
    FPaintedSelection = now;
    // The handles stand out of the objects by half their size, and the pen by a pixel.
    const qreal margin = GripPixels / 2 + 2;
    update(QRectF(FromPaper(paper.topLeft()), FromPaper(paper.bottomRight()))
               .adjusted(-margin, -margin, margin, margin)
               .toAlignedRect());
}

QSize TDesignerWorkspace::sizeHint() const
{
    const QSizeF paper = PaperSize(FDocument.Page()) * FScale;
    // Rounded up so that the paper's last part of a pixel still fits. A paper of 300 by 200 at a
    // scale of 1.5 gives 450 by 300, and 470 by 320 with the margins.
    return QSize(qCeil(paper.width()), qCeil(paper.height())) + QSize(2 * PaperMargin, 2 * PaperMargin);
}

// The inverse of FromPaper, and the two must change together: at a scale of 2, pixel 110 is 50 on
// the paper, and 50 leads back to 110. paintEvent builds the same mapping into its painter.
QPointF TDesignerWorkspace::ToPaper(const QPointF& point) const
{
    return (point - QPointF(PaperMargin, PaperMargin)) / FScale;
}

QPointF TDesignerWorkspace::FromPaper(const QPointF& point) const
{
    return point * FScale + QPointF(PaperMargin, PaperMargin);
}

void TDesignerWorkspace::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Mid));
    const TPage* page = FDocument.Page();
    if (!page)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // Moving before scaling keeps the margin at 10 pixels at each zoom, as FromPaper expects.
    painter.translate(PaperMargin, PaperMargin);
    painter.scale(FScale, FScale);
    // The bottom right corner of a QRect is its last pixel, not the edge beyond it, so one is
    // added to cover that pixel too.
    const QRectF exposed(ToPaper(event->rect().topLeft()), ToPaper(event->rect().bottomRight() + QPoint(1, 1)));
    FPainter.PaintPage(painter, *page, FOptions, exposed);
    const QSizeF paper = PaperSize(page);
    const auto guideLine = [&](bool vertical, qreal position) {
        if (vertical)
            painter.drawLine(QLineF(position, 0, position, paper.height()));
        else
            painter.drawLine(QLineF(0, position, paper.width(), position));
    };
    if (const auto* reportPage = dynamic_cast<const TReportPage*>(page); reportPage && FOptions.ShowGuides) {
        // A pen of width 0 is drawn one pixel wide whatever the painter's scale.
        painter.setPen(QPen(QColor(0, 160, 200), 0));
        for (const TGuide& guide : reportPage->Guides)
            guideLine(guide.Vertical, guide.Position);
    }
    if (FGuidePreview) {
        painter.setPen(QPen(QColor(0, 160, 200), 0, Qt::DashLine));
        guideLine(FGuidePreview->first, FGuidePreview->second);
    }
    // Dividing by the scale cancels the painter's own, so the handles keep their size on the
    // screen; SelectedGripAt uses the same value for hits.
    FPainter.PaintSelection(painter, FDocument.Selection(), GripPixels / FScale);
    if (const TTextView* text = SelectedListText()) {
        // The list button keeps its size at every zoom.
        painter.save();
        // ListButton answers in workspace pixels, so the paper's transform must be off here. The
        // half pixels put the outline on pixel centres, which keeps it sharp under antialiasing.
        painter.resetTransform();
        const QRectF button = ListButton(*text).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.setBrush(QColor(0xF0, 0xF0, 0xF0));
        painter.drawRect(button);
        const QPointF middle = button.center();
        painter.setBrush(Qt::black);
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(QPolygonF{middle + QPointF(-4, -2), middle + QPointF(4, -2), middle + QPointF(0, 3)});
        painter.restore();
    }
    // FollowMove needs this to know which area to repaint once the objects have moved.
    FPaintedSelection = SelectionArea();
    if (FRubberBand) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // A band dragged left or up has a negative size until it is normalized.
        painter.drawRect(FRubberBand->normalized());
    }
}

// Pages and objects that may not be sized are skipped, so they offer no handle to the cursor or to
// a press. Where handles overlap, the first object in the selection wins.
std::optional<TGrip> TDesignerWorkspace::SelectedGripAt(const QPointF& paper) const
{
    for (const TComponent* component : FDocument.Selection()) {
        if (component->Kind().Family == TFamily::Page || component->Restrictions.DontSize)
            continue;
        if (const auto grip = GripAt(PaperBounds(*component), paper, GripPixels / FScale))
            return grip;
    }
    return std::nullopt;
}

void TDesignerWorkspace::ShowCursorFor(const QPointF& paper)
{
    if (const auto grip = SelectedGripAt(paper))
        setCursor(CursorOf(*grip));
    else
        unsetCursor();
}

// An armed insertion comes before any tool. Otherwise the zoom tool takes all buttons, the hand
// and text tools the left one, and what remains goes in turn to a handle, the list button and the
// selection.
void TDesignerWorkspace::mousePressEvent(QMouseEvent* event)
{
    if (!FDocument.Page())
        return;
    const QPointF paper = ToPaper(event->position());
    if (!FInsertion && FTool == TDesignTool::Zoom) {
        // A click enlarges by a quarter, a right click or Shift makes smaller again.
        const bool smaller = event->button() == Qt::RightButton || event->modifiers() & Qt::ShiftModifier;
        // The step is added, not multiplied: 1 becomes 1.25 and then 1.5. Going down stops at
        // 0.25.
        SetScale(std::max(0.25, FScale + (smaller ? -0.25 : 0.25)));
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    setFocus();
    if (!FInsertion && FTool == TDesignTool::Hand) {
        // Global coordinates are used because panning moves the workspace under the mouse, which
        // would falsify positions measured inside it.
        FPanFrom = event->globalPosition().toPoint();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (!FInsertion && FTool == TDesignTool::Text) {
        TComponent* hit = ComponentAt(*FDocument.Page(), paper, FOptions.Layout);
        if (dynamic_cast<TCustomTextView*>(hit))
            RunAction(this, [&] { EditInPlace(*hit); });
        return;
    }
    RunAction(this, [&] {
        if (FInsertion) {
            FRubberBand = QRectF(paper, paper);
            return;
        }
        // Handles stand partly outside their object, so they are tried before selecting; otherwise
        // a press on one could select whatever lies beneath.
        if (const auto grip = SelectedGripAt(paper)) {
            FDrag = std::make_unique<TObjectDrag>(FDocument, *grip, paper, DragLayout());
            return;
        }
        if (TTextView* text = ListButtonAt(event->position())) {
            ShowFieldList(*text);
            return;
        }
        ClickSelect(FDocument, paper, event->modifiers() & Qt::ShiftModifier, FOptions.Layout);
        // Looked up after ClickSelect, so that an object which the click left unselected is not
        // dragged. Bare paper yields the page and starts a rubber band.
        const TComponent* hit = ComponentAt(*FDocument.Page(), paper, FOptions.Layout);
        if (hit->Kind().Family == TFamily::Page)
            FRubberBand = QRectF(paper, paper);
        else if (FDocument.IsSelected(*hit))
            FDrag = std::make_unique<TObjectDrag>(FDocument, TGrip::Move, paper, DragLayout());
    });
}

void TDesignerWorkspace::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF paper = ToPaper(event->position());
    // The rulers mark what the mouse moves or spans, else where it is.
    emit PositionChanged(FDrag ? SelectionArea() : FRubberBand ? FRubberBand->normalized() : QRectF(paper, QSizeF()));
    if (FPanFrom) {
        const QPoint now = event->globalPosition().toPoint();
        // Sends the step since the last event, against the mouse's direction: 5 pixels to the
        // right give -5. The start then moves along, so no step counts twice.
        emit Pan(*FPanFrom - now);
        FPanFrom = now;
    } else if (FDrag) {
        RunAction(this, [&] { FDrag->MoveTo(paper); });
    } else if (FRubberBand) {
        FRubberBand->setBottomRight(paper);
        update();
    } else {
        ShowCursorFor(paper);
    }
}

void TDesignerWorkspace::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (FPanFrom) {
        FPanFrom.reset();
        setCursor(Qt::OpenHandCursor);
        return;
    }
    RunAction(this, [&] {
        if (FDrag) {
            // Finishing can change the document, whose Changed signal runs Follow, and that resets
            // FDrag. Holding the drag in a local keeps it alive until its own call returns.
            const auto drag = std::move(FDrag);
            if (drag->HasMoved())
                drag->Finish();
            else
                drag->Cancel();
        } else if (FRubberBand && FInsertion) {
            // The band, the kind and the preparation are taken out of the members first, so an
            // insertion that throws leaves nothing armed.
            const QRectF band = std::exchange(FRubberBand, std::nullopt)->normalized();
            const TKind* kind = std::exchange(FInsertion, nullptr);
            const auto prepare = std::exchange(FPrepare, nullptr);
            SetTool(FTool);
            // The corner is snapped here, while the size is passed on as it was drawn.
            const QPointF corner(FOptions.Layout.Snap(band.left()), FOptions.Layout.Snap(band.top()));
            TComponent* added =
                InsertObject(FDocument, *kind, QRectF(corner, band.size()), FSample, FOptions.Layout, prepare);
            if (added && IsLine(*added)) {
                // Lines are drawn one after the other, until another tool is chosen or Escape is pressed.
                FInsertion = kind;
                FPrepare = prepare;
                setCursor(Qt::CrossCursor);
            } else {
                emit InsertionEnded();
            }
            if (added)
                emit Inserted(*added);
        } else if (FRubberBand) {
            // The band keeps its signs, so SelectWithin still gets the direction of the drag; the
            // test for a size needs the normalized form. A band without any extent was a plain
            // click, which the press has already handled.
            const QRectF band = *std::exchange(FRubberBand, std::nullopt);
            if (band.normalized().width() > 0 || band.normalized().height() > 0)
                SelectWithin(FDocument, band, event->modifiers() & Qt::ShiftModifier);
            update();
        }
    });
}

void TDesignerWorkspace::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !FDocument.Page() || FInsertion || FTool != TDesignTool::Select)
        return;
    RunAction(this, [&] {
        TComponent* hit = ComponentAt(*FDocument.Page(), ToPaper(event->position()), FOptions.Layout);
        if (hit->Kind().Family != TFamily::Page)
            emit EditRequested(*hit);
    });
}

void TDesignerWorkspace::keyPressEvent(QKeyEvent* event)
{
    RunAction(this, [&] { KeyCommand(event); });
}

// Escape ends an insertion before it cancels a drag. During a drag all other keys are swallowed,
// so that a deletion or a nudge cannot change the objects that the mouse holds.
void TDesignerWorkspace::KeyCommand(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && FInsertion) {
        StartInsertion(nullptr);
        emit InsertionEnded();
        return;
    }
    if (event->key() == Qt::Key_Escape && FDrag) {
        std::exchange(FDrag, nullptr)->Cancel();
        return;
    }
    if (FDrag)
        return;
    // Includes the cut keys, since a cut is a copy followed by a deletion. These tests must stay
    // ahead of the switch, or Shift+Delete would reach Key_Delete there and delete without
    // copying.
    const bool copy = event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)
                      || (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ControlModifier)
                      || (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ShiftModifier);
    const bool cut = event->matches(QKeySequence::Cut)
                     || (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ShiftModifier);
    if (copy) {
        CopySelection(cut);
        return;
    }
    if (event->matches(QKeySequence::Paste)
        || (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier)) {
        PasteObjects();
        return;
    }
    // With Shift the arrow keys change the size instead of the position.
    const bool resize = event->modifiers() & Qt::ShiftModifier;
    // A grid step, or with Ctrl one unit, for the last touch.
    const qreal step =
        event->modifiers() & Qt::ControlModifier || !FOptions.Layout.SnapToGrid ? 1 : FOptions.Layout.Grid;
    switch (event->key()) {
    case Qt::Key_Left:
        return NudgeSelection(FDocument, {-step, 0}, resize, FOptions.Layout);
    case Qt::Key_Right:
        return NudgeSelection(FDocument, {step, 0}, resize, FOptions.Layout);
    case Qt::Key_Up:
        return NudgeSelection(FDocument, {0, -step}, resize, FOptions.Layout);
    case Qt::Key_Down:
        return NudgeSelection(FDocument, {0, step}, resize, FOptions.Layout);
    case Qt::Key_Delete:
        DeleteSelection(FDocument);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Opens a plain text box over the object, after ending any earlier one with its text kept. An
// object that is no text, has no "Text" property or may not be modified is left alone. The object
// must stay alive while the box is open, because EndInPlace writes to it.
void TDesignerWorkspace::EditInPlace(TComponent& text)
{
    EndInPlace(true);
    const TProperty* property = text.Kind().Find(u"Text");
    if (!dynamic_cast<TCustomTextView*>(&text) || !property || text.Restrictions.DontModify)
        return;
    FDocument.Select({&text});
    FInPlaceObject = &text;
    FInPlace = new QPlainTextEdit(this);
    FInPlace->setObjectName(QStringLiteral("InPlaceText"));
    FInPlace->setPlainText(property->Read(text).toString());
    const QRectF paper = PaperBounds(text);
    // The box covers the object but is at least about 48 pixels high: a text 30 pixels high on the
    // screen gets 18 more at the bottom.
    FInPlace->setGeometry(QRectF(FromPaper(paper.topLeft()), FromPaper(paper.bottomRight()))
                              .toAlignedRect()
                              .adjusted(0, 0, 0, std::max(0, 48 - qRound(paper.height() * FScale))));
    FInPlace->installEventFilter(this);
    FInPlace->show();
    FInPlace->setFocus();
}

void TDesignerWorkspace::EndInPlace(bool keep)
{
    if (!FInPlace)
        return;
    // Both members are cleared and the filter removed before the box is hidden, because hiding it
    // takes its focus away. A call that comes in meanwhile finds no editor and returns.
    QPlainTextEdit* editor = std::exchange(FInPlace, nullptr);
    TComponent* object = std::exchange(FInPlaceObject, nullptr);
    editor->removeEventFilter(this);
    editor->hide();
    // The box may be in the middle of handling the key that ended it, so it is deleted later; its
    // text can still be read below.
    editor->deleteLater();
    const TProperty* property = object ? object->Kind().Find(u"Text") : nullptr;
    // Unchanged text sets no property, so merely opening and leaving the box does not change the
    // document.
    if (keep && property && property->Read(*object).toString() != editor->toPlainText())
        FDocument.SetProperty({object}, QStringLiteral("Text"), editor->toPlainText());
    setFocus();
}

void TDesignerWorkspace::contextMenuEvent(QContextMenuEvent* event)
{
    if (!FDocument.Page() || FInsertion || FTool != TDesignTool::Select)
        return;
    RunAction(this, [&] {
        TComponent* hit = ComponentAt(*FDocument.Page(), ToPaper(event->pos()), FOptions.Layout);
        // A right click on an object already selected leaves the selection whole, so the menu can
        // apply to all of it. The selection is settled before the menu is asked for.
        if (hit && !FDocument.IsSelected(*hit))
            FDocument.Select({hit});
    });
    emit MenuRequested(event->globalPos());
}

bool TDesignerWorkspace::eventFilter(QObject* watched, QEvent* event)
{
    // Esc drops what was typed in place; leaving the box or Ctrl+Enter keeps it, as one step.
    if (watched == FInPlace && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape || (key->key() == Qt::Key_Return && key->modifiers() & Qt::ControlModifier)) {
            RunAction(this, [&] { EndInPlace(key->key() != Qt::Key_Escape); });
            return true;
        }
    } else if (watched == FInPlace && event->type() == QEvent::FocusOut) {
        // Queued so that the box finishes its own focus handling before it is taken down. If it
        // has been closed by then, EndInPlace finds none and does nothing.
        QMetaObject::invokeMethod(
            this, [this] { RunAction(this, [this] { EndInPlace(true); }); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace harbane::reports
