// The shared-report service's replies: searches, ratings and error replies are read without harm. The first byte
// chooses how the reply came; the rest is its text.

#include "reports/manager/sharing/uReportsAPI.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace harbane;
using namespace harbane::reports;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const TReportsReply reply{.Outcome = TReportsReply::TOutcome(data[0] % 3),
                              .Text = QString::fromUtf8(fuzz::Bytes(data + 1, size - 1))};
    for (const TSharedReport& report : ReadSearchReply(reply).Reports)
        fuzz::Require(IsGuidText(report.ReportGUID), "a report without a proper GUID is offered");
    (void)ReadRating(reply.Text);
    (void)GetErrorResponse(reply.Text);
    return 0;
}
