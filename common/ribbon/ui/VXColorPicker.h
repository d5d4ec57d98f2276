#pragma once

#include <QColor>
#include <QIcon>
#include <QObject>

#include <array>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QMenu;
class QWidgetAction;

namespace harbane {

/// A named set of ten colours: the window's, its text's, and eight of the scheme's own.
struct TColorScheme
{
    QString Name;
    std::array<QColor, 10> Colors;
};

/// "Default" and the five themes, in the window colours of this computer.
std::vector<TColorScheme> ColorSchemes();
/// The ten standard colours, from dark red to purple.
std::array<QColor, 10> StandardColors();
/// The five shades shown below a theme colour, from the top: lighter ones for a dark colour, darker ones for a light
/// colour, and both for the others.
std::array<QColor, 5> ColorShades(const QColor& color);
/// A colour's name where it has one ("red"), else "$" and six hexadecimal digits, blue first.
QString SwatchCaption(const QColor& color);
/// A square of the colour framed in grey.
QIcon Swatch(const QColor& color, int size);
/// Four quadrants in the scheme's first four colours of its own, framed in grey.
QIcon SchemeGlyph(const TColorScheme& scheme);

/// The drop-down of a colour button in the style of an office suite: theme colours with their shades, standard
/// colours, the colours the user added, "Default" and "More Colors...". It keeps one current colour and knows
/// nothing of what the colour is for. The invalid colour stands for the default colour.
class TColorPickerController : public QObject
{
    Q_OBJECT

public:
    /// Fills `popup`; `schemes`, when given, becomes the colour map, from which a scheme is chosen.
    TColorPickerController(QMenu& popup, QMenu* schemes = nullptr, QObject* parent = nullptr);
    ~TColorPickerController() override;

    QColor Color() const { return FColor; }
    /// A colour that differs from the current one becomes current and raises `ColorChanged`.
    void SetColor(const QColor& color);
    /// A 16-pixel swatch of the current colour, scaled to the screen.
    QIcon Glyph() const { return FGlyph; }

    /// Shows the scheme's ten colours and their shades.
    void SelectScheme(int index);
    int Scheme() const { return FScheme; }
    /// What the user added through "More Colors...", oldest first; the same colour may stand twice.
    const std::vector<QColor>& CustomColors() const { return FCustom; }
    /// The swatches in their groups, as they stand: ten theme colours, fifty shades row by row, ten standard ones.
    std::vector<QColor> ThemeColors() const;
    std::vector<QColor> ShadeColors() const;

    /// As "More Colors..." does once the colour dialog said OK.
    void AddCustomColor(const QColor& color);
    /// "&Default": no swatch stays chosen, and the default colour becomes current.
    void ChooseDefault();

signals:
    void ColorChanged(const QColor& color);
    /// The user chose a colour, the current one too, or the default colour.
    void ColorChosen(const QColor& color);

private:
    struct TGroup;
    QWidget* MakeGallery();
    void FillGroup(TGroup& group, const std::vector<QColor>& colors);
    void MoreColors();

    QMenu& FPopup;
    QAction* FDefault = nullptr;
    QWidgetAction* FGalleryItem = nullptr;
    QButtonGroup* FSwatches = nullptr;
    std::unique_ptr<TGroup> FTheme;
    std::unique_ptr<TGroup> FShades;
    std::unique_ptr<TGroup> FStandard;
    std::unique_ptr<TGroup> FCustomGroup;
    QLabel* FCustomHeader = nullptr;
    std::vector<QColor> FCustom;
    std::vector<TColorScheme> FSchemes;
    int FScheme = -1;
    int FSwatchSize = 14;
    QColor FColor;
    QIcon FGlyph;
};

} // namespace harbane
