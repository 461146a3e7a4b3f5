// The table of keys as text for people to read outside the program: the
// README's table (Markdown) and the release's README.txt (plain text). The
// program's help window shows the same table (src/face/keys.h).
#pragma once

#include "face/keys.h"

#include <string>
#include <string_view>

// One row a key, each group's title in bold in a row of its own.
inline std::string KeysMarkdown() {
    std::string text = "| Keys | What they do |\n|---|---|\n";
    for (const KeyGroup& group : KeyGroups) {
        text += "| **" + std::string(group.title) + "** | |\n";
        for (const KeyRow& row : group.rows) {
            text += "| " + std::string(row.keys) + " | " + std::string(row.does) + " |\n";
        }
    }
    return text;
}

// The words broken into lines of at most `width` characters, each starting
// with `indent`.
inline std::string Wrapped(std::string_view words, std::size_t width, const std::string& indent) {
    std::string text = indent;
    std::size_t line = indent.size();
    while (!words.empty()) {
        const std::size_t end = words.find(' ');
        const std::string_view word = words.substr(0, end);
        if (line > indent.size() && line + 1 + word.size() > width) {
            text += "\n" + indent;
            line = indent.size();
        } else if (line > indent.size()) {
            text += ' ';
            ++line;
        }
        text += word;
        line += word.size();
        words = end == std::string_view::npos ? std::string_view{} : words.substr(end + 1);
    }
    return text;
}

// Each group's title, then each key on a line of its own and below it, indented,
// what it does, in lines of at most 78 characters.
inline std::string KeysPlainText() {
    std::string text;
    for (const KeyGroup& group : KeyGroups) {
        text += std::string(group.title) + "\n";
        for (const KeyRow& row : group.rows) {
            text += "  " + std::string(row.keys) + "\n";
            text += Wrapped(row.does, 78, "      ") + "\n";
        }
        text += "\n";
    }
    return text;
}
