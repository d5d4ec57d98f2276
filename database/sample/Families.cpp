/*
 * Invents the sample congregation and derives the ids, pass codes and key fobs of its people.
 * InventFamilies takes the fixed families first and random ones after them, cuts the last to fit,
 * numbers everyone and then has SettleIn add address, phone and dates. One dice with a fixed seed
 * serves all of this, so a throw that is added, dropped or moved changes whatever is thrown later.
 * Ids and codes are computed from Number, so they mean something only once InventFamilies has set
 * it.
 */
#include "database/sample/Families.h"

#include "database/sample/Dice.h"

#include <algorithm>
#include <array>

namespace harbane::sample {
namespace {

using enum TRelation;
using enum TStatus;

constexpr qint64 FirstPersonID = 5100'0000'0000'0000;
constexpr qint64 FirstFamilyID = 5200'0000'0000'0000;

TPerson Person(TRelation relation, bool female, const QString& name, int age, TStatus status = Member)
{
    TPerson person;
    person.Relation = relation;
    person.Status = status;
    person.Female = female;
    person.FirstName = name;
    person.Age = age;
    return person;
}

TFamily Family(const QString& lastName, TStatus status, std::vector<TPerson> members)
{
    TFamily family;
    family.LastName = lastName;
    family.Status = status;
    family.Members = std::move(members);
    return family;
}

/// So that even a small sample has the cases that chance would bring only to a large one.
TFamilies OpeningFamilies()
{
    constexpr bool male = false;
    constexpr bool female = true;
    return {
        Family("O'Brien", Member,
               {Person(Head, male, "Seán", 38), Person(Spouse, female, "Renée", 36), Person(Daughter, female, "Zoë", 7),
                Person(Son, male, "Liam", 4), Person(Daughter, female, "Maeve", 1)}),
        Family("Müller", Member,
               {Person(Head, male, "Jürgen", 41), Person(Spouse, female, "Anna", 39), Person(Son, male, "Emil", 9)}),
        Family("Whitaker", Member, {Person(Head, female, "Dorothy", 74), Person(Spouse, male, "Harold", 78, Deceased)}),
        Family("Sloane", FormerMember, {Person(Head, male, "Victor", 45, FormerMember)}),
    };
}

TFamily RandomFamily(TDice& dice)
{
    // Repeated entries are the weights: 5 of these 25 sizes are 2, and 9 of the 13 statuses are
    // Member.
    static constexpr std::array sizes{1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 6, 7, 8, 9};
    static constexpr std::array statuses{Member, Member, Member,          Member,          Member,  Member,      Member,
                                         Member, Member, RegularAttender, RegularAttender, Visitor, FormerMember};
    const int size = dice.Pick(sizes);
    const TStatus status = dice.Pick(statuses);
    TFamily family = Family(dice.Pick(LastNames()), status, {});

    // Draws again while the name is taken, so first names differ within a family. The name lists
    // must stay longer than the largest family, or this loop might not end.
    const auto add = [&](TRelation relation, bool female, int age) {
        QString name;
        do
            name = dice.Pick(female ? FemaleNames() : MaleNames());
        while (std::ranges::count(family.Members, name, &TPerson::FirstName) > 0);
        family.Members.push_back(Person(relation, female, name, age, status));
    };

    const bool couple = size > 1 && dice.Percent(85);
    const int children = size - (couple ? 2 : 1);
    // With 3 children the head is at least 29, so the eldest can be up to 6 and there is room for
    // three different ages.
    const int age = children > 0 ? dice.Between(26 + children, 50) : dice.Between(23, 88);
    const bool headIsFemale = dice.Percent(couple ? 15 : 60);
    add(Head, headIsFemale, age);
    if (couple) {
        add(Spouse, !headIsFemale, age + dice.Between(-3, 2));
        // Heads with children are 50 at most, so nobody but the spouse just added can be at the
        // back here.
        if (age > 70 && dice.Percent(25))
            family.Members.back().Status = Deceased;
    }

    // The eldest comes first, and leaves a year at least for each of the others.
    int childAge = std::min(19, age - 23) + 1;
    for (int younger = children - 1; younger >= 0; --younger) {
        const bool eldest = younger == children - 1;
        // As many as `younger` children are still to come, so the age never falls below that
        // number and the range is never empty. Each later child is one to four years younger than
        // the one before.
        childAge = dice.Between(eldest ? younger : std::max(younger, childAge - 4), childAge - 1);
        const bool girl = dice.Percent(50);
        add(girl ? Daughter : Son, girl, childAge);
    }
    return family;
}

void SettleIn(TFamily& family, TDice& dice, QDate today)
{
    family.Street = QString::number(dice.Between(1, 2400)) + ' ';
    family.Street += dice.Pick(Streets());
    family.Town = dice.Pick(Towns());
    family.Phone = QString("(618) 555-%1").arg(family.Number % 10'000, 4, 10, QChar('0'));
    family.PhoneUnlisted = family.Number % 12 == 2;
    // The last birthday was 20 to 340 days ago, so Age is right on the day `today`.
    for (TPerson& person : family.Members)
        person.Born = today.addYears(-person.Age).addDays(-dice.Between(20, 340));
    // Needs the head's Born from the loop above. The head marries at 22 and is at least 23 now,
    // which keeps the date in the past.
    if (family.Spouse() != nullptr)
        family.Wedding = family.Head().Born.addYears(22).addDays(dice.Between(0, 360));
}

} // namespace

QString SixteenDigits(qint64 number)
{
    return QString::number(number).rightJustified(16, '0');
}

QString TPerson::ID() const
{
    return SixteenDigits(FirstPersonID + Number);
}

QString TFamily::ID() const
{
    return SixteenDigits(FirstFamilyID + Number);
}

const TPerson* TFamily::Spouse() const
{
    // The first child of a single parent is also at index 1, hence the test of the relation. A
    // deceased spouse is returned too.
    return Members.size() > 1 && Members[1].Relation == TRelation::Spouse ? &Members[1] : nullptr;
}

TFamilies InventFamilies(int people, QDate today)
{
    const TFamilies opening = OpeningFamilies();
    TDice dice(1);
    TFamilies families;
    for (int count = 0; count < people;) {
        TFamily family = families.size() < opening.size() ? opening[families.size()] : RandomFamily(dice);
        // If 3 people are wanted, the first family keeps its head, spouse and eldest child. At
        // least one place is free here, so no family loses its head.
        family.Members.resize(std::min(family.Members.size(), static_cast<size_t>(people - count)));
        family.Number = static_cast<int>(families.size()) + 1;
        for (TPerson& person : family.Members)
            person.Number = ++count;
        SettleIn(family, dice, today);
        families.push_back(std::move(family));
    }
    return families;
}

QString PassCodeOf(const TPerson& person)
{
    // Multiplying by a number that shares no factor with the count of codes visits each code once.
    constexpr qint64 codes = qint64{26} * 26 * 26 * 1000;
    // Person 1 gets 7368787: the digits are 787, and 7368 in base 26 is 10, 23, 10, which makes
    // KXK787.
    const auto code = static_cast<int>(person.Number * qint64{7'368'787} % codes);
    const auto letter = [](int n) { return QChar(u'A' + n % 26); };
    const int letters = code / 1000;
    return QString(letter(letters / 26 / 26)) + letter(letters / 26) + letter(letters)
           + QString::number(code % 1000).rightJustified(3, '0');
}

QString KeyFobOf(const TPerson& person)
{
    return "77" + SixteenDigits(person.Number);
}

} // namespace harbane::sample
