// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Sentence.h"

namespace quorvane {

// Builds sentence parts of four kinds and renders a sentence as English text. The part makers set
// the kind together with the field that kind uses, and EnglishOf reads back just that field. A
// sentence may hold another as a part, so the two EnglishOf overloads call one another until the
// innermost is written out.
TSentencePart CountPart(std::int64_t number, bool grouped) {
    TSentencePart part;
    part.Kind = TSentencePart::TKind::Count;
    part.Number = number;
    part.Grouped = grouped;
    return part;
}

TSentencePart VerbatimPart(std::string text) {
    TSentencePart part;
    part.Text = std::move(text);
    return part;
}

TSentencePart WordsPart(std::string words) {
    TSentencePart part = VerbatimPart(std::move(words));
    part.Kind = TSentencePart::TKind::Words;
    return part;
}

TSentencePart SentencePart(TSentence sentence) {
    TSentencePart part;
    part.Kind = TSentencePart::TKind::Sentence;
    part.Inner.push_back(std::move(sentence));
    return part;
}

std::string GroupedNumber(std::int64_t value) {
    const std::string digits = std::to_string(value);
    // The minus sign is set aside so that no comma can follow it directly.
    const std::size_t sign = digits[0] == '-' ? 1 : 0;
    std::string grouped = digits.substr(0, sign);
    for (std::size_t i = sign; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: in 1204 before the 2, with
        // three left.
        if (i > sign && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

namespace {

std::string EnglishOf(const TSentencePart& part) {
    switch (part.Kind) {
        case TSentencePart::TKind::Count:
            return part.Grouped ? GroupedNumber(part.Number) : std::to_string(part.Number);
        // Inner must hold a sentence, as SentencePart ensures; front() on an empty vector is
        // undefined.
        case TSentencePart::TKind::Sentence: return EnglishOf(part.Inner.front());
        case TSentencePart::TKind::Verbatim:
        case TSentencePart::TKind::Words: break;
    }
    return part.Text;
}

}  // namespace

std::string EnglishOf(const TSentence& sentence) {
    // %1... replaced in one pass: a part's own "%1" stays as it is.
    std::string text;
    const std::string& words = sentence.Words;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const char next = i + 1 < words.size() ? words[i + 1] : '\0';
        const std::size_t index = std::size_t(next - '1');
        // One digit is read, so %10 means part 1 followed by a 0. A number without a matching part
        // stays in the text as written.
        if (words[i] == '%' && next >= '1' && next <= '9' && index < sentence.Parts.size()) {
            text += EnglishOf(sentence.Parts[index]);
            ++i;
        } else {
            text += words[i];
        }
    }
    return text;
}

}  // namespace quorvane
