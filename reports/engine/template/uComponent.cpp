/*
 * Keeps the tree of a template: nodes are inserted, taken out, cloned and searched here. A parent
 * owns its children, while each child points back through a plain FParent, so Insert, Take and
 * AdoptChildren change both sides together. Clone and Change write through property descriptions
 * instead of naming the fields.
 */
#include "reports/engine/template/uComponent.h"

#include "common/text/VXStrings.h"
#include "reports/engine/template/uPropertyTable.h"

namespace harbane::reports {

using namespace table;

void TComponent::SetBounds(const QRectF& bounds)
{
    bounds.getRect(&Left, &Top, &Width, &Height);
}

void TComponent::Change(const TProperty& property, const QVariant& value)
{
    // Comes before any write, so that an exception here leaves the font as it was.
    const QVariant checked = property.Checked(value);
    if (property.Name.startsWith(u"Font.")) {
        // Must run while ParentFont is still set, as EffectiveFont looks at it. If the parent's
        // font is bold and only the size is changed, the result stays bold.
        Font = EffectiveFont();
        ParentFont = false;
    }
    property.Store(*this, checked);
}

TComponent& TComponent::Insert(std::unique_ptr<TComponent> child, int index)
{
    if (!CanHold(*child))
        throw EError(tr("%1 cannot lie on %2.").arg(child->Kind().Name, Kind().Name));
    child->FParent = this;
    // An index past the end appends too, instead of running outside the vector.
    const bool appends = index < 0 || index > std::ssize(FChildren);
    return **FChildren.insert(appends ? FChildren.end() : FChildren.begin() + index, std::move(child));
}

std::unique_ptr<TComponent> TComponent::Take(const TComponent& child)
{
    const int index = IndexOf(child);
    // For a component that is no child the index is -1, which at() refuses with an exception
    // before anything has changed.
    std::unique_ptr<TComponent> taken = std::move(FChildren.at(index));
    FChildren.erase(FChildren.begin() + index);
    taken->FParent = nullptr;
    return taken;
}

int TComponent::IndexOf(const TComponent& child) const
{
    const auto found = std::ranges::find(FChildren, &child, &std::unique_ptr<TComponent>::get);
    return found == FChildren.end() ? -1 : int(found - FChildren.begin());
}

std::unique_ptr<TComponent> TComponent::Clone() const
{
    std::unique_ptr<TComponent> copy = CreateComponent(Kind());
    // Properties come before children because CanHold may depend on them, as it does on Vertical
    // in TBand.
    copy->CopyProperties(*this);
    // Drops whatever children the new component was created with, so that only the clones remain.
    copy->FChildren.clear();
    for (const auto& child : FChildren)
        copy->Insert(child->Clone());
    return copy;
}

void TComponent::CopyProperties(const TComponent& source)
{
    // Uses Store and not Change, so Font and ParentFont arrive as they are in the source; Change
    // would cut the tie to the parent's font.
    for (const TProperty& property : Kind().Properties)
        property.Store(*this, property.Read(source));
}

void TComponent::AdoptChildren(TComponent& source)
{
    FChildren = std::exchange(source.FChildren, {});
    // Without this the children would still point to their former parent.
    for (const auto& child : FChildren)
        child->FParent = this;
}

std::vector<TComponent*> TComponent::Descendants() const
{
    std::vector<TComponent*> all;
    for (const auto& child : FChildren) {
        all.push_back(child.get());
        std::ranges::copy(child->Descendants(), std::back_inserter(all));
    }
    return all;
}

// Goes depth first and does not test this component itself. Of several with the same name, the one
// that comes first in Descendants is found.
TComponent* TComponent::Find(QStringView name) const
{
    for (const auto& child : FChildren) {
        if (SameText(child->Name, name))
            return child.get();
        if (TComponent* found = child->Find(name))
            return found;
    }
    return nullptr;
}

TProperties TComponent::IdentityProperties()
{
    return {
        Member("Name", &TComponent::Name),
        Member("Visible", &TComponent::Visible),
        Member("Group", &TComponent::Group),
        Member("Restrictions.DontModify", &TComponent::Restrictions, &TRestrictions::DontModify),
        Member("Restrictions.DontMove", &TComponent::Restrictions, &TRestrictions::DontMove),
        Member("Restrictions.DontSize", &TComponent::Restrictions, &TRestrictions::DontSize),
        Member("Restrictions.DontDelete", &TComponent::Restrictions, &TRestrictions::DontDelete),
    };
}

TProperties TComponent::BoundsProperties()
{
    return {
        Member("Left", &TComponent::Left).AsPosition(),
        Member("Top", &TComponent::Top).AsPosition(),
        Member("Width", &TComponent::Width).AsExtent(),
        Member("Height", &TComponent::Height).AsExtent(),
    };
}

TProperties TComponent::FontProperties()
{
    return Join({FontOf(&TComponent::Font), {Member("ParentFont", &TComponent::ParentFont)}});
}

TProperties TComponent::HandlerProperties()
{
    return {
        Member("OnBeforePrint", &TComponent::OnBeforePrint).As(Handler),
        Member("OnAfterPrint", &TComponent::OnAfterPrint).As(Handler),
    };
}

bool IsIdentifier(QStringView name)
{
    // The test for emptiness must come first, since front() needs a character. "_2nd" passes and
    // "2nd" does not; letters of any alphabet count.
    return !name.isEmpty() && !name.front().isDigit()
           && std::ranges::all_of(name, [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
}

} // namespace harbane::reports
