#pragma once

#include <QString>

namespace harbane::migrata {

/// The cipher calls of the converter's hosted login. The two PBES1 forms are worked out here with the suite's own
/// password cipher, for they would carry the customer's user name and key over plain HTTP; the two DES forms stay
/// requests to the maker's cipher service, whose address is a setting. Every failure gives the empty text.
class TCipherAPI
{
public:
    /// The service's address, "/api/tolmisapi.dll/" included; empty when installation.ini names none.
    static QString BaseAddress();

    static QString EncryptStringDES(const QString& text);
    static QString DecryptStringDES(const QString& text);
    static QString EncryptStringPBES1(const QString& text);
    static QString DecryptStringPBES1(const QString& text);
};

/// The published ROT47: each character from 33 to 126 moves 47 places within that range; twice gives the text back.
QString Rot47(const QString& text);

/// How db.ini keeps an enciphered text: method 0 is ROT47, method 1 the PBES1 cipher.
enum class TCredentialMethod { Rot47 = 0, PBES1 = 1 };

void WriteCredential(const QString& section, const QString& key, const QString& value, bool encipher,
                     TCredentialMethod method);
QString ReadCredential(const QString& section, const QString& key, bool decipher, TCredentialMethod method);

} // namespace harbane::migrata
