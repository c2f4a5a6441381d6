// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "replay/script_file.h"

#include <filesystem>
#include <fstream>
#include <ostream>

#include "replay/script_runner.h"

namespace {

// Enters a folder for as long as it lives.
class FolderVisit {
public:
    FolderVisit(const std::filesystem::path& folder, std::error_code& ec)
    {
        std::error_code here;
        // Read before the change, as it is the folder to return to. The error_code overloads
        // report failure without throwing.
        previous_ = std::filesystem::current_path(here);
        std::filesystem::current_path(folder, ec);
        // The destructor moves back only if the old folder is known and the new one was entered.
        comeBack_ = !ec && !here;
    }
    ~FolderVisit()
    {
        std::error_code ignored;
        if (comeBack_) std::filesystem::current_path(previous_, ignored);
    }

private:
    std::filesystem::path previous_;
    bool comeBack_ = false;
};

}  // namespace

int runScriptFile(const std::string& path, std::ostream& out, std::ostream& err, std::ostream* record, bool cues,
                  const std::function<void(ScriptRunner&)>& ended)
{
    // Opened before the folder changes, because a relative path is meant from the caller's folder;
    // the absolute folder below is worked out early for the same reason.
    std::ifstream script(path);
    if (!script) {
        err << path << ":0: the script could not be read\n";
        return 2;
    }
    std::error_code ec;
    const auto folder = std::filesystem::absolute(path, ec).parent_path();
    FolderVisit visit(folder, ec);
    if (ec) {
        err << path << ":0: cannot enter the script's folder: " << ec.message() << '\n';
        return 2;
    }
    // Declared after visit, so it is destroyed first, while the script's folder is still the
    // working folder.
    ScriptRunner runner(path, out, err, record, cues);
    const int status = runner.run(script);
    if (ended) ended(runner);
    return status;
}
