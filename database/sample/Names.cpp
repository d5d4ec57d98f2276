/*
 * Supplies the names, streets and towns from which the families are invented, and the two
 * conversions that turn a first name into a casual one and a name into plain letters. Each list is
 * built on the first call and then lives until the program ends, so the references handed out stay
 * valid. The dice picks entries by position, so adding, removing or moving one changes the sample
 * even though the seed is the same.
 */
#include "database/sample/Names.h"

#include <QHash>

namespace harbane::sample {
namespace {

QStringList Split(const char* names)
{
    // Splits at a comma followed by one space. A literal that continues on the next line must keep
    // that space at its end, or two names would run together into one entry. Spaces within a name,
    // as in "de la Rosa", do no harm.
    return QString::fromUtf8(names).split(", ");
}

} // namespace

const QStringList& MaleNames()
{
    static const QStringList names =
        Split("Aaron, Adam, Andrés, Anthony, Arjun, Benjamin, Björn, Caleb, Carlos, Charles, Christopher, D'Andre, "
              "Daniel, David, Diego, Elijah, Emeka, Ethan, Felix, François, Gabriel, Henry, Hiro, Isaac, Jacob, James, "
              "Jean-Luc, Joel, Jonah, José, Joshua, Kofi, Leo, Levi, Lucas, Malik, Marcus, Mateo, Matthew, Micah, "
              "Michael, Minh, Nathan, Noah, Oliver, Omar, Owen, Peter, Raúl, Robert, Samuel, Simon, Theodore, Thomas, "
              "Wesley, William");
    return names;
}

const QStringList& FemaleNames()
{
    // RandomFamily draws until it finds a name that the family does not have yet, so this list and
    // the male one need more entries than a family can have members.
    static const QStringList names =
        Split("Abigail, Adaeze, Alice, Amara, Amélie, Ana, Astrid, Ava, Camila, Charlotte, Chloé, Clara, Deborah, "
              "Eleanor, Elizabeth, Ella, Emily, Esther, Eva, Faith, Grace, Hannah, Hazel, Imani, Inés, Iris, Isabel, "
              "Joanna, Julia, Katherine, Leah, Lily, Lucía, Lydia, Margaret, María, Mary-Jane, Maya, Mei, Miriam, "
              "Naomi, Noëlle, Nora, Olivia, Phoebe, Priya, Rachel, Rebecca, Rose, Ruth, Sarah, Siobhán, Sofía, "
              "Tabitha, Violet, Yuna");
    return names;
}

const QStringList& LastNames()
{
    static const QStringList names = Split(
        "Abbott, Adeyemi, Alvarez, Andersen, Bailey, Baker, Banerjee, Barnes, Bélanger, Bennett, Boateng, Brooks, "
        "Brown, Campbell, Carter, Castillo, Chen, Choi, Clark, Coleman, Cooper, Costa, Cruz, D'Angelo, Davis, "
        "de la Rosa, Díaz, Dubois, Edwards, Ellis, Eriksson, Evans, Fernández, Fischer, Fleming, Foster, García, "
        "Gibson, Gonçalves, Graham, Green, Gutiérrez, Haddad, Hall, Harris, Hayes, Hoffman, Howard, Hughes, Ibarra, "
        "Ito, Jackson, Jensen, Jiménez, Johnson, Jones, Kaplan, Kelly, Kim, Kowalski, Lambert, Larsen, Lee, Lewis, "
        "Lindström, Lloyd-Jones, López, MacDonald, Martin, Martínez, McCarthy, Mensah, Miller, Mitchell, Moore, "
        "Morgan, Muñoz, Murphy, N'Diaye, Nakamura, Nelson, Nguyen, Novák, Núñez, O'Connor, O'Neill, Okafor, Olsen, "
        "Ortiz, Owens, Park, Parker, Patel, Peña, Pérez, Petrov, Phillips, Quinn, Ramírez, Reed, Reyes, Richardson, "
        "Rivera, Roberts, Rossi, Russell, Sánchez, Santos, Schäfer, Scott, Silva, Singh, Smith, St. Clair, Stewart, "
        "Sullivan, Tanaka, Taylor, Thompson, Torres, Tran, Turner, Underwood, van der Berg, Vargas, Walker, Wang, "
        "Ward, Watson, Weber, White, Williams, Wilson, Wright, Xu, Yang, Young, Zimmerman");
    return names;
}

const QStringList& Streets()
{
    // Without house numbers, which SettleIn throws and puts in front, as in "12 Elm Street".
    static const QStringList names =
        Split("Alder Street, Bellflower Lane, Cedar Avenue, Chapel Hill Road, Elm Street, Foxglove Court, "
              "Harbor View Drive, Juniper Way, King's Road, Lakeshore Drive, Maple Avenue, Meadowlark Lane, "
              "Mill Pond Road, Orchard Street, Prairie Circle, Quarry Road, Sycamore Street, Willow Bend");
    return names;
}

const std::vector<TTown>& Towns()
{
    // Name and zip code are picked as a pair, so an address never mixes two towns.
    static const std::vector<TTown> towns{
        {"Fairhaven", "62901"}, {"Millbrook", "62902"}, {"Oak Hollow", "62903"}, {"St. Anne's Ferry", "62904"}};
    return towns;
}

QString CasualName(const QString& firstName)
{
    static const QHash<QString, QString> shortForms{
        {"Abigail", "Abby"},    {"Benjamin", "Ben"},  {"Christopher", "Chris"}, {"Elizabeth", "Beth"},
        {"Katherine", "Katie"}, {"Margaret", "Meg"},  {"Michael", "Mike"},      {"Robert", "Bob"},
        {"Samuel", "Sam"},      {"Theodore", "Theo"}, {"William", "Will"}};
    // Michael gives Mike, while a name without an entry, such as Zoë, comes back unchanged. The
    // keys must be spelled exactly as in the name lists.
    return shortForms.value(firstName, firstName);
}

QString PlainLetters(const QString& name)
{
    // Form D splits é into a plain e and a separate accent, and the filter below then drops the
    // accent: Müller becomes muller, and D'Angelo becomes dangelo. Lower case has to come first,
    // as the filter keeps only a to z. A letter that does not decompose, such as ø, would vanish
    // altogether.
    QString letters = name.toLower().normalized(QString::NormalizationForm_D);
    letters.removeIf([](QChar c) { return c < u'a' || c > u'z'; });
    return letters;
}

} // namespace harbane::sample
