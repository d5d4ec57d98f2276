/*
 * A command line tool that makes one database and prints how to sign in to it. main parses the
 * arguments, Run turns them into settings, a head count and a password, and MakeDatabase does the
 * work. Results go to standard output and messages to standard error. Any standard exception from
 * Run ends as one message and a failing exit code.
 */
#include "common/system/VXErrors.h"
#include "database/Administrator.h"
#include "database/NewDatabase.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using namespace harbane;

namespace {

int Number(const QCommandLineParser& arguments, const QString& option, int most)
{
    // An absent option counts as 0, so leaving out --people is the same as --people 0: no sample.
    if (!arguments.isSet(option))
        return 0;
    bool valid = false;
    const int number = arguments.value(option).toInt(&valid);
    // toInt also reports failure for text such as 12a and for numbers too large for an int.
    if (!valid || number < 0 || number > most)
        throw EError(QObject::tr("--%1 takes a whole number from 0 to %2.").arg(option).arg(most));
    return number;
}

TTOLMDBSettings Target(const QCommandLineParser& arguments)
{
    if (arguments.positionalArguments().size() != 1 || arguments.positionalArguments().first().isEmpty())
        throw EError(QObject::tr("Name one database to make. --help shows how."));

    TTOLMDBSettings target;
    target.DBDatabase = arguments.positionalArguments().first();
    target.RDBMS = arguments.isSet("server");
    // The first test fails when just one of --server and --user is given; the second rejects
    // --port without --server.
    if (target.RDBMS != arguments.isSet("user") || (arguments.isSet("port") && !target.RDBMS))
        throw EError(QObject::tr("A database on a server needs both --server and --user."));
    target.DBServer = arguments.value("server");
    target.DBPort = Number(arguments, "port", 65'535);
    target.DBUsername = arguments.value("user");
    // Read from the environment, which keeps it out of the command line. It is empty when the
    // variable is not set.
    target.DBPassword = qEnvironmentVariable("MYSQL_PWD");
    return target;
}

void Run(const QCommandLineParser& arguments)
{
    const TTOLMDBSettings target = Target(arguments);
    const int people = Number(arguments, "people", 1'000'000);
    const bool generated = !arguments.isSet("password-stdin");
    // Only the first line is read. Empty input gives an empty password, which AddAdministrator
    // rejects, and the unfinished database is then removed.
    const QString password = generated ? GeneratePassword() : QTextStream(stdin).readLine();

    const std::optional<TSampleFamily> family = MakeDatabase(target, password, people);

    QTextStream out(stdout);
    out << "Database: " << target.DBDatabase << '\n' << "User: " << AdministratorUserID << '\n';
    // The database keeps just the hash, so this is the one time that a generated password is
    // shown. One from standard input is not echoed.
    if (generated)
        out << "Password: " << password << '\n';
    if (family)
        out << "Sample family: " << family->LastName << '\n' << "Sample pass code: " << family->PassCode << '\n';
    // A warning only: the file has been made and the exit code stays 0.
    if (!target.RDBMS && !target.DBDatabase.endsWith(".hb8db", Qt::CaseInsensitive))
        QTextStream(stderr) << QObject::tr("The programs open only files whose name ends in .hb8db.") << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);

    QCommandLineParser arguments;
    arguments.setApplicationDescription("Makes a new Harbane Check-In database with one administrator.");
    arguments.addHelpOption();
    arguments.addPositionalArgument("TARGET", "The SQLite file (NAME.hb8db) or, with --server, the database's name.");
    arguments.addOptions({
        {"people", "Add a sample congregation of N people.", "N"},
        {"password-stdin", "Read the administrator's password from standard input instead of generating it."},
        {"server", "Make the database on this MariaDB server.", "HOST"},
        {"port", "The server's port, if not the usual one.", "PORT"},
        {"user", "The account on the server. Its password is taken from the variable MYSQL_PWD.", "NAME"},
    });
    // Prints the help or the complaint about an unknown option and ends the program itself, so
    // nothing below runs then.
    arguments.process(application);

    try {
        Run(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        QTextStream(stderr) << QString::fromUtf8(error.what()) << '\n';
        return EXIT_FAILURE;
    }
}
