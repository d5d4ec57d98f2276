/*
 * Gives the search tests a fixture: a small congregation in the test database, a loaded data
 * dictionary, checked settings folders, and constants for field numbers. OBriens is filled by a
 * member initializer, so the people exist before the constructor's body loads the dictionary.
 */
#pragma once

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ciDataDictionary.h"
#include "database/Congregation.h"
#include "tests/support/TestDatabase.h"

namespace harbane::test {

// Numbers of the data dictionary.
constexpr int City = 2;
constexpr int MemberStatus = 3;
constexpr int BirthDate = 21;
constexpr int Gender = 22;
constexpr int Grade = 24;
constexpr int FirstName = 36;
constexpr int LastName = 37;
constexpr int CreatedDate = 58;
constexpr int Age = 65;
constexpr int Address = 70;
constexpr int HomePhone = 79;
constexpr int Picture = 129;
constexpr int Allergies = 491;

/// The eleven people with whom every sample begins.
class TSampleChurch : public TDatabaseTest
{
protected:
    TSampleChurch()
    {
        Config.CheckAppConfigDirs();
        Dictionary.Load(Data);
    }

    void Set(const QString& firstName, const QString& column, const QVariant& value)
    {
        // The column becomes part of the statement's text, while value and name are bound.
        Data.Execute("update csind set " + column + " = :value where first_name = :name",
                     {{"value", value}, {"name", firstName}});
    }

    const TSampleFamily OBriens = AddCongregation(Data, 11);
    checkin::TAppConfiguration Config;
    checkin::TDataDictionary Dictionary;
};

} // namespace harbane::test
