/*
 * Collects samples of one finger until three match each other pairwise, and keeps the best of the
 * three as the template. Each new sample is compared with all that were kept before, so the
 * matching three need not follow one another. Scores measure difference: below MatchThreshold is a
 * match, and lower is better.
 */
#include "checkin/checkin/fingerprints/ciFingerEnrolment.h"

#include "checkin/checkin/fingerprints/matcher/ciMinutiaeMatcher.h"

namespace harbane::checkin {

TSampleResult TFingerEnrolment::Add(const std::optional<TFingerTemplate>& sample)
{
    if (FTemplate)
        return TSampleResult::Enrolled;
    // Counted before any check, so that poor samples also use up the ten tries.
    ++FTaken;
    if (!sample || sample->Minutiae.empty())
        return Discarded(TSampleResult::Invalid);
    if (std::ssize(sample->Minutiae) < MinMinutiae)
        return Discarded(TSampleResult::TooSmall);

    const TMinutiaeMatcher matcher(*sample);
    std::vector<int> scores;
    // scores[i] belongs to FKept[i]; the search below relies on that.
    for (const TFingerTemplate& kept : FKept)
        scores.push_back(matcher.Compare(kept).Score);

    for (std::size_t i = 0; i < FKept.size(); ++i) {
        for (std::size_t j = i + 1; j < FKept.size() && scores[i] < MatchThreshold; ++j) {
            if (scores[j] >= MatchThreshold)
                continue;
            const int between = CompareTemplates(FKept[i], FKept[j]);
            if (between >= MatchThreshold)
                continue;
            // The one that agrees best with the other two is the least likely to be an odd one out.
            const std::int64_t ofI = std::int64_t(between) + scores[i];
            // The lowest sum wins. With 100 and 300 between the new sample and the two kept ones,
            // and 250 between those, the sums are 350, 550 and 400, so FKept[i] is taken. Adding
            // in 64 bits rules out an overflow of int.
            const std::int64_t ofJ = std::int64_t(between) + scores[j];
            const std::int64_t ofSample = std::int64_t(scores[i]) + scores[j];
            FTemplate = ofSample <= ofI && ofSample <= ofJ ? *sample : ofI <= ofJ ? FKept[i] : FKept[j];
            FTemplate->FingerPosition = FFingerPosition;
            FKept.clear();
            return TSampleResult::Enrolled;
        }
    }

    FKept.push_back(*sample);
    return FTaken >= MaxSamples ? TSampleResult::GaveUp : TSampleResult::Again;
}

TSampleResult TFingerEnrolment::AddPoorScan()
{
    if (FTemplate)
        return TSampleResult::Enrolled;
    ++FTaken;
    return Discarded(TSampleResult::Invalid);
}

TSampleResult TFingerEnrolment::Discarded(TSampleResult result) const
{
    // On the tenth sample the reason for discarding gives way to GaveUp.
    return FTaken >= MaxSamples ? TSampleResult::GaveUp : result;
}

} // namespace harbane::checkin
