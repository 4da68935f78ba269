/*
 * Turns a command line into one run of the tool and gives its exit status. The first word picks a
 * row of a table, the row's rules parse the words after it, and the row's function does the work.
 * A failure that ends the run travels as an exception up to the outermost function, which prints
 * it and chooses the status; commands that take several operands report a bad file themselves,
 * note it in an Outcome and go on with the rest. The commands that write a pair share one path,
 * which tries to keep the pair being replaced as an earlier version.
 */
#include "scheme-tool/commands.h"

#include "cli/arguments.h"
#include "cli/pair_output.h"
#include "cli/report.h"
#include "cli/said.h"
#include "model/scheme_codec.h"
#include "platform/record_file.h"
#include "platform/run_error.h"
#include "platform/shown_text.h"
#include "scheme-tool/check.h"
#include "scheme-tool/dump.h"
#include "scheme-tool/info.h"
#include "scheme-tool/load.h"
#include "scheme-tool/salvage.h"
#include "scheme-tool/versions.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <ostream>

namespace scheme_tool {

namespace {

// Stands before a message where a file's name would otherwise stand, when the message is about the
// run and not about one file.
constexpr const char *Program = "scheme-tool";
// The two literals are joined at compile time, so SCHEME_EDITOR_VERSION has to be a macro that
// expands to a string literal.
constexpr const char *Version = "scheme-tool " SCHEME_EDITOR_VERSION;
// 64 << 20 is 67108864 bytes, the longest text that load accepts. readText asks for one byte more,
// to tell a text of just this size from a longer one.
constexpr std::size_t MaxTextBytes = 64 << 20;

// QT_TRANSLATE_NOOP only marks the text for the translators; cli::saidText is given it at the
// moment of printing. The text is also the key its translations are found by, so a changed word
// here needs them renewed. It goes to the output when asked for, and to the error stream after a
// wrong command line.
constexpr const char *Usage = QT_TRANSLATE_NOOP(
    "Programs",
    "usage: scheme-tool COMMAND ...\n"
    "  info    PAIR...                           counts, location and the records as tables\n"
    "  check   [--library DIR] PAIR|FOLDER...    every problem found, one line each\n"
    "  salvage PAIR -o NEWPAIR [--force]         what can be kept, as a new pair\n"
    "  dump    PAIR [--json] [--file]            the pair as stable text, for diffs; with\n"
    "                                            --file only the file named\n"
    "  load    TEXT -o NEWPAIR [--force]         the reverse of dump, byte for byte\n"
    "  versions PAIR                             the earlier versions kept of the pair\n"
    "PAIR is either file of a pair; NEWPAIR is named as Save as names it (x.sch gives X.ob\n"
    "and X.lin). TEXT may be - for standard input. Nothing is overwritten without --force;\n"
    "a pair so replaced is kept first as an earlier version.\n"
    "COMMAND --help tells one command's use. -h is --help, -V is --version.\n"
    "Exit status: 0 all good, 1 some files failed or have problems, 2 a wrong command line.\n");

// One row of the table of commands. The rules are applied before run is called, so run sees parsed
// arguments and checks only how many operands there are and what they mean.
struct Command {
    // First the options that stand alone, which has() asks for, then those that carry a value,
    // which value() asks for. A command with empty braces has neither.
    cli::OptionRules rules;
    std::function<int(const cli::Arguments &, const Streams &)> run;
    const char *usage; // its line of the usage, and what it does
};

// The bare word help is not among these: runCommand accepts it only as the first word, so that
// after a command it is an ordinary operand.
bool isHelp(const std::string &word) {
    return word == "--help" || word == "-h";
}

bool isVersion(const std::string &word) {
    return word == "--version" || word == "-V";
}

// Both bounds are inclusive, and SIZE_MAX as most means no upper bound. The message for too many
// speaks of one file, so a bounded most has to be 1: with bounds 1 and 1, three operands give "one
// file is wanted, not 3".
void needOperands(const cli::Arguments &arguments, std::size_t least, std::size_t most) {
    std::size_t count = arguments.operands.size();
    if (count < least)
        throw cli::UsageError(
            least == 1 && most == 1
                ? cli::saidText(QT_TRANSLATE_NOOP("Programs", "one file is wanted"))
                : cli::saidText(QT_TRANSLATE_NOOP("Programs", "a file is wanted")));
    if (count > most)
        throw cli::UsageError(cli::saidText(
            QT_TRANSLATE_NOOP("Programs", "one file is wanted, not %1"), {std::to_string(count)}));
}

// An empty value counts as no value. The callers ask for the output before they read anything, so
// that a forgotten -o ends the run with status 2 before any work is done.
std::string needOutput(const cli::Arguments &arguments) {
    std::optional<std::string> output = arguments.value("-o");
    if (!output || output->empty())
        throw cli::UsageError(cli::saidText(QT_TRANSLATE_NOOP("Programs", "-o NEWPAIR is wanted")));
    return *output;
}

// The user's store of earlier versions; none when there is no state folder to tell.
std::optional<model::VersionStore> userVersions() {
    std::string folder = model::userVersionsFolder(QProcessEnvironment::systemEnvironment());
    if (folder.empty())
        return std::nullopt;
    return model::VersionStore(folder);
}

// Writes a pair, keeping the one it replaces as an earlier version; one that cannot be kept is
// said on standard error and changes nothing else.
void writeKeepingVersion(const model::SchemeLocation &location,
                         const std::optional<std::string> &elements,
                         const std::optional<std::string> &links, bool force, const Streams &io) {
    // Held in a variable because writePair gets a pointer to the store, which has to live through
    // the call. With no state folder the pointer is null and the pair is written with no store to
    // keep the old one in.
    std::optional<model::VersionStore> versions = userVersions();
    // The text that comes back is the reason why the old pair was not kept, and is empty when
    // there is nothing to tell. The exit status does not change because of it.
    std::string notKept =
        cli::writePair(location, elements, links, force, platform::Staging::Unnamed,
                       versions ? &*versions : nullptr);
    // Reading the store's folder here relies on writePair giving a reason only when it was handed
    // a store.
    if (!notKept.empty())
        cli::report(io.err, versions->folder(),
                    cli::saidText(QT_TRANSLATE_NOOP("Programs", "earlier version not kept: %1"),
                                  {cli::runTimeMessage(notKept)}));
}

// Finds the pair in the store by a name made from its location alone, without reading the pair
// here. Having no earlier versions is a good answer with status 0; having no state folder is a
// failure, which runTool turns into status 1.
int versions(const cli::Arguments &arguments, const Streams &io) {
    needOperands(arguments, 1, 1);
    model::SchemeLocation location = model::pairLocation(arguments.operands[0]);
    std::optional<model::VersionStore> store = userVersions();
    if (!store)
        throw platform::RunError(cli::saidText(QT_TRANSLATE_NOOP(
            "Programs", "no state folder: neither XDG_STATE_HOME nor HOME is set")));
    std::vector<model::StoredVersion> kept = store->versions(model::versionedPairName(location));
    if (kept.empty())
        io.out << cli::saidText(QT_TRANSLATE_NOOP("Programs", "no earlier versions of %1"),
                                {platform::shownText(cli::pairPaths(location).elements)})
               << "\n";
    else
        io.out << versionsText(kept);
    return cli::AllGood;
}

// Shows each pair as far as it can be read. A file without bytes does not stop the run: its other
// file and the later pairs are still shown, and only the status becomes 1.
int info(const cli::Arguments &arguments, const Streams &io) {
    needOperands(arguments, 1, SIZE_MAX);
    cli::Outcome outcome;
    // Counts by index so that a blank line stands between two pairs but not before the first.
    for (std::size_t i = 0; i < arguments.operands.size(); ++i) {
        model::PairFiles pair = model::readPair(model::pairLocation(arguments.operands[i]));
        io.out << (i > 0 ? "\n" : "") << infoText(pair);
        // The message is already in the text of infoText. It goes to the error stream as well, so
        // that it is still seen when the output is sent to a file.
        for (const model::PairFile *file : {&pair.elements, &pair.links})
            if (!file->bytes) {
                cli::report(io.err, file->path, file->error);
                outcome.failed();
            }
    }
    return outcome.status();
}

// The pairs that the operands of check name: a folder gives every pair in it, those that
// have lost their elements file too. A folder that cannot be read is reported, and the
// others are checked all the same.
// A pair to check, with the listing of its folder when the folder was given whole, so that
// the folder is listed once, not once for each pair's files.
struct CheckedPair {
    model::SchemeLocation location;
    // Shared by the pairs found in one folder, and null for a pair that was named by itself.
    std::shared_ptr<const model::FolderNames> folderNames;
};

// Keeps the order of the operands, and lists a pair twice when two operands lead to it. The
// caller's folders flag becomes true at the first operand that is a folder, even one that holds no
// pair or cannot be listed, and is not set back.
std::vector<CheckedPair> checkedPairs(const cli::Arguments &arguments, const Streams &io,
                                      bool &folders, cli::Outcome &outcome) {
    std::vector<CheckedPair> pairs;
    for (const std::string &operand : arguments.operands) {
        std::error_code error;
        // With an error code given, the test does not throw: a path that does not exist or cannot
        // be looked at gives false and is taken as the name of a pair.
        if (!std::filesystem::is_directory(operand, error)) {
            pairs.push_back({model::pairLocation(operand), nullptr});
            continue;
        }
        folders = true;
        try {
            std::vector<model::SchemeLocation> found =
                model::pairsOfAnyFileInFolder(QFile::decodeName(operand.c_str()));
            // Stays null for a folder without pairs, since front() needs at least one element.
            std::shared_ptr<const model::FolderNames> names;
            if (!found.empty()) // every pair found is in the folder its locations name
                names = std::make_shared<const model::FolderNames>(
                    model::fileSystemName(found.front().SchemePath));
            for (const model::SchemeLocation &pair : found)
                pairs.push_back({pair, names});
        } catch (const platform::RunError &failure) {
            cli::report(io.err, operand, failure.what());
            // The folder adds no pair, so the counts of the summary do not show it; the outcome
            // alone carries the failure into the exit status.
            outcome.failed();
        }
    }
    return pairs;
}

// A --library that is not a folder counts as a wrong command line, status 2, and not as a problem
// of a pair. It is found before any operand is looked at.
PictureLookup libraryOf(const cli::Arguments &arguments) {
    std::optional<std::string> folder = arguments.value("--library");
    std::error_code error;
    if (folder && !std::filesystem::is_directory(*folder, error))
        throw cli::UsageError(cli::saidText(
            QT_TRANSLATE_NOOP("Programs", "--library %1 is not a folder"), {*folder}));
    return PictureLookup(folder.value_or(""));
}

// Goes through the pairs one by one and prints the findings of each before the next is read. The
// same lookup of pictures serves all of them.
int check(const cli::Arguments &arguments, const Streams &io) {
    needOperands(arguments, 1, SIZE_MAX);
    PictureLookup pictures = libraryOf(arguments);
    bool folders = false;
    cli::Outcome outcome;
    std::vector<CheckedPair> pairs = checkedPairs(arguments, io, folders, outcome);
    int clean = 0, problems = 0, notes = 0;
    for (const CheckedPair &pair : pairs) {
        // The pair is clean when the count of problems has not moved past this value. Notes are
        // counted apart, so a pair with notes alone is still clean.
        int before = problems;
        // The listing taken for the whole folder is passed along; for a pair named by itself the
        // pointer is null.
        model::PairFiles files =
            model::readPair(pair.location, model::Scheme(), pair.folderNames.get());
        for (const Finding &finding : checkPair(files, pictures)) {
            io.out << findingLine(finding) << '\n';
            (finding.note ? notes : problems) += 1;
        }
        // The comparison adds 1 or 0. Three pairs with no problem, two problems and one note give
        // 2 clean, 1 with problems, 2 problems in all and 1 note.
        clean += problems == before;
    }
    // A single pair named by itself gets no summary, so a clean one prints nothing unless it has
    // notes. A folder gets the summary even when it held one pair or none.
    if (folders || pairs.size() > 1)
        io.out << cli::saidText(
                      QT_TRANSLATE_NOOP("Programs",
                                        "%1 checked: %2 clean, %3 with problems; %4, %5"),
                      {cli::counted(static_cast<long long>(pairs.size()),
                                    QT_TRANSLATE_N_NOOP("Programs", "%n pair(s)")),
                       std::to_string(clean),
                       std::to_string(pairs.size() - static_cast<std::size_t>(clean)),
                       cli::counted(problems, QT_TRANSLATE_N_NOOP("Programs", "%n problem(s)")),
                       cli::counted(notes, QT_TRANSLATE_N_NOOP("Programs", "%n note(s)"))})
               << "\n";
    // Notes leave the status alone. A folder that failed earlier has already marked the outcome,
    // and having no problems does not clear that.
    if (problems > 0)
        outcome.failed();
    return outcome.status();
}

// Reads and salvages the whole pair before it writes. What was dropped or cut is printed only
// after the write, so a write that throws leaves no report of a pair that was not made.
int salvage(const cli::Arguments &arguments, const Streams &io) {
    needOperands(arguments, 1, 1);
    std::string output = needOutput(arguments);
    Salvaged salvaged = salvagePair(model::readPair(model::pairLocation(arguments.operands[0])));
    model::SchemeLocation location = cli::newPairLocation(output);
    writeKeepingVersion(location, salvaged.elements, salvaged.links, arguments.has("--force"), io);
    for (const std::string &line : salvaged.done)
        io.out << platform::shownText(line) << '\n';
    if (salvaged.done.empty())
        io.out << cli::saidText(QT_TRANSLATE_NOOP("Programs", "nothing to drop or cut")) << '\n';
    cli::PairPaths paths = cli::pairPaths(location);
    // The counts come from the bytes just written: their length divided by the size of one record.
    io.out << cli::saidText(QT_TRANSLATE_NOOP("Programs", "wrote %1 (%2) and %3 (%4)"),
                            {platform::shownText(paths.elements),
                             cli::counted(static_cast<long long>(salvaged.elements.size() /
                                                                 model::ElementRecordSize),
                                          QT_TRANSLATE_N_NOOP("Programs", "%n element(s)")),
                             platform::shownText(paths.links),
                             cli::counted(static_cast<long long>(salvaged.links.size() /
                                                                 model::LinkRecordSize),
                                          QT_TRANSLATE_N_NOOP("Programs", "%n link(s)"))})
           << '\n';
    return cli::AllGood;
}

// Tells a file that is not there from one that could not be read, by the exact words of its error.
// The words have to stay the same as those the reader of the pair sets and those set in
// keepNamedFileOnly.
bool missing(const model::PairFile &file) {
    return !file.bytes && file.error == "File not found";
}

// With --file, the one file that the argument names, as a diff hands over the files of a
// pair one at a time, each alone in a folder of its own.
const model::PairFile &keepNamedFileOnly(const std::string &argument, model::PairFiles &pair) {
    // Names are compared in upper case, so the case of the argument does not matter. The ending is
    // added without a dot, so SchemeName has to bring its own: X.ob matches when SchemeName is
    // "X.".
    QString name = QFileInfo(QFile::decodeName(argument.c_str())).fileName();
    QString key = model::upperName(name);
    // The file to leave out, which is the one the argument does not name. Any name but those of
    // the two files, x.sch for one, is a usage error.
    model::PairFile *other = nullptr;
    if (key == model::upperName(pair.location.SchemeName + QStringLiteral("ob")))
        other = &pair.links;
    else if (key == model::upperName(pair.location.SchemeName + QStringLiteral("lin")))
        other = &pair.elements;
    else
        throw cli::UsageError(cli::saidText(QT_TRANSLATE_NOOP(
            "Programs", "--file wants the elements file or the links file of a pair")));
    // The pair is changed in place: the file left out now looks like one that is not there, and
    // the dump then gives it no section. The reference returned points into the same pair and
    // lives as long as it does.
    other->bytes.reset();
    other->error = "File not found";
    return other == &pair.links ? pair.elements : pair.links;
}

// Without --file, a file of the pair that is not there has no section, unless neither is.
void needReadable(const model::PairFiles &pair) {
    // With only the links file missing, the elements are dumped alone. With both missing, the run
    // fails and names the elements file, the first of the two. A file that fails for another
    // reason stops the run even when its partner was read.
    bool none = missing(pair.elements) && missing(pair.links);
    for (const model::PairFile *file : {&pair.elements, &pair.links})
        if (!file->bytes && (!missing(*file) || none))
            throw cli::FileFailure(file->path, file->error);
}

// All checks come before the first byte of output, so a pair that is refused leaves no half dump
// behind.
int dump(const cli::Arguments &arguments, const Streams &io) {
    needOperands(arguments, 1, 1);
    model::PairFiles pair = model::readPair(model::pairLocation(arguments.operands[0]));
    // With --file only the file named has to be readable, and even "File not found" is then a
    // failure, while without it one missing file of the two is allowed.
    if (!arguments.has("--file")) {
        needReadable(pair);
    } else if (const model::PairFile &named = keepNamedFileOnly(arguments.operands[0], pair);
               !named.bytes) {
        throw cli::FileFailure(named.path, named.error);
    }
    // A dump holds every byte, or it is no dump.
    for (const model::PairFile *file : {&pair.elements, &pair.links})
        if (file->cut)
            throw cli::FileFailure(
                file->path, cli::saidText(QT_TRANSLATE_NOOP(
                                              "Programs", "longer than %1 bytes, too long to dump"),
                                          {std::to_string(model::MaxPairFileBytes)}));
    io.out << (arguments.has("--json") ? dumpJson(pair) : dumpText(pair));
    return cli::AllGood;
}

// Gives the whole text, or throws a FileFailure that names the file. Both ways of reading ask for
// one byte over the limit, so that a text too long shows by its size and is not cut unseen.
std::string readText(const std::string &name, std::istream &in) {
    std::string text;
    if (name == "-") {
        // The buffer is made at full size first and then cut to what came: an input of 10 bytes
        // gives a gcount of 10. Meeting the end early puts the stream in a failed state, which is
        // expected here and not treated as an error.
        text.resize(MaxTextBytes + 1);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
    } else {
        try {
            text = platform::readRecords(name, 1, MaxTextBytes + 1);
        } catch (const platform::RunError &error) {
            // As a FileFailure the message begins with the file's name; a plain RunError would be
            // printed under the tool's name.
            throw cli::FileFailure(name, error.what());
        }
    }
    if (text.size() > MaxTextBytes)
        throw cli::FileFailure(name,
                               cli::saidText(QT_TRANSLATE_NOOP("Programs", "longer than %1 bytes"),
                                             {std::to_string(MaxTextBytes)}));
    return text;
}

// The text is read and turned into bytes in full before anything is written, so an error in its
// last line leaves NEWPAIR as it was.
int load(const cli::Arguments &arguments, const Streams &io) {
    needOperands(arguments, 1, 1);
    std::string output = needOutput(arguments);
    const std::string &name = arguments.operands[0];
    LoadedPair loaded;
    try {
        // Only a LoadError is caught here, to put the name of the text before its line number. A
        // FileFailure from readText already has the name and passes through.
        loaded = loadText(readText(name, io.in));
    } catch (const LoadError &error) {
        throw cli::FileFailure(
            name == "-" ? cli::saidText(QT_TRANSLATE_NOOP("Programs", "standard input")) : name,
            error.what());
    }
    // A section that the text does not have is handed on as an empty optional, which is not the
    // same as a section of no records.
    writeKeepingVersion(cli::newPairLocation(output), loaded.elements, loaded.links,
                        arguments.has("--force"), io);
    return cli::AllGood;
}

// Built at the first call and kept for the whole run, so references to its rows stay valid. The
// general usage is a text of its own: a new command needs a row here and a line there.
const std::map<std::string, Command> &commands() {
    static const std::map<std::string, Command> table = {
        {"info",
         {{},
          info,
          QT_TRANSLATE_NOOP(
              "Programs",
              "usage: scheme-tool info PAIR...\n"
              "Prints where each pair is, how many records each file holds, and the records as\n"
              "tables.\n")}},
        {"check",
         {{{}, {"--library"}},
          check,
          QT_TRANSLATE_NOOP(
              "Programs",
              "usage: scheme-tool check [--library DIR] PAIR|FOLDER...\n"
              "Prints every problem found, one a line; a folder checks every pair in it. Pictures\n"
              "are looked up in DIR, by default the working directory.\n")}},
        {"salvage",
         {{{"--force"}, {"-o"}},
          salvage,
          QT_TRANSLATE_NOOP(
              "Programs",
              "usage: scheme-tool salvage PAIR -o NEWPAIR [--force]\n"
              "Writes what can be kept as a new pair, which the editor always opens.\n")}},
        {"dump",
         {{{"--json", "--file"}, {}},
          dump,
          QT_TRANSLATE_NOOP(
              "Programs",
              "usage: scheme-tool dump PAIR [--json] [--file]\n"
              "Prints the pair as stable text, or as JSON; with --file only the file named.\n")}},
        {"load",
         {{{"--force"}, {"-o"}},
          load,
          QT_TRANSLATE_NOOP(
              "Programs",
              "usage: scheme-tool load TEXT -o NEWPAIR [--force]\n"
              "Writes the pair that a dump describes, byte for byte; TEXT may be - for standard\n"
              "input.\n")}},
        {"versions",
         {{},
          versions,
          QT_TRANSLATE_NOOP(
              "Programs",
              "usage: scheme-tool versions PAIR\n"
              "Lists the earlier versions of the pair that the editor's Save and the tool's "
              "--force\n"
              "kept, oldest first: when, the records of each file, the size and the version's "
              "file,\n"
              "in $XDG_STATE_HOME/scheme-editor/versions (by default ~/.local/state).\n")}},
    };
    return table;
}

// The first word may ask for the tool's own help or version; otherwise it has to be the exact name
// of a command. Errors are thrown and not printed here.
int runCommand(const std::vector<std::string> &words, const Streams &io) {
    if (words.empty())
        throw cli::UsageError(cli::saidText(QT_TRANSLATE_NOOP("Programs", "a command is wanted")));
    if (isHelp(words[0]) || words[0] == "help") {
        io.out << cli::saidText(Usage);
        return cli::AllGood;
    }
    if (isVersion(words[0])) {
        io.out << Version << '\n';
        return cli::AllGood;
    }
    auto found = commands().find(words[0]);
    if (found == commands().end())
        throw cli::UsageError(
            cli::saidText(QT_TRANSLATE_NOOP("Programs", "unknown command %1"), {words[0]}));
    const Command &command = found->second;
    std::vector<std::string> rest(words.begin() + 1, words.end());
    // A command's --help or --version comes before anything it would do, as the tool's own.
    for (const std::string &word : rest) {
        // Words after "--" are operands, so a pair whose name looks like an option can still be
        // given, as in "info -- --help".
        if (word == "--")
            break;
        if (isHelp(word)) {
            io.out << cli::saidText(command.usage);
            return cli::AllGood;
        }
        if (isVersion(word)) {
            io.out << Version << '\n';
            return cli::AllGood;
        }
    }
    // Parsing waits until no word has asked for help or the version, so "load --help" works
    // although it has no operand and no -o.
    return command.run(cli::parseArguments(rest, command.rules), io);
}

} // namespace

// The handlers are tried from the top, so the one for std::exception has to stay last, or it would
// take any type derived from it that has a handler of its own. A usage error returns its status at
// once; the other handlers print their message and fall through to the common return.
int runTool(const std::vector<std::string> &words, const Streams &io) {
    try {
        return runCommand(words, io);
    } catch (const cli::UsageError &error) {
        cli::report(io.err, Program, error.what());
        io.err << cli::saidText(Usage);
        return cli::UsageFailed;
    } catch (const cli::FileFailure &failure) {
        // Names the file that failed, where the two handlers below have only the tool's name to
        // give.
        cli::report(io.err, failure.file(), failure.cause());
    } catch (const platform::RunError &error) {
        cli::report(io.err, Program, error.what());
    } catch (const std::exception &error) {
        // Takes what the standard library throws, such as std::bad_alloc, so that it ends in a
        // message and a status.
        cli::report(io.err, Program, error.what());
    }
    // Reached only from a handler, since the try block returns when nothing is thrown.
    return cli::SomeFailed;
}

} // namespace scheme_tool
