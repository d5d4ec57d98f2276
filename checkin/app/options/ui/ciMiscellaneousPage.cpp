/*
 * Edits the organization's name and logo, the terms, the welcome text and the message for
 * unauthorized people. The constructor lays out groups that the methods build one by one, and
 * their controls write straight to FOptions, which must outlive the page. Since the options are
 * always up to date with the controls, the welcome example, the counter and the test window read
 * from them and not from the fields. OptionsChanged is what makes the example and the counter
 * refresh.
 */
#include "checkin/app/options/ui/ciMiscellaneousPage.h"

#include "checkin/app/options/ui/ciLogoEditor.h"
#include "common/ui/forms/VXForm.h"
#include "common/ui/forms/VXPanel.h"

#include <QPushButton>
#include <QRadioButton>

namespace harbane::checkin {
namespace {

/// Takes back as much of what was just typed or pasted as does not fit.
void LimitLength(QPlainTextEdit* memo, int maxLength)
{
    // Text that is already too long when the page opens stays whole until its first change.
    // Removing the excess emits textChanged again; that nested call finds nothing over the limit
    // and returns.
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [=] {
        const int excess = int(memo->toPlainText().size()) - maxLength;
        if (excess <= 0)
            return;
        QTextCursor cursor = memo->textCursor();
        // New text ends at the cursor, so the excess is cut just before it. With a limit of 10, a
        // text of 13 and the cursor at 5, characters 2 to 5 are selected and removed. A cursor at
        // 1 has too little before it, so it is moved to 3 and the first three go.
        cursor.setPosition(std::max(cursor.position(), excess));
        cursor.setPosition(cursor.position() - excess, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
}

} // namespace

TMiscellaneousPage::TMiscellaneousPage(TStationOptions& options)
    : FOptions(options),
      FChurchName(OptionField("churchName", options.ChurchName)),
      FLogoPath(OptionField("logoPath", options.ChurchLogo))
{
    const TLayoutItem left = Column{
        Group(tr("Organization Information"), Organization()),
        Group(tr("Logo"), Logo()),
        Grow(Group(tr("Check-In Terms"), Terms())),
    };
    const TLayoutItem right = Column{
        Grow(Group(tr("Self Check-In Message"), Welcome())),
        Grow(Group(tr("Unauthorized User Kiosk Message"), UnauthorizedMessage())),
    };
    Arrange(tr("Enter your church information as you want them to display on labels."),
            Column{Grow(Row{Grow(left), Grow(right)}), Group(tr("Report Options"), ReportOptions())});
}

TLayoutItem TMiscellaneousPage::Organization()
{
    // Stops typing only; setText still works, which Logo relies on.
    FLogoPath->setReadOnly(true);
    FLogoPath->setToolTip(FOptions.ChurchLogo);
    return FormRows{{tr("Name:"), FChurchName}, {tr("Logo Image Path:"), FLogoPath}};
}

TLayoutItem TMiscellaneousPage::Logo()
{
    auto* logo = new TLogoEditor(FOptions.ChurchLogo);
    // This is also how the logo gets stored: setText makes the field emit textChanged, and its
    // OptionField connection writes ChurchLogo. Without the field the choice would be lost. An
    // empty name from clearing takes the same way.
    connect(logo, &TLogoEditor::LogoChosen, FLogoPath, &QLineEdit::setText);
    connect(logo, &TLogoEditor::LogoChosen, FLogoPath, &QLineEdit::setToolTip);
    return logo;
}

TLayoutItem TMiscellaneousPage::Terms()
{
    QPlainTextEdit* terms = OptionMemo("terms", FOptions.CheckInTerms);
    QLabel* caption = PlainLabel(tr("Terms Text:"));
    caption->setBuddy(terms);
    return Column{caption, Grow(terms),
                  Note(tr("This text will be displayed at the bottom of the self-check in kiosk."))}
        .Spacing(4);
}

TLayoutItem TMiscellaneousPage::ReportOptions()
{
    return Row{
        OptionBox("reportTools", tr("Show Report Editor Tools"), FOptions.EditReportTools),
        Grow(Note(tr("This will enable the report editing features of the Check In report manager."))),
    }
        .Spacing(16);
}

TLayoutItem TMiscellaneousPage::Welcome()
{
    auto* standard = Named<QRadioButton>("defaultWelcome", tr("Default"));
    auto* custom = Named<QRadioButton>("customWelcome", tr("Custom"));
    (FOptions.CustomWelcome ? custom : standard)->setChecked(true);
    // Connecting one of the two is enough, because choosing either button toggles the custom one.
    // It comes after the first setChecked, so opening the page changes no option.
    connect(custom, &QRadioButton::toggled, this, [this](bool checked) { Change(FOptions.CustomWelcome, checked); });

    QLabel* example = Text({});
    QLabel* caption = PlainLabel(tr("Custom Message"));
    QLabel* counter = PlainLabel();
    QPlainTextEdit* message = OptionMemo("welcomeText", FOptions.WelcomeText);
    caption->setBuddy(message);
    // OptionMemo connected its handler first, so an overlong paste is briefly written to
    // WelcomeText and then overwritten by the shortened text.
    LimitLength(message, TStationOptions::MaxWelcomeLength);

    // Captures the labels by value, as it outlives this method, and reads the options anew each
    // time. An empty church name shows the placeholder.
    const auto describe = [this, example, counter] {
        const QString& name = FOptions.ChurchName;
        example->setText(tr("Welcome to %1").arg(name.isEmpty() ? tr("<Organization Name>") : name));
        counter->setText(tr("%1 of %2").arg(FOptions.WelcomeText.size()).arg(TStationOptions::MaxWelcomeLength));
    };
    describe();
    // Any option of the page triggers it, which is how typing in the name field reaches the
    // example.
    connect(this, &TOptionsPage::OptionsChanged, this, describe);

    Follow(standard, example, &QWidget::setEnabled);
    for (QWidget* control : std::initializer_list<QWidget*>{caption, counter, message})
        Follow(custom, control, &QWidget::setEnabled);

    // Gives both buttons the width of the wider one, so that the example and the caption beside
    // them start at the same place.
    const int choiceWidth = std::max(standard->sizeHint().width(), custom->sizeHint().width());
    standard->setMinimumWidth(choiceWidth);
    custom->setMinimumWidth(choiceWidth);
    return Column{Row{standard, Grow(example)}, Row{custom, Grow(caption), counter}, Grow(message)};
}

TLayoutItem TMiscellaneousPage::UnauthorizedMessage()
{
    auto* test = Named<QPushButton>("testKioskMessage", tr("Test Kiosk Message"));
    OnClick(test, [this] { TestKioskMessage(); });
    return Column{
        Grow(FormRows{
            {tr("Title:"), OptionField("unauthorizedTitle", FOptions.UnauthorizedTitle)},
            {tr("Message:"), OptionMemo("unauthorizedBody", FOptions.UnauthorizedBody)},
            {tr("Extra Info:"), OptionField("unauthorizedExtra", FOptions.UnauthorizedExtra)},
        }),
        Note(tr("This message will be displayed to unauthorized people who try to check in.")),
        Buttons{test},
    };
}

void TMiscellaneousPage::TestKioskMessage()
{
    // Shows what is typed at this moment. An empty part keeps its separators: "Stop", no body and
    // "Ask staff" are joined with four line breaks between them.
    QLabel* message = Text(
        QStringList{FOptions.UnauthorizedTitle, FOptions.UnauthorizedBody, FOptions.UnauthorizedExtra}.join("\n\n"));
    QFont font = message->font();
    font.setPointSize(13);
    font.setBold(true);
    message->setFont(font);
    message->setAlignment(Qt::AlignCenter);

    auto* panel = new TVXPanel;
    SetContent(panel, Column{message}.Margins(20));
    panel->SetColor(Qt::yellow, Qt::black);

    TVXForm window(this);
    window.setWindowFlag(Qt::Tool);
    window.setWindowTitle(tr("Test Kiosk Message"));
    window.SetDefaultSize({700, 300});
    window.SetContent(Column{panel}.Margins(0));
    window.ShowModal();
}

} // namespace harbane::checkin
