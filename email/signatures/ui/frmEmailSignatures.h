#pragma once

#include "common/ui/forms/VXForm.h"
#include "email/signatures/uEmailSignature.h"

namespace harbane::email {

class TFormSignatureEditor;

/// Where users write the signature that their messages end with.
class TFormEmailSignatures : public TVXForm
{
    Q_OBJECT

public:
    TFormEmailSignatures(TSignaturePaths paths, QWidget* owner);

    TFormSignatureEditor& Editor() const { return *FEditor; }

private:
    void Save();

    const TSignaturePaths FPaths;
    TFormSignatureEditor* FEditor;
};

/// Shows the signature dialog and returns when it closes.
void ShowSignatures(QWidget* owner = nullptr);

} // namespace harbane::email
