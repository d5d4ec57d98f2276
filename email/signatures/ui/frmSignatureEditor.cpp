/*
 * Provides a rich-text editor with a toolbar for font, size, colour, style and alignment.
 * Character changes go from a control through Merge into the text; in return, ShowFormat sets the
 * controls from the text at the cursor. The controls are connected through activated and
 * triggered, which answer the user and not a change made by code. This is what lets ShowFormat set
 * them without formatting the text again.
 */
#include "email/signatures/ui/frmSignatureEditor.h"

#include "common/ui/VXIcons.h"
#include "common/ui/VXLayout.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFontComboBox>
#include <QPainter>
#include <QTextEdit>
#include <QToolBar>

namespace harbane::email {
namespace {

const QString DefaultFamily = "Calibri";
constexpr int DefaultSize = 11;
/// What an emptied size box stands for.
const QString SizeWhenEmpty = "10";

// Suggestions only: the size box is editable, and ApplySize accepts other positive numbers.
const QList<int> FontSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 26, 28, 36, 48, 72};

// A colour under its untranslated name, which MakeColorBox passes to tr. Rgb carries no alpha, but
// QColor ignores alpha when made from a QRgb, so 0x800000 is an opaque colour.
struct TNamedColor
{
    const char* Name;
    QRgb Rgb;
};

/// The standard colours, black first.
const TNamedColor StandardColors[] = {
    {QT_TRANSLATE_NOOP("harbane::email::TFormSignatureEditor", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("harbane::email::TFormSignatureEditor", "Maroon"), 0x800000},
    {QT_TRANSLATE_NOOP("harbane::email::TFormSignatureEditor", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("harbane::email::TFormSignatureEditor", "Olive"), 0x808000},
    {QT_TRANSLATE_NOOP("harbane::email::TFormSignatureEditor", "Navy"), 0x000080},
    {QT_TRANSLATE_NOOP("harbane::email::TFormSignatureEditor", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("harbane::email::TFormSignatureEditor", "Teal"), 0x008080},
    {QT_TRANSLATE_NOOP("harbane::email::TFormSignatureEditor", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("harbane::email::TFormSignatureEditor", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("harbane::email::TFormSignatureEditor", "Red"), 0xFF0000},
    {QT_TRANSLATE_NOOP("harbane::email::TFormSignatureEditor", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("harbane::email::TFormSignatureEditor", "Yellow"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("harbane::email::TFormSignatureEditor", "Blue"), 0x0000FF},
    {QT_TRANSLATE_NOOP("harbane::email::TFormSignatureEditor", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("harbane::email::TFormSignatureEditor", "Aqua"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("harbane::email::TFormSignatureEditor", "White"), 0xFFFFFF},
};

QIcon Swatch(const QColor& color)
{
    QPixmap swatch(16, 16);
    swatch.fill(color);
    // A one-pixel outline of a 15 by 15 rectangle covers pixels 0 to 15, the edge of the 16 by 16
    // image, and keeps White visible on a light background. The painter is a temporary, so it has
    // finished before the pixmap is returned.
    QPainter(&swatch).drawRect(0, 0, 15, 15);
    return swatch;
}

} // namespace

// MakeColorBox and AddFormatAction run while the members are still being initialised, so they must
// not use other members.
TFormSignatureEditor::TFormSignatureEditor(QWidget* parent)
    : QWidget(parent),
      FEditor(Named<QTextEdit>("reSignature")),
      FFont(Named<QFontComboBox>("cbFontName")),
      FSize(Named<QComboBox>("cbFontSize")),
      FColor(MakeColorBox()),
      FBold(AddFormatAction("actBold", tr("Bold"), "type-bold")),
      FItalic(AddFormatAction("actItalic", tr("Italic"), "type-italic")),
      FUnderline(AddFormatAction("actUnderline", tr("Underline"), "type-underline")),
      FLeft(AddFormatAction("actAlignLeft", tr("Align Left"), "text-left")),
      FCenter(AddFormatAction("actAlignCenter", tr("Center"), "text-center")),
      FRight(AddFormatAction("actAlignRight", tr("Align Right"), "text-right"))
{
    QFont font(DefaultFamily);
    font.setPointSize(DefaultSize);
    // Text without a font of its own takes this one, so it also applies to an empty signature.
    FEditor->document()->setDefaultFont(font);
    FEditor->setAcceptRichText(true);
    FEditor->setLineWrapMode(QTextEdit::WidgetWidth);
    FEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FEditor->setAccessibleName(tr("Signature"));

    FFont->setFontFilters(QFontComboBox::ScalableFonts);
    FFont->setCurrentFont(font);
    FFont->setAccessibleName(tr("Font"));
    // Its own size is that of the longest family name, which would push the buttons out of the toolbar.
    FFont->setMinimumContentsLength(14);
    FFont->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FSize->setEditable(true);
    for (const int size : FontSizes)
        FSize->addItem(QString::number(size));
    FSize->setCurrentText(QString::number(DefaultSize));
    FSize->setAccessibleName(tr("Font Size"));
    FSize->setMinimumContentsLength(3);

    // An action group is exclusive by default, so choosing one alignment unchecks the other two.
    auto* alignments = new QActionGroup(this);
    for (QAction* alignment : {FLeft, FCenter, FRight})
        alignments->addAction(alignment);
    FLeft->setChecked(true);

    auto* toolBar = Named<QToolBar>("tbSignature");
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar->setIconSize({16, 16});
    toolBar->addWidget(FFont);
    toolBar->addWidget(FSize);
    toolBar->addWidget(FColor);
    toolBar->addSeparator();
    toolBar->addActions({FBold, FItalic, FUnderline});
    toolBar->addSeparator();
    toolBar->addActions({FLeft, FCenter, FRight});
    SetContent(this, Column{toolBar, Grow(FEditor)}.Spacing(2));

    connect(FFont, &QFontComboBox::activated, this, [this] { ApplyFont(); });
    connect(FSize, &QComboBox::activated, this, [this] { ApplySize(); });
    // activated covers a choice from the list; editingFinished covers a typed size, on Enter or
    // when the box loses the focus.
    connect(FSize->lineEdit(), &QLineEdit::editingFinished, this, [this] { ApplySize(); });
    connect(FColor, &QComboBox::activated, this, [this] { ApplyColor(); });
    connect(FBold, &QAction::triggered, this, [this](bool on) {
        // The format starts empty and gets the weight alone, so merging it leaves font, size and
        // colour as they are. Italic and underline work the same way.
        QTextCharFormat format;
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        Merge(format);
    });
    connect(FItalic, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontItalic(on);
        Merge(format);
    });
    connect(FUnderline, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontUnderline(on);
        Merge(format);
    });
    // Without AlignAbsolute, Qt swaps left and right in right-to-left paragraphs.
    connect(FLeft, &QAction::triggered, this, [this] { FEditor->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); });
    connect(FCenter, &QAction::triggered, this, [this] { FEditor->setAlignment(Qt::AlignHCenter); });
    connect(FRight, &QAction::triggered, this, [this] { FEditor->setAlignment(Qt::AlignRight | Qt::AlignAbsolute); });
    // Both signals are needed: moving between paragraphs with the same character format but
    // another alignment changes no character format.
    connect(FEditor, &QTextEdit::currentCharFormatChanged, this, [this] { ShowFormat(); });
    connect(FEditor, &QTextEdit::cursorPositionChanged, this, [this] { ShowFormat(); });
}

// The document belongs to the editor, so the reference must not outlive this widget.
QTextDocument& TFormSignatureEditor::Document() const
{
    return *FEditor->document();
}

QAction* TFormSignatureEditor::AddFormatAction(const QString& name, const QString& caption, const QString& icon)
{
    auto* action = new QAction(Icon(icon), caption, this);
    action->setObjectName(name);
    // Checkable, so that triggered passes the new state to the handlers and ShowFormat can show
    // it.
    action->setCheckable(true);
    return action;
}

QComboBox* TFormSignatureEditor::MakeColorBox()
{
    auto* box = Named<QComboBox>("cbFontColor");
    // The colour is stored as a QColor in the item data. ApplyColor reads it back from there, and
    // ShowFormat looks it up, so both depend on this type.
    for (const TNamedColor& color : StandardColors)
        box->addItem(Swatch(color.Rgb), tr(color.Name), QColor(color.Rgb));
    box->setAccessibleName(tr("Font Color"));
    return box;
}

void TFormSignatureEditor::ApplyFont()
{
    QTextCharFormat format;
    // Sets the family alone, so a selection with mixed sizes or styles keeps them.
    format.setFontFamilies({FFont->currentFont().family()});
    Merge(format);
}

// Applies the size in the box. "10.5" is accepted; "abc", "0" and "-3" change nothing in the text.
// An emptied box is first filled with "10", which is then applied.
void TFormSignatureEditor::ApplySize()
{
    if (FSize->currentText().trimmed().isEmpty())
        FSize->setCurrentText(SizeWhenEmpty);
    bool isNumber = false;
    const double size = FSize->currentText().toDouble(&isNumber);
    if (!isNumber || size <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    Merge(format);
}

void TFormSignatureEditor::ApplyColor()
{
    QTextCharFormat format;
    format.setForeground(FColor->currentData().value<QColor>());
    Merge(format);
}

// Changes just the properties set in `format`, in the selection or, without one, for the text
// typed next. The focus returns to the editor so that typing can go on after a toolbar choice.
void TFormSignatureEditor::Merge(const QTextCharFormat& format)
{
    FEditor->mergeCurrentCharFormat(format);
    FEditor->setFocus();
}

// Shows the format at the cursor in the toolbar.
void TFormSignatureEditor::ShowFormat()
{
    const QTextCharFormat format = FEditor->currentCharFormat();
    const QFont font = format.font();
    FFont->setCurrentFont(font);
    // While the user is typing a size, the box is left alone; otherwise the text would be replaced
    // under the cursor.
    if (!FSize->lineEdit()->hasFocus())
        FSize->setCurrentText(QString::number(font.pointSizeF()));
    // findData gives -1 for a colour outside the list, and max turns that into 0, Black. Text
    // without a colour of its own shows Black as well, the colour of a default brush.
    FColor->setCurrentIndex(std::max(0, FColor->findData(format.foreground().color())));
    FBold->setChecked(font.bold());
    FItalic->setChecked(font.italic());
    FUnderline->setChecked(font.underline());
    const Qt::Alignment alignment = FEditor->alignment();
    FCenter->setChecked(alignment & Qt::AlignHCenter);
    FRight->setChecked(alignment & Qt::AlignRight);
    // Left stands for whatever is neither centred nor right, so justified text shows as left too.
    FLeft->setChecked(!(alignment & (Qt::AlignHCenter | Qt::AlignRight)));
}

} // namespace harbane::email
