#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
class QWidget;

namespace harbane {

class TRibbon;

/// Set on a command to give its button a key tip of its own, such as "FC"; the others take theirs from their captions.
inline constexpr const char* KeyTipProperty = "ribbonKeyTip";

/// The key tips of items with these captions, in order: a given tip where `given` has one; else the first letter of
/// an item that is alone with it; of two or three that begin alike, the first keeps the letter and the others take
/// one of their own letters that begins no item; otherwise each takes two letters, and an item without letters a
/// number. No tip is the start of another, so that each is known as soon as it is typed.
QStringList KeyTipsFor(const QStringList& captions, const QStringList& given = {});

/// Alt pressed and let go alone shows a letter on each tab of the ribbon; typing one shows that tab with letters on
/// its items, and typing one of those runs it. Escape goes back a level, and any click, another key or another
/// window puts the letters away.
class TRibbonKeyTips : public QObject
{
    Q_OBJECT

public:
    explicit TRibbonKeyTips(TRibbon& ribbon);

    /// The tips now shown, in the order of their items; empty while none are.
    QStringList Shown() const;
    void ShowTabTips();
    void Hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TKeyTip
    {
        QString Caption;
        QString Given; ///< the command's own tip, if any
        QPointer<QWidget> Item;
        std::function<void()> Run; ///< empty for an item that is disabled
        QString Text;              ///< the tip
        QLabel* Label = nullptr;
    };

    bool IsOurs(QObject* watched) const;
    bool TakeKey(int key, const QString& text);
    void ShowItemTips();
    /// Makes the tips' labels, hidden until they are placed.
    void Show(std::vector<TKeyTip> tips);
    void Clear();

    TRibbon& FRibbon;
    std::vector<TKeyTip> FTips;
    bool FShowingItems = false;
    QString FTyped;
    /// Alt went down, and nothing else has happened since.
    bool FAltAlone = false;
};

} // namespace harbane
