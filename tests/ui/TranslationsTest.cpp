// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window in German, French and Spanish: the same uses are run in English
// and in each language, and every text the window shows (captions, menus and
// their entries, window titles, tooltips, accessible names and descriptions,
// the status line, the dialogs' texts, the questions and error messages) is
// compared. A text still in English fails, and so does a caption that no
// longer fits its control at the default size, measured with its font.
#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include "core/FileIo.h"
#include "core/LanguageTables.h"
#include "core/LibDocument.h"
#include "core/LibraryDiff.h"
#include "core/LibraryMap.h"
#include "samples/SampleLibrary.h"
#include "tests/ui/support/FormHarness.h"
#include "ui/CoreTexts.h"
#include "ui/Translations.h"
#include "ui/toolkit/ErrorSentence.h"

using namespace quorvane;
using namespace quorvane::ui;

namespace {

constexpr int AllLanguages = 10;  // set 0: english, chinese, german, french, spanish

// Every text shown, by where it is shown ("load_button: text").
using TTexts = std::map<QString, QString>;

QString PathOf(const QObject* o) {
    QString path;
    for (; o; o = o->parent()) {
        const QObject* parent = o->parent();
        const int index = parent ? int(parent->children().indexOf(const_cast<QObject*>(o))) : 0;
        const QString name = o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
        path.prepend(QStringLiteral("/%1#%2").arg(name).arg(index));
    }
    return path;
}

void Add(TTexts& texts, const QString& where, const QString& text) {
    if (!text.isEmpty()) texts[where] = text;
}

// What a widget and everything in it show, as far as the user can reach it.
void Walk(const QWidget* top, TTexts& texts) {
    QList<const QWidget*> widgets = {top};
    for (const QWidget* w : top->findChildren<QWidget*>()) widgets << w;
    for (const QWidget* w : widgets) {
        if (!w->isVisibleTo(top) && w != top && !qobject_cast<const QMenu*>(w)) continue;
        const QString at = PathOf(w);
        if (w->isWindow()) Add(texts, at + QStringLiteral(": title"), w->windowTitle());
        Add(texts, at + QStringLiteral(": tooltip"), w->toolTip());
        Add(texts, at + QStringLiteral(": accessible name"), w->accessibleName());
        Add(texts, at + QStringLiteral(": accessible description"), w->accessibleDescription());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) Add(texts, at + QStringLiteral(": text"), b->text());
        if (const auto* l = qobject_cast<const QLabel*>(w)) Add(texts, at + QStringLiteral(": text"), l->text());
        if (const auto* m = qobject_cast<const QMenu*>(w)) {
            Add(texts, at + QStringLiteral(": title"), m->title());
            for (const QAction* a : m->actions()) {
                Add(texts, at + QStringLiteral(": entry ") + QString::number(m->actions().indexOf(a)), a->text());
                Add(texts, at + QStringLiteral(": entry tooltip ") + QString::number(m->actions().indexOf(a)), a->toolTip());
            }
        }
        if (const auto* t = qobject_cast<const QTableWidget*>(w)) {
            for (int c = 0; c < t->columnCount(); ++c)
                Add(texts, at + QStringLiteral(": header %1").arg(c), t->horizontalHeaderItem(c)->text());
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c)
                    Add(texts, at + QStringLiteral(": cell %1,%2").arg(r).arg(c), t->item(r, c)->text());
        }
    }
}

// Walks the changes dialog each time it is shown, as the user sees it,
// and closes it as the user's Close would.
class TChangesWalk {
public:
    explicit TChangesWalk(TTexts& texts) {
        poll_.setInterval(20);
        QObject::connect(&poll_, &QTimer::timeout, [this, &texts] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != QLatin1String("ChangesDialog") || !dialog->isVisible()) return;
            TTexts shown;
            Walk(dialog, shown);
            for (const auto& [where, text] : shown) texts[QStringLiteral("changes %1 %2").arg(Shown).arg(where)] = text;
            ++Shown;
            dialog->reject();
        });
        poll_.start();
    }
    int Shown = 0;

private:
    QTimer poll_;
};

// The library shown as another program changed it on disk, with a change
// of each kind the changes dialog says: a byte of the header, bytes of an
// unclaimed region, pixels of one picture and one pixel of another, a line
// retyped, the bytes after the text of two lines of one language and of one
// line of another, the DFU suffix and the checksum.
std::vector<std::uint8_t> ChangedOnDisk(const TLibDocument& shown) {
    std::vector<std::uint8_t> bytes(shown.File.Data(), shown.File.Data() + shown.File.LibSize);
    const auto flip = [&](const TRegion& r, std::initializer_list<std::int64_t> at, std::uint8_t bits = 1) {
        for (const std::int64_t i : at) bytes[std::size_t(r.Offset + i)] ^= bits;
    };
    std::map<QString, int> afterText;  // by language, the lines changed after their text
    bool headerChanged = false;
    for (const TRegion& r : BuildLibraryMap(shown).Regions) {
        const QString language =
            r.Kind == TRegionKind::Line ? QString::fromStdString(LanguageNameOf(shown, r.Slot)) : QString();
        if (r.Kind == TRegionKind::Header && !headerChanged) {
            flip(r, {3});
            headerChanged = true;
        } else if (r.Kind == TRegionKind::Unclaimed) {
            flip(r, {0, 2, 5});
        } else if (r.Kind == TRegionKind::Pixels && (r.Picture == 2 || r.Picture == 3)) {
            if (r.Picture == 2) flip(r, {0, r.Size - 1});
            else flip(r, {1}, 0x80);
        } else if (r.Kind == TRegionKind::DfuSuffix || r.Kind == TRegionKind::Checksum) {
            flip(r, {0});
        } else if (language == QLatin1String("spanish") && r.Line == 2) {
            bytes[std::size_t(r.Offset)] = 'S';
        } else if ((language == QLatin1String("german") && afterText[language] < 2) ||
                   (language == QLatin1String("french") && afterText[language] < 1)) {
            const std::size_t text = strnlen(reinterpret_cast<const char*>(bytes.data() + r.Offset), std::size_t(r.Size));
            if (text + 1 >= std::size_t(r.Size)) continue;
            bytes[std::size_t(r.Offset) + text + 1] = 'x';
            ++afterText[language];
        }
    }
    return bytes;
}

// The uses of the window whose texts are compared, each leaving what it
// shows in `texts`; the questions and errors are those the harness saw.
TTexts RunUses(const QString& language) {
    UseLanguage(language);
    TTexts texts;
    testing::TFormHarness h;
    {
        TForm1 form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) throw std::runtime_error("window not exposed");
        // The library's own texts are never translated: the label above the
        // line editor shows the line selected, not one of the window's texts.
        const auto walk = [&](const QString& use) {
            TTexts shown;
            Walk(&form, shown);
            const QString selectedLine = PathOf(form.sel_line_label) + QStringLiteral(": text");
            for (const auto& [where, text] : shown)
                if (where != selectedLine || form.LanguageListBox->ItemIndex() < 0)
                    texts[use + QLatin1Char(' ') + where] = text;
            // The whole status line, compared part by part below.
            Add(texts, QStringLiteral("status line ") + use, form.status_label->toolTip());
        };
        walk(QStringLiteral("start"));

        // A library that is not one: the notice, the status line's refusal.
        h.Load(form, h.File(QStringLiteral("picture.dfu"), {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0}));
        walk(QStringLiteral("refused"));

        // The hex view, with the place of the cursor in the status line.
        h.Load(form, h.Sample(AllLanguages));
        form.HexEditor1->setFocus();
        QTest::keyClick(form.HexEditor1, Qt::Key_Right);
        QTest::keyClick(form.HexEditor1, Qt::Key_Right);
        walk(QStringLiteral("hex"));
        // An error: no picture to export before one is chosen.
        form.export_bmp_buttonClick();

        // The pictures, with the transfer's refusal.
        QTest::mouseClick(form.images_button, Qt::LeftButton);
        form.nr_edit->setText(QStringLiteral("2"));
        walk(QStringLiteral("images"));

        // The languages: german chosen, a line retyped and refused a
        // character the device cannot show, then french chosen, which asks
        // about the retyped line.
        QTest::mouseClick(form.languages_button, Qt::LeftButton);
        QTest::mouseClick(form.lang3_button, Qt::LeftButton);
        TListBox* list = form.LanguageListBox;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
        QTest::keyClick(form.edt_line_maskedit, Qt::Key_End);
        QTest::keyClick(form.edt_line_maskedit, Qt::Key_Backspace);
        QKeyEvent chinese(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u4E2D"));
        QApplication::sendEvent(form.edt_line_maskedit, &chinese);
        walk(QStringLiteral("languages"));
        h.AnswerQuestion(language == QLatin1String("en") ? QStringLiteral("Transfer")
                                                         : QCoreApplication::translate("quorvane::ui::TForm1", "Transfer"));
        QTest::mouseClick(form.lang4_button, Qt::LeftButton);
        walk(QStringLiteral("transferred"));
        // "save lib" with a line retyped and not transferred asks first.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        QTest::keyClick(form.edt_line_maskedit, Qt::Key_Home);
        QTest::keyClicks(form.edt_line_maskedit, QStringLiteral("QQ"));
        h.AnswerQuestion(language == QLatin1String("en") ? QStringLiteral("Cancel")
                                                         : QCoreApplication::translate("quorvane::ui::TForm1", "Cancel"));
        QTest::mouseClick(form.save_button, Qt::LeftButton);

        // Help: the keys and About, and the hex view's colours, each a
        // dialog of its own.
        form.Menu->KeyboardShortcuts->trigger();
        form.Menu->About->trigger();
        form.Menu->HexColours->trigger();
        for (QDialog* dialog : form.findChildren<QDialog*>()) {
            Walk(dialog, texts);
            dialog->close();
        }
        // File > Compare with File on Disk, the file changed by another
        // program: each kind of change once; a shorter file, with regions
        // only in the library shown; a picture made wider; a library of
        // another variant, which cannot be compared.
        TChangesWalk changes(texts);
        const QString onDisk = QFileInfo(form.LoadedFileName).fileName();
        const std::vector<std::uint8_t> changed = ChangedOnDisk(form.Lib);
        std::vector<std::uint8_t> wider = changed;
        wider[std::size_t(form.Lib.ImageTable[2].HeaderOffset + 2)] += 1;
        for (const std::vector<std::uint8_t>& bytes :
             {changed, std::vector<std::uint8_t>(changed.begin(), changed.end() - 100), wider,
              testing::ReadBytes(h.Sample(5, QStringLiteral("other.dfu")))}) {
            h.File(onDisk, bytes);
            form.Menu->CompareWithDisk->trigger();
        }
        if (changes.Shown != 4) throw std::runtime_error("the changes dialog was not shown each time");
        // Closing asks about the retyped line, then about the unsaved transfer.
        for (int question = 0; question < 2; ++question)
            h.AnswerQuestion(language == QLatin1String("en")
                                 ? QStringLiteral("Discard")
                                 : QCoreApplication::translate("quorvane::ui::TForm1", "Discard"));
        form.close();
    }
    for (int i = 0; i < h.Questions.size(); ++i) texts[QStringLiteral("question %1").arg(i)] = h.Questions[i];
    for (int i = 0; i < h.Errors.size(); ++i) texts[QStringLiteral("error %1").arg(i)] = h.Errors[i];
    UseLanguage(QStringLiteral("en"));
    return texts;
}

// Texts that are the same in a language as in English, or not words at all.
bool SameInEveryLanguage(const QString& text) {
    static const QRegularExpression neutral(QStringLiteral(
        "^(Quorvane[ ->]*.*|Quorvane \\d.*|[\\d\\s×X]+|[\\w-]+\\.dfu|0x[0-9a-f]+|"
        "((Ctrl|Shift|Alt)\\+)*([A-Z0-9]|F\\d+)(, ((Ctrl|Shift|Alt)\\+)*([A-Z0-9]|F\\d+))*|"
        "Deutsch|Fran\u00E7ais|Espa\u00F1ol|English)$"));
    return neutral.match(text).hasMatch();
}

bool SameWord(const QString& language, const QString& text) {
    // "images", "OK": the French word is the English one.
    static const std::map<QString, QStringList> same = {
        {QStringLiteral("de"), {QStringLiteral("OK"), QStringLiteral("in")}},
        {QStringLiteral("fr"), {QStringLiteral("OK"), QStringLiteral("&Images"), QStringLiteral("Images"),
                                QStringLiteral("pixel"), QStringLiteral("pixels"), QStringLiteral("version")}},
        {QStringLiteral("es"), {QStringLiteral("byte"), QStringLiteral("bytes")}},
    };
    if (same.at(language).contains(text)) return true;
    return language == QLatin1String("fr") && text.startsWith(QStringLiteral("images   ("));
}

// The program's own words in a line of the changes dialog: not those of
// the library's texts (between quotes), of offsets and names of files, nor
// the names that are the same everywhere.
QSet<QString> OwnWords(QString line) {
    static const QRegularExpression library(QStringLiteral("\"(\\\\.|[^\"\\\\])*\"|0x[0-9a-f]+|[\\w-]+\\.dfu"));
    static const QRegularExpression word(QStringLiteral("(?<!\\w)[A-Za-z]{2,}(?!\\w)"));
    line.remove(library);
    QSet<QString> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(line)) words << m.captured();
    return words - QSet<QString>{QStringLiteral("DFU"), QStringLiteral("CRC")};
}

// The caption as painted, without its mnemonic's '&'.
QString Painted(QString text) { return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&')); }

// What each caption shown needs of its control's width (and height, for a
// label), and what it has: by where it is shown.
struct TFit {
    QString Text;
    QSize Need;
    QSize Room;
};
using TFits = std::map<QString, TFit>;

void Measure(const QWidget* top, const QString& use, TFits& fits) {
    for (const QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top)) continue;
        const QFontMetrics metrics(w->font());
        const QString at = use + QLatin1Char(' ') + PathOf(w);
        if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty()) {
            // A push button's frame and margins take a few pixels of each side.
            const int room = b->width() - b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) - 4;
            fits[at] = {b->text(), QSize(metrics.horizontalAdvance(Painted(b->text())), 0), QSize(room, 0)};
        }
        // The status line fits itself, shortened by its own rule.
        if (const auto* l = qobject_cast<const QLabel*>(w);
            l && !l->text().isEmpty() && w->objectName() != QLatin1String("status_label")) {
            const QRect need = metrics.boundingRect(l->contentsRect(),
                                                    int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
            fits[at] = {l->text(), need.size(), l->contentsRect().size()};
        }
    }
}

// The captions of the window's pages at the default size, in `language`.
TFits MeasurePages(const QString& language) {
    UseLanguage(language);
    TFits fits;
    {
        testing::TFormHarness h;
        TForm1 form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) throw std::runtime_error("window not exposed");
        Measure(&form, QStringLiteral("start"), fits);
        h.Load(form, h.Sample(AllLanguages));
        Measure(&form, QStringLiteral("hex"), fits);
        QTest::mouseClick(form.images_button, Qt::LeftButton);
        form.nr_edit->setText(QStringLiteral("2"));
        Measure(&form, QStringLiteral("images"), fits);
        QTest::mouseClick(form.languages_button, Qt::LeftButton);
        for (TButton* b : {form.lang1_button, form.lang3_button, form.lang4_button, form.lang5_button}) {
            QTest::mouseClick(b, Qt::LeftButton);
            Measure(&form, QStringLiteral("languages ") + b->text(), fits);
        }
    }
    UseLanguage(QStringLiteral("en"));
    return fits;
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data() {
        QTest::addColumn<QString>("language");
        for (const char* code : {"de", "fr", "es"}) QTest::newRow(code) << QString::fromLatin1(code);
    }
    void everyTextIsTranslated() {
        QFETCH(QString, language);
        const TTexts english = RunUses(QStringLiteral("en"));
        const TTexts translated = RunUses(language);
        QStringList untranslated;
        for (const auto& [where, text] : english) {
            const auto it = translated.find(where);
            if (it == translated.end()) {
                untranslated << where + QStringLiteral(": not shown in ") + language;
                continue;
            }
            if (it->second == text && !SameInEveryLanguage(text) && !SameWord(language, text))
                untranslated << where + QStringLiteral(": \"") + text + QLatin1Char('"');
            // A difference, or a question, is said in the program's words
            // around the library's own and a file's name: each of its words
            // must be translated.
            if (where.startsWith(QStringLiteral("changes ")) || where.startsWith(QStringLiteral("question "))) {
                const QSet<QString> translatedWords = OwnWords(it->second);
                for (const QString& word : OwnWords(text))
                    if (translatedWords.contains(word) && !SameWord(language, word))
                        untranslated << where + QStringLiteral(": word \"") + word + QStringLiteral("\" in \"") +
                                            it->second + QLatin1Char('"');
            }
            // The status line is made of core's parts: each must be translated.
            if (!where.startsWith(QStringLiteral("status line "))) continue;
            static const QRegularExpression between(QStringLiteral(" \u00B7 |\n|, "));
            const QStringList englishParts = text.split(between);
            for (const QString& part : it->second.split(between))
                if (englishParts.contains(part) && !SameInEveryLanguage(part) && part != QStringLiteral("\u2026"))
                    untranslated << where + QStringLiteral(": part \"") + part + QLatin1Char('"');
        }
        QVERIFY2(english.size() > 100, "the uses show the window's texts");
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    // Qt's own texts come in the language too: its dialogs' buttons.
    void qtsOwnTextsAreTranslated() {
        UseLanguage(QStringLiteral("de"));
        const QString close = QCoreApplication::translate("QPlatformTheme", "Close");
        UseLanguage(QStringLiteral("en"));
        QCOMPARE(close, QStringLiteral("Schlie\u00DFen"));
    }

    void captionsFitTheirControls_data() { everyTextIsTranslated_data(); }
    void captionsFitTheirControls() {
        QFETCH(QString, language);
        // Where the English caption already needs more than its control (a
        // corner label of the form), the translation may need as much.
        const TFits english = MeasurePages(QStringLiteral("en"));
        std::map<QString, QSize> englishNeed;  // by control, whatever the page's caption
        for (const auto& [where, fit] : english) englishNeed[where.section(QLatin1Char(' '), -1)] = englishNeed[where.section(QLatin1Char(' '), -1)].expandedTo(fit.Need);
        QStringList wide;
        for (const auto& [where, fit] : MeasurePages(language)) {
            const QSize room = fit.Room.expandedTo(englishNeed[where.section(QLatin1Char(' '), -1)]);
            if (fit.Need.width() > room.width() || fit.Need.height() > room.height())
                wide << QStringLiteral("%1 \"%2\": needs %3 × %4, has %5 × %6")
                            .arg(where, fit.Text)
                            .arg(fit.Need.width())
                            .arg(fit.Need.height())
                            .arg(room.width())
                            .arg(room.height());
        }
        wide.removeDuplicates();
        QVERIFY2(!english.empty(), "the pages show captions");
        QVERIFY2(wide.isEmpty(), qPrintable(wide.join(QLatin1Char('\n'))));
    }

    // Alt with a letter opens one menu or chooses one entry: in every
    // language each menu's underlined letters differ, and the menu bar's.
    void menuLettersStayApart() {
        for (const QString& language : WindowLanguages()) {
            UseLanguage(language);
            TForm1 form;
            const QList<QMenu*> menus = form.findChildren<QMenu*>();
            QList<QList<QAction*>> groups = {form.Menu->Bar->actions()};
            for (QMenu* menu : menus) groups << menu->actions();
            for (const QList<QAction*>& group : groups) {
                QStringList letters;
                for (const QAction* entry : group) {
                    static const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
                    const QRegularExpressionMatch m = mnemonic.match(entry->text());
                    if (!m.hasMatch()) continue;
                    const QString letter = m.captured(1).toLower();
                    QVERIFY2(!letters.contains(letter),
                             qPrintable(language + QStringLiteral(": \"") + entry->text() + QStringLiteral("\" repeats a letter")));
                    letters << letter;
                }
            }
        }
        UseLanguage(QStringLiteral("en"));
    }

    // An error sentence in the language, the system's cause included.
    void errorSentencesAreTranslatedWhole() {
        UseLanguage(QStringLiteral("fr"));
        QStringList errors;
        {
            testing::TFormHarness h;
            TForm1 form;
            h.Load(form, h.PathOf(QStringLiteral("missing.dfu")));
            errors = h.Errors;
        }
        UseLanguage(QStringLiteral("en"));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].startsWith(QStringLiteral("Impossible d\u2019ouvrir la biblioth\u00E8que ")), qPrintable(errors[0]));
        QVERIFY2(errors[0].endsWith(QStringLiteral(": aucun fichier de ce nom")), qPrintable(errors[0]));
    }

    // A difference in the language: a line's text is the library's, never
    // translated, even when it is one of the window's words; a count is
    // written as the language writes numbers.
    void aDifferenceKeepsTheLibrarysTextsAndWritesItsNumbers() {
        const std::vector<std::uint8_t> whole = samples::MakeSampleLibrary(AllLanguages);
        TLibDocument before;
        before.File.Assign(std::vector<std::uint8_t>(whole));
        Interpret(before);
        std::vector<std::uint8_t> changed = whole;
        const std::int64_t pixels = PixelAreaOffset(before, 1);
        QCOMPARE(before.ImageTable[1].Width, 320);
        for (std::int64_t i = 0; i < 1500; ++i) changed[std::size_t(pixels + 2 * i)] ^= 1;
        const std::int64_t line = LineOffset(before, 3, 20);
        const std::string word = "unclaimed";
        std::fill(changed.begin() + line, changed.begin() + line + 32, 0);
        std::copy(word.begin(), word.end(), changed.begin() + line);
        TLibDocument after;
        after.File.Assign(std::move(changed));
        Interpret(after);
        const std::vector<TDifference> differences = CompareLibraries(before, after);
        const auto said = [&](const QString& language) {
            UseLanguage(language);
            QStringList lines;
            for (const TSentence& sentence : DifferenceSentences(before, after, differences))
                lines << CoreText(sentence);
            UseLanguage(QStringLiteral("en"));
            return lines;
        };
        QCOMPARE(said(QStringLiteral("de")),
                 QStringList({QStringLiteral("Bild 1: 1.500 Pixel weichen ab in 0,0\u2013319,4"),
                              QStringLiteral("Deutsch Zeile 20: \"german 020: Battery\" \u2192 \"unclaimed\"")}));
        QCOMPARE(said(QStringLiteral("en")),
                 QStringList({QStringLiteral("picture 1: 1,500 pixels differ in 0,0\u2013319,4"),
                              QStringLiteral("german line 20: \"german 020: Battery\" \u2192 \"unclaimed\"")}));
    }

    // Every cause the system gives for a file that cannot be opened, read,
    // written or put in place of another is said in the language.
    void everyCauseOfAFileErrorIsTranslated_data() { everyTextIsTranslated_data(); }
    void everyCauseOfAFileErrorIsTranslated() {
        QFETCH(QString, language);
        const QString path = QStringLiteral("/home/ann/logo.bmp");
        const auto cause = [&](int error) {
            return FailureSentence(QStringLiteral("Cannot read the picture"), path,
                                   "cannot open " + path.toStdString() + ": " + ErrorText(error))
                .section(QStringLiteral(": "), 1);
        };
        QStringList untranslated;
        for (const int error : {EACCES, ENOENT, EISDIR, ENOTDIR, ENAMETOOLONG, ELOOP, EMFILE, ENFILE, ENOSPC, EDQUOT,
                                EROFS, EIO, EPERM, ETXTBSY, EBUSY, ENOMEM, EXDEV, EINTR, EAGAIN, ENXIO, ENODEV,
                                EOVERFLOW, ESTALE, EINVAL, EEXIST, EOPNOTSUPP, ENOTCONN, ETIMEDOUT, EFBIG}) {
            const QString english = cause(error);
            UseLanguage(language);
            const QString said = cause(error);
            UseLanguage(QStringLiteral("en"));
            if (said == english) untranslated << english;
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    // The choice in View > Language is remembered, and a start uses it.
    void theLanguageChosenIsRemembered() {
        testing::TFormHarness h;
        {
            TForm1 form;
            QMenu* menu = form.findChild<QMenu*>(QStringLiteral("LanguageMenu"));
            QVERIFY(menu);
            QAction* french = nullptr;
            for (QAction* a : menu->actions())
                if (a->data().toString() == QLatin1String("fr")) french = a;
            QVERIFY(french);
            h.AnswerQuestion(QStringLiteral("OK"));
            french->trigger();
            QCOMPARE(h.Questions.size(), 1);
        }
        QCOMPARE(ChosenLanguage(), QStringLiteral("fr"));
        UseStartLanguage();
        QCOMPARE(WindowLanguage(), QStringLiteral("fr"));
        {
            TForm1 form;
            QCOMPARE(form.load_button->text(), QStringLiteral("charger lib"));
        }
        UseLanguage(QStringLiteral("en"));
    }

    // Without a choice the system's first language the window speaks is
    // used: run with LANG and LANGUAGE set, and what they should give.
    void theSystemLanguageIsFollowed() {
        const QString expected = qEnvironmentVariable("QUORVANE_EXPECTED_LANGUAGE");
        if (expected.isEmpty()) QSKIP("run by ctest with a system language set");
        QCOMPARE(SystemLanguage(), expected);
        QVERIFY(ChosenLanguage().isEmpty());
        UseStartLanguage();
        QCOMPARE(WindowLanguage(), expected);
        UseLanguage(QStringLiteral("en"));
    }
};

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
