/*
 * Builds the window in which an e-mail is written, and sends it. ShowEmailEditor() prepares the
 * loader, creates the form, lets LoadMessage() fill it and shows it; DoSend() then checks account
 * and recipients, gathers the boxes through EditedMessage() and closes the form on success.
 * Formatting runs in a circle: a command changes the body, and ShowAttributes() reads the format
 * at the caret back into the ribbon. The loader's accounts, mail client and spell checker are
 * shared with the caller, so the loader must outlive the form.
 */
#include "email/Postwick/ui/frmEmailEditor.h"

#include "common/ribbon/ui/VXColorPicker.h"
#include "common/ribbon/ui/VXRibbon.h"
#include "common/system/VXFolders.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXWaitCursor.h"
#include "common/ui/database/VXConnectionDialogs.h"
#include "common/ui/dialogs/VXFileDialogs.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "email/Postwick/ui/uEmailClientClass.h"
#include "email/Postwick/ui/uSpelling.h"
#include "email/accounts/ui/frmEmailSettingsList.h"
#include "email/recipients/ui/frmEmailSearch.h"
#include "email/signatures/uEmailSignature.h"
#include "email/signatures/ui/frmEmailSignatures.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

namespace harbane::email {
namespace {

// Also the ladder that SetSize() climbs by index, so the sizes must stay in ascending order, and
// "11" must stay in the list as its fallback.
const QStringList FontSizes{"8",  "9",  "10", "11", "12", "14", "16", "18",
                            "20", "22", "24", "26", "28", "36", "48", "72"};
constexpr auto BodyFont = "Open Sans";
constexpr int BodySize = 11;

QToolButton* SmallButton(QAction* command)
{
    auto* button = Named<QToolButton>(command->objectName());
    button->setDefaultAction(command);
    button->setAutoRaise(true);
    // Without focus of its own, a click on the button leaves the caret and the selection in the
    // body, where the command is to work.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize({18, 18});
    return button;
}

// Each attachment's item shows just the file name; the full path needed for sending is kept under
// this role.
constexpr int PathRole = Qt::UserRole;

// Ctrl+Z and Ctrl+Y on every desktop, besides the keys that the desktop itself has for them: on some Linux
// desktops redo is only Ctrl+Shift+Z.
bool IsUndoKey(const QKeyEvent& key)
{
    // The whole combination is compared, so Ctrl+Shift+Z does not pass this second test as an
    // undo.
    return key.matches(QKeySequence::Undo) || key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
}

bool IsRedoKey(const QKeyEvent& key)
{
    return key.matches(QKeySequence::Redo) || key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

} // namespace

// The boxes are created in the initializer list because the code below, and the ribbon it builds,
// already work with them.
TFormHB8EmailEditor::TFormHB8EmailEditor(TLoader& loader, QWidget* owner)
    : TVXForm(owner),
      FLoader(loader),
      FFrom(Named<QComboBox>("cbFrom")),
      FTo(Named<QLineEdit>("edTo")),
      FCc(Named<QLineEdit>("edCc")),
      FBcc(Named<QLineEdit>("edBcc")),
      FSubject(Named<QLineEdit>("edSubject")),
      FAttachments(Named<QListWidget>("lvAttachments")),
      FBody(Named<QTextEdit>("edBody")),
      FFontName(Named<QFontComboBox>("cbFontName")),
      FFontSize(Named<QComboBox>("cbFontSize"))
{
    setWindowFlags(Qt::Window);
    setWindowTitle(tr("HB Email Client"));

    auto* send = Named<QPushButton>("btnSend", Icon("send"), tr("Send"));
    send->setIconSize({28, 28});
    send->setMinimumSize(80, 72);
    auto* to = Named<QPushButton>("btnTo", tr("To..."));
    auto* cc = Named<QPushButton>("btnCc", tr("Cc..."));
    auto* bcc = Named<QPushButton>("btnBcc", tr("Bcc..."));
    FAttachments->setViewMode(QListView::ListMode);
    FAttachments->setFlow(QListView::LeftToRight);
    FAttachments->setWrapping(true);
    FAttachments->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FAttachments->setContextMenuPolicy(Qt::CustomContextMenu);
    FAttachments->setResizeMode(QListView::Adjust);
    FAttachments->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FAttachments->setVisible(false);
    FBody->setAcceptRichText(true);
    FBody->document()->setDefaultFont(QFont(BodyFont, BodySize));
    FBody->document()->setIndentWidth(IndentStepPixels);
    // A white page with a light blue selection, whatever the theme.
    QPalette page = FBody->palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    page.setColor(QPalette::Highlight, QColor(166, 202, 240));
    page.setColor(QPalette::HighlightedText, Qt::black);
    FBody->setPalette(page);
    FBody->setMinimumHeight(220);
    FBody->setContextMenuPolicy(Qt::CustomContextMenu);
    new TSpellingHighlighter(FBody->document(), FLoader.SpellChecker());

    auto* attachedLabel = PlainLabel(tr("Attached"));
    // MakeRibbon() runs here and sets FUndo, FRedo and FBasicText, besides the style buttons. The
    // connections further down and the call that disables FBasicText use these pointers, so they
    // must stay below this statement.
    SetContent(Column{
        MakeRibbon(),
        Row{send, Grow(FormRows{{tr("From"), FFrom},
                                {{}, Row{to, Grow(FTo)}.Margins(0)},
                                {{}, Row{cc, Grow(FCc)}.Margins(0)},
                                {{}, Row{bcc, Grow(FBcc)}.Margins(0)},
                                {tr("Subject"), FSubject},
                                {{}, Row{attachedLabel, Grow(FAttachments)}.Margins(0)}})}
            .Margins(0),
        Grow(FBody),
    });
    FAttachedLabel = attachedLabel;
    // The label and the list start hidden; ResizeAttachmentPanel() shows them together once there
    // is a row.
    attachedLabel->setVisible(false);
    for (QPushButton* button : {to, cc, bcc})
        button->setMinimumWidth(80);
    SetDefaultSize({1020, 720});
    // With the e-mail and report windows of the membership suite, not with Check-In's.
    SetFormSizeINI(MembershipSettingsFolder() + "hb8PrintForms.ini");
    SetSaveFormSize(true);

    LoadEmailAccounts();

    OnClick(send, [this] { DoSend(); });
    OnClick(to, [this] { PickRecipients(1); });
    OnClick(cc, [this] { PickRecipients(2); });
    OnClick(bcc, [this] { PickRecipients(3); });
    // The title follows the subject, also when LoadMessage() sets it. Setting an empty subject on
    // an empty box signals no change, so the window then keeps its general title.
    connect(FSubject, &QLineEdit::textChanged, this, [this](const QString& subject) { setWindowTitle(subject); });
    OnSignal(FAttachments, &QListWidget::customContextMenuRequested, this, [this](const QPoint& where) {
        QMenu menu(this);
        menu.addAction(tr("Remove"), this, [this] { RemoveAttachments(); });
        menu.exec(FAttachments->viewport()->mapToGlobal(where));
    });
    // Listening to the model covers each way in which rows come and go, so the code that adds or
    // deletes items need not ask for the resize itself.
    connect(FAttachments->model(), &QAbstractItemModel::rowsInserted, this, [this] { ResizeAttachmentPanel(); });
    connect(FAttachments->model(), &QAbstractItemModel::rowsRemoved, this, [this] { ResizeAttachmentPanel(); });
    OnSignal(FBody, &QTextEdit::customContextMenuRequested, this, [this](const QPoint& where) {
        // Qt hands the standard menu over to the caller, hence the unique_ptr. The position is in
        // the viewport's coordinates, so it is the viewport that maps it to the screen.
        const std::unique_ptr<QMenu> menu(FBody->createStandardContextMenu(where));
        AddWordEntries(*menu, *FBody, FLoader.SpellChecker(), where);
        menu->exec(FBody->viewport()->mapToGlobal(where));
    });
    // Both signals are needed: moving the caret can change the alignment or list without changing
    // the character format, and a format can change while the caret stays where it is.
    connect(FBody, &QTextEdit::cursorPositionChanged, this, [this] { ShowAttributes(); });
    connect(FBody, &QTextEdit::currentCharFormatChanged, this, [this] { ShowAttributes(); });
    connect(FBody, &QTextEdit::undoAvailable, FUndo, &QAction::setEnabled);
    connect(FBody, &QTextEdit::redoAvailable, FRedo, &QAction::setEnabled);
    // The attachment list is watched through its viewport, whose resizing matters in
    // eventFilter(); the other boxes are watched for their keys and focus.
    for (QWidget* box : std::initializer_list<QWidget*>{FBody, FTo, FCc, FBcc, FSubject, FAttachments->viewport()})
        box->installEventFilter(this);
    // The text commands stay disabled until the body first gets the focus, which eventFilter()
    // notices.
    FBasicText->setEnabled(false);
    connect(this, &TVXForm::FirstShown, this, [this] { FSubject->setFocus(); });
}

QAction* TFormHB8EmailEditor::Command(const QString& objectName, const QString& caption, const QString& icon,
                                      const QKeySequence& shortcut)
{
    auto* command = new QAction(icon.isEmpty() ? QIcon() : Icon(icon), caption, this);
    command->setObjectName(objectName);
    // A window shortcut works only when its action belongs to a widget of that window, so an
    // action with a key is added to the form. One without a key needs just its button.
    if (!shortcut.isEmpty()) {
        command->setShortcut(shortcut);
        command->setShortcutContext(Qt::WindowShortcut);
        addAction(command);
    }
    return command;
}

QWidget* TFormHB8EmailEditor::MakeRibbon()
{
    auto* ribbon = Named<TRibbon>("rbnMessage");
    TRibbonTab* tab = ribbon->AddTab(tr("MESSAGE"));

    auto* fileMenu = new QMenu(this);
    fileMenu->addAction(tr("Send"), this, [this] { RunAction(this, [this] { DoSend(); }); });
    fileMenu->addAction(tr("Email Account Settings"), this, [this] {
        RunAction(this, [this] {
            // The accounts may have been changed in the dialog, so the From box is filled again.
            // This also puts its choice back to the default account.
            ConfigureSettingsV2(*FLoader.SMTPSettingsList, *FLoader.SMTPClient, {}, this);
            LoadEmailAccounts();
        });
    });
    fileMenu->addAction(tr("Close"), this, [this] { done(mrCancel); });
    ribbon->SetApplicationMenu(tr("FILE"), fileMenu);

    FUndo = Command("actUndo", tr("Undo"), "arrow-counterclockwise");
    FRedo = Command("actRedo", tr("Redo"), "arrow-clockwise");
    // Both start disabled, as a new document has nothing to undo; the body's undoAvailable and
    // redoAvailable signals switch them from then on.
    FUndo->setEnabled(false);
    FRedo->setEnabled(false);
    OnClick(FUndo, [this] { FBody->undo(); });
    OnClick(FRedo, [this] { FBody->redo(); });
    ribbon->AddToQuickAccess(FUndo);
    ribbon->AddToQuickAccess(FRedo);

    TRibbonGroup* clipboard = tab->AddGroup(tr("Clipboard"));
    QAction* paste = Command("actPaste", tr("Paste"), "clipboard");
    QAction* cut = Command("actCut", tr("Cut"), "scissors");
    QAction* copy = Command("actCopy", tr("Copy"), "files");
    OnClick(paste, [this] { FBody->paste(); });
    OnClick(cut, [this] { FBody->cut(); });
    OnClick(copy, [this] { FBody->copy(); });
    clipboard->AddLargeButton(paste);
    clipboard->AddSmallButton(cut);
    clipboard->AddSmallButton(copy);

    TRibbonGroup* basic = tab->AddGroup(tr("Basic Text"));
    FBasicText = basic;
    basic->AddWidget(BasicTextBlock());

    TRibbonGroup* spelling = tab->AddGroup(tr("Spelling"));
    QAction* check = Command("actCheckSpelling", tr("Check Spelling"), "spellcheck", Qt::Key_F7);
    OnClick(check, [this] { CheckSpelling(*FBody, FLoader.SpellChecker(), this); });
    spelling->AddLargeButton(check);

    TRibbonGroup* emails = tab->AddGroup(tr("Emails"));
    QAction* addresses = Command("actEmailAddresses", tr("Email Addresses"), "person-lines-fill");
    OnClick(addresses, [this] { PickRecipients(0); });
    emails->AddLargeButton(addresses);

    TRibbonGroup* include = tab->AddGroup(tr("Include"));
    QAction* attach = Command("actAttachFile", tr("Attach File"), "paperclip");
    OnClick(attach, [this] { AttachFiles(); });
    include->AddSmallButton(attach);
    QAction* signature = Command("actSignature", tr("Signature"), "pen");
    auto* signatures = new QMenu(this);
    signatures->addAction(tr("Main"), this, [this] { RunAction(this, [this] { InsertSignature(); }); });
    signatures->addAction(tr("Signature..."), this, [this] { RunAction(this, [this] { ShowSignatures(this); }); });
    signature->setMenu(signatures);
    OnClick(signature, [this] { InsertSignature(); });
    // The button itself inserts the signature, and its arrow opens the menu, which offers the same
    // command and the signature window.
    include->AddSmallButton(signature)->setPopupMode(QToolButton::MenuButtonPopup);

    TRibbonGroup* tags = tab->AddGroup(tr("Tags"));
    FHigh = Command("actHighImportance", tr("High Importance"), "exclamation-lg");
    FLow = Command("actLowImportance", tr("Low Importance"), "arrow-down");
    for (QAction* tag : {FHigh, FLow}) {
        tag->setCheckable(true);
        tags->AddSmallButton(tag);
    }
    // Never both down; both may be up.
    connect(FHigh, &QAction::toggled, this, [this](bool down) {
        // Raising the other button makes it signal in turn, but with down false, so the two
        // handlers do not chase each other.
        if (down)
            FLow->setChecked(false);
    });
    connect(FLow, &QAction::toggled, this, [this](bool down) {
        if (down)
            FHigh->setChecked(false);
    });
    return ribbon;
}

QWidget* TFormHB8EmailEditor::BasicTextBlock()
{
    FFontSize->setEditable(true);
    FFontSize->addItems(FontSizes);
    FFontSize->setCurrentText(QString::number(BodySize));
    FFontSize->setFixedWidth(52);
    FFontName->setFixedWidth(110);
    FFontName->setCurrentFont(QFont(BodyFont));
    // The boxes take the focus on a click but not with Tab, so tabbing through the window passes
    // them by.
    for (QComboBox* box : std::initializer_list<QComboBox*>{FFontName, FFontSize})
        box->setFocusPolicy(Qt::ClickFocus);

    QAction* grow = Command("actGrowFont", tr("Grow Font"), "zoom-in");
    QAction* shrink = Command("actFontShrink", tr("Font Shrink"), "zoom-out");
    FBullets = Command("actBullets", tr("Bullets"), "list-ul");
    FNumbering = Command("actNumbering", tr("Numbering"), "list-ol");
    FBold = Command("actBold", tr("Bold"), "type-bold", QKeySequence::Bold);
    FItalic = Command("actItalic", tr("Italic"), "type-italic", QKeySequence::Italic);
    FUnderline = Command("actUnderline", tr("Underline"), "type-underline", QKeySequence::Underline);
    FLeft = Command("actLeftJustified", tr("Left Justified"), "text-left");
    FCenter = Command("actCenter", tr("Center"), "text-center");
    FRight = Command("actRight", tr("Right"), "text-right");
    QAction* prior = Command("actPriorLevel", tr("Prior Level"), "text-indent-right");
    QAction* next = Command("actNextLevel", tr("Next Level"), "text-indent-left");
    for (QAction* toggle : {FBullets, FNumbering, FBold, FItalic, FUnderline, FLeft, FCenter, FRight})
        toggle->setCheckable(true);
    // Their keys belong to the body: in the other boxes they are those boxes' own.
    for (QAction* style : {FBold, FItalic, FUnderline}) {
        // Command() has added these three to the form for the whole window. They are taken off it
        // and given to the body, where the widget context limits their keys to the time it has the
        // focus.
        removeAction(style);
        style->setShortcutContext(Qt::WidgetShortcut);
        FBody->addAction(style);
    }

    // This signal also comes when code sets the font, so ShowAttributes() has to block it;
    // otherwise moving the caret would write the displayed font into the text. The family is
    // merged, which keeps size, weight and colour.
    OnSignal(FFontName, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        QTextCharFormat format;
        format.setFontFamilies({font.family()});
        FBody->mergeCurrentCharFormat(format);
    });
    // textActivated comes from the user's choice alone, not from setCurrentText(). Step 0 applies
    // the size in the box as it stands.
    OnSignal(FFontSize, &QComboBox::textActivated, this, [this](const QString&) { SetSize(0); });
    OnClick(grow, [this] { SetSize(+1); });
    OnClick(shrink, [this] { SetSize(-1); });
    // The button has already flipped when its click arrives, so isChecked() is the state wanted
    // and not the one before.
    OnClick(FBold, [this] { FBody->setFontWeight(FBold->isChecked() ? QFont::Bold : QFont::Normal); });
    OnClick(FItalic, [this] { FBody->setFontItalic(FItalic->isChecked()); });
    OnClick(FUnderline, [this] { FBody->setFontUnderline(FUnderline->isChecked()); });
    OnClick(FBullets, [this] { ToggleList(QTextListFormat::ListDisc); });
    OnClick(FNumbering, [this] { ToggleList(QTextListFormat::ListDecimal); });
    OnClick(FLeft, [this] { Align(Qt::AlignLeft); });
    OnClick(FCenter, [this] { Align(Qt::AlignHCenter); });
    OnClick(FRight, [this] { Align(Qt::AlignRight); });
    OnClick(prior, [this] { PriorLevel(); });
    OnClick(next, [this] {
        QTextCursor cursor = FBody->textCursor();
        ChangeLevel(cursor, +1);
        ShowAttributes();
    });

    // The colour button applies its colour; its arrow opens the gallery, whose choice it applies too.
    auto* colorMenu = new QMenu(this);
    FColors = new TColorPickerController(*colorMenu, nullptr, this);
    FColors->SetColor(Qt::black);
    // Here the default colour is none at all, so that the reader's own shows.
    if (auto* none = colorMenu->findChild<QAction*>("ColorDefault"))
        none->setText(tr("No Color"));
    QAction* color = Command("actFontColor", tr("Font Color"), {});
    // The command is made without an icon because its picture shows the current colour and is
    // drawn anew whenever that changes.
    color->setIcon(FColors->Glyph());
    color->setMenu(colorMenu);
    OnClick(color, [this] { ApplyColor(FColors->Color()); });
    connect(FColors, &TColorPickerController::ColorChanged, color, [this, color] { color->setIcon(FColors->Glyph()); });
    // Kept apart from ColorChanged, which just redraws the icon: this signal is what alters the
    // text.
    connect(FColors, &TColorPickerController::ColorChosen, this, [this](const QColor& chosen) { ApplyColor(chosen); });
    QToolButton* colorButton = SmallButton(color);
    colorButton->setPopupMode(QToolButton::MenuButtonPopup);

    auto* block = new QWidget;
    // The qualification reaches the free function; inside the class the plain name would find the
    // form's own SetContent().
    harbane::SetContent(
        block,
        Column{Row{FFontName, FFontSize, SmallButton(grow), SmallButton(shrink), colorButton, Stretch()}.Margins(0),
               Row{SmallButton(FBullets), SmallButton(FNumbering), SmallButton(FBold), SmallButton(FItalic),
                   SmallButton(FUnderline), SmallButton(FLeft), SmallButton(FCenter), SmallButton(FRight),
                   SmallButton(prior), SmallButton(next), Stretch()}
                   .Margins(0)
                   .Spacing(0)}
            .Margins(0));
    return block;
}

void TFormHB8EmailEditor::ApplyColor(const QColor& color)
{
    // A valid colour is merged into the selection's format. An invalid one stands for no colour,
    // and merging can add or replace a property but not remove it, so ClearTextColor() does that
    // instead.
    if (color.isValid()) {
        QTextCharFormat format;
        format.setForeground(color);
        FBody->mergeCurrentCharFormat(format);
        return;
    }
    QTextCursor cursor = FBody->textCursor();
    ClearTextColor(cursor);
    FBody->setTextCursor(cursor);
}

void TFormHB8EmailEditor::InsertSignature()
{
    const TSignaturePaths paths = SetSignaturePaths();
    // Without a signature file the command does nothing and shows no message.
    if (!QFile::exists(paths.RtfFile))
        return;
    QTextDocument signature;
    LoadSignature(paths, signature);
    // A cursor of its own puts the signature at the end of the message, wherever the user's caret
    // stands. The new block keeps it off the last line of text, and the fragment carries its
    // formatting over from the temporary document.
    QTextCursor cursor(FBody->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertFragment(QTextDocumentFragment(&signature));
}

void TFormHB8EmailEditor::LoadEmailAccounts()
{
    TSMTPSettingsList& accounts = *FLoader.SMTPSettingsList;
    accounts.Initialize();
    // The box is emptied first because this runs again after the account settings have been open;
    // otherwise the accounts would be listed twice.
    FFrom->clear();
    for (const auto& [address, id] : accounts.ComboItems())
        FFrom->addItem(address, id);
    // By id: two accounts may share an address.
    const auto preferred = accounts.GetDefaultSettings();
    // With no default account, or one whose id is not in the box, the index is -1 and nothing is
    // chosen. DoSend() then asks the user to choose.
    FFrom->setCurrentIndex(preferred ? FFrom->findData(preferred->ID) : -1);
}

// Fills the form from a message prepared elsewhere. Subject and addresses replace what the boxes
// hold, while text and attachments are added, so a second call would double those. The sender and
// the priority are not taken from the message.
void TFormHB8EmailEditor::LoadMessage(const TEmailMessage& message)
{
    FSubject->setText(message.Subject);
    FTo->setText(JoinAddresses(message.ToList));
    FCc->setText(JoinAddresses(message.CCList));
    FBcc->setText(JoinAddresses(message.BCCList));
    if (!message.Message.isEmpty()) {
        // One paragraph for each line, as plain text.
        QTextCursor cursor(FBody->document());
        cursor.movePosition(QTextCursor::End);
        // A line break in inserted text starts a new paragraph: the lines "Hello" and "Bye" become
        // two blocks, without a trailing empty one.
        cursor.insertText(message.Message.join('\n'));
    }
    for (const QString& path : message.AttachmentList)
        AddAttachment(path);
}

void TFormHB8EmailEditor::AddAttachment(const QString& path)
{
    // One icon for each kind of file, looked up when the first file of its kind comes.
    const bool hasKind = !QFileInfo(path).suffix().trimmed().isEmpty();
    const int kind = FIcons.AddFile(path);
    // FIconImages runs parallel to the kind numbers from FIcons, so this relies on new kinds being
    // numbered one after another. If it holds one icon and a file comes with kind 1, the second
    // icon is appended at index 1; a further file of kind 1 finds it there.
    if (hasKind && kind >= FIconImages.size())
        FIconImages += Icon(FileKindIconName(path));
    auto* item = new QListWidgetItem(hasKind ? FIconImages.at(kind) : Icon("file-earmark"), QFileInfo(path).fileName());
    QFont underlined = item->font();
    underlined.setUnderline(true);
    item->setFont(underlined);
    item->setData(PathRole, path);
    item->setToolTip(path);
    // The list takes ownership of the item, and the inserted row brings ResizeAttachmentPanel()
    // into play.
    FAttachments->addItem(item);
}

void TFormHB8EmailEditor::AttachFiles()
{
    for (const QString& path : OpenFilesDialog(tr("Attach File"), {}, {}, this))
        AddAttachment(path);
}

void TFormHB8EmailEditor::ResizeAttachmentPanel()
{
    const int count = FAttachments->count();
    FAttachedLabel->setVisible(count > 0);
    // The list is made visible before it is measured, and hidden again when its last row has gone.
    FAttachments->setVisible(count > 0);
    if (count == 0)
        return;
    // Every row shows, down to the bottom of the last one, unless that would leave the body no room. The rows are
    // laid out first: after a resize the list itself would do it only a moment later.
    FAttachments->doItemsLayout();
    const QRect last = FAttachments->visualItemRect(FAttachments->item(count - 1));
    // The rectangle is relative to the visible part, so the scroll position is added back, and
    // bottom() is the last pixel inside, hence the 1. A last row 20 high at top 24 ends at 43,
    // which gives 44; scrolled down by 24 it ends at 19, and 19 + 1 + 24 is 44 again.
    const int rows = last.bottom() + 1 + FAttachments->verticalScrollBar()->value();
    const int frame = 2 * FAttachments->frameWidth() + 2 * FAttachments->spacing();
    // The limit is a quarter of the window, but at least one row. In a window 720 high, rows and
    // frame of 46 give 46, while 300 is cut to 180 and the list scrolls. In a very low window the
    // last row's height wins over the quarter.
    FAttachments->setFixedHeight(std::min(rows + frame, std::max(last.height() + frame, height() / 4)));
}

void TFormHB8EmailEditor::RemoveAttachments()
{
    // Deleting an item takes it out of the list, which also signals the removed row.
    // selectedItems() returns a separate list of pointers, so the loop is not disturbed by the
    // selection shrinking meanwhile.
    qDeleteAll(FAttachments->selectedItems());
}

int TFormHB8EmailEditor::GetPriority() const
{
    if (FHigh->isChecked())
        return int(TMailPriority::Highest);
    return FLow->isChecked() ? int(TMailPriority::Lowest) : int(TMailPriority::Normal);
}

TEmailMessage TFormHB8EmailEditor::EditedMessage() const
{
    TEmailMessage message;
    // The HTML and the plain text are made from the same document at the same moment, so both
    // bodies say the same.
    message.BodyHTML = MessageHtml(*FBody->document());
    message.BodyTXT = FBody->toPlainText();
    // This is the address shown in the box; the account that sends is picked separately in
    // DoSend(), by its id.
    message.From = FFrom->currentText();
    message.Subject = FSubject->text();
    message.ToList = SplitAddresses(FTo->text());
    message.CCList = SplitAddresses(FCc->text());
    message.BCCList = SplitAddresses(FBcc->text());
    message.Priority = GetPriority();
    for (int row = 0; row < FAttachments->count(); ++row)
        message.AttachmentList += FAttachments->item(row)->data(PathRole).toString();
    return message;
}

bool TFormHB8EmailEditor::CheckRecipients()
{
    // The three boxes are judged as one list, so a single address in any of them is enough. The
    // semicolons keep the last address of one box from running into the first of the next.
    if (SplitAddresses(FTo->text() + ';' + FCc->text() + ';' + FBcc->text()).isEmpty()) {
        TaskMessage(tr("Email"), tr("There must be at least one email address in the TO, CC or BCC fields."), {},
                    tr("OK"), TTaskDialogIcon::tiInformation, this);
        return false;
    }
    if (FSubject->text().trimmed().isEmpty())
        return TaskDialogTwoButtons(tr("Email"), tr("Do you want to send this message without a subject?"), {},
                                    tr("Don't Send"), tr("Send Anyway"), TTaskDialogIcon::tiQuestion, this, FirstButton)
               == FirstButton + 1;
    return true;
}

// Checks the account, then the recipients, and sends. Each false return leaves the window open
// with its contents, so the user can correct them and try again.
bool TFormHB8EmailEditor::DoSend()
{
    if (FFrom->count() == 0) {
        TaskMessage(tr("Setup Accounts"), tr("You must setup at least one account to send messages."), {}, tr("OK"),
                    TTaskDialogIcon::tiInformation, this);
        return false;
    }
    const auto account = FLoader.SMTPSettingsList->GetSettings(FFrom->currentData().toInt());
    // The index is tested as well as the account, because with nothing chosen the data converts to
    // id 0, which says nothing about a choice.
    if (FFrom->currentIndex() < 0 || !account) {
        TaskMessage(tr("Choose Account"), tr("Please choose your email account to send this message."), {}, tr("OK"),
                    TTaskDialogIcon::tiInformation, this);
        return false;
    }
    // The client is shared through the loader, so it gets the chosen account's settings anew for
    // each attempt, before Send() uses it.
    FLoader.SMTPClient->SetSMTPSettings(*account);
    if (!CheckRecipients())
        return false;

    // The result is declared outside the block so that the wait cursor is gone before
    // ReportSendResult() may show a dialog.
    TSendResult result;
    {
        const TWaitCursor busy;
        result = EditedMessage().Send(*FLoader.SMTPClient);
    }
    if (!ReportSendResult(result, this))
        return false;
    FSent = true;
    done(mrOk);
    return true;
}

void TFormHB8EmailEditor::PickRecipients(int addressType)
{
    const TPickedAddresses picked{SplitAddresses(FTo->text()), SplitAddresses(FCc->text()),
                                  SplitAddresses(FBcc->text())};
    // The search starts from the addresses already in the boxes, and its result replaces them.
    // When it returns no choice the boxes keep their text.
    if (const auto chosen = ShowRecipientSearch(*FLoader.Search, picked, addressType, {}, this)) {
        FTo->setText(JoinAddresses(chosen->TO));
        FCc->setText(JoinAddresses(chosen->CC));
        FBcc->setText(JoinAddresses(chosen->BCC));
    }
}

// Brings the ribbon in line with the text at the caret. It is called after commands as well as on
// caret movement, since a checkable button flips on each click, whether or not the text changed
// with it.
void TFormHB8EmailEditor::ShowAttributes()
{
    const QTextCharFormat format = FBody->currentCharFormat();
    // The blockers last to the end of the method, so showing a font does not apply it.
    const QSignalBlocker nameBlocker(FFontName);
    const QSignalBlocker sizeBlocker(FFontSize);
    if (!format.fontFamilies().toStringList().isEmpty())
        FFontName->setCurrentFont(QFont(format.fontFamilies().toStringList().first()));
    // Text without a size of its own reports 0 or less, and the document's default size is shown
    // for it.
    const double size = format.fontPointSize() > 0 ? format.fontPointSize() : BodySize;
    FFontSize->setCurrentText(QString::number(size));
    // Weights above bold count as bold too.
    FBold->setChecked(format.fontWeight() >= QFont::Bold);
    FItalic->setChecked(format.fontItalic());
    FUnderline->setChecked(format.fontUnderline());
    // Text with no colour set is told apart from text set to black: the first shows the default
    // choice, the second black.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        FColors->SetColor(format.foreground().color());
    else
        FColors->ChooseDefault();
    const Qt::Alignment alignment = FBody->alignment();
    FLeft->setChecked(alignment & Qt::AlignLeft);
    FCenter->setChecked(alignment & Qt::AlignHCenter);
    FRight->setChecked(alignment & Qt::AlignRight);
    // Outside a list the pointer is null and both buttons are up; within one, each style that is
    // not a bullet counts as numbering.
    const QTextList* list = FBody->textCursor().currentList();
    FBullets->setChecked(list && IsBulleted(list->format().style()));
    FNumbering->setChecked(list && !IsBulleted(list->format().style()));
}

void TFormHB8EmailEditor::SetSize(int step)
{
    if (FFontSize->currentText().trimmed().isEmpty())
        FFontSize->setCurrentText(QString::number(BodySize));
    if (step != 0) {
        const int index = int(FontSizes.indexOf(FFontSize->currentText()));
        // "11" has index 3, so growing gives index 4, "12". At "72", index 15, growing stays at
        // 15, and at "8" shrinking stays at 0. A size that is not listed, such as "13", has index
        // -1 and goes to "11" in either direction.
        const int moved =
            std::clamp(index < 0 ? int(FontSizes.indexOf("11")) : index + step, 0, int(FontSizes.size()) - 1);
        FFontSize->setCurrentText(FontSizes[moved]);
    }
    bool isNumber = false;
    const double size = FFontSize->currentText().toDouble(&isNumber);
    // Sizes outside the list are accepted when typed, "10.5" for instance. Text such as "abc", or
    // a size of 0, throws before the body is touched.
    if (!isNumber || size <= 0)
        throw EError(tr("\"%1\" is not a valid font size.").arg(FFontSize->currentText()));
    FBody->setFontPointSize(size);
}

void TFormHB8EmailEditor::PriorLevel()
{
    QTextCursor cursor = FBody->textCursor();
    // The qualifier calls the free function; the plain name would be this method calling itself.
    const bool moved = email::PriorLevel(cursor);
    FBody->setTextCursor(cursor);
    ShowAttributes();
    // This must follow ShowAttributes(), which sets both buttons from the list at the caret.
    if (!moved) {
        FBullets->setChecked(false);
        FNumbering->setChecked(false);
    }
}

void TFormHB8EmailEditor::Align(Qt::Alignment alignment)
{
    FBody->setAlignment(alignment);
    // The three buttons act as one choice. Clicking the one that is already down would raise it
    // although the alignment stays, and this puts it down again.
    ShowAttributes();
}

void TFormHB8EmailEditor::ToggleList(QTextListFormat::Style style)
{
    QTextCursor cursor = FBody->textCursor();
    // Asking for the kind of list that is already there takes the text out of it: an item at
    // indent 2 is changed by -2, back to 0. With the other kind, or no list, a new one is made at
    // indent 1.
    if (QTextList* list = cursor.currentList(); list && IsBulleted(list->format().style()) == IsBulleted(style)) {
        ChangeLevel(cursor, -list->format().indent());
    } else {
        QTextListFormat format;
        format.setStyle(style);
        format.setIndent(1);
        cursor.createList(format);
    }
    ShowAttributes();
}

void TFormHB8EmailEditor::CycleCase()
{
    QTextCursor cursor = FBody->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    // Still no selection means that the caret is not at a word; leaving here does not advance the
    // cycle.
    if (!cursor.hasSelection())
        return;
    // The start is noted first because inserting replaces the selection and leaves the cursor
    // behind the text. With start 10 and a result of 5 characters, 10 to 15 is selected again, so
    // the next press works on the same text. The result's own length is used, as changing case can
    // change it.
    const int start = cursor.selectionStart();
    const QString changed = CycledCase(cursor.selectedText(), FCaseCycle++);
    cursor.insertText(changed);
    cursor.setPosition(start);
    cursor.setPosition(start + int(changed.size()), QTextCursor::KeepAnchor);
    FBody->setTextCursor(cursor);
}

bool TFormHB8EmailEditor::BodyKey(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    QTextCursor cursor = FBody->textCursor();
    if (modifiers == Qt::AltModifier && key.key() == Qt::Key_Backspace) {
        FBody->undo();
    } else if (modifiers == (Qt::ShiftModifier | Qt::AltModifier) && key.key() == Qt::Key_Left) {
        PriorLevel();
        // Returns here because PriorLevel() has already updated the buttons and may have raised
        // the list buttons; the ShowAttributes() at the end would set those again.
        return true;
    } else if (modifiers == (Qt::ShiftModifier | Qt::AltModifier) && key.key() == Qt::Key_Right) {
        ChangeLevel(cursor, +1);
    } else if (modifiers == (Qt::ShiftModifier | Qt::AltModifier)
               && (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down)) {
        MoveParagraph(cursor, key.key() == Qt::Key_Up ? -1 : +1);
        // The local cursor is a copy, so it is handed back for the caret to go along with the
        // moved paragraph.
        FBody->setTextCursor(cursor);
    } else if (modifiers == Qt::ShiftModifier && key.key() == Qt::Key_F3) {
        CycleCase();
    } else {
        return false;
    }
    ShowAttributes();
    return true;
}

bool TFormHB8EmailEditor::eventFilter(QObject* watched, QEvent* event)
{
    // A key arrives twice, first as ShortcutOverride. Accepting that one makes Qt deliver it as a
    // normal key press instead of a shortcut. The undo runs on the press alone, so once, and
    // returning true there keeps the focused box from undoing its own text.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Undo and redo act on the body, whichever box has the focus.
        if (IsUndoKey(key) || IsRedoKey(key)) {
            if (event->type() == QEvent::KeyPress)
                IsUndoKey(key) ? FBody->undo() : FBody->redo();
            event->accept();
            return event->type() == QEvent::KeyPress;
        }
        if (watched == FBody && event->type() == QEvent::KeyPress) {
            bool handled = false;
            // The answer comes back through the captured variable; true stops the key before the
            // body handles it itself.
            RunAction(this, [&] { handled = BodyKey(key); });
            return handled;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        // The font boxes inside the group are not watched, so clicking into one leaves the group
        // enabled and usable.
        if (watched == FBody)
            FBasicText->setEnabled(true);
        else if (watched == FTo)
            FBasicText->setEnabled(false);
    }
    // The viewport, as the list's own size changes before its viewport's does.
    if (watched == FAttachments->viewport() && event->type() == QEvent::Resize)
        ResizeAttachmentPanel();
    if (watched == FBody && event->type() == QEvent::MouseButtonPress)
        FCaseCycle = 0;
    return TVXForm::eventFilter(watched, event);
}

void TFormHB8EmailEditor::keyPressEvent(QKeyEvent* event)
{
    // Catches undo and redo from widgets that eventFilter() does not watch, such as the From box,
    // when they leave the key unused and it reaches the form.
    if (IsUndoKey(*event) || IsRedoKey(*event)) {
        IsUndoKey(*event) ? FBody->undo() : FBody->redo();
        return;
    }
    TVXForm::keyPressEvent(event);
}

bool ShowEmailEditor(TLoader& loader, const TEmailMessage* message)
{
    TConnectionDialogs prompts;
    // The loader must be ready before the form is built, since the constructor already uses its
    // spell checker and its accounts. No form exists at this point, so the message has no owner.
    if (!loader.Initialize(prompts)) {
        TaskMessage(TFormHB8EmailEditor::tr("Email"), TFormHB8EmailEditor::tr("Cannot connect to the database."), {},
                    TFormHB8EmailEditor::tr("OK"), TTaskDialogIcon::tiError, nullptr);
        return false;
    }
    TFormHB8EmailEditor editor(loader);
    if (message)
        editor.LoadMessage(*message);
    editor.ShowModal();
    // True says that the window was shown, not that the message was sent.
    return true;
}

} // namespace harbane::email
