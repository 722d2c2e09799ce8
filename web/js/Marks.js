// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Moments the benchmark (bench/web-bench.mjs) reads from the browser's
// performance timeline: when the user asked for something, and when the
// answer was on screen (the frame after the change has been painted); and
// work that waits for that frame.
export function markAsked(name) {
  performance.mark(`quorvane-${name}-asked`);
}

export function markPainted(name) {
  afterPaint(() => performance.mark(`quorvane-${name}-painted`));
}

// Runs `work` once the next frame has been painted: a task posted from the
// frame's own callback runs after the frame is drawn.
export function afterPaint(work) {
  requestAnimationFrame(() => setTimeout(work, 0));
}
