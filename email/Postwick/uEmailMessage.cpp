/*
 * Sends a message through the caller's client, joining each address list into one string; the
 * attachments travel as client state, not as an argument.
 */
#include "email/Postwick/uEmailMessage.h"

#include "email/recipients/uAddressLists.h"

namespace harbane::email {

TSendResult TEmailMessage::Send(TTOLMSMTPClient& client) const
{
    client.Attachments = AttachmentList;
    return client.SendMessage(Subject, JoinAddresses(ToList), JoinAddresses(CCList), JoinAddresses(BCCList), BodyHTML,
                              BodyTXT, Priority);
}

} // namespace harbane::email
