#pragma once

#include "common/ui/VXLayout.h"
#include "common/ui/forms/VXKeyPreview.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace harbane {

class TVXSizeGrip;

/// What ShowModal returns. A form may also end with a number of its own, through `done`.
constexpr int mrOk = QDialog::Accepted;
constexpr int mrCancel = 2;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

/// The default size of a large working window: a desk, a main list, a preview.
constexpr QSize LargeWindowSize(1024, 750);

/// The base of every window but a main window, modal or not.
///
/// It opens centred on its owner, as large as its layout needs or as SetDefaultSize says, and wholly on a screen.
/// Enter clicks the focused button, else the one that was made the default, else nothing. Escape, `reject` and the
/// frame's close button all ask the close query.
class TVXForm : public QDialog
{
    Q_OBJECT

public:
    explicit TVXForm(QWidget* owner = nullptr);
    ~TVXForm() override;

    /// Runs the form until it closes. Closing it without a result gives mrCancel.
    int ShowModal();

    void SetContent(const TLayoutItem& content);
    /// The size while none is saved. The form still grows to what its layout needs.
    void SetDefaultSize(const QSize& size) { FDefaultSize = size; }
    /// Centres on the screen instead of the owner.
    void SetCenterForm(bool center) { FCenterForm = center; }

    /// The file from which the geometry is restored, in the section ComponentName(*this).
    void SetFormSizeINI(const QString& fileName) { FFormSizeINI = fileName; }
    const QString& FormSizeINI() const { return FFormSizeINI; }
    /// Saves the geometry there whenever the form closes.
    void SetSaveFormSize(bool save) { FSaveFormSize = save; }
    /// The grip goes into the corner of `target`, or of the form.
    void SetShowSizeGrip(bool show, QWidget* target = nullptr);

    /// `preview` sees every key press before the focused control does, and swallows it by returning true.
    void SetKeyPreview(TKeyPreview::THandler preview);
    /// `query` is asked before the form closes without a result, and keeps it open by returning false.
    void SetCloseQuery(std::function<bool()> query) { FCloseQuery = std::move(query); }
    void SetCloseOnEscape(bool close) { FCloseOnEscape = close; }

    void setVisible(bool visible) override;
    void reject() override;

signals:
    /// Comes once, from the event loop, after the form has first been shown.
    void FirstShown();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Place();
    void SaveGeometry();

    QSize FDefaultSize;
    bool FCenterForm = false;
    bool FSaveFormSize = false;
    bool FCloseOnEscape = true;
    bool FPlaced = false;
    QString FFormSizeINI;
    QString FSaveKey;
    QPointer<TVXSizeGrip> FSizeGrip;
    std::unique_ptr<TKeyPreview> FKeyPreview;
    std::function<bool()> FCloseQuery;
};

/// `owner`, or when that is null the window in which the user is working.
QWidget* OwnerOrActiveWindow(QWidget* owner);

} // namespace harbane
