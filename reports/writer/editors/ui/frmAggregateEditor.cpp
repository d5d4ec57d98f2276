/*
 * Builds the text of an aggregate call from a function, a data band and an expression, and shows
 * it as a sample while the user chooses. Every change runs FollowFunction(), which displays what
 * Expression() yields; EditAggregate() returns the same text after OK, so the sample is the
 * result.
 */
#include "reports/writer/editors/ui/frmAggregateEditor.h"

#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uPages.h"
#include "reports/writer/editors/uMemoFields.h"
#include "reports/writer/editors/ui/frmExpressionEditor.h"
#include "reports/writer/editors/ui/uEditorButtons.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace harbane::reports {

TAggregateEditorForm::TAggregateEditorForm(TEditorContext& context, const TPage* page, const TBand* band,
                                           QWidget* owner)
    : TVXForm(owner),
      FContext(context),
      FFunction(Named<QComboBox>(QStringLiteral("Function"))),
      FBand(Named<QComboBox>(QStringLiteral("DataBand"))),
      FArgument(Named<QLineEdit>(QStringLiteral("Argument"))),
      FSample(PlainLabel())
{
    setWindowTitle(tr("Insert Aggregate"));
    SetDefaultSize({440, 0});
    // The index in this box is cast to and from TAggregateKind, so the names must come in the
    // order of that enumeration.
    FFunction->addItems(AggregateNames());
    FFunction->setCurrentIndex(int(TAggregateKind::Sum));
    // Its data is an empty string, which Expression() passes on as the band's name.
    FBand->addItem(tr("(the band it stands in decides)"), QString());
    // Without a page the entry above is the only choice. Components that are no bands, and bands
    // whose data level is not above 0, are left out.
    if (page)
        for (const TComponent* each : page->Descendants())
            if (const auto* data = dynamic_cast<const TBand*>(each); data && data->DataLevel() > 0) {
                // The name is stored as data too, because Expression() reads the data and not the
                // caption.
                FBand->addItem(data->Name, data->Name);
                if (data == band)
                    FBand->setCurrentIndex(FBand->count() - 1);
            }
    auto* build = Named<QToolButton>(QStringLiteral("BuildArgument"));
    build->setText(QStringLiteral("…"));
    build->setToolTip(tr("Build Expression"));
    OnClick(build, [this] {
        // Cancelling the expression editor leaves the argument as it was.
        if (const auto built = EditExpression(FContext, FArgument->text(), {}, this))
            FArgument->setText(*built);
    });
    FSample->setObjectName(QStringLiteral("Sample"));
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    SetContent(Column{FormRows{{tr("Function"), FFunction},
                               {tr("Data band"), FBand},
                               {tr("Expression"), Row{Grow(FArgument), build}.Margins(0)}},
                      FSample, buttons});
    // A blank argument keeps the dialog open, except for Count, whose argument box is disabled.
    OnClick(buttons->button(QDialogButtonBox::Ok), [this] {
        if (FArgument->isEnabled() && FArgument->text().trimmed().isEmpty()) {
            TaskMessage(windowTitle(), tr("Please choose what the aggregate goes over."), {}, {},
                        TTaskDialogIcon::tiError, this);
            FArgument->setFocus();
            return;
        }
        accept();
    });
    connect(FFunction, &QComboBox::currentIndexChanged, this, &TAggregateEditorForm::FollowFunction);
    connect(FBand, &QComboBox::currentIndexChanged, this, &TAggregateEditorForm::FollowFunction);
    connect(FArgument, &QLineEdit::textChanged, this, &TAggregateEditorForm::FollowFunction);
    // The boxes were filled before the signals were connected, so the first state has to be set by
    // hand.
    FollowFunction();
}

void TAggregateEditorForm::FollowFunction()
{
    // The text stays in the disabled box and is there again when another function is chosen.
    FArgument->setEnabled(FFunction->currentIndex() != int(TAggregateKind::Count));
    FSample->setText(Expression());
}

QString TAggregateEditorForm::Expression() const
{
    return AggregateExpression(
        {TAggregateKind(FFunction->currentIndex()), FArgument->text(), FBand->currentData().toString()});
}

std::optional<QString> EditAggregate(TEditorContext& context, const TPage* page, const TBand* band, QWidget* owner)
{
    // The form lives on the stack, so its text is taken before it goes out of scope.
    TAggregateEditorForm form(context, page, band, owner);
    if (form.ShowModal() != mrOk)
        return std::nullopt;
    return form.Expression();
}

} // namespace harbane::reports
