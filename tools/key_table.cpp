// Prints the table of keys: as Markdown for the README (--markdown), or as
// plain text for the release's README.txt (--text).
#include "key_text.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--markdown") == 0) {
        std::fputs(KeysMarkdown().c_str(), stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--text") == 0) {
        std::fputs(KeysPlainText().c_str(), stdout);
        return 0;
    }
    std::fputs("usage: key_table --markdown | --text\n", stderr);
    return 2;
}
