#pragma once

#include "reports/engine/prepare/host/uRunContext.h"
#include "reports/engine/script/uScriptReference.h"

namespace harbane::reports {

/// A page, band or object as the script sees it: the properties of its kind's table.
class TComponentObject : public TScriptObject
{
    Q_DECLARE_TR_FUNCTIONS(TComponentObject)

public:
    /// With a group such as "Font", it stands for the properties of that group.
    TComponentObject(TRunContext& run, TComponent& component, QString group = {});

    TComponent& Component() const { return FComponent; }

    QString ClassName() const override;
    std::optional<TValue> Property(const TScriptName& name) override;
    bool SetProperty(const TScriptName& name, const TValue& value) override;

private:
    const TProperty* Find(const TScriptName& name) const;
    QVariant ToVariant(const TProperty& property, const TValue& value) const;

    TRunContext& FRun;
    TComponent& FComponent;
    QString FGroup;
};

TScriptObjectPtr MakeReportObject(TRunContext& run);
TScriptObjectPtr MakeEngineObject(TRunContext& run);
TScriptObjectPtr MakeOutlineObject(TRunContext& run);

/// The members of those three and of what they hand out, as far as no property table has them.
QList<TClassInfo> HostClasses();

} // namespace harbane::reports
