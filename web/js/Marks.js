// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Moments the benchmark (bench/web-bench.mjs) reads from the browser's
// performance timeline: when the user asked for something, and when the
// answer was on screen (the frame after the change has been painted).
export function markAsked(name) {
  performance.mark(`quorvane-${name}-asked`);
}

export function markPainted(name) {
  requestAnimationFrame(() => setTimeout(() => performance.mark(`quorvane-${name}-painted`), 0));
}
