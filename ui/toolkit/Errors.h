// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own errors ("Invalid SelStart", a list index out of range, a
// picture file without a reader). A handler that meets one stops there; the
// application shows the message in its error box and the window goes on.
#pragma once

#include <stdexcept>
#include <string>

namespace quorvane::ui {

class EToolkitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quorvane::ui
