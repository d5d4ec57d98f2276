#pragma once

#include "reports/writer/uDesignPainter.h"
#include "reports/writer/uFormatting.h"
#include "reports/writer/uObjectDrag.h"

#include <QWidget>

#include <optional>

class QPlainTextEdit;

namespace harbane::reports {

/// What a press on the page does: select and move, scroll the page, zoom, or edit a text where it stands.
enum class TDesignTool { Select, Hand, Zoom, Text };

/// The page being designed: it paints the page with the engine's painter and lets the mouse and the keyboard
/// select, move and size what lies on it. All it changes goes through the document.
class TDesignerWorkspace : public QWidget
{
    Q_OBJECT

public:
    explicit TDesignerWorkspace(TDesignDocument& document, QWidget* parent = nullptr);

signals:
    void InsertionEnded();
    void Inserted(TComponent& object);
    /// A double click on an object asks for its editor.
    void EditRequested(TComponent& object);
    void ScaleChanged(qreal scale);
    /// The hand tool drags the page by this many pixels.
    void Pan(const QPoint& delta);
    /// A right click, at a point of the screen, once what lies there is selected.
    void MenuRequested(const QPoint& at);
    /// Where the mouse or the selection lies on the paper, for the rulers.
    void PositionChanged(const QRectF& paper);

public:
    /// 1 shows a report unit as a pixel; kept between 0.25 and 20.
    qreal Scale() const { return FScale; }
    void SetScale(qreal scale);

    const TDesignPainter::TOptions& Options() const { return FOptions; }
    void SetOptions(const TDesignPainter::TOptions& options);

    /// The next press places an object of the kind: a click gives it the kind's size, a drag the dragged one. Null
    /// goes back to selecting. `prepare` finishes the new object before it is placed, such as a shape's outline.
    void StartInsertion(const TKind* kind, std::function<void(TComponent&)> prepare = {});
    TDesignTool Tool() const { return FTool; }
    void SetTool(TDesignTool tool);

    /// The writer's clipboard: objects copied or cut here go to the system's clipboard in a format of their own.
    void CopySelection(bool cut);
    void PasteObjects();
    static bool ClipboardHasObjects();

    /// A guide of the report page shown, at a position on the paper; snapped to the grid when objects snap to it.
    void AddGuide(bool vertical, qreal position);
    /// Shows where a guide being dragged from a ruler would go; nothing for none.
    void ShowGuidePreview(std::optional<std::pair<bool, qreal>> guide);
    bool IsInserting() const { return FInsertion != nullptr; }
    /// The look that inserted texts take.
    TSampleFormat& Sample() { return FSample; }

    /// With a source of field names, a text that prints a field of its band's data set shows a button at its top
    /// right corner while it is the one selected, which drops down the data set's fields to choose another from;
    /// without one, none. The list keeps its size in `settingsFile`, as every drop-down of the writer does.
    using TFieldNames = std::function<QStringList(const QString& dataSet)>;
    void SetFieldList(TFieldNames fieldsOf, const QString& settingsFile)
    {
        FFieldsOf = std::move(fieldsOf);
        FPopupSettingsFile = settingsFile;
        update();
    }

    /// Where a point of the widget lies on the paper, and back.
    QPointF ToPaper(const QPointF& point) const;
    QPointF FromPaper(const QPointF& point) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Follow();
    /// Repaints only where the selection was and is, while it follows the mouse.
    void FollowMove();
    QRectF SelectionArea() const;
    void KeyCommand(QKeyEvent* event);
    std::optional<TGrip> SelectedGripAt(const QPointF& paper) const;
    /// The data set of the band of a text that prints one of its fields; empty for any other object.
    QString ListButtonDataSet(const TComponent& object) const;
    QRectF ListButton(const TComponent& object) const;
    TTextView* SelectedListText() const;
    TTextView* ListButtonAt(const QPointF& point) const;
    void ShowFieldList(TTextView& text);
    void ShowCursorFor(const QPointF& paper);

    TDesignDocument& FDocument;
    TDesignPainter FPainter;
    TDesignPainter::TOptions FOptions;
    qreal FScale = 1;
    std::unique_ptr<TObjectDrag> FDrag;
    std::optional<QRectF> FRubberBand; ///< on the paper, from the press to the mouse
    QRectF FPaintedSelection;          ///< on the paper, where the selection was painted last
    const TKind* FInsertion = nullptr;
    std::function<void(TComponent&)> FPrepare;
    TSampleFormat FSample;
    TDesignTool FTool = TDesignTool::Select;
    std::optional<QPoint> FPanFrom; ///< global, while the hand drags
    std::optional<std::pair<bool, qreal>> FGuidePreview;
    QPlainTextEdit* FInPlace = nullptr;
    TComponent* FInPlaceObject = nullptr;
    TFieldNames FFieldsOf;
    QString FPopupSettingsFile;

    /// The layout of a drag: the page's guides catch the edges.
    TDesignLayout DragLayout() const;
    void EditInPlace(TComponent& text);
    void EndInPlace(bool keep);
};

} // namespace harbane::reports
