// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A page played by a test, for the web view's tests: it keeps every batch
// the game sends and answers each with the events it posts, from inside the
// batch. One thread is enough: the view sends a batch just before it would
// wait for an event, so whatever the page posts then is taken at once.
#pragma once

#include <functional>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/test_game.h"
#include "web/view/page_names.h"
#include "web/view/web_view.h"

struct Batch {
    std::string text;
    bool has(const std::string& part) const { return text.find(part) != std::string::npos; }
    // The number of the box of `kind` ("message", "input", "file") this
    // batch opens, or 0.
    int box(const std::string& kind) const
    {
        std::smatch m;
        if (!std::regex_search(text, m, std::regex("\\[\"" + kind + "\",([0-9]+)"))) return 0;
        return std::stoi(m[1]);
    }
    long taken() const
    {
        std::smatch m;
        return std::regex_search(text, m, std::regex("\"taken\":([0-9]+)")) ? std::stol(m[1]) : -1;
    }
};

// The page: every batch is kept, and `react` answers it by posting events.
// A game left waiting for an event the page never sends fails the test
// instead of hanging it.
struct PageDouble {
    EventQueue events;
    std::vector<Batch> batches;
    std::function<void(const Batch&)> react = [](const Batch&) {};
    long lastSeq = 0;
    WebView view{events, [this](const std::string& text) {
                     batches.push_back({text});
                     const Batch& batch = batches.back();
                     react(batch);
                     if (batch.has("\"waiting\":true") && batch.taken() == lastSeq)
                         throw std::runtime_error("the game waits, and the page sends nothing: " + text);
                 }};
    long post(std::string_view kind, const std::string& name = "", int number = 0)
    {
        const auto event = readPageEvent(kind, number, name);
        EXPECT_TRUE(event) << kind << ' ' << name;
        if (event) lastSeq = events.post(*event);
        return event ? lastSeq : 0;
    }
    // The index of the first batch from `from` on that has `part`, or -1.
    int first(const std::string& part, std::size_t from = 0) const
    {
        for (std::size_t i = from; i < batches.size(); ++i)
            if (batches[i].has(part)) return static_cast<int>(i);
        return -1;
    }
};

constexpr int kStart = 7 * kSide + 2;

// The start square at row 7, column 2 of a grass level; more objects as given.
inline TestLevel level(std::vector<std::pair<int, std::string>> objects)
{
    TestLevel l;
    l.objects = std::move(objects);
    l.objects.push_back({kStart, "16"});
    return l;
}

