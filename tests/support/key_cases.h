// The keyboard, focus and speech cases of key_cases.tsv, read into plain
// records: each case a seed for the computer's chance moves and its lines
// in order, a line a step (keys pressed, or a key held down) or a check of
// what the window shows after the last step. The file's head tells its
// format; this reader keeps only the lines meant for `frontEnd` ("qt" or
// "win32"; the web page's test reads the table itself): those without a
// prefix and those with "frontEnd:".
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

struct KeyLine {
    int number = 0;  // in the file, for messages
    std::string kind;
    std::vector<std::string> fields;
};

struct KeyCase {
    std::string name;
    std::uint32_t seed = 0;
    std::vector<KeyLine> lines;
};

inline std::vector<std::string> splitTabs(const std::string &line)
{
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', from);
        fields.push_back(line.substr(from, tab - from));
        if (tab == std::string::npos)
            return fields;
        from = tab + 1;
    }
}

inline std::vector<KeyCase> readKeyCases(const std::string &path, const std::string &frontEnd)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<KeyCase> cases;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (text.empty() || text[0] == '#')
            continue;
        std::vector<std::string> fields = splitTabs(text);
        std::string kind = fields.front();
        fields.erase(fields.begin());
        if (const std::size_t colon = kind.find(':'); colon != std::string::npos) {
            if (kind.substr(0, colon) != frontEnd)
                continue;
            kind = kind.substr(colon + 1);
        }
        const auto where = [&] { return path + ':' + std::to_string(number); };
        if (kind == "case") {
            if (fields.size() != 2)
                throw std::runtime_error(where() + ": a case needs a name and a seed");
            cases.push_back({fields[0], static_cast<std::uint32_t>(std::stoul(fields[1])), {}});
            continue;
        }
        if (cases.empty())
            throw std::runtime_error(where() + ": a line before the first case");
        cases.back().lines.push_back({number, kind, fields});
    }
    return cases;
}

}  // namespace testsupport
