#pragma once
// What the emulated printer has printed, line by line, as the printer's cp1251 bytes.
#include <string>
#include <vector>

namespace emu {

struct PaperTape {
    std::vector<std::string> lines;

    void Print(std::string line) { lines.push_back(std::move(line)); }
    // The tear-off line after every document.
    void EndDocument() { lines.emplace_back(32, '-'); }
    std::string Text() const
    {
        std::string text;
        for (const auto& line : lines) text += line + "\n";
        return text;
    }
};

}  // namespace emu
