// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libgettextpo, opened the first time a PO file is read or written.
#pragma once

#include <gettext-po.h>

#include "core/OnDemandLibrary.h"

namespace quorvane::cli {

// The functions used, each by its name in <gettext-po.h> (some of which are
// macros for a versioned name: the table holds what the macro names).
#define QUORVANE_GETTEXTPO_FUNCTIONS(F)                                                          \
    F(po_file_create) F(po_file_read) F(po_file_write) F(po_file_free) F(po_file_domains)        \
    F(po_header_field) F(po_message_iterator) F(po_message_iterator_free) F(po_next_message)     \
    F(po_message_insert) F(po_message_create) F(po_message_check_all) F(po_message_msgctxt)       \
    F(po_message_set_msgctxt) F(po_message_msgid) F(po_message_set_msgid)                         \
    F(po_message_msgid_plural) F(po_message_set_msgid_plural) F(po_message_msgstr)                \
    F(po_message_set_msgstr) F(po_message_msgstr_plural) F(po_message_set_extracted_comments)     \
    F(po_message_is_obsolete) F(po_message_set_obsolete) F(po_message_is_fuzzy)                   \
    F(po_message_set_fuzzy)

struct TGettextPo {
    QUORVANE_GETTEXTPO_FUNCTIONS(QUORVANE_FUNCTION_POINTER)
};

// The library's functions, opened on the first call; refused (exit status 1)
// when the library or one of the functions cannot be found.
const TGettextPo& GettextPo();

}  // namespace quorvane::cli
