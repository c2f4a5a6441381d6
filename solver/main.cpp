// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// brimvale-solve: finds a shortest win of one level, or of every level of a
// set, by a search through the game's own rules, and writes each as a proof
// script.
//
//   brimvale-solve FILE LEVEL [OPTION]...
//   brimvale-solve FILE --name NAME [OPTION]...
//   brimvale-solve FILE --all [--out-dir DIR] [OPTION]...
//   brimvale-solve --from SCRIPT [OPTION]...
#include <time.h>

#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "language/tool_language.h"
#include "solver/from_script.h"
#include "solver/level_proof.h"

namespace {

// Turns a command line into searches and their results into printed lines and an exit status. main
// parses everything into one Arguments record before any level is opened, then hands it to runOne
// for a single level or to runAll for a whole set; both take their search options from optionsFor.
// Answers go to standard output, progress and errors to standard error. The state shared outside
// the call chain is the interrupt flag: the SIGINT handler sets it, the search sees it through
// options.cancel, and runAll reads it between levels.
constexpr TextKey kUsage = BRIMVALE_TEXT("SolveCommand", 
    "Usage: brimvale-solve FILE LEVEL [OPTION]...\n"
    "  or:  brimvale-solve FILE --name NAME [OPTION]...\n"
    "  or:  brimvale-solve FILE --all [--out-dir DIR] [OPTION]...\n"
    "  or:  brimvale-solve --from SCRIPT [OPTION]...\n");

// The defaults and exit statuses told here are set elsewhere by hand: the defaults in Arguments,
// SearchOptions and parse, the statuses in statusOf, runOne, runAll and main. A change there needs
// the same change in this text.
constexpr TextKey kHelp = BRIMVALE_TEXT("SolveCommand", 
    "Finds a shortest way to win a level of a level set, through the game's own\n"
    "rules, from the level as a proof enters it (the set opened, the level reached\n"
    "by its name, every random draw 0). A move is one of left, right, up, down,\n"
    "space, enter or a wait, then K world ticks and K hold-switch ticks: 3 by\n"
    "default, about four keys a second, the pace a person plays at. The route found\n"
    "is replayed as brimvale-script replays a proof before it is reported, and on a\n"
    "level with random enemies or cannons it is tried under random seeds too.\n"
    "\n"
    "  FILE                 the level-set file\n"
    "  LEVEL                a level number, or a level name\n"
    "  --name NAME          the level of that name, even when NAME is a number\n"
    "  --all                every level of the set, one line each\n"
    "  --out-dir DIR        with --all: write each proof as DIR/level_NN.script where\n"
    "                       none is yet, and compare with the proofs already there\n"
    "  --from SCRIPT        search on from where a brimvale-script script ends: its\n"
    "                       level, board, keys and items as the script leaves them\n"
    "  --ticks-per-key K    world ticks and hold ticks after each key (default 3;\n"
    "                       1 for a frame-exact proof)\n"
    "  --seeds N            random seeds to try a route under (default 20; 0: none)\n"
    "  --search METHOD      informed (default): a shortest win, the most promising\n"
    "                       positions first; breadth-first: a shortest win, every\n"
    "                       position of each length in turn (for checking); quick:\n"
    "                       a win, found sooner, not proven shortest\n"
    "  --max-states N       give up after N positions (default: no bound)\n"
    "  --max-memory MB      give up when the search holds more (default 2048; 0: no bound)\n"
    "  --max-seconds S      give up after S seconds (with --all: for each level)\n"
    "  --threads T          threads for one search (default: one per core)\n"
    "  --out SCRIPT         write the route as a brimvale-script proof\n"
    "  --quiet              no progress on standard error\n"
    "  --help, --version\n"
    "\n"
    "The last line of standard output is one of:\n"
    "  solved in N moves at K ticks a move (S states, T s)              exit status 0\n"
    "  a win in N moves at K ticks a move, not proven shortest (...)    exit status 0\n"
    "  no solution at K ticks a move: ... (T s)                         exit status 1\n"
    "  gave up after S states at K ticks a move (T s)                   exit status 3\n"
    "With --all it counts the levels (N solved, N with no solution, N given up, N\n"
    "shortcuts), and the exit status is 2 when a level could not be searched, else 1\n"
    "when one has no solution, else 3 when one was given up, else 0.\n"
    "Exit status 2: the command line, the file or the level cannot be used;\n"
    "exit status 4: a fault of the solver (a route found did not win when replayed).\n"
    "Ctrl+C stops the search; it then gives up. A second Ctrl+C ends it at once.\n");

// As parse returns it, either `from` is set and file, level and all are untouched, or file is set
// together with exactly one way of choosing levels: a level or all.
struct Arguments {
    std::string file;
    std::string level;
    // Set for --name, so that runOne looks the text up as a name even when it reads as a number.
    bool byName = false;
    bool all = false;
    std::string outDir;
    std::string from;
    SearchOptions options;
    int seeds = 20;
    std::string out;
    bool quiet = false;
};

// Thrown while the command line is read and caught in main, which prints the words with the usage
// text and ends with status 2.
struct UsageError {
    Message what;
};

// The range has both ends in it, and Number follows from the bounds unless the call names it.
// from_chars skips no leading space and takes no plus sign, and a minus only for signed types.
template <class Number>
Number numberArgument(const std::string& name, const std::string& text, Number low, Number high)
{
    Number value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The three tests catch different things: ec a text with no number or one too large for the
    // type, ptr a tail as in "12x", where reading stops at the x, and the last two a number
    // outside low..high.
    if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high)
        throw UsageError{{BRIMVALE_TEXT("SolveCommand", "%1 needs a whole number %2..%3, not '%4'"),
                          {name, std::to_string(low), std::to_string(high), text}}};
    return value;
}

double secondsArgument(const std::string& name, const std::string& text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Written as !(value > 0) rather than value <= 0 so that "nan", which from_chars reads as a
    // number, is refused too: every comparison with it is false.
    if (text.empty() || ec != std::errc() || ptr != end || !(value > 0))
        throw UsageError{{BRIMVALE_TEXT("SolveCommand", "%1 needs a number of seconds above 0, not '%2'"), {name, text}}};
    return value;
}

// The spelling must match exactly, case included. A new method needs its word here, its
// description in methodWords and its line in the help text.
SearchMethod methodArgument(const std::string& text)
{
    if (text == "informed") return SearchMethod::Informed;
    if (text == "breadth-first") return SearchMethod::BreadthFirst;
    if (text == "quick") return SearchMethod::Quick;
    throw UsageError{{BRIMVALE_TEXT("SolveCommand", "--search needs informed, breadth-first or quick, not '%1'"), {text}}};
}

Message methodWords(SearchMethod m)
{
    switch (m) {
    case SearchMethod::Informed: return BRIMVALE_TEXT("SolveCommand", "informed search");
    case SearchMethod::BreadthFirst: return BRIMVALE_TEXT("SolveCommand", "breadth-first search");
    case SearchMethod::Quick: return BRIMVALE_TEXT("SolveCommand", "quick search (not proven shortest)");
    }
    // Reached only by a value outside the cases. With no default label, a compiler that warns of
    // unhandled enumerators can point here when SearchMethod grows.
    return {};
}

// A proof goes where a file can be written, and never over the level set:
// found out before a search that may be long.
void checkWritable(const std::string& option, const std::string& path, const std::string& set)
{
    namespace fs = std::filesystem;
    // With an error code the filesystem calls report trouble as false instead of throwing, so a
    // path that cannot be examined ends in one of the messages here or passes as not being a
    // folder or the set.
    std::error_code ec;
    // Made absolute first because a bare name such as "a.script" has an empty parent path; as an
    // absolute path its parent is the working folder.
    const fs::path folder = fs::absolute(path, ec).parent_path();
    if (!fs::is_directory(folder, ec))
        throw UsageError{{BRIMVALE_TEXT("SolveCommand", "%1: there is no folder %2"), {option, folder.string()}}};
    if (fs::is_directory(path, ec)) throw UsageError{{BRIMVALE_TEXT("SolveCommand", "%1: %2 is a folder"), {option, path}}};
    // equivalent asks whether both paths lead to the same file, so another spelling or a link to
    // the set is caught. For an output that does not exist yet it gives false.
    if (!set.empty() && fs::equivalent(path, set, ec))
        throw UsageError{{BRIMVALE_TEXT("SolveCommand", "%1 would write over the level set %2"), {option, set}}};
}

// Works in two passes: the loop collects options and positional arguments in whatever order they
// come, and the checks after it judge the combinations, which cannot be done before all are known.
// A repeated option keeps its last value.
Arguments parse(const std::vector<std::string>& args)
{
    Arguments a;
    // hardware_concurrency may return 0 when the number is unknown, and a search needs at least
    // one thread.
    a.options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::string> positional;
    // Optional rather than an empty string, so that --name with an empty value still counts as
    // given.
    std::optional<std::string> name;
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string arg = args[k];
        std::optional<std::string> value;
        // Only a long option is split, at its first equals sign: --out=a=b gives the value "a=b",
        // while a file called a=b stays whole.
        if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
            value = arg.substr(arg.find('=') + 1);
            arg = arg.substr(0, arg.find('='));
        }
        // A value is the next argument, unless that is an option: then the
        // value was forgotten (--out=--odd names a file so).
        const auto take = [&]() -> std::string {
            if (value) return *value;
            if (k + 1 >= args.size() || args[k + 1].rfind("--", 0) == 0)
                throw UsageError{{BRIMVALE_TEXT("SolveCommand", "%1 needs a value"), {arg}}};
            // Moves the loop's own index on, so that the value is not read again as an argument.
            // Each option may therefore call take only once.
            return args[++k];
        };
        if (arg == "--ticks-per-key") {
            a.options.ticksPerMove = numberArgument(arg, take(), 1, 1000);
        } else if (arg == "--seeds") {
            a.seeds = numberArgument(arg, take(), 0, 10000);
        } else if (arg == "--search") {
            a.options.method = methodArgument(take());
        } else if (arg == "--max-states") {
            // The type is named because the bounds differ in type, int and uint64_t, and could not
            // both decide it.
            a.options.maxStates = numberArgument<std::uint64_t>(arg, take(), 1, ~std::uint64_t{0});
        } else if (arg == "--max-memory") {
            // Megabytes become bytes by the shift: 2048 << 20 is 2147483648. The upper bound of
            // 2^40 keeps the result at 2^60, within 64 bits, and 0 stays 0, which means no bound.
            a.options.maxMemoryBytes = numberArgument<std::size_t>(arg, take(), 0, std::size_t{1} << 40) << 20;
        } else if (arg == "--max-seconds") {
            a.options.maxSeconds = secondsArgument(arg, take());
        } else if (arg == "--threads") {
            a.options.threads = numberArgument(arg, take(), 1, 256);
        } else if (arg == "--out") {
            a.out = take();
            if (a.out.empty()) throw UsageError{BRIMVALE_TEXT("SolveCommand", "--out needs a file name")};
        } else if (arg == "--out-dir") {
            a.outDir = take();
            if (a.outDir.empty()) throw UsageError{BRIMVALE_TEXT("SolveCommand", "--out-dir needs a folder")};
        } else if (arg == "--name") {
            name = take();
        } else if (arg == "--from") {
            a.from = take();
            if (a.from.empty()) throw UsageError{BRIMVALE_TEXT("SolveCommand", "--from needs a script")};
        } else if (arg == "--all" && !value) {
            // Flags are matched only without a value, so --all=yes falls through to the unknown
            // options.
            a.all = true;
        } else if (arg == "--quiet" && !value) {
            a.quiet = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // Quotes args[k], the argument as typed, because arg has lost whatever followed the
            // equals sign. A lone "-" does not come here but counts as positional.
            throw UsageError{{BRIMVALE_TEXT("SolveCommand", "unknown option '%1'"), {args[k]}}};
        } else {
            positional.push_back(arg);
        }
    }
    if (!a.from.empty()) {
        if (!positional.empty() || name || a.all)
            throw UsageError{
                BRIMVALE_TEXT("SolveCommand", "--from takes the level set and the level from its script: no FILE, LEVEL, --name or --all")};
    } else {
        if (positional.empty()) throw UsageError{BRIMVALE_TEXT("SolveCommand", "FILE and LEVEL are needed")};
        a.file = positional[0];
        // Counts the ways a level was named, and exactly one is allowed. FILE 5 --all gives 1 + 0
        // + 1 = 2 and is refused; FILE --name X gives 0 + 1 + 0 = 1 and passes.
        const std::size_t levels = positional.size() - 1 + (name ? 1 : 0) + (a.all ? 1 : 0);
        if (levels == 0) throw UsageError{BRIMVALE_TEXT("SolveCommand", "FILE and LEVEL are needed")};
        if (levels > 1)
            throw UsageError{positional.size() > 2 ? BRIMVALE_TEXT("SolveCommand", "too many arguments")
                                                   : BRIMVALE_TEXT("SolveCommand", "give one of LEVEL, --name and --all")};
        if (name) {
            a.level = *name;
            a.byName = true;
        } else if (!a.all) {
            // positional[1] exists here: with neither --name nor --all, a count of one means just
            // two positional arguments.
            a.level = positional[1];
        }
    }
    if (!a.outDir.empty() && !a.all)
        throw UsageError{BRIMVALE_TEXT("SolveCommand", "--out-dir goes with --all; --out names the proof of one level")};
    if (a.all && !a.out.empty())
        throw UsageError{BRIMVALE_TEXT("SolveCommand", "--out names the proof of one level; --all writes into --out-dir")};
    // Has to follow the choice of FILE above, since the set's path is what the output is compared
    // with.
    if (!a.out.empty()) checkWritable("--out", a.out, a.file);
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!a.from.empty() && !a.out.empty() &&
        fs::absolute(a.out, ec).parent_path() != fs::absolute(a.from, ec).parent_path())
        throw UsageError{BRIMVALE_TEXT("SolveCommand", "--out with --from names a file in the script's folder, where the script's paths lead")};
    if (!a.outDir.empty() && !std::filesystem::is_directory(a.outDir))
        throw UsageError{{BRIMVALE_TEXT("SolveCommand", "--out-dir: there is no folder %1"), {a.outDir}}};
    return a;
}

// Ctrl+C asks the search to stop and give up. The one press can arrive
// twice (sent to the program and to its process group, as `timeout` and
// some shells send it), so only a press a second after the first ends the
// program at once.
std::atomic<bool> interrupted{false};
// Written once, at the first press, and never moved on, so later presses are all measured from
// that one.
std::atomic<long long> firstInterrupt{0};
// A signal handler may interrupt a thread anywhere, even inside a lock, so it may only use atomics
// that need none.
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<long long>::is_always_lock_free);

// The monotonic clock does not jump when the system's time is set, so the difference of two
// readings is time that really passed. clock_gettime is also among the calls POSIX allows in a
// signal handler.
long long nowNanoseconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

extern "C" void onInterrupt(int)
{
    const long long now = nowNanoseconds();
    // exchange returns the old value, so just one press finds false and becomes the first. With
    // that press at 10.0 s, a copy at 10.001 s is ignored, and one at 11.5 s goes on to end the
    // program.
    if (!interrupted.exchange(true)) {
        firstInterrupt = now;
        return;
    }
    if (now - firstInterrupt.load() > 1'000'000'000) {
        std::signal(SIGINT, SIG_DFL);
        // SIGINT is blocked while its handler runs, so the raised signal waits until the handler
        // returns and then meets the default action, which ends the process. Its parent thus sees
        // a death by SIGINT and not an ordinary exit.
        std::raise(SIGINT);
    }
}

void catchInterrupt()
{
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // A system call that the signal breaks into is resumed where it can be, instead of failing
    // with EINTR in code that does not expect it.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
}

// A megabyte is 2^20 bytes here, as in --max-memory, so a bound is printed as the number it was
// given as.
Message megabytes(std::size_t bytes)
{
    return {BRIMVALE_TEXT("SolveCommand", "%1 MB"), {Message::decimal(static_cast<double>(bytes) / (1 << 20), 1)}};
}

// The most memory the process has held (Linux's VmHWM), or 0 when unknown.
std::size_t peakProcessMemory()
{
    std::ifstream status("/proc/self/status");
    // Six is the length of "VmHWM:". stoull skips the blanks after it and stops before the unit,
    // and the kernel's kB are 1024 bytes: "VmHWM: 2048 kB" gives 2097152. Where the file cannot be
    // opened the loop never runs and the result is 0.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
    return 0;
}

SearchOptions optionsFor(const Arguments& a)
{
    SearchOptions options = a.options;
    // The flag is a global, so the pointer stays valid however long the options are kept.
    options.cancel = &interrupted;
    if (!a.quiet) {
        // The closure keeps the previous report, hence mutable, so the rate covers the time
        // between two reports and not the whole search.
        options.progress = [last = SearchProgress{}](const SearchProgress& p) mutable {
            // From 50000 expanded at 10 s to 80000 at 12 s is 15000 a second. The lower limit on
            // the divisor keeps two reports at the same instant from dividing by zero.
            const double rate = (p.expanded - last.expanded) / std::max(1e-9, p.seconds - last.seconds);
            const Message line(BRIMVALE_TEXT("SolveCommand", "depth %1, no win under %2 moves: %3 states, %4 expanded, %5 expanded/s, %6, %7 s"),
                               {std::to_string(p.depth), std::to_string(p.bound), std::to_string(p.states),
                                std::to_string(p.expanded), Message::decimal(rate, 0), megabytes(p.memoryBytes),
                                Message::decimal(p.seconds, 0)});
            std::fprintf(stderr, "%s\n", said(line).c_str());
            last = p;
        };
    }
    return options;
}

// Knows only what the search itself can say. Status 4, for a route that fails its replay, is put
// over it by runOne.
int statusOf(const SearchResult& r)
{
    switch (r.outcome) {
    case SearchResult::Outcome::Solved: return 0;
    case SearchResult::Outcome::NoSolution: return 1;
    case SearchResult::Outcome::GaveUp: break;
    }
    return 3;
}

// A line of the answer, in the language spoken.
void say(const Message& line)
{
    std::cout << said(line) << '\n';
}

void sayLimit(const SearchResult& r, const Arguments& a)
{
    if (r.limit == SearchResult::Limit::States)
        say({BRIMVALE_TEXT("SolveCommand", "the bound of %1 states was reached"), {std::to_string(a.options.maxStates)}});
    if (r.limit == SearchResult::Limit::Memory)
        say({BRIMVALE_TEXT("SolveCommand", "the memory bound of %1 was reached"), {megabytes(a.options.maxMemoryBytes)}});
    if (r.limit == SearchResult::Limit::Time) {
        std::ostringstream seconds;  // as the stream writes a double: "2", "0.5"
        seconds << a.options.maxSeconds;
        say({BRIMVALE_TEXT("SolveCommand", "the time bound of %1 s was reached"), {seconds.str()}});
    }
    if (r.limit == SearchResult::Limit::Cancelled) say(BRIMVALE_TEXT("SolveCommand", "stopped by Ctrl+C"));
    // Also said after a stop, since the lengths searched through remain ruled out. With movesTried
    // at 0 there is nothing to tell.
    if (r.outcome == SearchResult::Outcome::GaveUp && r.movesTried > 0)
        say({BRIMVALE_COUNTED("SolveCommand", "no win in %n moves or fewer", "no win in %n move or fewer"), r.movesTried});
}

Message threadsWords(int threads) { return {BRIMVALE_COUNTED("SolveCommand", "%n threads", "%n thread"), threads}; }

// Runs in the order its output is read: what is searched goes out first, then the route or the
// fault, the limit reached, the memory, and the summary last.
int runOne(const Arguments& a)
{
    std::optional<FromScript> from;
    LevelChoice level;
    if (!a.from.empty()) {
        from = playScript(a.from);
        level = from->level;
    } else {
        level = chooseLevel(a.file, a.level, a.byName ? LevelBy::Name : LevelBy::NumberOrName);
    }
    SearchOptions options = optionsFor(a);
    // Points into `from`, which must stay alive and unchanged until the search is over; that is
    // why it is declared at the top of the function.
    if (from) options.from = &from->position;
    // The order is the numbering of the placeholders in both texts below: %1 is the level's
    // number, %8 the script, which only the first text uses.
    const std::vector<Message> words = {std::to_string(level.number), level.name, std::to_string(level.numlevels),
                                       level.setPath, ticksOfAMove(options.ticksPerMove),
                                       methodWords(options.method), threadsWords(options.threads), a.from};
    say(from ? Message(BRIMVALE_TEXT("SolveCommand", "level %1 \"%2\" of %3 in %4, from where %8 ends; a move is a key or a wait, then "
                                  "%5; %6, %7"),
                       words)
             : Message(BRIMVALE_TEXT("SolveCommand", "level %1 \"%2\" of %3 in %4; a move is a key or a wait, then %5; %6, %7"), words));
    // say does not flush, and the search may be long: without this a reader at the end of a pipe
    // would see nothing until it is over.
    std::cout.flush();

    LevelProof proof;
    // proveLevel is for a level entered from its start. A route that begins where a script ends is
    // searched and replayed here together with that script, and no seeds are tried.
    if (from) {
        proof.level = level;
        proof.result = solveLevel(level, options);
        if (proof.result.outcome == SearchResult::Outcome::Solved) {
            proof.replayFault = replayFromScript(*from, proof.result, a.out);
            // The same step down as in proveLevel: the summary line must not call a route solved
            // that did not win its replay.
            if (!proof.replayFault.empty()) proof.result.outcome = SearchResult::Outcome::GaveUp;
        }
    } else {
        proof = proveLevel(level, options, a.seeds, a.out);
    }
    const SearchResult& r = proof.result;
    int status = statusOf(r);
    // Asked before the outcome, because a failed replay has already turned it into GaveUp and
    // would otherwise pass as status 3.
    if (!proof.replayFault.empty()) {
        std::cerr << "brimvale-solve: "
                  << said(BRIMVALE_TEXT("SolveCommand", "the route found does not win when replayed, so it is not reported:")) << '\n'
                  << proof.replayFault;
        status = 4;
    } else if (r.outcome == SearchResult::Outcome::Solved) {
        // The moves as a script's key lines spell them.
        std::string route;
        // Each move brings its own leading blank, which is why the text below has none after
        // "route:".
        for (const Move m : r.route) route += ' ' + std::string(moveName(m));
        say({BRIMVALE_TEXT("SolveCommand", "route:%1"), {route}});
        if (!a.out.empty()) say({BRIMVALE_TEXT("SolveCommand", "proof: %1 (replayed: it wins)"), {a.out}});
        if (const Message seeds = seedWords(proof.seeds); !seeds.empty())
            say({BRIMVALE_TEXT("SolveCommand", "random enemies: the route %1"), {seeds}});
    }
    sayLimit(r, a);
    say({BRIMVALE_TEXT("SolveCommand", "peak memory %1 (the search's tables %2), %3 positions expanded"),
         {megabytes(peakProcessMemory()), megabytes(r.peakMemoryBytes), std::to_string(r.expanded)}});
    // Kept as the last line on standard output, as the help text promises to whoever reads it from
    // a program.
    say(summaryLine(r));
    std::cout.flush();
    return status;
}

std::string proofName(int number)
{
    char name[32];
    // Two digits at least: 7 gives level_07.script and 123 gives level_123.script. The longest int
    // needs 25 characters with the closing zero, so 32 hold every number.
    std::snprintf(name, sizeof name, "level_%02d.script", number);
    return name;
}

// Every level of the set in turn, one line each; proofs written where none
// is yet, and set beside those already there.
int runAll(const Arguments& a)
{
    const int numlevels = levelCount(a.file);
    const SearchOptions options = optionsFor(a);
    say({BRIMVALE_COUNTED("SolveCommand", "%n levels in %1; a move is a key or a wait, then %2; %3, %4",
                       "%n level in %1; a move is a key or a wait, then %2; %3, %4"),
         numlevels,
         {a.file, ticksOfAMove(options.ticksPerMove), methodWords(options.method), threadsWords(options.threads)}});
    std::cout.flush();
    int solved = 0, unwinnable = 0, givenUp = 0, refused = 0, shortcuts = 0;
    std::vector<std::string> found;
    // An interrupt during a level first ends that level's search, which is still reported; the
    // flag then keeps the next level from starting.
    for (int number = 1; number <= numlevels && !interrupted; ++number) {
        std::string proofPath, saved;
        if (!a.outDir.empty()) {
            const std::string path = (std::filesystem::path(a.outDir) / proofName(number)).string();
            // At most one of the two paths is set: an existing proof is compared with and never
            // written over, a missing one is written. Without --out-dir both stay empty.
            if (std::filesystem::exists(path)) saved = path;
            else proofPath = path;
        }
        // The line is written as the level's search goes: its number first.
        std::cout << said({BRIMVALE_TEXT("SolveCommand", "level %1"), {std::to_string(number)}});
        try {
            const LevelChoice level = chooseLevel(a.file, std::to_string(number));
            // Flushed so that the number and name show which level is being worked on while its
            // search runs.
            std::cout << " " << quoted(level.name) << ": " << std::flush;
            const LevelProof proof = proveLevel(level, options, a.seeds, proofPath, saved);
            const SearchResult& r = proof.result;
            if (!proof.replayFault.empty()) {
                std::cout << said(BRIMVALE_TEXT("SolveCommand", "its route does not win when replayed (a fault of the solver):")) << ' '
                          << proof.replayFault;
                ++refused;
                // Skips the counting below, so the level counts as refused and not also as given
                // up, the outcome that a failed replay leaves behind.
                continue;
            }
            std::cout << said(summaryLine(r));
            if (const Message seeds = seedWords(proof.seeds); !seeds.empty()) std::cout << "; " << said(seeds);
            if (r.outcome == SearchResult::Outcome::GaveUp && r.movesTried > 0)
                std::cout << "; " << said({BRIMVALE_TEXT("SolveCommand", "no win in %1 moves or fewer"), {std::to_string(r.movesTried)}});
            if (r.outcome == SearchResult::Outcome::Solved && !proofPath.empty())
                std::cout << "; " << said({BRIMVALE_TEXT("SolveCommand", "proof %1"), {proofPath}});
            std::cout << '\n';
            // A shortcut gets a line of its own under the level's and is counted beside solved,
            // not instead of it.
            if (const Message shortcut = shortcutWords(proof); !shortcut.empty()) {
                say(shortcut);
                ++shortcuts;
            }
            if (r.outcome == SearchResult::Outcome::Solved) ++solved;
            else if (r.outcome == SearchResult::Outcome::NoSolution) ++unwinnable;
            else ++givenUp;
        } catch (const BadLevelInput& e) {
            std::cout << ": " << said({BRIMVALE_TEXT("SolveCommand", "refused: %1"), {e.why}}) << '\n';
            ++refused;
        }
    }
    if (interrupted) say(BRIMVALE_TEXT("SolveCommand", "stopped by Ctrl+C"));
    // The total is that of the set, so after Ctrl+C the four counts can add up to less: levels
    // never started are in none of them.
    say({BRIMVALE_TEXT("SolveCommand", "%1: %2 solved, %3 with no solution, %4 given up, %5 refused; %6"),
         {Message(BRIMVALE_COUNTED("SolveCommand", "%n levels", "%n level"), numlevels), std::to_string(solved), std::to_string(unwinnable),
          std::to_string(givenUp), std::to_string(refused),
          Message(BRIMVALE_COUNTED("SolveCommand", "%n shortcuts", "%n shortcut"), shortcuts)}});
    std::cout.flush();
    // The gravest result decides: with 8 levels solved, 1 without a solution and 1 given up the
    // status is 1. An interrupt gives 3 even when it fell between two levels and none was given
    // up.
    if (refused > 0) return 2;
    if (unwinnable > 0) return 1;
    if (givenUp > 0 || interrupted) return 3;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Before anything that takes time, so that an early Ctrl+C is a search given up.
    catchInterrupt();
    speakTheSystemsLanguage();
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Looked for before parse, which would refuse both as unknown options. Either one therefore
    // works anywhere on the line, even beside arguments that are wrong.
    for (const auto& arg : args) {
        if (arg == "--help") {
            std::cout << said(kUsage) << '\n' << said(kHelp);
            return 0;
        }
        if (arg == "--version") {
            std::cout << "brimvale-solve " BRIMVALE_VERSION "\n";
            return 0;
        }
    }
    try {
        const Arguments a = parse(args);
        // Everything a run throws ends in the handlers below. The first two fall through to status
        // 2, for input that cannot be used; other exceptions return 4.
        return a.all ? runAll(a) : runOne(a);
    } catch (const UsageError& e) {
        std::cerr << "brimvale-solve: " << said(e.what) << '\n'
                  << said(kUsage) << said(BRIMVALE_TEXT("SolveCommand", "Try 'brimvale-solve --help' for the options.")) << '\n';
    } catch (const BadLevelInput& e) {
        std::cerr << "brimvale-solve: " << said(e.why) << '\n';
    } catch (const std::exception& e) {
        std::cerr << "brimvale-solve: " << e.what() << '\n';
        return 4;
    }
    return 2;
}
