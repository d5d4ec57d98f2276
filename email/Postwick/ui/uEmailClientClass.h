#pragma once

#include "email/Postwick/uEmailClientClassLoader.h"
#include "email/Postwick/uEmailMessage.h"

class QWidget;

namespace harbane::email {

/// Postwick's start-up: a request file is sent at once through the default account, or opened in the editor.
class TEmailClient
{
public:
    /// The request is the first argument, when it names a file.
    TEmailClient(TLoader& loader, const QStringList& arguments);

    /// Whether the message went out, or the editor was closed; false after anything that the user was told failed.
    bool InitClient();

    const QString& EmailMessageFile() const { return FEmailMessageFile; }
    const TEmailMessage& EmailMessage() const { return FEmailMessage; }

private:
    bool SilentSend();
    bool OpenEditor();

    TLoader& FLoader;
    QString FEmailMessageFile;
    TEmailMessage FEmailMessage;
};

/// Tells the user what came of a send: why it failed, or which addresses the server refused. Returns whether the
/// message went out.
bool ReportSendResult(const TSendResult& result, QWidget* owner);

/// Postwick's main.
int RunPostwick(int argc, char** argv);

} // namespace harbane::email
