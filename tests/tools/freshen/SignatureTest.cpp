/*
 * Signs a small shell script with a fresh key and checks that IsSignedBy accepts exactly that
 * content, signature and public key together. Each forgery then departs from the accepted call in
 * one argument, so a wrong acceptance points to the check that failed.
 */
#include "tests/support/Test.h"
#include "tests/support/TestPublisher.h"
#include "tools/freshen/fwSignature.h"

namespace harbane::test {
namespace {

using namespace freshen;

TEST(SetupSignature, OnlyTheUnchangedFileSignedByThePublisherPasses)
{
    const TPublisher publisher("publisher");
    const TPublisher stranger("stranger");
    const QByteArray setup = "#!/bin/sh\necho installing\n";
    QByteArray changed = setup;
    // Index 3 is the 'b' of "/bin", so the copy starts "#!/xin/sh". Writing to it detaches the
    // copy, and setup itself stays as signed.
    changed[3] = 'x';
    ToolOutput("openssl",
               {"genpkey", "-algorithm", "rsa", "-pkeyopt", "rsa_keygen_bits:1024", "-out", TestFolder() + "rsa.pem"});
    const QString rsaKey =
        QString(ToolOutput("openssl", {"pkey", "-in", TestFolder() + "rsa.pem", "-pubout"})).split('\n').value(1);

    const QString signature = publisher.Sign(setup);
    EXPECT_TRUE(IsSignedBy(setup, signature, publisher.PublicKey()));

    struct TCase
    {
        const char* Name;
        QByteArray Content;
        QString Signature;
        QString PublicKey;
    };
    const TCase forgeries[] = {
        {"one changed byte", changed, signature, publisher.PublicKey()},
        {"another key", setup, stranger.Sign(setup), publisher.PublicKey()},
        {"no signature", setup, "", publisher.PublicKey()},
        {"a signature that is no Base64", setup, "@@" + signature, publisher.PublicKey()},
        {"no key", setup, signature, ""},
        {"a key of another kind", setup, signature, rsaKey},
        {"a key that is no key", setup, signature, "aGVsbG8="},
    };
    // EXPECT rather than ASSERT lets the remaining forgeries run after one is accepted, and the
    // streamed name says which.
    for (const TCase& forgery : forgeries)
        EXPECT_FALSE(IsSignedBy(forgery.Content, forgery.Signature, forgery.PublicKey)) << forgery.Name;
}

} // namespace
} // namespace harbane::test
