#pragma once

#include "reports/writer/uDesignPainter.h"
#include "reports/writer/uFormatting.h"
#include "reports/writer/uObjectDrag.h"

#include <QWidget>

#include <optional>

namespace harbane::reports {

/// The page being designed: it paints the page with the engine's painter and lets the mouse and the keyboard
/// select, move and size what lies on it. All it changes goes through the document.
class TDesignerWorkspace : public QWidget
{
    Q_OBJECT

public:
    explicit TDesignerWorkspace(TDesignDocument& document, QWidget* parent = nullptr);

signals:
    void InsertionEnded();
    /// A double click on an object asks for its editor.
    void EditRequested(TComponent* object);
    /// An object was placed with the mouse.
    void Inserted(TComponent* object);
    void ScaleChanged(qreal scale);

public:
    /// 1 shows a report unit as a pixel; kept between 0.25 and 20.
    qreal Scale() const { return FScale; }
    void SetScale(qreal scale);

    const TDesignPainter::TOptions& Options() const { return FOptions; }
    void SetOptions(const TDesignPainter::TOptions& options);

    /// The next press places an object of the kind: a click gives it the kind's size, a drag the dragged one. Null
    /// goes back to selecting.
    void StartInsertion(const TKind* kind);
    bool IsInserting() const { return FInsertion != nullptr; }
    /// The look that inserted texts take.
    TSampleFormat& Sample() { return FSample; }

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

private:
    void Follow();
    /// Repaints only where the selection was and is, while it follows the mouse.
    void FollowMove();
    QRectF SelectionArea() const;
    void KeyCommand(QKeyEvent* event);
    std::optional<TGrip> SelectedGripAt(const QPointF& paper) const;
    void ShowCursorFor(const QPointF& paper);

    TDesignDocument& FDocument;
    TDesignPainter FPainter;
    TDesignPainter::TOptions FOptions;
    qreal FScale = 1;
    std::unique_ptr<TObjectDrag> FDrag;
    std::optional<QRectF> FRubberBand; ///< on the paper, from the press to the mouse
    QRectF FPaintedSelection;          ///< on the paper, where the selection was painted last
    const TKind* FInsertion = nullptr;
    TSampleFormat FSample;
};

} // namespace harbane::reports
