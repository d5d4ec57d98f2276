// The first Sunday, from the old check-in's data to the office's mail: the old data comes in, the station is set up,
// the updater looks for a newer version, a visitor is added with a picture, a family is checked in at the kiosk with
// what the old file knew of them, the claim ticket that was printed checks the child out with a signature, and the
// check-out log goes to the office by mail.

#include "tests/journeys/sunday/SundayJourney.h"

namespace harbane::test {
namespace {

class Sunday : public TSundayJourney
{
};
ON_BOTH_BACK_ENDS(Sunday);

TEST_P(Sunday, OldDataReachesTheKioskAndTheCheckOutByClaimTicketReachesTheMailedReport)
{
    // Each step needs what the one before it left.
    ASSERT_NO_FATAL_FAILURE(BringOldDataIn());
    ASSERT_NO_FATAL_FAILURE(SetUpStation());
    ASSERT_NO_FATAL_FAILURE(LogIn());
    ASSERT_NO_FATAL_FAILURE(SetUpKiosk());
    ASSERT_NO_FATAL_FAILURE(AddVisitor());
    ASSERT_NO_FATAL_FAILURE(CheckFamilyIn());
    ASSERT_NO_FATAL_FAILURE(CheckOutByTicket());
    ASSERT_NO_FATAL_FAILURE(MailReport());
}

} // namespace
} // namespace harbane::test
