// The table of keys: every key and gesture the program handles is in it, the
// program carries it whole, and the README shows the same table.
#include "face/keys.h"
#include "input/freeze_key_choice.h"
#include "key_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The whole table as one text, keys and what they do, to look words up in.
std::string AllKeyText() {
    std::string text;
    for (const KeyGroup& group : KeyGroups) {
        for (const KeyRow& row : group.rows) {
            text += std::string(row.keys) + " | " + std::string(row.does) + "\n";
        }
    }
    return text;
}

// What the table must say for each key and input message the program's
// sources handle. A key or message found there and missing here fails the
// test: the table (and this list) must learn of it first.
const std::map<std::string, std::vector<std::string>> NamesOfInput = {
    {"VK_ESCAPE", {"Escape"}},
    {"VK_RETURN", {"Enter"}},
    {"VK_F1", {"F1"}},
    {"VK_LEFT", {"Arrow keys"}},
    {"VK_RIGHT", {"Arrow keys"}},
    {"VK_UP", {"Arrow keys"}},
    {"VK_DOWN", {"Arrow keys"}},
    {"VK_SHIFT", {"Shift+arrow keys"}},
    {"VK_CONTROL", {"Ctrl+C"}},
    {"'C'", {"Ctrl+C"}},
    {"VK_OEM_PLUS", {"+ and -"}},
    {"VK_ADD", {"+ and -"}},
    {"VK_OEM_MINUS", {"+ and -"}},
    {"VK_SUBTRACT", {"+ and -"}},
    {"WM_MOUSEWHEEL", {"Wheel during a drag"}},
    {"WM_CONTEXTMENU", {"Right click", "Shift+F10", "Menu key"}},
    {"WM_LBUTTONDOWN", {"click Start/Stop", "Drag from Start/Stop"}},
    {"WM_LBUTTONUP", {"Drag from Start/Stop"}},
    {"WM_MOUSEHOVER", {"Rest on Start/Stop"}},
    {"WM_COMMAND", {"Space, or click Start/Stop"}},
    {"WM_SYSCOMMAND", {"Keys and help"}},
    {"WM_HOTKEY", {"Win+Shift+F", "Ctrl+Alt+Shift+F"}},
};

// The keys and input messages that the program's sources handle: every
// virtual-key code they name, every letter they compare a key with, and
// every message of the user's input they answer.
std::set<std::string> InputHandledInSources() {
    const std::regex input(
        R"(\bVK_[A-Z0-9_]+\b|== '[A-Z0-9]'|\bWM_(?:KEY\w*|SYSKEY\w*|CHAR|SYSCHAR|HOTKEY|)"
        R"(MOUSEWHEEL|MOUSEHWHEEL|CONTEXTMENU|[LRMX]BUTTON\w*|MOUSEHOVER|COMMAND|SYSCOMMAND|HELP)\b)");
    std::set<std::string> found;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(HUEPEEK_SOURCE_DIR "/src")) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string text = ReadFile(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), input);
             it != std::sregex_iterator(); ++it) {
            std::string token = it->str();
            found.insert(token.starts_with("== ") ? token.substr(3) : token);
        }
    }
    // Messages every key passes through rather than a key of its own.
    found.erase("WM_KEYDOWN");
    return found;
}

TEST(KeyTable, NamesEveryKeyAndGestureTheProgramHandles) {
    const std::set<std::string> handled = InputHandledInSources();
    EXPECT_GE(handled.size(), 18u) << "the sources were not read";
    const std::string table = AllKeyText();
    for (const std::string& input : handled) {
        const auto names = NamesOfInput.find(input);
        if (names == NamesOfInput.end()) {
            ADD_FAILURE() << "the program handles " << input
                          << ", which the table of keys does not name";
            continue;
        }
        for (const std::string& name : names->second) {
            EXPECT_NE(table.find(name), std::string::npos)
                << input << ": the table does not say \"" << name << "\"";
        }
    }
    // The freeze keys the program registers, by their own names.
    for (const FreezeKey& key : FreezeKeys) {
        EXPECT_NE(table.find(key.name), std::string::npos) << key.name;
    }
    // The menus' item names the key that opens the same window.
    EXPECT_EQ(std::string_view(HelpMenuItem), "Keys and help\tF1");
}

// The program shows the table from one run of texts: read back, it is the
// table, every text plain printable ASCII (shown alike in every code page).
TEST(KeyTable, TheProgramCarriesItWholeInPlainText) {
    std::vector<std::string> flat;
    std::string text;
    for (const char c : FlatKeys) {
        if (c == '\0') {
            flat.push_back(text);
            text.clear();
        } else {
            EXPECT_TRUE(c >= ' ' && c <= '~') << "not plain ASCII: " << int{c};
            text += c;
        }
    }
    std::vector<std::string> expected;
    for (const KeyGroup& group : KeyGroups) {
        expected.emplace_back(group.title);
        for (const KeyRow& row : group.rows) {
            EXPECT_FALSE(row.keys.empty() || row.does.empty());
            expected.emplace_back(row.keys);
            expected.emplace_back(row.does);
        }
        expected.emplace_back();
    }
    expected.emplace_back();
    EXPECT_EQ(flat, expected);
    // The version as CMake's project() sets it, the licence, where to read more.
    EXPECT_TRUE(AboutLines.starts_with("Huepeek " HUEPEEK_VERSION "\nMIT licence\nMore in "))
        << AboutLines;
}

// The README's table of keys is the table (tools/key_table --markdown writes it).
TEST(KeyTable, TheReadmeShowsTheSameTable) {
    const std::string readme = ReadFile(HUEPEEK_SOURCE_DIR "/README.md");
    const std::string begin = "<!-- keys: tools/key_table --markdown -->\n";
    const std::string end = "<!-- end of keys -->";
    const std::size_t from = readme.find(begin);
    const std::size_t to = readme.find(end);
    ASSERT_NE(from, std::string::npos) << "no table of keys in the README";
    ASSERT_NE(to, std::string::npos);
    EXPECT_EQ(readme.substr(from + begin.size(), to - from - begin.size()), KeysMarkdown());
}

// The release's README.txt: each line within 78 characters, every key in it.
TEST(KeyTable, ThePlainTextKeepsItsLinesShort) {
    const std::string text = KeysPlainText();
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 78u) << line;
    }
    for (const KeyGroup& group : KeyGroups) {
        for (const KeyRow& row : group.rows) {
            EXPECT_NE(text.find(row.keys), std::string::npos) << row.keys;
        }
    }
}

} // namespace
