// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the window: the one chosen in View > Language, otherwise
// the system's (LANGUAGE, LC_ALL, LANG); English where none is translated.
#pragma once

#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

namespace quorvane::ui {

// The languages the window speaks, by ISO 639-1 code: English first.
QStringList WindowLanguages();
// The language in use: "en", "de", "fr" or "es".
QString WindowLanguage();
// Uses `code` from now on, with Qt's own texts (its dialogs' buttons) in it.
void UseLanguage(const QString& code);
// `source` of `context` in the language in use, in the form the count `n`
// takes there, its %n left for the caller to write the number as the
// language does; `source` itself where there is no translation.
QString TranslatedForm(const char* context, const char* source, int n);
// The language remembered from View > Language, or empty for the system's.
QString ChosenLanguage();
// The first of the system's languages the window speaks.
QString SystemLanguage();
// What a start uses: the chosen language, otherwise the system's.
void UseStartLanguage();
// View > Language: the system's or one of the window's, remembered; a change
// is seen from the next start.
QMenu* AddLanguageMenu(QMenu* view, QWidget* owner);

}  // namespace quorvane::ui
