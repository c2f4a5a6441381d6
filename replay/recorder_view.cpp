// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "replay/recorder_view.h"

#include "replay/script_error.h"

// Turns the game's view calls into transcript lines and answers its questions from two queues,
// files and answers. Each line goes through write, which must be set before the first call that
// writes, while whileBoxOpen may stay empty. Text from the game passes through quoted, so one call
// stays on one line. A question with an empty queue throws ScriptError instead of waiting.
std::string messageLine(const std::string& title, const std::string& text, bool infoIcon)
{
    return std::string("message ") + (infoIcon ? "info " : "plain ") + quoted(title) + " " + quoted(text);
}

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '\\') out += "\\\\";
        else if (c == '"') out += "\\\"";
        else if (c == '\r') {
            // CR LF, a lone CR and a lone LF all become the same \n escape; the LF of a pair is
            // skipped so that it does not count as a second break.
            out += "\\n";
            if (k + 1 < text.size() && text[k + 1] == '\n') ++k;
        } else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}

void RecorderView::setCaption(const std::string& text)
{
    write("caption " + quoted(text));
}

void RecorderView::messageBox(const Message& title, const Message& text, bool infoIcon)
{
    write(messageLine(title.english(), text.english(), infoIcon));
    // The line is written first, so whatever this callback writes follows the box it belongs to.
    if (whileBoxOpen) whileBoxOpen();
}

std::string RecorderView::inputBox(const Message& title, const Message& prompt)
{
    if (answers.empty()) throw ScriptError("the game opened an input box and no answer was queued (use answer)");
    std::string answer = answers.front();
    // The answer leaves the queue before whileBoxOpen runs, so a box opened from inside that
    // callback takes the next answer and not this one.
    answers.pop_front();
    write("input " + quoted(title.english()) + " " + quoted(prompt.english()) + " -> " + quoted(answer));
    if (whileBoxOpen) whileBoxOpen();
    return answer;
}

std::string RecorderView::fileDialog(const std::string& filter)
{
    if (files.empty()) throw ScriptError("the game opened the file dialog and no file was queued (use file)");
    std::optional<std::string> path = files.front();
    files.pop_front();
    write("dialog " + quoted(filter) + " -> " + (path ? quoted(*path) : std::string("cancel")));
    // A cancelled dialog reaches the game as an empty path; only the transcript line tells it
    // apart, as "cancel".
    return path.value_or(std::string());
}

void RecorderView::setTimer(Timer timer, bool running)
{
    // Indexed by the enumerator's value, so the names must keep the order of Timer. The two tables
    // in window depend on their enums in the same way.
    static constexpr const char* kNames[] = {"EnemyCounter", "HoldSwitch", "CredTimer"};
    write(std::string("timer ") + kNames[static_cast<int>(timer)] + (running ? " start" : " stop"));
}

void RecorderView::window(Window window, WindowAction action)
{
    static constexpr const char* kWindows[] = {"Form1", "Form2", "Credits"};
    static constexpr const char* kActions[] = {"show", "hide", "enable", "disable", "restore"};
    write(std::string("window ") + kWindows[static_cast<int>(window)] + " " + kActions[static_cast<int>(action)]);
}

void RecorderView::helpPage(int page, bool prevEnabled, bool nextEnabled)
{
    write("help page=" + std::to_string(page) + " prev=" + (prevEnabled ? "on" : "off") +
          " next=" + (nextEnabled ? "on" : "off"));
}

void RecorderView::creditsFinished()
{
    write("credits finished");
}

void RecorderView::endGame()
{
    write("end");
}

void RecorderView::soundCue(Cue cue)
{
    if (logCues) write("cue " + std::string(cueName(cue)));
}
