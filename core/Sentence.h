// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A sentence of the program's own words with its parts kept apart from
// them: the numbers, the names and the library's own texts. A face that
// speaks English says it as EnglishOf does (the command-line tool, byte for
// byte); a face that speaks another language looks the words up among its
// translations, writes the numbers as its language does, and puts the
// library's texts in as they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

struct TSentencePart;

struct TSentence {
    // The English words, with %1, %2... where the parts go.
    std::string Words;
    std::vector<TSentencePart> Parts;
};

struct TSentencePart {
    enum class TKind {
        Count,     // a number of things: "1,204" in English
        Verbatim,  // shown as it is in every language: an offset, a size, a line's text
        Words,     // a phrase the program says (a region's name), in English
        Sentence,  // a sentence of its own
    };
    TKind Kind = TKind::Verbatim;
    std::int64_t Number = 0;
    bool Grouped = true;  // Count: "1,204", or "1204" where English says the digits alone
    std::string Text;     // Verbatim and Words
    std::vector<TSentence> Inner;  // Sentence: the one sentence
};

TSentencePart CountPart(std::int64_t number, bool grouped = true);
TSentencePart VerbatimPart(std::string text);
TSentencePart WordsPart(std::string words);
TSentencePart SentencePart(TSentence sentence);

// The sentence in English (UTF-8).
std::string EnglishOf(const TSentence& sentence);

// 1204 as "1,204".
std::string GroupedNumber(std::int64_t value);

}  // namespace quorvane
