#pragma once

#include "checkin/checkin/fingerprints/matcher/ciMinutiae.h"
#include "checkin/checkin/fingerprints/matcher/ciMinutiaeMatcher.h"

#include <optional>
#include <vector>

namespace harbane::checkin {

/// The finger positions of the two fingers that a person enrols.
inline constexpr int FirstFinger = 2;
inline constexpr int SecondFinger = 3;

enum class TSampleResult {
    /// No minutiae could be found in the image.
    Invalid,
    /// Too few minutiae for any match.
    TooSmall,
    /// Kept; another sample is needed.
    Again,
    Enrolled,
    /// Too many samples without three that match each other.
    GaveUp,
};

/// The samples of one finger, until three of them match each other. A stored print made from one sample could
/// be a poor one that matches nobody later, or a smudge that matches anybody.
class TFingerEnrolment
{
public:
    static constexpr int SamplesNeeded = 3;
    static constexpr int MaxSamples = 10;
    /// Fewer than this can never make a match.
    static constexpr int MinMinutiae = TMinutiaeMatcher::MinAgreeing + 1;

    explicit TFingerEnrolment(int fingerPosition) : FFingerPosition(fingerPosition) {}

    int FingerPosition() const { return FFingerPosition; }
    /// Every sample counts, also those that were discarded.
    int SamplesTaken() const { return FTaken; }

    /// Nothing stands for an image in which no minutiae were found.
    TSampleResult Add(const std::optional<TFingerTemplate>& sample);
    /// Counts a capture that the reader itself found poor.
    TSampleResult AddPoorScan();

    /// Set once the finger is enrolled: the sample that agrees best with the two others.
    const std::optional<TFingerTemplate>& Template() const { return FTemplate; }

private:
    TSampleResult Discarded(TSampleResult result) const;

    int FFingerPosition;
    int FTaken = 0;
    std::vector<TFingerTemplate> FKept;
    std::optional<TFingerTemplate> FTemplate;
};

} // namespace harbane::checkin
