// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/support/FormHarness.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <unistd.h>
#include <stdexcept>

#include "core/LibFile.h"
#include "samples/SampleLibrary.h"
#include "ui/toolkit/MessageBox.h"

namespace quorvane::ui::testing {

namespace {
// Qt warns on every run when XDG_RUNTIME_DIR is unset; each test process
// gets a private one (mode 0700) before its application object exists, and
// removes it at exit. The window's settings (its recent libraries) go into
// it too, never into the user's own, also when a test runs outside ctest.
struct TPrivateRuntimeDir {
    // Stays empty when the folder could not be made, and then the destructor removes nothing.
    QString path;
    TPrivateRuntimeDir() {
        // The process id keeps test programs running at the same time apart: process 4242 gets a
        // folder ending in "quorvane-ui-test-4242".
        const QString dir = QDir::tempPath() + QStringLiteral("/quorvane-ui-test-%1").arg(qint64(getpid()));
        if (!QDir().mkpath(dir)) return;
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        path = dir;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir + QStringLiteral("/settings"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir + QStringLiteral("/settings"));
        // A value already in the environment is kept; the private folder only fills in for a
        // missing one.
        if (!std::getenv("XDG_RUNTIME_DIR")) setenv("XDG_RUNTIME_DIR", QFile::encodeName(dir).constData(), 1);
    }
    ~TPrivateRuntimeDir() {
        if (!path.isEmpty()) QDir(path).removeRecursively();
    }
} PrivateRuntimeDir;
}  // namespace

// Installs the handler that serves dialogs from the queue, first in, first out. An entry without a
// path is still an answer (Cancel); only an empty queue fails the test, and the request is
// recorded before that.
void TFormHarness::AnswerDialogs() {
    SetDialogHandlerForTesting([this](const TDialogRequest& request) -> std::optional<QString> {
        requests_.push_back(request);
        if (answers_.empty()) throw std::logic_error("a dialog was run that the test did not expect");
        auto answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
}

// Call this before the step that opens the dialog: that step blocks in the dialog's loop, so the
// typing has to come from a timer already running. The harness must still be alive when the timer
// fires.
void TFormHarness::TypeIntoRealDialog(const QString& typed) {
    // With no handler set, the next dialog is the real one.
    SetDialogHandlerForTesting(nullptr);
    // The dialog runs its own loop: it is looked for from there.
    auto* look = new QTimer;
    look->setInterval(10);
    QObject::connect(look, &QTimer::timeout, [this, typed, look] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Not open yet, or another kind of modal window is in front: try again at the next tick.
        if (!dialog) return;
        // Stopped before any key is sent, so that a later tick cannot type into the dialog a
        // second time.
        look->stop();
        look->deleteLater();
        // Back to queued answers before Return is pressed, because closing this dialog may lead
        // straight to another.
        AnswerDialogs();
        // The object name Qt gives the name box of its own file dialog; a platform's native dialog
        // has no such child.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) throw std::logic_error("the file dialog has no name box");
        // Typing then replaces a name the dialog already proposes instead of adding to it.
        name->selectAll();
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
    });
    look->start();
}

TFormHarness::TFormHarness() {
    AnswerDialogs();
    SetMessageHandlerForTesting([this](const QString& message) { Errors << message; });
    SetQuestionHandlerForTesting([this](const QString& question, const QStringList& answers) {
        Questions << question + QStringLiteral(" [") + answers.join(QLatin1Char('|')) + QLatin1Char(']');
        if (questionAnswers_.empty()) throw std::logic_error("a question was asked that the test did not expect");
        // The caption becomes its position among the answers: "B" out of A, B, C returns 1. A
        // caption not offered gives -1, which fails the test below.
        const int chosen = int(answers.indexOf(questionAnswers_.front()));
        questionAnswers_.pop_front();
        if (chosen < 0) throw std::logic_error("the question has no such answer");
        return chosen;
    });
}

// The handlers hold a pointer to this harness, so they are taken out before its members go.
TFormHarness::~TFormHarness() {
    SetDialogHandlerForTesting(nullptr);
    SetMessageHandlerForTesting(nullptr);
    SetQuestionHandlerForTesting(nullptr);
}

// An existing file is returned as it is, even when `variant` differs or a test has since changed
// it; use another name for a fresh copy.
QString TFormHarness::Sample(int variant, const QString& name) {
    const QString file = name.isEmpty() ? QStringLiteral("sample%1.dfu").arg(variant) : name;
    const QString path = dir_.filePath(file);
    if (!QFile::exists(path) && !samples::WriteSampleLibrary(variant, QFile::encodeName(path).toStdString()))
        throw std::runtime_error("cannot write a sample library");
    return path;
}

QString TFormHarness::SampleWith(int variant, const QString& name,
                                 const std::function<void(std::vector<std::uint8_t>&)>& change) {
    std::vector<std::uint8_t> bytes = samples::MakeSampleLibrary(variant);
    change(bytes);
    return File(name, bytes);
}

// Replaces a file of the same name. `f` closes on return, so the caller finds the bytes on disk.
QString TFormHarness::File(const QString& name, const std::vector<std::uint8_t>& bytes) {
    const QString path = dir_.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()))
        throw std::runtime_error("cannot write a test file");
    return path;
}

// The answer is queued before the click, since the dialog asks for it during the click. Answers
// queued earlier are served first.
void TFormHarness::Load(TForm1& form, const QString& path) {
    Answer(path);
    form.load_buttonClick();
}

void TFormHarness::Save(TForm1& form, const QString& path) {
    Answer(path);
    form.save_buttonClick();
}

std::map<QString, std::vector<std::uint8_t>> TFormHarness::Folder() const {
    std::map<QString, std::vector<std::uint8_t>> files;
    // Hidden files are listed too, so a leftover whose name starts with a dot shows up in a
    // comparison.
    for (const QString& name : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden))
        files[name] = ReadBytes(dir_.filePath(name));
    return files;
}

// Grabbed from the parent area, not from the label, so the background and anything overlapping the
// label count as well.
QImage PaintedStatus(TForm1& form) { return form.ClientArea->grab(form.status_label->geometry()).toImage(); }

QImage StatusPaintedAs(const QString& text, const QColor& color) {
    TForm1 reference;
    reference.status_label->setText(text);
    // An invalid colour, the default, leaves the label's own palette in place.
    if (color.isValid()) {
        QPalette palette = reference.status_label->palette();
        palette.setColor(QPalette::WindowText, color);
        reference.status_label->setPalette(palette);
    }
    return reference.ClientArea->grab(reference.status_label->geometry()).toImage();
}

// A file that cannot be opened gives the same empty result as an empty file.
std::vector<std::uint8_t> ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray all = f.readAll();
    return std::vector<std::uint8_t>(all.begin(), all.end());
}

// The stored value is little-endian: final bytes 78 56 34 12 read as 0x12345678. The last byte is
// widened before its shift because 24 places could reach the sign bit of an int.
bool HasValidChecksum(const std::vector<std::uint8_t>& file) {
    if (file.size() < 4) return false;
    const std::size_t n = file.size() - 4;
    const std::uint32_t stored =
        file[n] | file[n + 1] << 8 | file[n + 2] << 16 | std::uint32_t(file[n + 3]) << 24;
    return DfuCrc(file.data(), n) == stored;
}

// Sends enter, move and drop in the order a real drag does, all sharing `data`, which lives until
// the events have been processed.
bool DropFile(QWidget& target, const QString& file, QPoint pos) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDragMoveEvent move(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
    // A target that refuses the move never gets the drop, as on a desktop.
    if (!move.isAccepted()) return false;
    QDropEvent drop(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

}  // namespace quorvane::ui::testing
