// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which kind of picture file a name or a content is: shared by the programs
// and the page in the browser.
#include <algorithm>
#include <string_view>

#include "imagefiles/ImageFiles.h"

namespace quorvane {

namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";

}  // namespace

std::optional<TImageFileType> ImageFileTypeOfContent(const std::uint8_t* data, std::size_t size) {
    const std::string_view head(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 8));
    if (head == PngSignature) return TImageFileType::ftPng;
    if (head.size() >= 2 && head[0] == 'B' && head[1] == 'M') return TImageFileType::ftBmp;
    return std::nullopt;
}

TImageFileType ImageFileTypeForName(const std::string& path) {
    if (path.size() < 4) return TImageFileType::ftBmp;
    std::string suffix = path.substr(path.size() - 4);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return suffix == ".png" ? TImageFileType::ftPng : TImageFileType::ftBmp;
}

}  // namespace quorvane
