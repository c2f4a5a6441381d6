// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/command_line.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include "replay/same_file.h"

namespace {

// The translators' context of this file's words.
struct CommandLineTexts {
    // Gives the struct a static tr() in the context "CommandLine", so that plain functions can
    // translate without a QObject.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Returns the exit status itself, so that a failed check can print and leave in one statement,
// `return mistake(...)`. The message goes to stderr, which keeps stdout for what --help and
// --version print.
std::optional<int> mistake(const QString& what)
{
    std::fprintf(stderr, "brimvale: %s\n%s\n", qPrintable(what), qPrintable(CommandLineTexts::tr("Try 'brimvale --help'.")));
    return 2;
}

}  // namespace

// Works in stages: describe the options, parse, answer --help and --version, refuse wrong
// combinations, then fill `out`. The zoom and recording checks come after some fields have been
// written, so `out` is complete only when nullopt comes back. Level and zoom are assigned only
// when given, so `out` should come in freshly made, with its defaults.
std::optional<int> readCommandLine(const QStringList& arguments, CommandLine& out)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLineTexts::tr(
        "Brimvale, a tile puzzle game: walk to the exit of every level of a level set.\n"
        "With FILE the game starts on that level set instead of asking for one."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption level(QStringLiteral("level"),
                                   CommandLineTexts::tr("Start on level N, or on the level named NAME, as Password would."),
                                   QStringLiteral("N|NAME"));
    const QCommandLineOption record(QStringLiteral("record"),
                                    CommandLineTexts::tr("Write the game to SCRIPT as it is played, a script that "
                                                   "brimvale-script replays to the same board (for a bug report)."),
                                    QStringLiteral("SCRIPT"));
    const QCommandLineOption replay(QStringLiteral("replay"),
                                    CommandLineTexts::tr("Play SCRIPT back in the window at its own pace; a key pressed "
                                                   "meanwhile stops it and hands the game to you."),
                                    QStringLiteral("SCRIPT"));
    const QCommandLineOption zoom(QStringLiteral("zoom"), CommandLineTexts::tr("Show the board at zoom N (1 to 6) in this game, "
                                                                      "without remembering it."),
                                  QStringLiteral("N"));
    const QCommandLineOption shownAs(QStringLiteral("shown-as"),
                                     CommandLineTexts::tr("Name the level set PATH in the game's messages (the level "
                                                    "editor plays a copy of the file it edits)."),
                                     QStringLiteral("PATH"));
    const QCommandLineOption testPlay(QStringLiteral("test-play"),
                                      CommandLineTexts::tr("Started by the level editor: each line on standard input, "
                                                     "ZOOM, LEVEL, SHOWN-AS and FILE between tabs, plays another "
                                                     "level in this window."));
    const QCommandLineOption noRecords(QStringLiteral("no-records"),
                                       CommandLineTexts::tr("Play without the records: nothing is read from them or "
                                                      "written to them, and the game does not continue where it "
                                                      "was left."));
    // The help and version options were registered by their own calls above, so they are not in
    // this list.
    parser.addOptions({level, record, replay, zoom, shownAs, testPlay, noRecords});
    parser.addPositionalArgument(QStringLiteral("FILE"), CommandLineTexts::tr("A level-set file to play."),
                                 QStringLiteral("[FILE]"));

    // parse() only reports a failure, where process() would print and end the program itself. An
    // unknown option or a missing value ends here with status 2, even when --help stands beside
    // it.
    if (!parser.parse(arguments)) return mistake(parser.errorText());
    // addHelpOption() registers --help-all as well, which has to be asked for by name; both print
    // the same text. Answering before the checks below means that --help with two files still
    // prints the help.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("brimvale %s\n", BRIMVALE_VERSION);
        return 0;
    }
    // The program's name is not among these: the parser skips the first argument.
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return mistake(CommandLineTexts::tr("one level-set file at most, not %1").arg(files.size()));
    // The parser keeps each value of a repeated option and value() gives the last, so "--zoom 2
    // --zoom 3" would quietly mean 3. The options without a value are left out, since repeating
    // them changes nothing.
    for (const QCommandLineOption& once : {level, record, replay, zoom, shownAs})
        if (parser.values(once).size() > 1)
            return mistake(CommandLineTexts::tr("--%1 given more than once").arg(once.names().first()));
    if (parser.isSet(replay) && (!files.isEmpty() || parser.isSet(level)))
        return mistake(CommandLineTexts::tr("--replay plays a whole recorded game: it takes no FILE and no --level"));

    // A level set from a file manager or a shell, absolute as the dialog
    // would give it.
    if (!files.isEmpty()) out.file = QFileInfo(files.first()).absoluteFilePath();
    // Left unset without --level, so that a level given as an empty text still differs from none
    // given.
    if (parser.isSet(level)) out.level = parser.value(level);
    out.record = parser.value(record);
    out.replay = parser.value(replay);
    if (parser.isSet(zoom)) {
        bool whole = false;
        // toInt() clears `whole` for "2.5" or "3x", while "7" is whole but out of range. 0 is
        // refused too, because in CommandLine it means the remembered zoom.
        out.zoom = parser.value(zoom).toInt(&whole);
        if (!whole || out.zoom < 1 || out.zoom > 6)
            return mistake(CommandLineTexts::tr("--zoom takes a whole number from 1 to 6, not '%1'").arg(parser.value(zoom)));
    }
    out.shownAs = parser.value(shownAs);
    out.testPlay = parser.isSet(testPlay);
    // A replay, and the editor's Test-Play on its scratch copy, are no play
    // of the player's to remember.
    out.noRecords = parser.isSet(noRecords) || !out.replay.isEmpty() || out.testPlay;
    // A recording never replaces what the game reads.
    if (!out.record.isEmpty()) {
        // Compared here, before the caller has the paths and could open the script for writing. A
        // replay takes no FILE, so at most one of the two comparisons below is made.
        const std::string record = out.record.toStdString();
        if (!out.replay.isEmpty() && sameFile(record, out.replay.toStdString()))
            return mistake(CommandLineTexts::tr("--record would write over the script that --replay plays"));
        if (!out.file.isEmpty() && sameFile(record, out.file.toStdString()))
            return mistake(CommandLineTexts::tr("--record would write over the level set it plays"));
    }
    // No status means that the game goes on to start; 0 would mean stopping at once with success.
    return std::nullopt;
}
