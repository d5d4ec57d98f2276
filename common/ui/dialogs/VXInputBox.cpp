/*
 * Asks for one line of text on a modal form. InputBox calls InputBoxMaxLength, which calls
 * InputBoxWithOption without an option caption, and only that last function builds and shows the
 * form. The form keeps Save disabled while the text is blank, which is why the outer two can let
 * an empty string stand for a cancelled dialog.
 */
#include "common/ui/dialogs/VXInputBox.h"

#include "common/text/VXStrings.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXPaper.h"
#include "common/ui/forms/VXForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace harbane {

namespace {

class TFormCustomInput : public TVXForm
{
    Q_DECLARE_TR_FUNCTIONS(TFormCustomInput)

public:
    TFormCustomInput(const QString& caption, const QString& prompt, QWidget* owner) : TVXForm(owner)
    {
        setObjectName("FormCustomInput");
        setWindowTitle(caption);
        SetDefaultSize({400, 192});
        paper::Apply(*this);

        Value->setAccessibleName(prompt);
        QPushButton* save = paper::Button(*this, "btnSave", tr("Save"));
        QPushButton* cancel = paper::Button(*this, "btnCancel", tr("Cancel"));
        paper::Arrange(*this, {paper::Text("lbMsg", prompt), Value, Option}, paper::ButtonStrip({save, cancel}));

        save->setDefault(true);
        // Matches the field, which starts empty, since the handler below runs only when the text
        // changes. A default text set later enables the button through that handler; an empty one
        // changes nothing and leaves it disabled.
        save->setEnabled(false);
        Value->setFocus();
        connect(Value, &QLineEdit::textChanged, save,
                [save](const QString& text) { save->setEnabled(!Trim(text).isEmpty()); });
        OnClick(save, [this] { accept(); });
        OnClick(cancel, [this] { reject(); });
    }

    // Initialized here, so both widgets exist before the constructor's body arranges them. They
    // are public because InputBoxWithOption fills and reads them.
    QLineEdit* const Value = Named<QLineEdit>("edValue");
    QCheckBox* const Option = Named<QCheckBox>("cbxOption");
};

} // namespace

std::optional<QString> InputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                                QWidget* owner)
{
    const QString value = InputBoxMaxLength(caption, prompt, defaultText, owner, 0);
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

QString InputBoxMaxLength(const QString& caption, const QString& prompt, const QString& defaultText, QWidget* owner,
                          int maxLength)
{
    const auto answer = InputBoxWithOption(caption, prompt, defaultText, {}, false, owner, maxLength);
    return answer ? answer->Value : QString();
}

std::optional<TInputAnswer> InputBoxWithOption(const QString& caption, const QString& prompt,
                                               const QString& defaultText, const QString& optionCaption,
                                               bool optionChecked, QWidget* owner, int maxLength)
{
    TFormCustomInput form(caption, prompt, owner);
    // The limit is on typing: a longer text that is already stored must not be cut unseen.
    if (maxLength > 0)
        form.Value->setMaxLength(std::max(maxLength, int(defaultText.size())));
    // With a `maxLength` of 10 and a stored text of 14 characters the limit is 14, so the text
    // arrives whole.
    form.Value->setText(defaultText);
    form.Value->selectAll();
    form.Option->setText(optionCaption);
    form.Option->setChecked(optionChecked);
    // A hidden box still reports its state, so without a caption the answer carries
    // `optionChecked` back unchanged.
    form.Option->setHidden(optionCaption.isEmpty());

    if (form.ShowModal() != mrOk)
        return std::nullopt;
    return TInputAnswer{Trim(form.Value->text()), form.Option->isChecked()};
}

} // namespace harbane
