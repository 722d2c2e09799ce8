// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translations.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QTranslator>

#include <memory>
#include <vector>

#include "ui/toolkit/MessageBox.h"

namespace quorvane::ui {

namespace {

// Installs the catalogues that turn the program's texts into the window's language, remembers the
// user's choice in QSettings and builds the menu for it. UseLanguage replaces InUse and Installed
// together; WindowLanguage and TranslatedForm read them. The menu only stores a code:
// UseStartLanguage reads it back through ChosenLanguage, or asks SystemLanguage when there is
// none, and passes the result to UseLanguage.
const QString LanguageKey = QStringLiteral("Language");
QString InUse = QStringLiteral("en");
// Owns the translators, as QCoreApplication keeps bare pointers to them. Their order is that of
// installation, which TranslatedForm walks backwards.
std::vector<std::unique_ptr<QTranslator>> Installed;

QSettings Settings() { return QSettings(QStringLiteral("Quorvane"), QStringLiteral("quorvane")); }

// Each language by its own name, as a language menu lists them everywhere.
QString OwnName(const QString& code) {
    if (code == QLatin1String("de")) return QStringLiteral("Deutsch");
    if (code == QLatin1String("fr")) return QStringLiteral("Fran\u00E7ais");
    if (code == QLatin1String("es")) return QStringLiteral("Espa\u00F1ol");
    return QStringLiteral("English");
}

void Install(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    // A catalogue that does not load is dropped without a message; its texts then come from
    // another translator or stay as in the source.
    if (!translator->load(name, folder)) return;
    QCoreApplication::installTranslator(translator.get());
    Installed.push_back(std::move(translator));
}

}  // namespace

QStringList WindowLanguages() {
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

QString WindowLanguage() { return InUse; }

void UseLanguage(const QString& code) {
    // Both steps keep a second call from stacking its catalogues on those of the first.
    for (const auto& translator : Installed) QCoreApplication::removeTranslator(translator.get());
    Installed.clear();
    InUse = WindowLanguages().contains(code) ? code : QStringLiteral("en");
    // Qt's catalogue goes in first so that the program's own is asked before it: "de" installs
    // qtbase_de, then quorvane_de, while "en" installs quorvane_en alone.
    if (InUse != QLatin1String("en"))
        Install(QStringLiteral("qtbase_") + InUse, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // English too: its plurals' forms.
    Install(QStringLiteral("quorvane_") + InUse, QStringLiteral(":/i18n"));
}

QString TranslatedForm(const char* context, const char* source, int n) {
    // The latest installed is asked first, as QCoreApplication asks them.
    for (auto it = Installed.rbegin(); it != Installed.rend(); ++it) {
        const QString text = (*it)->translate(context, source, nullptr, n);
        if (!text.isNull()) return text;
    }
    return QString::fromUtf8(source);
}

namespace {

// Every application speaks English until told otherwise, "1 picture" and
// "2 pictures" included: also one made by a test.
void UseEnglish() { UseLanguage(QStringLiteral("en")); }
Q_COREAPP_STARTUP_FUNCTION(UseEnglish)

}  // namespace

QString ChosenLanguage() {
    const QString chosen = Settings().value(LanguageKey).toString();
    // A stored code the window does not speak counts as no choice.
    return WindowLanguages().contains(chosen) ? chosen : QString();
}

QString SystemLanguage() {
    // "de-AT", "fr_CH"... in the order the system prefers them.
    for (const QString& language : QLocale::system().uiLanguages()) {
        // "de-AT" is cut to "de" at the hyphen; "fr_CH" passes that cut whole and becomes "fr" at
        // the underscore.
        const QString code = language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (WindowLanguages().contains(code)) return code;
    }
    return QStringLiteral("en");
}

void UseStartLanguage() {
    const QString chosen = ChosenLanguage();
    UseLanguage(chosen.isEmpty() ? SystemLanguage() : chosen);
}

QMenu* AddLanguageMenu(QMenu* view, QWidget* owner) {
    QMenu* menu = view->addMenu(QCoreApplication::translate("quorvane::ui::TForm1", "Lan&guage"));
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    auto* group = new QActionGroup(menu);
    const QString chosen = ChosenLanguage();
    QStringList codes = WindowLanguages();
    // The empty code stands for the system's language, as in ChosenLanguage, so its entry is
    // ticked when nothing is remembered.
    codes.prepend(QString());
    for (const QString& code : codes) {
        QAction* entry = menu->addAction(
            code.isEmpty() ? QCoreApplication::translate("quorvane::ui::TForm1", "&System Language") : OwnName(code));
        entry->setCheckable(true);
        entry->setChecked(code == chosen);
        entry->setData(code);
        group->addAction(entry);
        QObject::connect(entry, &QAction::triggered, owner, [owner, code] {
            // Asks the settings again rather than using `chosen`, which is out of date once
            // another entry was picked in this run.
            if (code == ChosenLanguage()) return;
            Settings().setValue(LanguageKey, code);
            AskQuestion(owner,
                        QCoreApplication::translate("quorvane::ui::TForm1",
                                                    "Quorvane speaks the language chosen from its next start."),
                        {QCoreApplication::translate("quorvane::ui::TForm1", "OK")});
        });
    }
    return menu;
}

}  // namespace quorvane::ui
