/*
 * Builds a drop-down for picking a colour, with the palettes, captions and icons it shows. The
 * constructor has MakeGallery create the grids and the shared button group before FillGroup puts
 * swatches into them. SelectScheme turns a scheme into theme colours and the shades below them,
 * and a later call replaces both. A swatch, Default and More Colors all end in SetColor, which
 * keeps the current colour and its glyph and raises ColorChanged on a difference. ColorChosen
 * follows for the user's choices, whether or not the colour changed.
 */
#include "common/ribbon/ui/VXColorPicker.h"

#include "common/text/VXGraphics.h"
#include "common/ui/VXLayout.h"

#include <QApplication>
#include <QButtonGroup>
#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QWidgetAction>

namespace harbane {

namespace {

// Swatches per row in every grid of the gallery. A theme has as many colours, which lets its
// shades line up below them.
constexpr int Columns = 10;
const QColor Frame(0x80, 0x80, 0x80);

QColor Rgb(const char* hex)
{
    return QColor(QString::fromLatin1(hex));
}

struct TNamed
{
    const char* Name;
    QRgb Value;
};

// The colours that have a name of their own in the suite's colour texts.
constexpr std::array NamedColors{
    TNamed{"Black", 0x000000}, TNamed{"Maroon", 0x800000},      TNamed{"Green", 0x008000},
    TNamed{"Olive", 0x808000}, TNamed{"Navy", 0x000080},        TNamed{"Purple", 0x800080},
    TNamed{"Teal", 0x008080},  TNamed{"Gray", 0x808080},        TNamed{"Silver", 0xC0C0C0},
    TNamed{"Red", 0xFF0000},   TNamed{"Lime", 0x00FF00},        TNamed{"Yellow", 0xFFFF00},
    TNamed{"Blue", 0x0000FF},  TNamed{"Fuchsia", 0xFF00FF},     TNamed{"Aqua", 0x00FFFF},
    TNamed{"White", 0xFFFFFF}, TNamed{"Money Green", 0xC0DCC0}, TNamed{"Sky Blue", 0xA6CAF0},
    TNamed{"Cream", 0xFFFBF0}, TNamed{"Medium Gray", 0xA0A0A4},
};

} // namespace

std::vector<TColorScheme> ColorSchemes()
{
    // Slots 0 and 1 follow the application's palette at the moment of the call. The controller
    // calls this once, so its schemes keep the colours of that moment.
    const QColor window = QApplication::palette().color(QPalette::Base);
    const QColor text = QApplication::palette().color(QPalette::Text);
    const auto scheme = [&](const QString& name, std::array<const char*, 8> own) {
        TColorScheme made{name, {window, text}};
        // The scheme's own eight colours go into slots 2 to 9, behind window and text.
        for (size_t index = 0; index < own.size(); ++index)
            made.Colors[index + 2] = Rgb(own[index]);
        return made;
    };
    return {
        scheme("Default", {"#8CB4D2", "#8B0000", "#FF0000", "#0000FF", "#2F6B55", "#800080", "#00FFFF", "#00A5FF"}),
        scheme("Theme1", {"#1F497D", "#EEECE1", "#4F81BD", "#C0504D", "#9BBB59", "#8064A2", "#4BACC6", "#F79646"}),
        scheme("Theme2", {"#69676D", "#C9C2D1", "#CEB966", "#9CB084", "#6BB1C9", "#6585CF", "#7E6BC9", "#A379BB"}),
        scheme("Theme3", {"#323232", "#E3DED1", "#F07F09", "#9F2936", "#1B587C", "#4E8542", "#604878", "#C19859"}),
        scheme("Theme4", {"#646B86", "#C5D1D7", "#D16349", "#CCB400", "#8CADAE", "#8C7B70", "#8FB08C", "#D19049"}),
        scheme("Theme5", {"#464646", "#DEF5FA", "#2DA2BF", "#DA1F28", "#EB641B", "#39639D", "#474B78", "#7D3C4A"}),
    };
}

std::array<QColor, 10> StandardColors()
{
    std::array<QColor, 10> colors;
    const std::array<const char*, 10> hex{"#C00000", "#FF0000", "#FFC000", "#FFFF00", "#92D050",
                                          "#00B050", "#00B0F0", "#0070C0", "#002060", "#7030A0"};
    std::ranges::transform(hex, colors.begin(), Rgb);
    return colors;
}

std::array<QColor, 5> ColorShades(const QColor& color)
{
    // The mean of the three channels picks the row: #EEECE1 gives (238 + 236 + 225) / 3 = 233 and
    // gets darker shades only, while #1F497D gives 76 and gets both kinds.
    const int brightness = (color.red() + color.green() + color.blue()) / 3;
    const auto lighter = [&](int percent) { return LighterColor(color, percent); };
    const auto darker = [&](int percent) { return DarkerColor(color, percent); };
    if (brightness < 20)
        return {lighter(50), lighter(35), lighter(25), lighter(15), lighter(5)};
    if (brightness >= 230)
        return {darker(90), darker(75), darker(50), darker(25), darker(10)};
    return {lighter(80), lighter(60), lighter(60), darker(75), darker(50)};
}

QString SwatchCaption(const QColor& color)
{
    // rgb() carries a full alpha byte and the table has none, so it is masked off before
    // comparing. An invalid colour reads as 0 here and is captioned Black.
    const QRgb rgb = color.rgb() & 0xFFFFFF;
    for (const TNamed& named : NamedColors)
        if (named.Value == rgb)
            return QString::fromLatin1(named.Name);
    // Zeros pad the number to six digits, so a stored value of 0x1F reads $00001F.
    return QStringLiteral("$%1").arg(ColorToStored(color), 6, 16, QLatin1Char('0')).toUpper();
}

QIcon Swatch(const QColor& color, int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // An invalid colour leaves the inside transparent, an empty frame. A valid one loses its
    // alpha, so the square is opaque.
    if (color.isValid())
        painter.fillRect(0, 0, size, size, QColor(color.rgb()));
    painter.setPen(Frame);
    // The outline reaches one pixel past the width given: 15 covers a 16-pixel square to its last
    // column.
    painter.drawRect(0, 0, size - 1, size - 1);
    return QIcon(picture);
}

QIcon SchemeGlyph(const TColorScheme& scheme)
{
    QIcon glyph;
    for (const int size : {16, 32}) {
        QPixmap picture(size, size);
        QPainter painter(&picture);
        const int half = size / 2;
        // Slots 0 and 1 hold the window and text colours, which are the same in every scheme, so
        // the picture starts at slot 2.
        painter.fillRect(0, 0, half, half, scheme.Colors[2]);
        painter.fillRect(half, 0, size - half, half, scheme.Colors[3]);
        painter.fillRect(0, half, half, size - half, scheme.Colors[4]);
        painter.fillRect(half, half, size - half, size - half, scheme.Colors[5]);
        painter.setPen(Frame);
        painter.drawRect(0, 0, size - 1, size - 1);
        painter.end();
        glyph.addPixmap(picture);
    }
    return glyph;
}

/// One captioned group of swatches in the gallery.
struct TColorPickerController::TGroup
{
    // Null until MakeGallery has run; FillGroup needs it set.
    QGridLayout* Grid = nullptr;
    std::vector<QToolButton*> Swatches;
};

// MakeGallery has to run before the first FillGroup, and FSwatchSize has to be set before any
// swatch is drawn. The popup is kept by reference and used again on later clicks, so it must live
// as long as the controller is in use.
TColorPickerController::TColorPickerController(QMenu& popup, QMenu* schemes, QObject* parent)
    : QObject(parent),
      FPopup(popup),
      FTheme(std::make_unique<TGroup>()),
      FShades(std::make_unique<TGroup>()),
      FStandard(std::make_unique<TGroup>()),
      FCustomGroup(std::make_unique<TGroup>()),
      FSchemes(ColorSchemes())
{
    FSwatchSize = std::max(12, QFontMetrics(popup.font()).height());
    FDefault = popup.addAction(Swatch(Qt::black, 16), tr("&Default"));
    FDefault->setObjectName(QStringLiteral("ColorDefault"));
    FDefault->setCheckable(true);
    // A trigger toggles a checkable action, so choosing Default twice would untick it;
    // ChooseDefault sets the tick again.
    connect(FDefault, &QAction::triggered, this, [this] {
        ChooseDefault();
        emit ColorChosen(FColor);
    });
    FGalleryItem = new QWidgetAction(&popup);
    FGalleryItem->setDefaultWidget(MakeGallery());
    popup.addAction(FGalleryItem);
    QAction* more = popup.addAction(tr("&More Colors..."));
    more->setObjectName(QStringLiteral("ColorMore"));
    connect(more, &QAction::triggered, this, [this] { MoreColors(); });

    if (schemes) {
        // Listed first to last, each with its glyph and a strip of its eight own colours.
        for (int index = 0; index < int(FSchemes.size()); ++index) {
            // Each swatch takes one pixel more than its size as a gap: at size 14 the strip is 8 *
            // 15 = 120 pixels wide.
            QPixmap strip(8 * (FSwatchSize + 1), FSwatchSize);
            strip.fill(Qt::transparent);
            QPainter painter(&strip);
            for (int colour = 0; colour < 8; ++colour)
                painter.drawPixmap(
                    colour * (FSwatchSize + 1), 0,
                    Swatch(FSchemes[size_t(index)].Colors[size_t(colour + 2)], FSwatchSize).pixmap(FSwatchSize));
            painter.end();
            QAction* item = schemes->addAction(QIcon(strip), FSchemes[size_t(index)].Name);
            connect(item, &QAction::triggered, this, [this, index] { SelectScheme(index); });
        }
    }
    // One array: the ends of two calls' arrays would bound nothing.
    const auto standard = StandardColors();
    FillGroup(*FStandard, {standard.begin(), standard.end()});
    SelectScheme(0);
    // The default colour, and then black: the start raises nothing, for nobody listens yet.
    ChooseDefault();
    // FColor starts out invalid, so SetColor returned early inside ChooseDefault; this call draws
    // the first glyph. Default keeps its tick.
    SetColor(Qt::black);
}

// Defined here, where TGroup is complete, because the unique_ptr members need the full type to
// delete it.
TColorPickerController::~TColorPickerController() = default;

QWidget* TColorPickerController::MakeGallery()
{
    auto* gallery = new QWidget;
    gallery->setObjectName(QStringLiteral("ColorGallery"));
    // One exclusive group spans all four grids, so choosing a standard colour releases a chosen
    // theme colour. Default is an action outside it and is ticked and unticked by hand.
    FSwatches = new QButtonGroup(gallery);
    FSwatches->setExclusive(true);
    auto* column = new QVBoxLayout(gallery);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(4);
    const auto header = [&](const QString& caption) {
        QLabel* label = PlainLabel(caption);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        column->addWidget(label);
        return label;
    };
    const auto grid = [&](TGroup& group, int vertical) {
        group.Grid = new QGridLayout;
        group.Grid->setHorizontalSpacing(4);
        group.Grid->setVerticalSpacing(vertical);
        column->addLayout(group.Grid);
    };
    header(tr("Theme Colors"));
    grid(*FTheme, 2);
    // The shades stand right under their colours, with no gap between them.
    grid(*FShades, 0);
    header(tr("Standard Colors"));
    grid(*FStandard, 2);
    FCustomHeader = header(tr("Custom Colors"));
    FCustomHeader->hide();
    grid(*FCustomGroup, 2);
    return gallery;
}

void TColorPickerController::FillGroup(TGroup& group, const std::vector<QColor>& colors)
{
    // A deleted button leaves the grid and FSwatches by itself. If it was the checked one, no
    // swatch is checked afterwards, while FColor stays as it is.
    for (QToolButton* swatch : group.Swatches)
        delete swatch;
    group.Swatches.clear();
    for (const QColor& color : colors) {
        auto* swatch = new QToolButton;
        swatch->setCheckable(true);
        swatch->setAutoRaise(true);
        swatch->setFocusPolicy(Qt::NoFocus);
        swatch->setIcon(Swatch(color, FSwatchSize));
        swatch->setIconSize({FSwatchSize, FSwatchSize});
        swatch->setToolTip(SwatchCaption(color));
        swatch->setAccessibleName(SwatchCaption(color));
        // ThemeColors and ShadeColors read the colours back from this property.
        swatch->setProperty("swatchColor", color);
        FSwatches->addButton(swatch);
        // setChecked does not raise clicked, so ticking a swatch from code reports no choice. The
        // popup is closed explicitly, as a click on a widget embedded in a menu does not close it.
        connect(swatch, &QToolButton::clicked, this, [this, color] {
            FDefault->setChecked(false);
            SetColor(color);
            emit ColorChosen(color);
            FPopup.close();
        });
        // The count so far is the position: the eleventh swatch has index 10 and opens row 1 at
        // column 0.
        const int index = int(group.Swatches.size());
        group.Grid->addWidget(swatch, index / Columns, index % Columns);
        group.Swatches.push_back(swatch);
    }
}

void TColorPickerController::SelectScheme(int index)
{
    if (index < 0 || index >= int(FSchemes.size()))
        return;
    FScheme = index;
    const auto& theme = FSchemes[size_t(index)].Colors;
    FillGroup(*FTheme, {theme.begin(), theme.end()});
    // Five rows of ten: each row takes one shade of every column's theme colour.
    std::vector<QColor> shades(5 * Columns);
    for (size_t column = 0; column < theme.size(); ++column) {
        const auto five = ColorShades(theme[column]);
        // The second shade of column 3 lands at 1 * 10 + 3 = 13, which FillGroup puts into row 1,
        // column 3.
        for (size_t row = 0; row < five.size(); ++row)
            shades[row * Columns + column] = five[row];
    }
    FillGroup(*FShades, shades);
}

std::vector<QColor> TColorPickerController::ThemeColors() const
{
    std::vector<QColor> colors;
    for (const QToolButton* swatch : FTheme->Swatches)
        colors.push_back(swatch->property("swatchColor").value<QColor>());
    return colors;
}

std::vector<QColor> TColorPickerController::ShadeColors() const
{
    std::vector<QColor> colors;
    for (const QToolButton* swatch : FShades->Swatches)
        colors.push_back(swatch->property("swatchColor").value<QColor>());
    return colors;
}

void TColorPickerController::SetColor(const QColor& color)
{
    if (color == FColor && color.isValid() == FColor.isValid())
        return;
    FColor = color;
    // At 144 dots per inch the ratio is 1.5 and the glyph 24 pixels wide; without a screen it
    // stays at 16. The glyph is renewed before ColorChanged goes out, so a listener can already
    // fetch it.
    const qreal ratio = QApplication::primaryScreen() ? QApplication::primaryScreen()->logicalDotsPerInch() / 96 : 1;
    FGlyph = Swatch(color, qRound(16 * ratio));
    emit ColorChanged(color);
}

void TColorPickerController::ChooseDefault()
{
    if (QAbstractButton* chosen = FSwatches->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so the rule is lifted
        // for this one step.
        FSwatches->setExclusive(false);
        chosen->setChecked(false);
        FSwatches->setExclusive(true);
    }
    FDefault->setChecked(true);
    SetColor({});
}

void TColorPickerController::AddCustomColor(const QColor& color)
{
    FCustom.push_back(color);
    FCustomHeader->show();
    // The group is rebuilt from FCustom, so the newest colour is its last swatch. Ticking that
    // raises no clicked, which is why the colour is set here as well.
    FillGroup(*FCustomGroup, FCustom);
    FCustomGroup->Swatches.back()->setChecked(true);
    FDefault->setChecked(false);
    SetColor(color);
}

void TColorPickerController::MoreColors()
{
    const QColor start = FColor.isValid() ? QColor(FColor.rgb()) : QColor(Qt::black);
    const QColor chosen = QColorDialog::getColor(start, FPopup.parentWidget(), tr("More Colors"));
    // A cancelled dialog returns an invalid colour, which would otherwise be added as a swatch.
    if (!chosen.isValid())
        return;
    AddCustomColor(chosen);
    emit ColorChosen(chosen);
}

} // namespace harbane
