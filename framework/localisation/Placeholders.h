#pragma once
#include <string>
#include <vector>

// Replaces "{0}", "{1}", ... in order, every occurrence of each. Index by index, so a value that
// itself holds the placeholder of a later index is replaced again ("{1}" then "x" gives "x").
inline std::string FillPlaceholders(std::string text, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        std::string out;
        size_t from = 0;
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, from)) {
            out.append(text, from, at - from);
            out += values[i];
            from = at + mark.size();
        }
        out.append(text, from, std::string::npos);
        text = std::move(out);
    }
    return text;
}
