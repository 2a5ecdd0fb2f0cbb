#pragma once

#include <string>

// A face inside a font file (collections such as the CJK one hold one face per language).
struct FontFace {
    std::string file;  // a file system path
    int index = 0;

    bool operator==(const FontFace&) const = default;
    bool empty() const { return file.empty(); }
};

// The faces text falls back to for characters its own face lacks, one per script family, from
// the game's font folder. `cjkIndex` picks the CJK face (0 JP, 1 KR, 2 SC, 3 TC).
struct FontFallbacks {
    static std::string Directory();
    // Tests and tools point this at another folder; empty restores the default.
    static void SetDirectory(std::string directory);

    static FontFace Latin(bool bold = false);  // Latin, Cyrillic, Greek, Vietnamese
    static FontFace Arabic(bool bold = false);
    static FontFace Thai(bool bold = false);
    static FontFace Cjk(int cjkIndex = 2, bool bold = false);

    // The bold file of the same family ("-Regular" -> "-Bold"), or empty when there is none.
    static FontFace BoldOf(const FontFace& regular);
};
