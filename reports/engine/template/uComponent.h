#pragma once

#include "reports/engine/pages/uStyles.h"
#include "reports/engine/template/uProperties.h"

#include <QRectF>

namespace harbane::reports {

/// What the report writer may not do to an object.
struct TRestrictions
{
    bool DontModify = false;
    bool DontMove = false;
    bool DontSize = false;
    bool DontDelete = false;
};

/// A node of a template: the report, a page, a band or an object. It owns what lies on it.
class TComponent : public TPersistent
{
    Q_DECLARE_TR_FUNCTIONS(TComponent)

public:
    using TChildren = std::vector<std::unique_ptr<TComponent>>;

    QString Name;
    // In report units, from the corner of the band, or else of the page's margins.
    qreal Left = 0;
    qreal Top = 0;
    qreal Width = 0;
    qreal Height = 0;
    bool Visible = true;
    int Group = 0; ///< objects with the same number above 0 are selected together
    TRestrictions Restrictions;
    TFont Font;
    bool ParentFont = false;
    QString OnBeforePrint;
    QString OnAfterPrint;

    QRectF Bounds() const { return {Left, Top, Width, Height}; }
    void SetBounds(const QRectF& bounds);
    const TFont& EffectiveFont() const { return ParentFont && FParent ? FParent->EffectiveFont() : Font; }

    /// Writes a property as a user or a script means it: a font that is changed is no longer the parent's, for
    /// instance.
    virtual void Change(const TProperty& property, const QVariant& value);

    TComponent* Parent() const { return FParent; }
    /// In the order of painting.
    const TChildren& Children() const { return FChildren; }
    virtual bool CanHold(const TComponent& /*child*/) const { return false; }

    /// An index of -1 appends. Throws EError for a child that cannot lie here; names are not checked.
    TComponent& Insert(std::unique_ptr<TComponent> child, int index = -1);
    std::unique_ptr<TComponent> Take(const TComponent& child);
    /// -1 for what is no child.
    int IndexOf(const TComponent& child) const;

    /// With everything on it, under the same names.
    std::unique_ptr<TComponent> Clone() const;

    /// Everything below this, each before its own children.
    std::vector<TComponent*> Descendants() const;
    /// Among the descendants, in any case.
    TComponent* Find(QStringView name) const;

    template <class T>
    std::vector<T*> ChildrenOf() const
    {
        std::vector<T*> found;
        for (const auto& child : FChildren)
            if (auto* wanted = dynamic_cast<T*>(child.get()))
                found.push_back(wanted);
        return found;
    }

    /// The nearest one above this, or null.
    template <class T>
    T* Ancestor() const
    {
        auto* wanted = dynamic_cast<T*>(FParent);
        return wanted || !FParent ? wanted : FParent->Ancestor<T>();
    }

    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

protected:
    TComponent() = default;

    /// Takes the properties of another of the same kind.
    void CopyProperties(const TComponent& source);
    /// Replaces the children with those of `source`, which is left without any.
    void AdoptChildren(TComponent& source);

    static TProperties IdentityProperties();
    static TProperties BoundsProperties();
    static TProperties FontProperties();
    static TProperties HandlerProperties();

private:
    TComponent* FParent = nullptr;
    TChildren FChildren;
};

/// Every kind of page, band and object.
const std::vector<const TKind*>& ComponentKinds();
/// Null when there is none of that name.
const TKind* FindKind(QStringView name);
/// Without a name and without a size.
std::unique_ptr<TComponent> CreateComponent(const TKind& kind);

/// Whether a script can write the name: a letter or "_", and then digits too.
bool IsIdentifier(QStringView name);

} // namespace harbane::reports
