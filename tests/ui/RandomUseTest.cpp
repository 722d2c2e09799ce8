// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random use of the real window: thousands of user actions chosen by a seeded
// generator (clicks on enabled controls, keys and text in the edit fields,
// list rows, transfers, undo and redo, loads, saves in place and under a name
// (onto new and existing files, answering the replace question both ways,
// and into a folder that does not exist), reloads and imports through the
// dialogs from a small set of good, refused and broken files, drops, closes,
// exports (onto the loaded library too), and changes of the window's file on
// disk behind its back: bytes changed, rewritten under the same size and
// time, removed (then closed at times), a link made, changed or removed in
// its place, a folder link on its path swapped), each followed by the checks
// that must always hold:
// - a library file on disk changes only by a save the user confirmed, and
//   then holds the document's bytes; no other file of the folder changes but
//   the picture an export named;
// - retyped lines not transferred stay in the list unless a question about
//   them was asked;
// - the status line's checksum words match the file as last loaded or saved,
//   and a change of the file on disk is said without the window being used;
// - no error box except the one the action's file calls for;
// - every question and dialog the flow calls for, and no other, was shown;
// - the document differs from the last loaded or saved file only inside the
//   pixel areas and language blocks that transfers wrote since the load;
// - when not modified it equals that file, and when it differs it is
//   modified;
// - undoing every step gives the loaded bytes back, redoing them the bytes
//   before;
// - every file saved is the document with a valid checksum.
// The checksum field itself is written at every save and is left out of the
// comparisons; it is checked in the saved files.
//
// QUORVANE_RANDOM_SEEDS=FIRST:COUNT (default 1:2; COUNT 0 runs seeds from
// FIRST on until the time is up), QUORVANE_RANDOM_STEPS (per seed, default
// 1000) and QUORVANE_RANDOM_SECONDS (the time budget, default set by the
// build: a slow machine runs fewer steps, never past the budget) set the run;
// scripts/random-use.sh runs it for long.
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>
#include <deque>
#include <random>
#include <sstream>

#include "samples/SampleLibrary.h"
#include "tests/ui/support/FormHarness.h"
#include "tests/ui/support/LeaksIgnored.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/Text.h"

using namespace quorvane;
using namespace quorvane::ui;
using quorvane::ui::testing::ReadBytes;
using quorvane::ui::testing::TLeaksIgnored;
using quorvane::ui::testing::TFormHarness;
using TBytes = std::vector<std::uint8_t>;

namespace {

int EnvInt(const char* name, int fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok ? n : fallback;
}

// What the action lets appear in an error box.
enum class TErrorAllowed { None, ReadError, SaveError, PictureError, ExportError, NothingToExport, ExportOntoLibrary };

class TRandomUse {
public:
    struct TTally;
    explicit TRandomUse(std::uint32_t seed) : seed_(seed), random_(seed) {
        MakeLibraries();
        form_.show();
        if (!QTest::qWaitForWindowExposed(&form_)) throw std::runtime_error("window not exposed");
        QApplication::setActiveWindow(&form_);
    }

    // What the run did, so that a report shows the checks had work to do.
    struct TTally {
        int steps = 0;
        int loads = 0, saves = 0, transfers = 0, undos = 0, redos = 0, questions = 0, errorBoxes = 0;
        int reloads = 0, diskChanges = 0, replaceQuestions = 0, keptRetypedLines = 0;
        int sameTimeRewrites = 0, linkChanges = 0, folderSwaps = 0, exportsOntoLibrary = 0, closesAfterRemoval = 0;
        TTally& operator+=(const TTally& o) {
            steps += o.steps;
            loads += o.loads, saves += o.saves, transfers += o.transfers, undos += o.undos, redos += o.redos;
            questions += o.questions, errorBoxes += o.errorBoxes, reloads += o.reloads;
            diskChanges += o.diskChanges, replaceQuestions += o.replaceQuestions;
            keptRetypedLines += o.keptRetypedLines;
            sameTimeRewrites += o.sameTimeRewrites, linkChanges += o.linkChanges, folderSwaps += o.folderSwaps;
            exportsOntoLibrary += o.exportsOntoLibrary, closesAfterRemoval += o.closesAfterRemoval;
            return *this;
        }
    };

    // Up to `steps` actions, fewer once the deadline has passed; the checks
    // at the end run either way.
    TTally Run(int steps, const QDeadlineTimer& deadline) {
        for (step_ = 0; step_ < steps && !deadline.hasExpired(); ++step_) {
            allowed_ = TErrorAllowed::None;
            h_.Errors.clear();
            const int index = form_.UndoStack.index();
            const qsizetype questions = h_.Questions.size();
            const TRetyped retyped = Retyped();
            typedRow_ = -1;
            OneAction();
            CheckAfterStep();
            CheckRetypedKept(retyped, questions);
            Count(index);
        }
        tally_.steps = step_;
        UndoAndRedoEverything();
        tally_.questions = int(h_.Questions.size());
        for (const QString& q : h_.Questions) tally_.replaceQuestions += q.contains(QStringLiteral("Replace"));
        return tally_;
    }

private:
    // ---- Files ----
    void MakeLibraries() {
        libraries_ = {h_.Sample(10), h_.Sample(5), h_.Sample(15)};
        TBytes refused = samples::MakeSampleLibrary(10);
        refused[27] = '9', refused[28] = '9';
        libraries_.push_back(h_.File(QStringLiteral("refused.dfu"), refused));
        TBytes noPictures = samples::MakeSampleLibrary(10);
        noPictures[549] ^= 0xFF;
        libraries_.push_back(h_.File(QStringLiteral("no-pictures.dfu"), noPictures));
        // Cut inside the pictures: the last pictures and every language block
        // lie past the end.
        TBytes cut = samples::MakeSampleLibrary(10);
        cut.resize(cut.size() * 2 / 3);
        libraries_.push_back(h_.File(QStringLiteral("cut.dfu"), cut));
        libraries_.push_back(h_.File(QStringLiteral("tiny.dfu"), {1, 2, 3}));
        saveTargets_ = {h_.PathOf(QStringLiteral("saved-a.dfu")), h_.PathOf(QStringLiteral("saved-b.dfu"))};
        brokenPicture_ = h_.File(QStringLiteral("broken.bmp"), {'B', 'M', 1, 2, 3, 4, 5, 6, 7, 8});
        // Two shelves of the same library, "shelf" a link to one of them.
        root_ = QFileInfo(h_.PathOf(QStringLiteral("x"))).absoluteDir().canonicalPath();
        for (const char* shelf : {"shelf-a", "shelf-b"}) {
            QDir(root_).mkdir(QString::fromLatin1(shelf));
            QFile::copy(libraries_[0], root_ + QLatin1Char('/') + QLatin1String(shelf) + QStringLiteral("/lib.dfu"));
        }
        QFile::link(root_ + QStringLiteral("/shelf-a"), root_ + QStringLiteral("/shelf"));
        libraries_.push_back(root_ + QStringLiteral("/shelf/lib.dfu"));
        folder_ = Libraries();
        others_ = Everything();
        std::erase_if(others_, [this](const auto& file) { return folder_.contains(file.first); });
    }
    // Every file of the folder and its shelves by its own path (links left
    // out: they lead to these), with its bytes.
    std::map<QString, TBytes> Everything() const {
        std::map<QString, TBytes> files;
        for (const QString& dir : {QString(), QStringLiteral("shelf-a/"), QStringLiteral("shelf-b/")})
            for (const QFileInfo& file : QDir(root_ + QLatin1Char('/') + dir).entryInfoList(QDir::Files | QDir::Hidden))
                if (!file.isSymLink()) files[dir + file.fileName()] = ReadBytes(file.filePath());
        return files;
    }
    // The library files with their bytes.
    std::map<QString, TBytes> Libraries() const {
        std::map<QString, TBytes> files = Everything();
        std::erase_if(files, [](const auto& file) { return !file.first.endsWith(QStringLiteral(".dfu")); });
        return files;
    }
    // The file a save to `path` writes, through every link: its place in
    // Everything().
    QString RealName(const QString& path) const {
        QString target = path;
        for (int links = 0; links < 40 && QFileInfo(target).isSymLink(); ++links)
            target = QFileInfo(target).symLinkTarget();
        const QString folder = QFileInfo(QFileInfo(target).absolutePath()).canonicalFilePath();
        const QString real = folder + QLatin1Char('/') + QFileInfo(target).fileName();
        return real.startsWith(root_ + QLatin1Char('/')) ? real.mid(root_.size() + 1) : real;
    }
    // What the window must say of its file: removed, or changed (other
    // bytes, or a path that now leads to another file than the one loaded
    // or saved).
    void ExpectDiskState() {
        diskRemoved_ = !QFile::exists(windowFile_);
        diskChanged_ = !diskRemoved_ && (RealName(windowFile_) != windowTarget_ || ReadBytes(windowFile_) != reference_);
    }
    static QString NameOf(const QString& path) { return QFileInfo(path).fileName(); }
    QString Missing() const { return h_.PathOf(QStringLiteral("missing.dfu")); }
    QString BadSaveTarget() const { return h_.PathOf(QStringLiteral("no-such-folder/x.dfu")); }

    // A picture of w x h in one of a few patterns, as BMP or PNG.
    QString Picture(int w, int hgt) {
        const int pattern = Pick(3);
        const bool png = Chance(3);
        const QString path = h_.PathOf(QStringLiteral("p%1x%2-%3.%4").arg(w).arg(hgt).arg(pattern).arg(png ? "png" : "bmp"));
        if (!QFile::exists(path)) {
            QImage image(w, hgt, QImage::Format_RGB32);
            for (int y = 0; y < hgt; ++y)
                for (int x = 0; x < w; ++x)
                    image.setPixel(x, y, qRgb((x * (pattern + 1)) & 255, (y * 7 + pattern * 50) & 255, (x ^ y) & 255));
            if (!image.save(path, png ? "PNG" : "BMP")) throw std::runtime_error("cannot write a picture");
            others_[NameOf(path)] = ReadBytes(path);
        }
        return path;
    }

    // ---- The generator ----
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool Chance(int oneIn) { return Pick(oneIn) == 0; }
    template <class T>
    const T& OneOf(const std::vector<T>& items) { return items[std::size_t(Pick(int(items.size())))]; }

    void Note(const QString& action) {
        log_.push_back(QStringLiteral("%1: %2").arg(step_).arg(action));
        if (log_.size() > 40) log_.pop_front();
    }

    static bool Usable(const QWidget* w) { return w->isVisible() && w->isEnabled(); }
    // A button whose handler will raise an error, pressed as its click would
    // press it, the error shown as the application shows it. Not through
    // Qt's delivery: Qt is built without unwinding clean-up, so an error
    // unwinding through a click leaves Qt's own guards of the button behind
    // (LeakSanitizer finds them once the window is gone); the application's
    // error box for an escaping error is tested with the toolkit.
    void PressExpectingError(void (TForm1::*handler)()) {
        try {
            (form_.*handler)();
        } catch (const std::exception& e) {
            TApplication::ShowException(QString::fromLocal8Bit(e.what()));
        }
    }
    void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    TBytes Bytes() const { return {form_.Lib.File.Data(), form_.Lib.File.Data() + form_.Lib.File.LibSize}; }

    // The weights favour the actions that change the document, so that the
    // history grows deep between the loads that empty it.
    void OneAction() {
        const int action = Pick(32);
        if (std::getenv("QUORVANE_RANDOM_TRACE")) Note(QStringLiteral("action %1").arg(action));
        switch (action) {
            case 0: return LoadThroughTheDialog(Chance(2));
            case 1: return SaveThroughTheDialog(Chance(2));
            case 2: return Chance(2) ? SaveInPlace() : Reload();
            case 3: return ClickIfUsable(form_.images_button, "images");
            case 4: return ClickIfUsable(form_.languages_button, "languages");
            case 5: case 6: return TypeIntoNumber();
            case 7: return Import();
            case 8: return ClickTransfer(form_.transfer_bitmap_button, "transfer bitmap");
            case 9: return Export();
            case 10: return ChooseLanguage();
            case 11: return SelectRow();
            case 12: case 13: return TypeIntoLine();
            case 14: return ClickTransfer(form_.transfer_language_button, "transfer language");
            case 15: case 16: case 17: case 18: return UndoOrRedoKey();
            case 19: return Chance(2) ? DropLibrary() : DropPicture();
            case 20: return Chance(3) ? CloseAndReopen() : UndoAndRedoEverything();
            case 21: return Chance(2) ? TypeIntoHexView() : ChangeOnDisk();
            case 22: case 23: case 24: case 25: return WorkOnAPicture();
            default: return WorkOnALine();
        }
    }

    // The steps a user takes to change a picture, each through its control
    // and only while that control can be used.
    void WorkOnAPicture() {
        ClickIfUsable(form_.images_button, "images");
        if (Usable(form_.nr_edit) && form_.Lib.ImageCount > 0) {
            const QString n = QString::number(1 + Pick(form_.Lib.ImageCount));
            Note(QStringLiteral("nr_edit: select all, type ") + n);
            form_.nr_edit->selectAll();
            QTest::keyClicks(form_.nr_edit, n);
            allowed_ = TErrorAllowed::PictureError;
        }
        if (!Chance(3)) Import();
        if (h_.Errors.isEmpty()) ClickTransfer(form_.transfer_bitmap_button, "transfer bitmap");
    }

    // The steps a user takes to change a line.
    void WorkOnALine() {
        ClickIfUsable(form_.languages_button, "languages");
        if (Chance(3) || form_.LanguageListBox->Count() == 0) ChooseLanguage();
        for (int i = Pick(3); i >= 0; --i) SelectRow();
        for (int i = Pick(3); i >= 0; --i) TypeIntoLine();
        ClickTransfer(form_.transfer_language_button, "transfer language");
    }

    // ---- The question and the dialogs of a flow ----
    // Queues the question's answer when the document is modified; false when
    // the flow stops there (Cancel, or a save that does not happen).
    bool AnswerQuestionIfAsked() {
        bool transfers = false;
        if (!AnswerPendingLinesQuestion(transfers)) return false;
        // With the window's file removed from disk it is asked about even
        // with nothing changed.
        const bool removed = form_.HoldsSupportedLib() && !windowFile_.isEmpty() && !QFile::exists(windowFile_);
        if (!form_.IsModified() && !transfers && !removed) return true;
        const int answer = Pick(3);
        if (answer == 2) {
            h_.AnswerQuestion(QStringLiteral("Cancel"));
            Note(QStringLiteral("  question: Cancel"));
            return false;
        }
        if (answer == 1) {
            h_.AnswerQuestion(QStringLiteral("Discard"));
            Note(QStringLiteral("  question: Discard"));
            return true;
        }
        h_.AnswerQuestion(QStringLiteral("Save"));
        Note(QStringLiteral("  question: Save"));
        return QueueSaveInPlace();
    }
    // The question about retyped lines not transferred, which comes first;
    // false when the flow stops there.
    bool AnswerPendingLinesQuestion(bool& transfers) {
        return AnswerRetypedQuestion(QStringLiteral("Discard"), "retyped lines", transfers);
    }
    // A question about retyped lines not transferred, answered Transfer,
    // `second` or Cancel; false when the flow stops there.
    bool AnswerRetypedQuestion(const QString& second, const char* what, bool& transfers) {
        if (form_.PendingLineCount() == 0) return true;
        const int answer = Pick(3);
        const QString caption = answer == 0 ? QStringLiteral("Transfer") : answer == 1 ? second : QStringLiteral("Cancel");
        h_.AnswerQuestion(caption);
        Note(QStringLiteral("  %1: ").arg(QLatin1String(what)) + caption);
        if (answer == 0) {
            transfers = true;
            linesTransferredInFlow_ = true;
            transferStep_ = true;
            written_.push_back({LanguageBlockOffset(form_.Lib, form_.CurrentLanguage),
                                form_.Lib.CurrentVariant.LanguageBlockSize});
        }
        return answer != 2;
    }

    // The question before a save onto the window's file changed on disk;
    // true when the save goes on.
    bool AnswerDiskQuestionIfAsked() {
        if (!diskChanged_ && RealName(windowFile_) == windowTarget_) return true;
        const bool replace = Chance(2);
        h_.AnswerQuestion(replace ? QStringLiteral("Replace") : QStringLiteral("Cancel"));
        Note(QStringLiteral("  changed on disk: ") + (replace ? "Replace" : "Cancel"));
        return replace;
    }
    // The question before Ctrl+S or "save lib" with retyped lines not
    // transferred; false when the save stops there.
    bool AnswerRetypedBeforeSaving() {
        bool transfers = false;
        return AnswerRetypedQuestion(QStringLiteral("Save Without"), "retyped lines before saving", transfers);
    }
    // Queues the answers of a save to the window's file; true when the save
    // will succeed.
    bool QueueSaveInPlace() {
        if (!AnswerDiskQuestionIfAsked()) return false;
        pendingSave_ = windowFile_;
        saveAttempted_ = true;
        return true;
    }
    // Queues the save dialog's answers; true when the save will succeed.
    bool QueueSaveDialog() {
        switch (Pick(5)) {
            case 0:
                h_.Answer(std::nullopt);
                Note(QStringLiteral("  save dialog: Cancel"));
                return false;
            case 1:
                h_.Answer(BadSaveTarget());
                pendingSave_ = QString();
                allowed_ = TErrorAllowed::SaveError;
                Note(QStringLiteral("  save dialog: a folder that does not exist"));
                return false;
            default: {
                // A save target, the window's own file, or a name typed
                // without its extension.
                std::vector<QString> targets = saveTargets_;
                if (!windowFile_.isEmpty()) targets.push_back(windowFile_);
                const QString target = OneOf(targets);
                const bool typedBare = Chance(3);
                const QString typed = typedBare ? target.chopped(4) : target;
                h_.Answer(typed);
                Note(QStringLiteral("  save dialog: ") + typed);
                if (QFile::exists(target)) {
                    const bool replace = Chance(3) != 0;
                    h_.AnswerQuestion(replace ? QStringLiteral("Replace") : QStringLiteral("Cancel"));
                    Note(QStringLiteral("  already exists: ") + (replace ? "Replace" : "Cancel"));
                    if (!replace) {
                        h_.Answer(std::nullopt);  // back in the dialog, which is cancelled
                        Note(QStringLiteral("  save dialog: Cancel"));
                        return false;
                    }
                }
                if (target == windowFile_ && !AnswerDiskQuestionIfAsked()) return false;
                pendingSave_ = target;
                saveAttempted_ = true;
                return true;
            }
        }
    }
    QString ChooseLibrary() {
        std::vector<QString> choices;
        for (const QString& library : libraries_)
            if (QFile::exists(library)) choices.push_back(library);
        for (const QString& saved : saveTargets_)
            if (QFile::exists(saved)) choices.push_back(saved);
        choices.push_back(Missing());
        return OneOf(choices);
    }

    void LoadThroughTheDialog(bool byKey) {
        Note(byKey ? QStringLiteral("Ctrl+O") : QStringLiteral("load lib"));
        flowStart_ = Bytes();
        pendingSave_.clear();
        if (AnswerQuestionIfAsked()) {
            std::optional<QString> path;
            if (!Chance(6)) path = ChooseLibrary();
            h_.Answer(path);
            Note(QStringLiteral("  open dialog: ") + path.value_or(QStringLiteral("Cancel")));
            if (path) ExpectLoadOf(*path);
        }
        if (byKey)
            QTest::keyClick(FocusTarget(), Qt::Key_O, Qt::ControlModifier);
        else
            Click(form_.load_button);
        AfterFlow();
    }
    void ExpectLoadOf(const QString& path) {
        pendingLoad_ = path;
        if (!QFile::exists(path)) {
            allowed_ = TErrorAllowed::ReadError;
            unreadable_ = NameOf(path);
        }
    }

    // "save lib" or Ctrl+Shift+S: the dialog.
    void SaveThroughTheDialog(bool byKey) {
        if (!Usable(form_.save_button)) return;
        Note(byKey ? QStringLiteral("Ctrl+Shift+S") : QStringLiteral("save lib"));
        flowStart_ = Bytes();
        pendingSave_.clear();
        if (AnswerRetypedBeforeSaving()) QueueSaveDialog();
        if (byKey)
            QTest::keyClick(FocusTarget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        else
            Click(form_.save_button);
        AfterFlow();
    }

    // Ctrl+S: the window's own file, without a dialog.
    void SaveInPlace() {
        Note(QStringLiteral("Ctrl+S"));
        flowStart_ = Bytes();
        pendingSave_.clear();
        if (form_.CanSaveInPlace() && AnswerRetypedBeforeSaving()) QueueSaveInPlace();
        QTest::keyClick(FocusTarget(), Qt::Key_S, Qt::ControlModifier);
        AfterFlow();
    }

    // Ctrl+R: the window's file read again; the retyped lines are asked about
    // only when the file holds another layout, the transfers not saved
    // always.
    void Reload() {
        Note(QStringLiteral("Ctrl+R"));
        flowStart_ = Bytes();
        pendingSave_.clear();
        // The key works while its entry is enabled; the entry follows the
        // file's coming back on disk only once the window checks its state.
        if (form_.CanReload() && form_.Menu->Reload->isEnabled()) [&] {
            if (form_.PendingLineCount() > 0) {
                TLibDocument onDisk;
                const bool same = onDisk.File.LoadLib(QFile::encodeName(windowFile_).toStdString()) &&
                                  IdentifyVariant(onDisk) == TIdentifyResult::Supported &&
                                  onDisk.ModelCode == form_.Lib.ModelCode && form_.Lib.VariantNumber != 0 &&
                                  onDisk.VariantNumber == form_.Lib.VariantNumber;
                bool transfers = false;
                if (!same && !AnswerPendingLinesQuestion(transfers)) return;
                if (transfers) linesTransferredInFlow_ = true;
            }
            if (form_.IsModified() || linesTransferredInFlow_) {
                const bool reload = !Chance(3);
                h_.AnswerQuestion(reload ? QStringLiteral("Reload") : QStringLiteral("Cancel"));
                Note(QStringLiteral("  transfers not saved: ") + (reload ? "Reload" : "Cancel"));
                if (!reload) return;
            }
            ExpectLoadOf(windowFile_);
            ++tally_.reloads;
        }();
        QTest::keyClick(FocusTarget(), Qt::Key_R, Qt::ControlModifier);
        AfterFlow();
    }

    // Another program changes the window's file: a byte flipped past the
    // header (with or without a fresh checksum), bytes added, the file
    // removed, or written again once removed. The window must say it within
    // a second.
    void ChangeOnDisk() {
        if (windowFile_.isEmpty()) return;
        if (Chance(3)) return ChangeLinksOnDisk();
        TBytes bytes = ReadBytes(windowFile_);
        const bool exists = QFile::exists(windowFile_);
        if (exists && Chance(3)) return RewriteKeepingSizeAndTime(bytes);
        const int kind = exists ? Pick(4) : 3;
        if (kind == 0 || kind == 1) {
            if (bytes.size() < 80) return;
            bytes[64 + std::size_t(Pick(int(bytes.size()) - 64 - 4))] ^= std::uint8_t(1 + Pick(255));
            if (kind == 1) {
                const std::uint32_t crc = DfuCrc(bytes.data(), bytes.size() - 4);
                for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + std::size_t(i)] = std::uint8_t(crc >> (8 * i));
            }
        }
        if (kind == 2) bytes.push_back(std::uint8_t(Pick(256)));
        if (kind == 3 && !exists) bytes = reference_;
        const char* what = kind == 2 ? "bytes added to" : kind == 3 ? (exists ? "removed" : "written again") : "changed";
        Note(QStringLiteral("on disk: %1 %2").arg(what, NameOf(windowFile_)));
        if (kind == 3 && exists) {
            RemoveWindowFile();
        } else {
            WriteOnDisk(windowFile_, bytes);
        }
        ExpectDiskState();
        WaitForTheWindowToSayIt();
    }
    void RemoveWindowFile() {
        if (!QFileInfo(windowFile_).isSymLink()) folder_.erase(RealName(windowFile_));
        Check(QFile::remove(windowFile_), "the test can remove the file");
    }
    // `bytes` written to the file `path` leads to, as another program does.
    void WriteOnDisk(const QString& path, const TBytes& bytes) {
        QFile f(path);
        Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                  f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size()),
              "the test can write the file");
        folder_[RealName(path)] = bytes;
    }
    // Other bytes of the same size, the modification time set back as it
    // was: what cp -p, rsync -t, tar and unzip leave.
    void RewriteKeepingSizeAndTime(TBytes bytes) {
        if (bytes.size() < 80) return;
        bytes[64 + std::size_t(Pick(int(bytes.size()) - 64 - 4))] ^= std::uint8_t(1 + Pick(255));
        Note(QStringLiteral("on disk: rewritten keeping size and time ") + NameOf(windowFile_));
        const QDateTime modified = QFileInfo(windowFile_).lastModified();
        ++tally_.sameTimeRewrites;
        WriteOnDisk(windowFile_, bytes);
        QFile f(windowFile_);
        Check(f.open(QIODevice::ReadWrite) && f.setFileTime(modified, QFileDevice::FileModificationTime),
              "the test can set the time back");
        ExpectDiskState();
        WaitForTheWindowToSayIt();
    }
    // A link made in the place of the window's file, a link there changed
    // or removed, or the folder link on its path swapped.
    void ChangeLinksOnDisk() {
        ++tally_.linkChanges;
        const QString shelf = root_ + QStringLiteral("/shelf");
        if (windowFile_.startsWith(shelf + QLatin1Char('/'))) {
            const QString now = QFileInfo(shelf).symLinkTarget().endsWith(QStringLiteral("shelf-a"))
                                    ? QStringLiteral("shelf-b")
                                    : QStringLiteral("shelf-a");
            Note(QStringLiteral("on disk: the folder link swapped to ") + now);
            ++tally_.folderSwaps;
            Check(QFile::remove(shelf) && QFile::link(root_ + QLatin1Char('/') + now, shelf),
                  "the test can swap the folder link");
            ExpectDiskState();
            WaitForTheWindowToSayIt();
            return;
        }
        std::vector<QString> targets;
        for (const QString& library : libraries_)
            if (library != windowFile_ && !QFileInfo(library).isSymLink() && QFile::exists(library) &&
                !library.startsWith(shelf))
                targets.push_back(library);
        const bool isLink = QFileInfo(windowFile_).isSymLink();
        if (isLink && Chance(3)) {
            Note(QStringLiteral("on disk: the link removed ") + NameOf(windowFile_));
            RemoveWindowFile();
        } else if (!targets.empty()) {
            const QString target = OneOf(targets);
            Note(QStringLiteral("on disk: %1 made a link to %2").arg(NameOf(windowFile_), NameOf(target)));
            if (QFile::exists(windowFile_) || isLink) RemoveWindowFile();
            Check(QFile::link(target, windowFile_), "the test can make a link");
        }
        ExpectDiskState();
        WaitForTheWindowToSayIt();
    }
    void WaitForTheWindowToSayIt() {
        ++tally_.diskChanges;
        // Once the path leads elsewhere, or its folder is a link, the watch
        // may be on the file and the folder it led to before: the user comes
        // back to the window.
        if (RealName(windowFile_) != windowTarget_ || windowFile_.startsWith(root_ + QStringLiteral("/shelf/"))) {
            QEvent activation(QEvent::ActivationChange);
            QApplication::sendEvent(&form_, &activation);
        }
        auto said = [this] {
            return form_.StatusText.contains(QStringLiteral("removed from disk")) == diskRemoved_ &&
                   form_.StatusText.contains(QStringLiteral("changed on disk")) == (diskChanged_ && !diskRemoved_);
        };
        // The watch says it as soon as the system tells; the bound is for a
        // watch that never does, generous for a slow, loaded machine.
        QElapsedTimer waited;
        waited.start();
        while (!said() && waited.elapsed() < 10000) QTest::qWait(5);
        Check(said(), "a change on disk is said while the window waits");
    }
    void CloseAndReopen() {
        if (!windowFile_.isEmpty() && QFile::exists(windowFile_) && Chance(3)) {
            Note(QStringLiteral("on disk: removed ") + NameOf(windowFile_));
            RemoveWindowFile();
            ExpectDiskState();
            WaitForTheWindowToSayIt();
            ++tally_.closesAfterRemoval;
        }
        Note(QStringLiteral("close"));
        flowStart_ = Bytes();
        pendingSave_.clear();
        const bool goesOn = AnswerQuestionIfAsked();
        const bool closed = form_.close();
        Check(closed == goesOn, "the close went on exactly when the question let it");
        AfterFlow();
        if (closed) {
            form_.show();
            if (!QTest::qWaitForWindowExposed(&form_)) throw std::runtime_error("window not exposed");
            QApplication::setActiveWindow(&form_);
        }
    }

    // Every queued answer used, and the load or save expected done.
    void AfterFlow() {
        Check(h_.AllAnswered(), "every question and dialog the flow calls for was shown");
        h_.ForgetAnswers();
        if (!pendingSave_.isEmpty()) {
            // The save comes first in its flow: a load may have followed it.
            const TBytes file = ReadBytes(pendingSave_);
            Check(ReadBytes(root_ + QLatin1Char('/') + RealName(pendingSave_)) == file,
                  "the save wrote the file the question named");
            // A Transfer answer to the retyped lines' question wrote a language
            // block before the save.
            Check(file.size() == flowStart_.size(), "the saved file holds the document");
            for (std::size_t i = 0; i + 4 < file.size(); ++i)
                Check(file[i] == flowStart_[i] || (linesTransferredInFlow_ && InsideWrittenRange(i)),
                      "the saved file holds the document");
            Check(!pendingLoad_.isEmpty() || Bytes() == file, "the document holds the checksum saved");
            Check(testing::HasValidChecksum(file), "the saved file's checksum is valid");
            Check(!pendingLoad_.isEmpty() || !form_.IsModified(), "a save makes the document clean");
            Check(!pendingLoad_.isEmpty() || form_.windowTitle().endsWith(pendingSave_),
                  "the file saved is the window's file");
            reference_ = file;
            folder_[RealName(pendingSave_)] = file;
            windowFile_ = pendingSave_;
            windowTarget_ = RealName(windowFile_);
            diskChanged_ = diskRemoved_ = false;
            pendingSave_.clear();
            ++tally_.saves;
        }
        if (!pendingLoad_.isEmpty()) {
            if (QFile::exists(pendingLoad_)) {
                const TBytes file = ReadBytes(pendingLoad_);
                windowFile_ = pendingLoad_;
                windowTarget_ = RealName(windowFile_);
                diskChanged_ = diskRemoved_ = false;
                Check(Bytes() == file, "the load holds the file's bytes");
                Check(!form_.IsModified() && form_.UndoStack.count() == 0, "a load empties the history");
                reference_ = loaded_ = file;
                written_.clear();
                saveAttempted_ = false;
                ++tally_.loads;
            }
            pendingLoad_.clear();
        }
        linesTransferredInFlow_ = false;
    }

    // ---- Images page ----
    void TypeIntoNumber() {
        if (!Usable(form_.nr_edit)) return;
        const int kind = Pick(4);
        if (kind == 0) {
            const QString digits = QString::number(Pick(form_.Lib.ImageCount + 3));
            Note(QStringLiteral("nr_edit: select all, type ") + digits);
            form_.nr_edit->selectAll();
            QTest::keyClicks(form_.nr_edit, digits);
        } else {
            const Qt::Key key = kind == 1 ? Qt::Key_Up : kind == 2 ? Qt::Key_Down : Qt::Key_Backspace;
            Note(QStringLiteral("nr_edit: key %1").arg(int(key)));
            QTest::keyClick(form_.nr_edit, key);
        }
        // A picture whose pixels lie past the end of the file is reported.
        allowed_ = TErrorAllowed::PictureError;
    }

    void Import() {
        if (!Usable(form_.import_bmp_button)) return;
        Note(QStringLiteral("import bmp"));
        h_.Answer(ChoosePicture());
        if (allowed_ == TErrorAllowed::PictureError)
            PressExpectingError(&TForm1::import_bmp_buttonClick);
        else
            Click(form_.import_bmp_button);
        AfterFlow();
    }
    std::optional<QString> ChoosePicture() {
        switch (Pick(6)) {
            case 0: return std::nullopt;
            case 1:
                allowed_ = TErrorAllowed::PictureError;
                return brokenPicture_;
            case 2: return Picture(10 + Pick(3), 10);
            default: {
                const int n = std::clamp(form_.CurrentImage, 0, MaxImages);
                const TImageEntry& e = form_.Lib.ImageTable[n];
                if (e.Width < 1 || e.Height < 1 || e.Width > 2000 || e.Height > 2000) return std::nullopt;
                return Picture(e.Width, e.Height);
            }
        }
    }

    void Export() {
        if (!Usable(form_.export_bmp_button)) return;
        Note(QStringLiteral("export bmp"));
        if (!form_.ExportRefusal().isEmpty()) {
            // Nothing to export: an error box says so, and no dialog opens.
            allowed_ = TErrorAllowed::NothingToExport;
            Click(form_.export_bmp_button);
            Check(h_.Errors.size() == 1, "an export with nothing to export says so");
            AfterFlow();
            return;
        }
        const int choice = Pick(4);
        if (choice == 0) h_.Answer(std::nullopt);
        if (choice == 3) {
            // Aimed at the loaded library: by its name or by a link to it,
            // refused with a sentence, and the dialog again.
            if (windowFile_.isEmpty() || !QFile::exists(windowFile_)) return;
            QString aim = windowFile_;
            if (Chance(2)) {
                aim = h_.PathOf(QStringLiteral("library-link.bmp"));
                QFile::remove(aim);
                QFile::link(windowFile_, aim);
            }
            h_.Answer(aim);
            h_.Answer(std::nullopt);
            Note(QStringLiteral("  export dialog: the library, as ") + NameOf(aim));
            allowed_ = TErrorAllowed::ExportOntoLibrary;
            ++tally_.exportsOntoLibrary;
            unreadable_ = NameOf(aim);
        }
        if (choice == 1) {
            // Typed without its extension at times; an existing picture is
            // replaced only when the question allows it.
            h_.Answer(h_.PathOf(Chance(2) ? QStringLiteral("export") : QStringLiteral("export.bmp")));
            if (QFile::exists(h_.PathOf(QStringLiteral("export.bmp")))) {
                const bool replace = Chance(2);
                h_.AnswerQuestion(replace ? QStringLiteral("Replace") : QStringLiteral("Cancel"));
                Note(QStringLiteral("  already exists: ") + (replace ? "Replace" : "Cancel"));
                if (!replace) h_.Answer(std::nullopt);
            }
        }
        if (choice == 2) {
            h_.Answer(h_.PathOf(QStringLiteral("no-such-folder/export.bmp")));
            allowed_ = TErrorAllowed::ExportError;
        }
        if (allowed_ == TErrorAllowed::ExportError)
            PressExpectingError(&TForm1::export_bmp_buttonClick);
        else
            Click(form_.export_bmp_button);
        if (allowed_ == TErrorAllowed::ExportOntoLibrary)
            Check(h_.Errors.size() == 1, "an export onto the loaded library is refused with a sentence");
        // The picture named is the one file the export may write.
        const QString exported = QStringLiteral("export.bmp");
        if (QFile::exists(h_.PathOf(exported))) others_[exported] = ReadBytes(h_.PathOf(exported));
        AfterFlow();
    }

    // A transfer button; the range it may write is noted first.
    void ClickTransfer(QPushButton* button, const char* name) {
        if (!Usable(button)) return;
        Note(QString::fromLatin1(name));
        transferStep_ = true;
        if (button == form_.transfer_bitmap_button) {
            const int n = form_.CurrentImage;
            if (n >= 1 && n <= form_.Lib.ImageCount)
                written_.push_back({PixelAreaOffset(form_.Lib, n), PixelAreaSize(form_.Lib, n)});
        } else if (form_.CurrentLanguage != 0) {
            written_.push_back({LanguageBlockOffset(form_.Lib, form_.CurrentLanguage),
                                form_.Lib.CurrentVariant.LanguageBlockSize});
        }
        Click(button);
    }

    // ---- Languages page ----
    void ClickIfUsable(QPushButton* button, const char* name) {
        if (!Usable(button)) return;
        Note(QString::fromLatin1(name));
        Click(button);
    }
    void ChooseLanguage() {
        QPushButton* buttons[] = {form_.lang1_button, form_.lang2_button, form_.lang3_button, form_.lang4_button,
                                  form_.lang5_button};
        QPushButton* button = buttons[Pick(5)];
        if (!Usable(button)) return;
        bool transfers = false;
        AnswerPendingLinesQuestion(transfers);
        ClickIfUsable(button, "a language button");
        AfterFlow();
    }
    void SelectRow() {
        TListBox* list = form_.LanguageListBox;
        if (!Usable(list) || list->Count() == 0) return;
        const int row = Pick(list->Count());
        Note(QStringLiteral("row %1").arg(row));
        // The editor's text read back may rewrite the row it goes to.
        typedRow_ = row;
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    void TypeIntoLine() {
        TMaskEdit* editor = form_.edt_line_maskedit;
        if (!Usable(editor)) return;
        typedRow_ = form_.SelectedLine;
        const int kind = Pick(4);
        if (kind == 0) {
            Note(QStringLiteral("line: Backspace"));
            QTest::keyClick(editor, Qt::Key_Backspace);
        } else if (kind == 1) {
            Note(QStringLiteral("line: Delete at the start"));
            QTest::keyClick(editor, Qt::Key_Home);
            QTest::keyClick(editor, Qt::Key_Delete);
        } else {
            static const QString letters = QStringLiteral("abcXYZ 09.!\u00e9\u00fc\u00df");
            QString text;
            for (int i = 1 + Pick(6); i > 0; --i) text += letters[Pick(int(letters.size()))];
            Note(QStringLiteral("line: type ") + text);
            // Key by key with its text: QTest's own typing takes ASCII only.
            for (const QChar c : text)
                QTest::sendKeyEvent(QTest::Click, editor, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        }
    }

    // ---- Keys, drops, the hex view ----
    QWidget* FocusTarget() {
        std::vector<QWidget*> targets = {&form_};
        for (QWidget* w : std::initializer_list<QWidget*>{form_.nr_edit, form_.edt_line_maskedit,
                                                         form_.LanguageListBox, form_.HexEditor1})
            if (Usable(w)) targets.push_back(w);
        QWidget* target = OneOf(targets);
        target->setFocus();
        return target;
    }
    void UndoOrRedoKey() {
        const int kind = Chance(2) ? 0 : 1 + Pick(2);  // undo as often as redo
        QWidget* target = FocusTarget();
        Note(QStringLiteral("%1 in %2").arg(kind == 0 ? "Ctrl+Z" : kind == 1 ? "Ctrl+Shift+Z" : "Ctrl+Y",
                                             target->metaObject()->className()));
        if (kind == 0) QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        if (kind == 1) QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        if (kind == 2) QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
    }
    void TypeIntoHexView() {
        if (!Usable(form_.HexEditor1)) return;
        static const char* keys = "0123456789abcdef";
        const bool erase = Chance(4);
        Note(erase ? QStringLiteral("hex view: Delete") : QStringLiteral("hex view: typing"));
        if (erase)
            QTest::keyClick(form_.HexEditor1, Qt::Key_Delete);
        else
            QTest::keyClicks(form_.HexEditor1, QString(QChar(keys[Pick(16)])) + QChar(keys[Pick(16)]));
    }
    QPoint RandomPoint() { return {Pick(form_.width()), Pick(form_.height())}; }
    void Drop(const QString& file, QPoint pos) { testing::DropFile(form_, file, pos); }
    void DropLibrary() {
        const QString path = ChooseLibrary();
        Note(QStringLiteral("drop ") + path);
        flowStart_ = Bytes();
        pendingSave_.clear();
        if (AnswerQuestionIfAsked()) ExpectLoadOf(path);
        Drop(path, RandomPoint());
        AfterFlow();
    }
    void DropPicture() {
        const QPoint pos = RandomPoint();
        if (!form_.DropImports(QStringLiteral("x.bmp"), pos)) {
            Note(QStringLiteral("drop a picture where it is not taken"));
            Drop(Picture(10, 10), pos);  // nothing happens
            return;
        }
        const std::optional<QString> picture = ChoosePicture();
        if (!picture) return;
        Note(QStringLiteral("drop ") + *picture);
        TLeaksIgnored qtEventPoints;
        Drop(*picture, pos);
    }

    void Count(int index) {
        const int now = form_.UndoStack.index();
        if (transferStep_)
            tally_.transfers += now - index;
        else if (now < index)
            tally_.undos += index - now;
        else
            tally_.redos += now - index;
        transferStep_ = false;
        tally_.errorBoxes += int(h_.Errors.size());
    }

    // ---- The checks ----
    void Check(bool ok, const char* what) {
        if (ok) return;
        std::ostringstream message;
        message << "seed " << seed_ << ", step " << step_ << ": " << what << "\nlast actions:\n";
        for (const QString& line : log_) message << "  " << line.toStdString() << "\n";
        for (const QString& error : h_.Errors) message << "  error box: " << error.toStdString() << "\n";
        for (qsizetype i = std::max<qsizetype>(0, h_.Questions.size() - 3); i < h_.Questions.size(); ++i)
            message << "  question: " << h_.Questions[i].toStdString() << "\n";
        message << "status line: " << form_.StatusText.toStdString() << "\n";
        message << "history: " << form_.UndoStack.count() << " steps, at " << form_.UndoStack.index()
                << (form_.IsModified() ? ", modified" : "") << "\n";
        message << "window's file: " << windowFile_.toStdString() << (diskChanged_ ? ", changed" : "")
                << (diskRemoved_ ? ", removed" : "") << " on disk\n";
        throw std::runtime_error(message.str());
    }

    bool ErrorAllowed(const QString& error) const {
        switch (allowed_) {
            case TErrorAllowed::None: return false;
            case TErrorAllowed::ReadError: return error.contains(unreadable_);
            case TErrorAllowed::SaveError: return error.contains(QStringLiteral("no-such-folder"));
            case TErrorAllowed::ExportError: return error.contains(QStringLiteral("export.bmp"));
            case TErrorAllowed::NothingToExport: return error == form_.ExportRefusal();
            case TErrorAllowed::ExportOntoLibrary:
                return error.startsWith(unreadable_ + QStringLiteral(" is the library loaded here"));
            case TErrorAllowed::PictureError:
                return error.contains(QStringLiteral("outside the file")) || error.contains(QStringLiteral("broken.bmp"));
        }
        return false;
    }

    // True when the document's bytes, the checksum field left out, differ
    // from `file`.
    bool DiffersFrom(const TBytes& file) const {
        const std::uint8_t* now = form_.Lib.File.Data();
        const std::size_t size = std::size_t(form_.Lib.File.LibSize);
        if (size != file.size()) return true;
        const std::size_t end = size >= 4 ? size - 4 : size;
        return !std::equal(now, now + end, file.begin());
    }

    bool InsideWrittenRange(std::size_t i) const {
        return std::any_of(written_.begin(), written_.end(), [&](const auto& range) {
            return std::int64_t(i) >= range.first && std::int64_t(i) < range.first + range.second;
        });
    }

    void CheckAfterStep() {
        for (const QString& error : h_.Errors) Check(ErrorAllowed(error), "no error box but the one the file calls for");
        Check(Libraries() == folder_, "a library file changes only by a save the user confirmed");
        std::map<QString, TBytes> rest = Everything();
        std::erase_if(rest, [](const auto& file) { return file.first.endsWith(QStringLiteral(".dfu")); });
        Check(rest == others_, "no file changes but the ones the user named");
        if (loaded_.empty()) return;  // nothing loaded yet
        if (form_.HoldsSupportedLib()) {
            const bool ok = testing::HasValidChecksum(reference_);
            Check(form_.StatusText.contains(QStringLiteral("checksum ok")) == ok &&
                      form_.StatusText.contains(QStringLiteral("the file's checksum is wrong")) == !ok,
                  "the checksum words describe the file as last loaded or saved");
        }
        Check(form_.StatusText.contains(QStringLiteral("removed from disk")) == diskRemoved_ &&
                  form_.StatusText.contains(QStringLiteral("changed on disk")) == (diskChanged_ && !diskRemoved_),
              "the status line says a change on disk, and no other");
        const std::uint8_t* now = form_.Lib.File.Data();
        const std::size_t size = std::size_t(form_.Lib.File.LibSize);
        Check(size == reference_.size(), "the document keeps the size of the loaded file");
        const std::size_t end = size >= 4 ? size - 4 : 0;
        for (std::size_t i = 0; i < end; ++i) {
            i = std::size_t(std::mismatch(now + i, now + end, reference_.begin() + std::ptrdiff_t(i)).first - now);
            if (i < end)
                Check(InsideWrittenRange(i),
                      "the document differs from the last loaded or saved file only where transfers wrote");
        }
        const bool differs = DiffersFrom(reference_);
        Check(!differs || form_.IsModified(), "a document that differs from the last save is modified");
        Check(form_.IsModified() || !differs, "a document not modified equals the last save");
    }

    // The rows of the list that differ from the library's lines as listed.
    struct TRetyped {
        int language = 0;
        std::map<int, QString> rows;
    };
    TRetyped Retyped() const {
        TRetyped retyped{form_.CurrentLanguage, {}};
        // After a refused load the list is inert: what it shows was given up
        // by the question before that load.
        if (form_.NoLanguageSinceLoad || form_.CurrentLanguage == 0 || !form_.HoldsSupportedLib()) return retyped;
        const TListBox* list = form_.LanguageListBox;
        for (int row = 0; row < list->Count() && row < int(form_.ListedLines.size()); ++row)
            if (QStringToBytes(list->Row(row)).value_or(std::string()) != form_.ListedLines[std::size_t(row)])
                retyped.rows[row] = list->Row(row);
        return retyped;
    }
    // Retyped lines are never lost without a question: unless one was asked
    // (or the row was typed into or selected), each still shows its text.
    void CheckRetypedKept(const TRetyped& before, qsizetype questions) {
        if (before.rows.empty()) return;
        for (qsizetype i = questions; i < h_.Questions.size(); ++i)
            if (h_.Questions[i].startsWith(QStringLiteral("Transfer the changes"))) return;
        Check(form_.CurrentLanguage == before.language && !form_.NoLanguageSinceLoad,
              "retyped lines are not lost without a question (the language listed)");
        for (const auto& [row, text] : before.rows) {
            if (row == typedRow_) continue;
            Check(row < form_.LanguageListBox->Count() && form_.LanguageListBox->Row(row) == text,
                  "retyped lines are not lost without a question");
            ++tally_.keptRetypedLines;
        }
    }

    void UndoAndRedoEverything() {
        Note(QStringLiteral("undo everything, redo everything"));
        const TBytes before = Bytes();
        const int steps = form_.UndoStack.index();
        for (int i = 0; i < steps; ++i) QTest::keyClick(&form_, Qt::Key_Z, Qt::ControlModifier);
        if (!loaded_.empty()) {
            Check(saveAttempted_ ? !DiffersFrom(loaded_) : Bytes() == loaded_,
                  "undoing every step gives the loaded bytes back");
        }
        for (int i = 0; i < steps; ++i) QTest::keyClick(&form_, Qt::Key_Y, Qt::ControlModifier);
        Check(Bytes() == before, "redoing every step gives the bytes before back");
        CheckAfterStep();
    }

    std::uint32_t seed_;
    std::mt19937 random_;
    TFormHarness h_;
    TForm1 form_;
    int step_ = 0;
    std::deque<QString> log_;
    TErrorAllowed allowed_ = TErrorAllowed::None;

    std::vector<QString> libraries_, saveTargets_;
    QString brokenPicture_;
    QString pendingLoad_, pendingSave_;
    QString windowFile_;   // the file the window loads or saves in place
    QString unreadable_;   // the file whose read error is expected
    bool diskChanged_ = false, diskRemoved_ = false;  // the window's file behind its back
    std::map<QString, TBytes> folder_;  // the library files as they must be
    std::map<QString, TBytes> others_;  // every other file as it must be
    QString root_;          // the folder, its path through no link
    QString windowTarget_;  // RealName of the window's file when last loaded or saved
    int typedRow_ = -1;    // the row the step typed into or selected
    TBytes loaded_, reference_, flowStart_;
    std::vector<std::pair<std::int64_t, std::int64_t>> written_;  // offset, size
    bool saveAttempted_ = false;  // since the load: the checksum field may have changed
    bool transferStep_ = false;
    bool linesTransferredInFlow_ = false;
    TTally tally_;
};

}  // namespace

class RandomUseTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setApplicationName(QStringLiteral("Quorvane"));
        QApplication::setQuitOnLastWindowClosed(false);  // closes are part of the use
    }

    void randomUse() {
        const QStringList range = QString::fromLocal8Bit(qgetenv("QUORVANE_RANDOM_SEEDS")).split(QLatin1Char(':'));
        const int first = range.size() == 2 ? range[0].toInt() : 1;
        const int count = range.size() == 2 ? range[1].toInt() : 2;
        const int steps = EnvInt("QUORVANE_RANDOM_STEPS", 1000);
        const int seconds = EnvInt("QUORVANE_RANDOM_SECONDS", QUORVANE_RANDOM_SECONDS_DEFAULT);
        const QDeadlineTimer deadline(qint64(seconds) * 1000);
        QElapsedTimer clock;
        clock.start();
        int seed = first;
        TRandomUse::TTally all;
        for (; (count == 0 || seed < first + count) && !deadline.hasExpired(); ++seed) {
            const qint64 start = clock.elapsed();
            try {
                const TRandomUse::TTally tally = TRandomUse(std::uint32_t(seed)).Run(steps, deadline);
                qInfo("seed %d: %d of %d steps in %.1f s", seed, tally.steps, steps, (clock.elapsed() - start) / 1000.0);
                all += tally;
            } catch (const std::exception& e) {
                QFAIL(e.what());
            }
        }
        const double elapsed = clock.elapsed() / 1000.0;
        qInfo("seeds %d to %d, %d steps in %.1f s (%.1f steps/s, budget %d s): %d loads (%d reloads), %d saves, "
              "%d transfers, %d undone and %d redone steps, %d questions (%d about replacing a file), %d changes on "
              "disk (%d rewrites keeping size and time, %d of links, %d of them folder swaps, %d removals before a close), %d exports aimed at the "
              "loaded library, %d retyped lines kept, %d error boxes (all expected)",
              first, seed - 1, all.steps, elapsed, all.steps / elapsed, seconds, all.loads, all.reloads, all.saves,
              all.transfers, all.undos, all.redos, all.questions, all.replaceQuestions, all.diskChanges,
              all.sameTimeRewrites, all.linkChanges, all.folderSwaps, all.closesAfterRemoval, all.exportsOntoLibrary,
              all.keptRetypedLines, all.errorBoxes);
    }
};

// The application object of the program, so that an error escaping a handler
// reaches the error box as it does for the user.
int main(int argc, char** argv) {
    TApplication application(argc, argv);
    RandomUseTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "RandomUseTest.moc"
