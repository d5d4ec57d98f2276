/*
 * Joins a line edit, an eye action inside it and a label below it into one password control. A
 * change of the text leads to Rate, which stores the rating, writes the verdict into the label and
 * asks for a repaint; only then does PasswordChange go out. The coloured bar is painted by this
 * widget behind the label, which supplies just the words and the place.
 */
#include "common/ui/controls/VXPasswordEdit.h"

#include "common/ui/controls/VXPainting.h"
#include "common/ui/controls/VXSymbols.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace harbane {

TPasswordEdit::TPasswordEdit(QWidget* parent)
    : QWidget(parent), FEdit(new QLineEdit(this)), FEye(new QAction(this)), FVerdict(new QLabel(this))
{
    FEdit->setAccessibleName(tr("Password"));
    FEdit->addAction(FEye, QLineEdit::TrailingPosition);
    FEye->setCheckable(true);

    // The bar's colours are the same in every theme, and so is the text on them.
    QPalette onMeter;
    onMeter.setColor(QPalette::WindowText, Qt::black);
    FVerdict->setPalette(onMeter);
    FVerdict->setFont(SizedFont(8, true));
    FVerdict->setAlignment(Qt::AlignCenter);
    FVerdict->setContentsMargins(4, 2, 4, 2);
    // An explicit hide, so the bar stays away when the control is shown, until SetShowStrengthBar
    // asks for it.
    FVerdict->hide();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(2);
    column->addWidget(FEdit);
    column->addWidget(FVerdict);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusProxy(FEdit);

    connect(FEye, &QAction::toggled, this, &TPasswordEdit::UpdateEye);
    connect(FEdit, &QLineEdit::textChanged, this, [this] {
        // Rating first lets a listener read PasswordGood and Rating for the new text.
        Rate();
        emit PasswordChange();
    });
    // Neither signal has fired yet, so the echo mode, the icon and the first rating are set by
    // hand.
    UpdateEye();
    Rate();
}

QString TPasswordEdit::Text() const
{
    return FEdit->text();
}

void TPasswordEdit::SetText(const QString& text)
{
    FEdit->setText(text);
}

void TPasswordEdit::SetTextHint(const QString& hint)
{
    FEdit->setPlaceholderText(hint);
}

void TPasswordEdit::SetShowStrengthBar(bool show)
{
    FVerdict->setVisible(show);
}

// The present text is judged anew at once, but PasswordChange is not sent, since the text is the
// same.
void TPasswordEdit::SetMinimumLength(int length)
{
    FMinimumLength = length;
    Rate();
}

void TPasswordEdit::Rate()
{
    FRating = RatePassword(Text(), FMinimumLength);
    FVerdict->setText(FRating.Verdict);
    update();
}

void TPasswordEdit::UpdateEye()
{
    const bool revealed = FEye->isChecked();
    FEdit->setEchoMode(revealed ? QLineEdit::Normal : QLineEdit::Password);
    FEye->setIcon(EyeIcon(revealed ? TickColor : palette().color(QPalette::Active, QPalette::Text)));
    FEye->setText(revealed ? tr("Hide password") : tr("Show password"));
}

// The eye's icon is made in one fixed colour, so a new palette needs a new icon.
void TPasswordEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        UpdateEye();
    QWidget::changeEvent(event);
}

void TPasswordEdit::paintEvent(QPaintEvent*)
{
    if (FVerdict->isHidden())
        return;
    QPainter painter(this);
    PaintFace(painter, FVerdict->geometry(), FRating.MeterColor, 3);
}

} // namespace harbane
