// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Values between the page and the module: bytes as Uint8Array, texts as
// arrays of strings, pictures as the canvas's RGBA colours.
#pragma once

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/PixelFormats.h"
#include "core/Sentence.h"
#include "imagefiles/ImageFiles.h"

namespace quorvane {

using emscripten::val;

inline std::vector<std::uint8_t> BytesOf(const val& array) {
    return emscripten::convertJSArrayToNumberVector<std::uint8_t>(array);
}

inline val ViewOf(const std::uint8_t* data, std::size_t count) {
    return val(emscripten::typed_memory_view(count, data));
}

// A Uint8Array's bytes in one copy, not one JavaScript number at a time.
inline std::vector<std::uint8_t> CopyOf(const val& array) {
    std::vector<std::uint8_t> bytes(array["length"].as<std::size_t>());
    ViewOf(bytes.data(), bytes.size()).call<void>("set", array);
    return bytes;
}

// `bytes` are the RGBA colours of a width x height picture of a size the
// programs take. Counted in 64 bits: the module's size_t has 32, and a
// product that wrapped around would pass for a small picture.
inline bool IsRgbaOf(int width, int height, const std::vector<std::uint8_t>& bytes) {
    if (width < 0 || height < 0) return false;
    const std::int64_t pixels = std::int64_t(width) * height;
    return pixels <= MaxImagePixels && std::uint64_t(bytes.size()) == std::uint64_t(pixels) * 4;
}

inline val StringArray(const std::vector<std::string>& texts) {
    val array = val::array();
    for (const std::string& text : texts) array.call<void>("push", text);
    return array;
}

// A sentence of core's as the page composes it in its language:
// { words, parts }, each part { kind: "count", number, grouped },
// { kind: "verbatim" | "words", text } or { kind: "sentence", sentence }.
inline val SentenceValue(const TSentence& sentence) {
    val parts = val::array();
    for (const TSentencePart& part : sentence.Parts) {
        val made = val::object();
        switch (part.Kind) {
            case TSentencePart::TKind::Count:
                made.set("kind", "count");
                made.set("number", double(part.Number));
                made.set("grouped", part.Grouped);
                break;
            case TSentencePart::TKind::Verbatim:
            case TSentencePart::TKind::Words:
                made.set("kind", part.Kind == TSentencePart::TKind::Words ? "words" : "verbatim");
                made.set("text", part.Text);
                break;
            case TSentencePart::TKind::Sentence:
                made.set("kind", "sentence");
                made.set("sentence", SentenceValue(part.Inner.front()));
                break;
        }
        parts.call<void>("push", made);
    }
    val result = val::object();
    result.set("words", sentence.Words);
    result.set("parts", parts);
    return result;
}

inline val SentenceArray(const std::vector<TSentence>& sentences) {
    val array = val::array();
    for (const TSentence& sentence : sentences) array.call<void>("push", SentenceValue(sentence));
    return array;
}

// Colours as the canvas holds them: red, green, blue, alpha (opaque).
inline std::vector<std::uint8_t> RgbaOf(const TColorRaster& raster) {
    std::vector<std::uint8_t> rgba(raster.Pixels.size() * 4);
    for (std::size_t i = 0; i < raster.Pixels.size(); ++i) {
        const TColor c = raster.Pixels[i];
        rgba[4 * i] = RedOf(c);
        rgba[4 * i + 1] = GreenOf(c);
        rgba[4 * i + 2] = BlueOf(c);
        rgba[4 * i + 3] = 0xFF;
    }
    return rgba;
}

// The canvas's colours back to a raster; alpha is dropped, as the programs
// drop it from picture files.
inline TColorRaster RasterOf(int width, int height, const std::vector<std::uint8_t>& rgba) {
    TColorRaster raster(width, height);
    for (std::size_t i = 0; i < raster.Pixels.size(); ++i)
        raster.Pixels[i] = MakeColor(rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]);
    return raster;
}

}  // namespace quorvane
