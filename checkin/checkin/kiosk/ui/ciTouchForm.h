#pragma once

#include "checkin/frame/ui/ciBaseForm.h"
#include "common/ui/VXActions.h"
#include "common/ui/controls/VXKioskButton.h"

namespace harbane {
class TVXPanel;
}

namespace harbane::checkin {

class TAppConfiguration;

/// The base of the screens that are worked with a finger. They fill the display at a kiosk, and are windows at a desk.
class TTouchForm : public TCheckInBaseForm
{
    Q_OBJECT

public:
    using TCheckInBaseForm::TCheckInBaseForm;

protected:
    /// Takes the whole display in self check-in, and else `windowSize`.
    void UpdateScreen(const TAppConfiguration& config, QSize windowSize);

    /// Three bands from edge to edge, whose contents keep to the middle of a wide display. It also colours the
    /// controls.
    void SetPage(const TLayoutItem& header, const TLayoutItem& body, const TLayoutItem& commands);

    /// Dims the screen while a message or a prompt waits above it.
    bool event(QEvent* event) override;

private:
    void Dim();

    QPointer<TVXPanel> FShade;
};

// The parts that give these screens one look.

/// The gap between two touch targets.
constexpr int TouchGap = 10;

/// Wraps its text, and shows it as it is.
QLabel* TouchLabel(const QString& name, int points, bool bold = false, const QString& text = {});

/// A button that does something and keeps no tick.
TKioskButton* CommandButton(const QString& name, const QString& caption, const QString& icon = {},
                            TButtonUseType use = TButtonUseType::Normal);

/// A button with a check box, which lights up while it is ticked.
TKioskButton* TickButton(const QString& name, const QString& caption = {});

/// Colours a control in all its states. Without `border` it gets a darker shade of the face.
void SetFace(TFlatControl& control, const QColor& face, const QColor& text, const QColor& border = {});

enum class TEmphasis {
    Plain,
    Tinted, ///< belongs to something that is chosen
    Chosen,
    Missing ///< has yet to be filled in
};

/// Makes the state of a choice plain from a step away.
void Emphasize(TFlatControl& control, TEmphasis emphasis);

/// The theme's colours for all touch controls of the window, with the tick buttons lit as they stand.
void ColorTouchForm(const QWidget& window);

/// Makes a control leave a gap when it is hidden, so that its neighbours stay where the finger expects them.
void KeepPlaceWhenHidden(QWidget& control);

} // namespace harbane::checkin
