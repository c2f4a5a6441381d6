// brimvale-solve: finds a shortest win of one level by a breadth-first
// search through the game's own rules, and writes it as a proof script.
//
//   brimvale-solve FILE LEVEL [--ticks-per-key K] [--max-states N]
//                  [--max-memory MB] [--threads T] [--out SCRIPT] [--quiet]
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "solver/proof_script.h"
#include "solver/search.h"

namespace {

constexpr const char* kUsage =
    "Usage: brimvale-solve FILE LEVEL [OPTION]...\n";

// The exit statuses and last lines told here must agree with run(), main() and summaryLine(), and
// the defaults with SearchOptions, except the thread count, which parse() sets.
constexpr const char* kHelp =
    "Finds a shortest way to win one level of a level set: a breadth-first search\n"
    "through the game's own rules, from the level as a proof enters it (the set\n"
    "opened, the level reached by its name, every random draw 0). A move is one\n"
    "of left, right, up, down, space, enter or a wait, then K world ticks and K\n"
    "hold-switch ticks. The route found is replayed as brimvale-script replays a\n"
    "proof before it is reported.\n"
    "\n"
    "  FILE                 the level-set file\n"
    "  LEVEL                a level number, or a level name\n"
    "  --ticks-per-key K    world ticks and hold ticks after each key (default 1)\n"
    "  --max-states N       give up after N positions (default: no bound)\n"
    "  --max-memory MB      give up when the search holds more (default 2048; 0: no bound)\n"
    "  --threads T          threads for one search (default: one per core)\n"
    "  --out SCRIPT         write the route as a brimvale-script proof\n"
    "  --quiet              no progress on standard error\n"
    "  --help, --version\n"
    "\n"
    "The last line of standard output is one of:\n"
    "  solved in N moves (S states, T s)                      exit status 0\n"
    "  no solution: all S reachable states explored (T s)     exit status 1\n"
    "  gave up after S states (T s)                           exit status 3\n"
    "Exit status 2: the command line, the file or the level cannot be used;\n"
    "exit status 4: a fault of the solver (a route found did not win when replayed).\n"
    "Ctrl+C stops the search; it then gives up.\n";

struct Arguments {
    std::string file;
    std::string level;
    SearchOptions options;
    std::string out;
    bool quiet = false;
};

// Not a std::exception, so only main()'s own handler for it catches it; that one adds the usage
// line and ends with status 2.
struct UsageError {
    std::string what;
};

// Reads the whole text as one number from low to high, both included. A number too big for the
// type is reported by from_chars, not wrapped.
template <class Number>
Number numberArgument(const std::string& name, const std::string& text, Number low, Number high)
{
    Number value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" gives 12 with ptr short of
    // end and is refused here, as are an empty text and an overflow.
    if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high)
        throw UsageError{name + " needs a whole number " + std::to_string(low) + ".." + std::to_string(high) +
                         ", not '" + text + "'"};
    return value;
}

// The proof goes where a file can be written, and never over the level set:
// found out before a search that may be long.
void checkOut(const Arguments& a)
{
    if (a.out.empty()) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    // A bare name such as "win.script" has no folder part; made absolute, it yields the current
    // folder.
    const fs::path folder = fs::absolute(a.out, ec).parent_path();
    if (!fs::is_directory(folder, ec)) throw UsageError{"--out: there is no folder " + folder.string()};
    if (fs::is_directory(a.out, ec)) throw UsageError{"--out: " + a.out + " is a folder"};
    // For an output that does not exist yet, equivalent() sets ec and returns false, so a new file
    // passes. Files are compared, not names, so another spelling of the set's path is caught.
    if (fs::equivalent(a.out, a.file, ec)) throw UsageError{"--out would write over the level set " + a.file};
}

Arguments parse(const std::vector<std::string>& args)
{
    Arguments a;
    a.options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::string> positional;
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string arg = args[k];
        std::optional<std::string> value;
        // Splits at the first '=' only: "--out=a=b" becomes "--out" with the value "a=b".
        if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
            value = arg.substr(arg.find('=') + 1);
            arg = arg.substr(0, arg.find('='));
        }
        // Gives the value after '=', or else the next argument, stepping k over it so that the
        // loop does not read it again. An option must call this once only.
        const auto take = [&]() -> std::string {
            if (value) return *value;
            if (k + 1 >= args.size()) throw UsageError{arg + " needs a value"};
            return args[++k];
        };
        if (arg == "--ticks-per-key") {
            a.options.ticksPerMove = numberArgument(arg, take(), 1, 1000);
        } else if (arg == "--max-states") {
            a.options.maxStates = numberArgument<std::uint64_t>(arg, take(), 1, ~std::uint64_t{0});
        } else if (arg == "--max-memory") {
            // The shift turns megabytes into bytes: 2048 gives 2147483648. The upper bound of 2^40
            // MB keeps the result at 2^60, within 64 bits.
            a.options.maxMemoryBytes = numberArgument<std::size_t>(arg, take(), 0, std::size_t{1} << 40) << 20;
        } else if (arg == "--threads") {
            a.options.threads = numberArgument(arg, take(), 1, 256);
        } else if (arg == "--out") {
            a.out = take();
            if (a.out.empty()) throw UsageError{"--out needs a file name"};
        } else if (arg == "--quiet" && !value) {
            a.quiet = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // Also reached by "--quiet=x", as that flag takes no value. args[k] still has the part
            // after '=' that arg has lost. A lone "-" counts as positional.
            throw UsageError{"unknown option '" + args[k] + "'"};
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2)
        throw UsageError{positional.size() < 2 ? "FILE and LEVEL are needed" : "too many arguments"};
    a.file = positional[0];
    a.level = positional[1];
    // Done last, since it compares --out with the level set, which may come later on the command
    // line.
    checkOut(a);
    return a;
}

std::atomic<bool> interrupted{false};
// A signal handler may touch an atomic only if it is lock-free: a lock could be held by the very
// thread it interrupted.
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onInterrupt(int)
{
    interrupted = true;
    // A second Ctrl+C stops the program at once.
    std::signal(SIGINT, SIG_DFL);
}

std::string megabytes(std::size_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1 << 20));
    return text;
}

// The most memory the process has held (Linux's VmHWM), or 0 when unknown.
std::size_t peakProcessMemory()
{
    std::ifstream status("/proc/self/status");
    // For a line like "VmHWM:   2048 kB", stoull skips the blanks and stops at the unit; times
    // 1024 that is 2097152 bytes. If the file cannot be opened, the loop does not run.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
    return 0;
}

// Writes the proof (beside the level set's path as given) and replays it.
std::string proveRoute(const LevelChoice& level, const SearchResult& r, int ticks, const std::string& out)
{
    if (!out.empty()) {
        writeProof(level, r, ticks, out);
        return replayProof(out);
    }
    // Without --out the proof is replayed from a scratch file.
    const auto scratch = std::filesystem::temp_directory_path() /
                         ("brimvale-solve-" + std::to_string(::getpid()) + ".script");
    // The process id in the name keeps two solvers running at once from sharing a scratch file.
    writeProof(level, r, ticks, scratch.string());
    const std::string why = replayProof(scratch.string());
    std::error_code ignored;
    // A scratch file that cannot be removed does not change the verdict, so the error is dropped.
    std::filesystem::remove(scratch, ignored);
    return why;
}

// Returns the exit status: 0, 1 or 3 from the search, or 4 when the route fails its replay. A
// level that cannot be used leaves as an exception for main().
int run(const Arguments& a)
{
    const LevelChoice level = chooseLevel(a.file, a.level);
    SearchOptions options = a.options;
    options.cancel = &interrupted;
    if (!a.quiet) {
        // The callback keeps the previous report in last, so the rate covers the time since then,
        // not the whole search. The floor of 1e-9 seconds avoids a division by zero.
        options.progress = [last = SearchProgress{}](const SearchProgress& p) mutable {
            const double rate = (p.states - last.states) / std::max(1e-9, p.seconds - last.seconds);
            std::fprintf(stderr, "depth %d: %llu states, %llu expanded, %.0f states/s, %s, %.0f s\n", p.depth,
                         static_cast<unsigned long long>(p.states), static_cast<unsigned long long>(p.expanded),
                         rate, megabytes(p.memoryBytes).c_str(), p.seconds);
            last = p;
        };
    }
    // Installed only around the search, which is what gets the flag. Before and after it, Ctrl+C
    // ends the program in the usual way.
    std::signal(SIGINT, onInterrupt);
    std::cout << "level " << level.number << " \"" << level.name << "\" of " << level.numlevels << " in " << a.file
              << "; a move is a key or a wait, then " << ticksOfAMove(options.ticksPerMove) << "; "
              << options.threads << (options.threads == 1 ? " thread" : " threads") << std::endl;
    SearchResult r = solveLevel(level, options);
    std::signal(SIGINT, SIG_DFL);

    int status = r.outcome == SearchResult::Outcome::Solved ? 0 : r.outcome == SearchResult::Outcome::NoSolution ? 1 : 3;
    if (r.outcome == SearchResult::Outcome::Solved) {
        if (const std::string why = proveRoute(level, r, options.ticksPerMove, a.out); !why.empty()) {
            std::cerr << "brimvale-solve: the route found does not win when replayed, so it is not reported:\n"
                      << why;
            // Changes the outcome so that summaryLine() does not report a win; status 4 tells this
            // case from a search that met a bound.
            r.outcome = SearchResult::Outcome::GaveUp;
            status = 4;
        } else {
            std::cout << "route:";
            for (const Move m : r.route) std::cout << ' ' << moveName(m);
            std::cout << '\n';
            if (!a.out.empty()) std::cout << "proof: " << a.out << " (replayed: it wins)\n";
        }
    }
    if (r.limit == SearchResult::Limit::States) std::cout << "the bound of " << a.options.maxStates << " states was reached\n";
    if (r.limit == SearchResult::Limit::Memory)
        std::cout << "the memory bound of " << megabytes(a.options.maxMemoryBytes) << " was reached\n";
    if (r.limit == SearchResult::Limit::Cancelled) std::cout << "stopped by Ctrl+C\n";
    if (r.outcome == SearchResult::Outcome::GaveUp && r.movesTried > 0)
        std::cout << "no win in " << r.movesTried << (r.movesTried == 1 ? " move" : " moves") << " or fewer\n";
    std::cout << "peak memory " << megabytes(peakProcessMemory()) << " (the search's tables "
              << megabytes(r.peakMemoryBytes) << "), " << r.expanded << " positions expanded\n";
    std::cout << summaryLine(r) << std::endl;
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Looked for before parse(), so they work without FILE and LEVEL and beside arguments that
    // parse() would refuse. The first of the two wins.
    for (const auto& arg : args) {
        if (arg == "--help") {
            std::cout << kUsage << '\n' << kHelp;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "brimvale-solve " BRIMVALE_VERSION "\n";
            return 0;
        }
    }
    try {
        return run(parse(args));
    } catch (const UsageError& e) {
        std::cerr << "brimvale-solve: " << e.what << '\n' << kUsage << "Try 'brimvale-solve --help' for the options.\n";
    } catch (const BadLevelInput& e) {
        std::cerr << "brimvale-solve: " << e.what() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "brimvale-solve: " << e.what() << '\n';
        return 4;
    }
    // Reached from the first two handlers: a bad command line, file or level. Other exceptions,
    // such as a proof that could not be written, return 4 above.
    return 2;
}
