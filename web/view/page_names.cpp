// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "web/view/page_names.h"

#include <utility>

#include "game/game_events.h"

namespace {

// Translates between the game's values and the page's strings through small tables of pairs:
// nameOf looks up the name of a value, named the value of a name. readPageEvent chooses the table
// by the event's kind and stores the value found as the event's number, which WebView later casts
// back to the enum. A name missing from its table yields no event.
template <class T>
using Names = std::pair<T, const char*>;

constexpr Names<Timer> kTimers[] = {
    {Timer::EnemyCounter, "world"}, {Timer::HoldSwitch, "hold"}, {Timer::CredTimer, "credits"}};
constexpr Names<Window> kWindows[] = {{Window::Form1, "main"}, {Window::Form2, "help"}, {Window::Credits, "credits"}};
constexpr Names<WindowAction> kActions[] = {{WindowAction::Show, "show"},
                                            {WindowAction::Hide, "hide"},
                                            {WindowAction::Enable, "enable"},
                                            {WindowAction::Disable, "disable"},
                                            {WindowAction::Restore, "restore"}};
constexpr Names<MenuCommand> kMenu[] = {{MenuCommand::Open, "open"},   {MenuCommand::Password, "password"},
                                        {MenuCommand::Reset, "reset"}, {MenuCommand::Exit, "exit"},
                                        {MenuCommand::About, "about"}, {MenuCommand::HowToPlay, "how-to-play"}};
constexpr Names<HelpButton> kHelpButtons[] = {
    {HelpButton::Next, "next"}, {HelpButton::Prev, "prev"}, {HelpButton::Ok, "ok"}};
constexpr Names<TakeBackKind> kTakeBacks[] = {
    {TakeBackKind::Undo, "undo"}, {TakeBackKind::Rewind, "rewind"}, {TakeBackKind::Redo, "redo"}};
// Space has to be listed although its name is one character long: the rule for single characters
// in keyCodeNamed takes letters and digits only.
constexpr Names<int> kKeys[] = {{kKeyLeft, "ArrowLeft"}, {kKeyUp, "ArrowUp"},   {kKeyRight, "ArrowRight"},
                                {kKeyDown, "ArrowDown"}, {kKeyEnter, "Enter"}, {kKeySpace, " "}};

// A value missing from the table gives an empty string and not null, because the result goes
// straight into a JsonArray, which makes a string_view of it.
template <class T, std::size_t N>
const char* nameOf(const Names<T> (&table)[N], T value)
{
    for (const auto& [v, name] : table)
        if (v == value) return name;
    return "";
}

// Compares the text exactly, case included: "enter" finds nothing in kKeys.
template <class T, std::size_t N>
std::optional<T> named(const Names<T> (&table)[N], std::string_view name)
{
    for (const auto& [v, n] : table)
        if (name == n) return v;
    return std::nullopt;
}

// An event whose number is the value the page named from `table`.
template <class T, std::size_t N>
std::optional<PageEvent> namedEvent(EventKind kind, const Names<T> (&table)[N], std::string_view name)
{
    const std::optional<T> value = named(table, name);
    if (!value) return std::nullopt;
    // The text stays empty, and seq stays 0 until EventQueue::post numbers the event.
    return PageEvent{kind, static_cast<int>(*value), {}};
}

}  // namespace

const char* timerName(Timer timer)
{
    return nameOf(kTimers, timer);
}

const char* windowName(Window window)
{
    return nameOf(kWindows, window);
}

const char* actionName(WindowAction action)
{
    return nameOf(kActions, action);
}

int keyCodeNamed(std::string_view key)
{
    if (const auto code = named(kKeys, key)) return *code;
    // Turns away longer names such as "Shift", and the empty name too, so key[0] below exists.
    if (key.size() != 1) return 0;
    const char c = key[0];
    // Both cases of a letter give one code: 'c' - 'a' + 'A' is 67, the code of 'C'.
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    return 0;
}

// Kinds with a table use `name` and ignore `number`; answer, import-records and store-failed carry
// `name` along as text, unchecked and possibly empty. No kind here produces HintReady.
std::optional<PageEvent> readPageEvent(std::string_view kind, int number, std::string name)
{
    if (kind == "key") {
        const int code = keyCodeNamed(name);
        // 0 means no code, so a Key event made here has a code other than 0.
        if (code == 0) return std::nullopt;
        return PageEvent{EventKind::Key, code, {}};
    }
    if (kind == "tick") return namedEvent(EventKind::Tick, kTimers, name);
    if (kind == "menu") return namedEvent(EventKind::Menu, kMenu, name);
    if (kind == "help") return namedEvent(EventKind::Help, kHelpButtons, name);
    if (kind == "close") return namedEvent(EventKind::Close, kWindows, name);
    if (kind == "credits-end") return PageEvent{EventKind::CreditsEnd, 0, {}};
    if (kind == "answer") return PageEvent{EventKind::Answer, number, std::move(name)};
    if (kind == "restart") return PageEvent{EventKind::Restart, 0, {}};
    if (kind == "take-back") return namedEvent(EventKind::TakeBack, kTakeBacks, name);
    if (kind == "go-on") return PageEvent{EventKind::GoOn, 0, {}};
    if (kind == "storage-ready") return PageEvent{EventKind::StorageReady, number, {}};
    if (kind == "level-list") return PageEvent{EventKind::LevelList, 0, {}};
    if (kind == "play-level") return PageEvent{EventKind::PlayLevel, number, {}};
    if (kind == "import-records") return PageEvent{EventKind::ImportRecords, 0, std::move(name)};
    if (kind == "store-failed") return PageEvent{EventKind::StoreFailed, 0, std::move(name)};
    if (kind == "hint") return PageEvent{EventKind::Hint, 0, {}};
    return std::nullopt;
}
