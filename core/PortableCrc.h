// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The DFU checksum computed with tables alone, for targets without ISA-L
// (WebAssembly in the browser). Same results as DfuCrcUpdate, which uses it
// there; natively ISA-L's folding is several times faster.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvane {

std::uint32_t PortableDfuCrcUpdate(std::uint32_t crc, const std::uint8_t* data, std::size_t count);

}  // namespace quorvane
