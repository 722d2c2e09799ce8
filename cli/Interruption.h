// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A run ended by a signal whose default action ends the program (Ctrl-C, a
// kill, a closed terminal or pipe, SIGQUIT, SIGUSR1, SIGALRM, ...) leaves no
// temporary file behind: the save under way beside its target is removed,
// and its target stays as it was, since only the rename replaces it. (The PO
// files for libgettextpo are kept in memory, never in the temporary folder.)
// A signal the caller ignores (nohup, a background job) stays ignored.
// SIGXFSZ is ignored, so that a write past the file size limit fails (EFBIG)
// and the command is refused with that cause, its temporary file removed.
#pragma once

namespace quorvane::cli {

// Installs the handlers; each removes the file and then ends the program by
// its signal, as the signal's default action would have.
void RemoveTemporaryFilesOnInterrupt();

}  // namespace quorvane::cli
