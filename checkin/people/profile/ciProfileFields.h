/*
 * Names the numeric field IDs with which profile code refers to dictionary fields. The enum is
 * unscoped inside its own namespace, so the names need the field:: prefix yet convert to int
 * without a cast.
 */
#pragma once

/// The data dictionary's numbers of the fields that a profile shows.
namespace harbane::checkin::field {

// clang-format off
enum TNumber {
    // Give every new name an explicit number. One added after Title without a value would become
    // 73, which is Suffix. The save keeps its own copy of eleven of these numbers in TKnownField,
    // and the two must agree.
    Title = 72, FirstName = 36, MiddleName = 74, LastName = 37, Suffix = 73, PreferName = 75, Salutation = 76,

    Address = 70, UnlistedAddress = 499, City = 2, State = 42, ZipCode = 41, CarrierRoute = 43, DeliveryPoint = 183,
    Country = 44,

    HomePhone = 79, MobilePhone = 83, WorkPhone = 77, Extension = 78, Email = 84, Email2 = 421, Email3 = 422,
    UnlistedHomePhone = 45, UnlistedMobilePhone = 415, UnlistedWorkPhone = 80, UnlistedEmail = 409,

    Gender = 22, BirthDate = 21, Age = 65, MaritalStatus = 4, WeddingDate = 47, YearsMarried = 131, Grade = 24,
    Employer = 48, Occupation = 5,

    MemberStatus = 3, EnvelopeNumber = 46, JoinDate = 60, HowJoined = 61, Baptized = 18, BaptizedDate = 52,
    Confirmed = 19, ConfirmedDate = 53, SundaySchool = 7, SmallGroup = 579,

    Inactive = 407, NoDirectory = 62, CrossReference = 573, OwnStatement = 118, EmailStatement = 580,

    UserText1 = 283, UserText2 = 284, UserList = 424,
    UserDate1 = 285, UserDate2 = 286, UserDate3 = 410, UserDate4 = 411,
    UserNumber1 = 581, UserNumber2 = 582, UserNumber3 = 583, UserNumber4 = 584,
    UserFlag1 = 433, UserFlag2 = 434, UserFlag3 = 435,

    FamilyName = 67, Relationship = 6, UnlistedPhoto = 128,
    CreatedDate = 58, CreatedBy = 142, UpdatedDate = 59, UpdatedBy = 143
};
// clang-format on

} // namespace harbane::checkin::field
