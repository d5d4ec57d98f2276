/*
 * Lets a ribbon be worked by typed letters on two levels: its tabs, then the items of the current
 * tab. An event filter on the whole application turns a lone Alt into ShowTabTips and hands later
 * keys to TakeKey, which narrows the tips or calls the Run of the one typed; a tab's Run leads on
 * to ShowItemTips. Both levels collect their items, have Show make hidden labels with texts from
 * KeyTipsFor, and then place and show those labels themselves. FTips is the state they share: keys
 * are taken only while it has entries, and clearing it destroys the Run functions it holds.
 */
#include "common/ribbon/ui/VXRibbonKeyTips.h"

#include "common/ribbon/ui/VXRibbon.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace harbane {

namespace {

// Two tips clash when either begins with the other, equal ones included: "F" clashes with "FC",
// while "FC" and "FO" can stand together. TakeKey relies on this, since it runs a tip only when no
// other still matches.
bool Clashes(const QString& tip, const QStringList& taken)
{
    return std::ranges::any_of(taken,
                               [&](const QString& other) { return other.startsWith(tip) || tip.startsWith(other); });
}

/// The letters and digits of a caption, in capitals.
QString LettersOf(const QString& caption)
{
    QString letters;
    for (const QChar character : caption)
        if (character.isLetterOrNumber())
            letters += character.toUpper();
    return letters;
}

/// Two-letter tips for one of several items that begin alike, best first: the initials of the first two words, then
/// the first letter with each of the others, then with a digit.
QStringList PairsFor(const QString& caption)
{
    // The caption needs at least one letter or digit, or letters[0] has nothing to read. "Save As"
    // gives SA, then SA, SV, SE, SA, SS and S1 to S9; the repeats do no harm, as the first free
    // candidate is taken.
    const QString letters = LettersOf(caption);
    const QChar first = letters[0];
    QStringList pairs;
    const QStringList words = caption.toUpper().split(' ', Qt::SkipEmptyParts);
    if (words.size() > 1 && words[1][0].isLetterOrNumber())
        pairs << QString(first) + words[1][0];
    for (const QChar other : letters.mid(1))
        pairs << QString(first) + other;
    for (int digit = 1; digit <= 9; ++digit)
        pairs << first + QString::number(digit);
    return pairs;
}

QString CaptionOf(const QString& text)
{
    return QString(text).remove('&').remove(QStringLiteral("...")).trimmed();
}

} // namespace

QStringList KeyTipsFor(const QStringList& captions, const QStringList& given)
{
    QStringList tips(captions.size());
    QStringList taken;
    // Given tips are entered before any is worked out, so that the others make way for them: with
    // "FC" given, no other item can have plain "F".
    for (int index = 0; index < given.size() && index < captions.size(); ++index)
        if (!given[index].isEmpty())
            taken << (tips[index] = given[index].toUpper());
    const auto take = [&](int index, const QStringList& candidates) {
        for (const QString& candidate : candidates)
            if (!Clashes(candidate, taken)) {
                taken << (tips[index] = candidate);
                return true;
            }
        return false;
    };

    // The items that still need a tip, by the letter they begin with.
    QList<QChar> letters;
    QHash<QChar, QList<int>> beginning;
    for (int index = 0; index < captions.size(); ++index) {
        if (!tips[index].isEmpty())
            continue;
        const QString own = LettersOf(captions[index]);
        if (own.isEmpty())
            continue;
        if (!beginning.contains(own[0]))
            letters << own[0];
        beginning[own[0]] << index;
    }
    const auto firstLetterFree = [&](QChar letter) { return !beginning.contains(letter) && !Clashes(letter, taken); };
    // An item alone with its letter has that letter. Of a few that share one, the first keeps it when each of the
    // others can have a letter of its own that begins no item; otherwise they all have two letters.
    for (const QChar letter : letters) {
        const QList<int>& items = beginning[letter];
        // take fails when the letter is already barred, as "F" is by a given "FC"; the lone item
        // then goes on to the two-letter tips below, where "Font" gets "FO".
        if (items.size() == 1 && take(items[0], {letter}))
            continue;
        // "Copy", "Cut" and "Paste" give C, U and P: Cut may take U, as no item begins with it.
        // With "Undo" there as well, U is ruled out and Cut takes T. Nothing is entered in `taken`
        // until each of the others has a letter, so a failure leaves them all to the pairs.
        bool single = items.size() <= 3 && !Clashes(letter, taken);
        QStringList others;
        for (qsizetype item = 1; single && item < items.size(); ++item) {
            // The later words' initials first, then any other letter.
            QString choices;
            for (const QString& word : captions[items[item]].split(' ', Qt::SkipEmptyParts).mid(1))
                choices += LettersOf(word).left(1);
            choices += LettersOf(captions[items[item]]).mid(1);
            QString own;
            for (const QChar other : choices)
                if (firstLetterFree(other) && !others.contains(other)) {
                    own = other;
                    break;
                }
            single = !own.isEmpty();
            others << own;
        }
        if (single) {
            take(items[0], {letter});
            for (qsizetype item = 1; item < items.size(); ++item)
                take(items[item], {others[item - 1]});
            continue;
        }
        for (const int item : items)
            take(item, PairsFor(captions[item]));
    }
    for (int index = 0; index < captions.size(); ++index) {
        if (!tips[index].isEmpty())
            continue;
        // Always some way out, however many items share their letters.
        QStringList candidates;
        // The order is 1, Z1, 2, Z2 and so on, so with nothing else taken two items without
        // letters get 1 and Z1. A taken "1" bars 10 to 19 too, and a taken "Z" bars the Z forms.
        for (int number = 1; number <= 99; ++number)
            candidates << QString::number(number) << QStringLiteral("Z%1").arg(number);
        take(index, candidates);
    }
    return tips;
}

TRibbonKeyTips::TRibbonKeyTips(TRibbon& ribbon) : QObject(&ribbon), FRibbon(ribbon)
{
    qApp->installEventFilter(this);
}

QStringList TRibbonKeyTips::Shown() const
{
    QStringList shown;
    for (const TKeyTip& tip : FTips)
        if (tip.Label && tip.Label->isVisible())
            shown << tip.Text;
    return shown;
}

bool TRibbonKeyTips::IsOurs(QObject* watched) const
{
    // The filter meets a key event for the QWindow first and then for a widget; the cast lets only
    // the widget's through, so that one press is not taken twice. Menus and dialogs are windows of
    // their own and do not count.
    const auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == FRibbon.window() && FRibbon.isVisible();
}

bool TRibbonKeyTips::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!IsOurs(watched))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt) {
            // Repeats of a held Alt leave FAltAlone as it is. Otherwise the Alt that put the tips
            // away would set it on its first repeat, and letting go would bring them back.
            if (key->isAutoRepeat())
                return !FTips.empty();
            // Alt again puts the tips away.
            FAltAlone = FTips.empty();
            if (!FTips.empty()) {
                Hide();
                return true;
            }
            return false;
        }
        FAltAlone = false;
        return !FTips.empty() && TakeKey(key->key(), key->text());
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt && FAltAlone && IsOurs(watched)) {
            // Cleared before the tips are shown, because an unhandled release is passed on to the
            // parent widgets and comes through this filter again.
            FAltAlone = false;
            ShowTabTips();
        }
        return false;
    }
    case QEvent::ShortcutOverride: {
        // While the tips are shown, a letter is a tip and no shortcut.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt sends this event before it looks for a shortcut; accepting it makes the key arrive as
        // an ordinary key press, which then goes to TakeKey. Keys with a modifier such as Ctrl can
        // still be shortcuts.
        if (!FTips.empty() && IsOurs(watched) && key->modifiers() == Qt::NoModifier && key->text().size() == 1
            && key->text()[0].isLetterOrNumber()) {
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // A click or a turn of the wheel while Alt is held is a use of Alt, so its release must
        // show nothing.
        FAltAlone = false;
        if (!FTips.empty())
            Hide();
        return false;
    case QEvent::WindowDeactivate:
        if (watched == FRibbon.window() && !FTips.empty())
            Hide();
        return false;
    default:
        return false;
    }
}

bool TRibbonKeyTips::TakeKey(int key, const QString& text)
{
    if (key == Qt::Key_Escape) {
        if (FShowingItems)
            ShowTabTips();
        else
            Hide();
        return true;
    }
    const QString typed = text.toUpper();
    if (typed.size() != 1 || !typed[0].isLetterOrNumber()) {
        // Any other key means the user has turned to something else.
        Hide();
        return false;
    }
    const QString wanted = FTyped + typed;
    std::vector<TKeyTip*> matching;
    for (TKeyTip& tip : FTips)
        if (tip.Text.startsWith(wanted))
            matching.push_back(&tip);
    // A letter that continues no tip is swallowed and FTyped stays as it was, so the user can try
    // another.
    if (matching.empty())
        return true;
    // With SA and SV shown, S matches both and is only kept; A then makes SA and runs it. Run is
    // copied before the call because it can clear FTips, which would destroy the stored function
    // while it is still running.
    if (matching.size() == 1 && matching.front()->Text == wanted) {
        // A disabled item's tip is shown, and typing it does nothing.
        if (const std::function<void()> run = matching.front()->Run)
            run();
        return true;
    }
    FTyped = wanted;
    // The isVisible check keeps labels hidden that were never placed, such as those of items
    // scrolled out of sight.
    for (TKeyTip& tip : FTips)
        if (tip.Label)
            tip.Label->setVisible(tip.Label->isVisible() && tip.Text.startsWith(wanted));
    return true;
}

void TRibbonKeyTips::ShowTabTips()
{
    std::vector<TKeyTip> tips;
    if (auto* menuButton = qobject_cast<QToolButton*>(FRibbon.cornerWidget(Qt::TopLeftCorner))) {
        const QPointer<QToolButton> button = menuButton;
        // showMenu does not return until the menu closes, so it is queued to run after the key
        // press has been dealt with. The QPointer covers a button that is deleted by then.
        tips.push_back({.Caption = CaptionOf(menuButton->text()), .Item = menuButton, .Run = [this, button] {
                            Hide();
                            QMetaObject::invokeMethod(
                                &FRibbon, [button] { button ? button->showMenu() : void(); }, Qt::QueuedConnection);
                        }});
    }
    std::vector<int> tabs;
    for (int index = 0; index < FRibbon.count(); ++index)
        if (FRibbon.isTabVisible(index) && FRibbon.isTabEnabled(index)) {
            tabs.push_back(index);
            tips.push_back(
                {.Caption = CaptionOf(FRibbon.tabText(index)), .Item = FRibbon.tabBar(), .Run = [this, index] {
                     FRibbon.setCurrentIndex(index);
                     // Once the tab's items have their places.
                     QTimer::singleShot(0, this, [this] { ShowItemTips(); });
                 }});
        }
    FShowingItems = false;
    Show(std::move(tips));
    // The tabs' tips sit on the tabs' lower edges, the menu button's on its own.
    for (size_t index = 0, tab = 0; index < FTips.size(); ++index) {
        QLabel* label = FTips[index].Label;
        QWidget* item = FTips[index].Item;
        // `tabs` holds the tab numbers behind the tips, as hidden and disabled tabs get none. With
        // tab 1 of tabs 0 to 2 hidden it is {0, 2}, and the second tab tip is placed by
        // tabRect(2).
        const QRect place = item == FRibbon.tabBar() ? FRibbon.tabBar()->tabRect(tabs[tab++]) : item->rect();
        const QPoint foot = item->mapTo(&FRibbon, QPoint(place.center().x(), place.bottom()));
        label->move(foot.x() - label->width() / 2, foot.y() - label->height() / 2);
        label->show();
    }
}

void TRibbonKeyTips::ShowItemTips()
{
    TRibbonTab* tab = FRibbon.Tab(FRibbon.currentIndex());
    if (!tab)
        return;
    // Carries out layout work still waiting in the event queue, since the places read below could
    // otherwise be out of date.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    std::vector<TKeyTip> tips;
    // A disabled item gets an empty function, which Show turns into a disabled label. For the
    // others the tips go first and the work is queued, so that a command that opens a dialog does
    // not start inside the event filter.
    const auto later = [this](bool enabled, std::function<void()> run) -> std::function<void()> {
        if (!enabled)
            return {};
        return [this, run = std::move(run)] {
            Hide();
            QMetaObject::invokeMethod(&FRibbon, run, Qt::QueuedConnection);
        };
    };
    for (QWidget* item : tab->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the item would show if the tab did, so it keeps items that are
        // scrolled out of sight and drops hidden ones.
        if (!item->isVisibleTo(tab))
            continue;
        const QPointer<QWidget> guarded = item;
        if (auto* button = qobject_cast<QToolButton*>(item); button && button->defaultAction()) {
            QAction* command = button->defaultAction();
            const bool menuOnly = button->popupMode() == QToolButton::InstantPopup && button->menu();
            tips.push_back({.Caption = CaptionOf(command->text()),
                            .Given = command->property(KeyTipProperty).toString(),
                            .Item = item,
                            .Run = later(command->isEnabled(), [guarded, menuOnly] {
                                if (auto* shown = qobject_cast<QToolButton*>(guarded.data()))
                                    menuOnly ? shown->showMenu() : shown->click();
                            })});
        } else if (qobject_cast<QComboBox*>(item)
                   || (qobject_cast<QLineEdit*>(item) && !qobject_cast<QComboBox*>(item->parentWidget()))) {
            // An editable combo box has a line edit as its child, which the condition leaves out,
            // so that the box gets one tip and not two. A control without an accessible name has
            // no letters and falls to the numbered tips.
            tips.push_back({.Caption = CaptionOf(item->accessibleName()),
                            .Item = item,
                            .Run = later(item->isEnabled(), [guarded] {
                                if (!guarded)
                                    return;
                                guarded->setFocus(Qt::ShortcutFocusReason);
                                if (auto* box = qobject_cast<QComboBox*>(guarded.data()); box && box->lineEdit())
                                    box->lineEdit()->selectAll();
                                else if (auto* edit = qobject_cast<QLineEdit*>(guarded.data()))
                                    edit->selectAll();
                            })});
        }
    }
    FShowingItems = true;
    Show(std::move(tips));
    for (TKeyTip& tip : FTips) {
        // One that is out of sight where the tab scrolls has no place to show, and typing still reaches it.
        const QRect shown = tip.Item->visibleRegion().boundingRect();
        if (shown.isEmpty())
            continue;
        QLabel* label = tip.Label;
        const QPoint foot = tip.Item->mapTo(&FRibbon, QPoint(shown.center().x(), shown.bottom()));
        // In a ribbon 800 wide, a label 20 wide centred on 795 would begin at 785 and is moved to
        // 780. The inner max keeps the upper limit from falling below 0, which std::clamp does not
        // allow.
        label->move(std::clamp(foot.x() - label->width() / 2, 0, std::max(0, FRibbon.width() - label->width())),
                    std::min(foot.y() - label->height() / 2, FRibbon.height() - label->height()));
        label->show();
    }
}

void TRibbonKeyTips::Show(std::vector<TKeyTip> tips)
{
    Clear();
    QStringList captions;
    QStringList given;
    for (const TKeyTip& tip : tips) {
        captions << tip.Caption;
        given << tip.Given;
    }
    const QStringList texts = KeyTipsFor(captions, given);
    QFont small = FRibbon.font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    for (size_t index = 0; index < tips.size(); ++index) {
        TKeyTip& tip = tips[index];
        tip.Text = texts[qsizetype(index)];
        auto* label = new QLabel(tip.Text, &FRibbon);
        label->setObjectName(QStringLiteral("KeyTip"));
        label->setFont(small);
        label->setAlignment(Qt::AlignCenter);
        // The window's colours the other way round stand out in every theme.
        QPalette colours = FRibbon.palette();
        colours.setColor(QPalette::Window, FRibbon.palette().color(QPalette::WindowText));
        colours.setColor(QPalette::WindowText, FRibbon.palette().color(QPalette::Window));
        colours.setColor(QPalette::Disabled, QPalette::Window, FRibbon.palette().color(QPalette::Mid));
        colours.setColor(QPalette::Disabled, QPalette::WindowText, FRibbon.palette().color(QPalette::Window));
        label->setPalette(colours);
        label->setAutoFillBackground(true);
        label->setContentsMargins(4, 1, 4, 1);
        label->setEnabled(bool(tip.Run));
        label->adjustSize();
        // At least as wide as it is high, so that a single narrow letter gets a square.
        label->resize(std::max(label->width(), label->height()), label->height());
        label->hide();
        label->raise();
        tip.Label = label;
    }
    FTips = std::move(tips);
    FTyped.clear();
}

void TRibbonKeyTips::Clear()
{
    // The labels are children of the ribbon and would otherwise stay on it. FShowingItems is left
    // alone here, because ShowItemTips sets it before Show calls this.
    for (TKeyTip& tip : FTips)
        delete tip.Label;
    FTips.clear();
    FTyped.clear();
}

void TRibbonKeyTips::Hide()
{
    Clear();
    FShowingItems = false;
}

} // namespace harbane
