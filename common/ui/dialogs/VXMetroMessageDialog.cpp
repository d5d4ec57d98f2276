/*
 * Builds a frameless message with two buttons once and lets it be asked again with other texts.
 * The constructor lays out a coloured panel that fills the form, and each button ends the dialog
 * with its own result. MetroMessageDialog fills in the texts, waits for the answer and turns it
 * into a button number.
 */
#include "common/ui/dialogs/VXMetroMessageDialog.h"

#include "common/ui/VXActions.h"
#include "common/ui/controls/VXKioskButton.h"
#include "common/ui/dialogs/VXPaper.h"
#include "common/ui/dialogs/VXTaskDialog.h"
#include "common/ui/forms/VXPanel.h"

namespace harbane {

namespace {

constexpr QSize FormSize(650, 250);
const QColor Blue(104, 157, 221);

QLabel* SizedText(const QString& objectName, int pixels, QFont::Weight weight)
{
    QLabel* label = paper::Text(objectName);
    QFont font;
    // In pixels, like FormSize, so the text keeps its proportion to the form whatever the font
    // resolution.
    font.setPixelSize(pixels);
    font.setWeight(weight);
    label->setFont(font);
    return label;
}

} // namespace

TMetroMessage::TMetroMessage(QWidget* owner)
    : TVXForm(OwnerOrActiveWindow(owner)),
      FPanelMain(Named<TVXPanel>("PanelMain")),
      FMainText(SizedText("MainText", 21, QFont::DemiBold)),
      FSubText(SizedText("SubText", 16, QFont::Normal)),
      FButtonYes(Named<TKioskButton>("ButtonYes")),
      FButtonNo(Named<TKioskButton>("ButtonNo"))
{
    setObjectName("MetroMessageDialog");
    setWindowFlag(Qt::FramelessWindowHint);
    SetDefaultSize(FormSize);
    SetCloseOnEscape(false);

    for (TKioskButton* button : {FButtonYes, FButtonNo}) {
        button->SetButtonType(TButtonType::Glyph);
        button->SetCenterText(true);
        button->SetPreferredSize({150, 48});
        button->SetFontSize(13);
        button->SetColors({
            {TColorRole::Face, Blue},
            {TColorRole::Down, QColor(49, 95, 155)},
            {TColorRole::Over, QColor(66, 121, 196)},
            {TColorRole::Border, Qt::white},
            {TColorRole::Text, Qt::black},
        });
    }
    FPanelMain->SetShowBorder(true);
    // Qualified because inside the class the plain name finds the form's own SetContent, which
    // takes no target.
    harbane::SetContent(FPanelMain,
                        Column{FMainText, FSubText, Stretch(), Buttons{FButtonYes, FButtonNo}}.Spacing(14).Margins(28));
    SetContent(Column{FPanelMain}.Margins(0));
    SetColors(Blue, QColor(31, 79, 137), Qt::white);

    OnClick(FButtonYes, [this] { done(mrYes); });
    OnClick(FButtonNo, [this] { done(mrNo); });
}

// Recolours the panel alone; the buttons keep the colours they got in the constructor.
void TMetroMessage::SetColors(const QColor& panel, const QColor& border, const QColor& text)
{
    FPanelMain->SetColor(panel, text);
    FPanelMain->SetColorBorder(border);
}

int TMetroMessage::MetroMessageDialog(const QString& mainText, const QString& subText, const QString& buttonYesText,
                                      const QString& buttonNoText)
{
    // It has no frame to show a title in, but the window list and a screen reader name it by one.
    setWindowTitle(mainText);
    FMainText->setText(mainText);
    FSubText->setText(subText);
    FButtonYes->SetCaption(buttonYesText);
    FButtonNo->SetCaption(buttonNoText);
    // Set on every call, so a button hidden by one message comes back when the next has a caption
    // for it.
    FButtonNo->setHidden(buttonNoText.isEmpty());
    // Anything but mrYes counts as no: closing the form by other means gives 101, even when only
    // the yes button (100) was shown.
    return ShowModal() == mrYes ? FirstButton : SecondButton;
}

} // namespace harbane
