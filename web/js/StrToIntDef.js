// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's StrToIntDef: leading blanks, a sign, "$", "x" or "0x" for hex,
// then digits only; anything else, or a value outside 32 bits, gives
// `fallback`.
export function strToIntDef(text, fallback) {
  const match = /^ *([+-]?)(\$|[xX]|0[xX])?([0-9A-Za-z]*)$/.exec(text);
  if (!match || match[3] === '') return fallback;
  const hex = match[2] !== undefined;
  if (!(hex ? /^[0-9a-fA-F]+$/ : /^[0-9]+$/).test(match[3])) return fallback;
  const value = (match[1] === '-' ? -1 : 1) * parseInt(match[3], hex ? 16 : 10);
  if (!Number.isSafeInteger(value) || value > 0x7fffffff || value < -0x80000000) return fallback;
  return value;
}
