/*
 * Splits a command line by the Windows C runtime rules using one scanner, split, which both public
 * functions call: splitArguments keeps its arguments, and endsBetweenQuotes keeps only whether a
 * quote is still open at the end.
 */
#include "winrules/arguments.h"

namespace winrules {

namespace {

std::vector<std::string> split(std::string_view s, bool& quoted) {
    std::vector<std::string> args;
    std::string current;
    bool inArg = false;
    quoted = false;
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (!quoted && (c == ' ' || c == '\t')) {
            if (inArg) args.push_back(std::move(current));
            current.clear();
            inArg = false;
            ++i;
            continue;
        }
        // Set before quote handling, so a bare pair of quotes still yields an empty argument.
        inArg = true;
        if (c == '\\') {
            size_t count = 0;
            while (i + count < s.size() && s[i + count] == '\\') ++count;
            size_t next = i + count;
            if (next < s.size() && s[next] == '"') {
                // E.g. three backslashes then a quote give one backslash and a literal quote; two
                // give one backslash and leave the quote to toggle quoting.
                current.append(count / 2, '\\');
                if (count % 2 == 1) {
                    current += '"';
                    i = next + 1;
                } else {
                    i = next;
                }
            } else {
                current.append(count, '\\');
                i = next;
            }
            continue;
        }
        if (c == '"') {
            // Inside quotes, a doubled quote adds one literal quote and quoting stays on.
            if (quoted && i + 1 < s.size() && s[i + 1] == '"') {
                current += '"';
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
            continue;
        }
        current += c;
        ++i;
    }
    if (inArg) args.push_back(std::move(current));
    return args;
}

}  // namespace

std::vector<std::string> splitArguments(std::string_view text) {
    bool quoted = false;
    return split(text, quoted);
}

bool endsBetweenQuotes(std::string_view text) {
    bool quoted = false;
    split(text, quoted);
    return quoted;
}

}  // namespace winrules
