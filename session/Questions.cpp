// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/Questions.h"

namespace quorvane {

// Gives each answer its English button word; the switch has no default, so a compiler that warns
// about unhandled enumerators can point at an answer added later.
std::string AnswerWords(TAnswer answer) {
    switch (answer) {
        case TAnswer::Transfer: return "Transfer";
        case TAnswer::Discard: return "Discard";
        case TAnswer::SaveWithout: return "Save Without";
        case TAnswer::Save: return "Save";
        case TAnswer::Reload: return "Reload";
        case TAnswer::Replace: return "Replace";
        case TAnswer::ShowChanges: return "Show changes";
        case TAnswer::Cancel: break;
    }
    // Cancel breaks out to here, as would a value outside the enum.
    return "Cancel";
}

}  // namespace quorvane
