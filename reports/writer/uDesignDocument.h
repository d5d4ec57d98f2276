#pragma once

#include "reports/writer/uDesignSnapshot.h"

#include <QObject>

namespace harbane::reports {

class TDesignEdit;

/// The template that the report writer designs, with the page shown, the selection and the undo list. Every pane
/// follows its signals, and every change goes through a `TDesignEdit`, so that each user action is one undo step
/// however many objects it changes.
class TDesignDocument : public QObject
{
    Q_OBJECT

public:
    explicit TDesignDocument(TReportTemplate report = {}, QObject* parent = nullptr);
    ~TDesignDocument() override;

    const TReportTemplate& Report() const { return FReport; }
    /// Replaces the template and forgets the undo list. The first page that is not the data page is shown.
    void Load(TReportTemplate report);

    /// The report's pages that a user designs: all but the data page.
    std::vector<TPage*> Pages() const;
    /// Null while the script is shown.
    TPage* Page() const { return FPage; }
    void SetPage(TPage* page);

    /// In the order of selecting; the first one leads alignments.
    const std::vector<TComponent*>& Selection() const { return FSelection; }
    bool IsSelected(const TComponent& component) const;
    /// Keeps only what lies on the page shown.
    void Select(std::vector<TComponent*> components);

    /// The script's editor keeps an undo list of its own: a new text marks the report modified and is no step.
    void SetScript(const QString& script);

    bool IsModified() const { return FModified; }
    void SetModified(bool modified);

    bool CanUndo() const { return FStep > 0; }
    bool CanRedo() const { return FStep + 1 < FSteps.size(); }
    void Undo();
    void Redo();
    /// Steps recorded, the loaded template counting as the first.
    size_t StepCount() const { return FSteps.size(); }

    /// Writes one property of several components as one step. A value that does not suit any of them, or an object
    /// that may not be changed, changes nothing; the first throws EConvertError.
    void SetProperty(const std::vector<TComponent*>& components, const QString& name, const QVariant& value);

    /// A live change that is not yet a step, such as the objects following the mouse: panes that show the page
    /// repaint, the others wait for `Changed`.
    void NotifyMoving();

signals:
    /// A step was recorded, undone or redone, or another template was loaded.
    void Changed();
    void Moving();
    void SelectionChanged();
    void PageChanged();
    void ModifiedChanged(bool modified);

private:
    friend class TDesignEdit;

    void Record(const std::unordered_set<const TComponent*>& touched);
    void SelectPage();
    void RollBack(const std::unordered_set<const TComponent*>& touched);
    void GoTo(size_t step);
    /// After the template was rebuilt from a step: finds the page and the selection again by name.
    void Reattach(const QString& pageName, const QStringList& selected);

    TReportTemplate FReport;
    TSnapshotKeeper FKeeper;
    std::vector<TSnapshot> FSteps;
    size_t FStep = 0;
    bool FModified = false;
    TPage* FPage = nullptr;
    std::vector<TComponent*> FSelection;
    TDesignEdit* FOpenEdit = nullptr;
};

/// One user action on the template, like a transaction: the changes made while it lives become one undo step on
/// `Commit`, and are undone if it ends without one. Only one is open at a time.
class TDesignEdit
{
public:
    explicit TDesignEdit(TDesignDocument& document);
    ~TDesignEdit();

    TReportTemplate& Report() { return FDocument.FReport; }
    /// Before its properties are changed; adding, removing and moving things need no mention.
    void Touch(const TComponent& component) { FTouched.insert(&component); }
    /// Takes the component out of the template. It lives until the edit ends, so that its place can be restored.
    void Remove(TComponent& component);
    void Commit();

    TDesignEdit(const TDesignEdit&) = delete;
    TDesignEdit& operator=(const TDesignEdit&) = delete;

private:
    TDesignDocument& FDocument;
    std::unordered_set<const TComponent*> FTouched;
    std::vector<std::unique_ptr<TComponent>> FRemoved;
    bool FDone = false;
};

} // namespace harbane::reports
