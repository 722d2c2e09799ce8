// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A run ended by Ctrl-C, a kill or a closed terminal (SIGINT, SIGTERM,
// SIGHUP) leaves no temporary file behind: neither the save under way beside
// its target (whose target stays as it was, since only the rename replaces
// it) nor the copies made for libgettextpo in the temporary folder.
#pragma once

namespace quorvane::cli {

// Installs the handlers; each removes the files and then ends the program by
// its signal, as the signal's default action would have.
void RemoveTemporaryFilesOnInterrupt();

// A temporary file of this run, removed by the handlers until it is
// forgotten. Returns its place in the list (-1 when the list is full).
int NoteTemporaryFile(const char* path);
void ForgetTemporaryFile(int place);

}  // namespace quorvane::cli
