// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: sample libraries on disk, dialogs answered by
// the test, and error boxes recorded instead of shown.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <deque>
#include <QColor>
#include <QImage>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "ui/MenuBar.h"
#include "ui/Unit1.h"
#include "ui/toolkit/FileDialogs.h"

namespace quorvane::ui::testing {

// Answers the dialogs from a queue (a path, or none for Cancel) and the
// questions from another (an answer's caption), and records every request,
// every question and every error message while it lives. A dialog or a
// question the test did not expect fails it.
class TFormHarness {
public:
    TFormHarness();
    ~TFormHarness();

    // The next dialog gets this answer.
    void Answer(std::optional<QString> path) { answers_.push_back(std::move(path)); }
    // The next dialog is Qt's own, shown: `typed` goes into its name box,
    // then Return, as a user does. The dialogs after it get the answers.
    void TypeIntoRealDialog(const QString& typed);
    const std::vector<TDialogRequest>& Requests() const { return requests_; }
    QStringList Errors;

    // The next question gets the answer with this caption ("Transfer" ...).
    void AnswerQuestion(const QString& answer) { questionAnswers_.push_back(answer); }
    // Each question asked, followed by its answers: "Question? [A|B|C]".
    QStringList Questions;
    // True when every answer queued has been used.
    bool AllAnswered() const { return answers_.empty() && questionAnswers_.empty(); }
    // Drops the answers not used.
    void ForgetAnswers() {
        answers_.clear();
        questionAnswers_.clear();
    }

    // Writes the sample of `variant` into the harness's temporary folder
    // (once per name) and returns its path.
    QString Sample(int variant, const QString& name = QString());
    // The sample of `variant` with `change` applied to its bytes, written as
    // `name` into the temporary folder (a refused model, a broken chain ...).
    QString SampleWith(int variant, const QString& name,
                       const std::function<void(std::vector<std::uint8_t>&)>& change);
    // A file of the given bytes in the temporary folder.
    QString File(const QString& name, const std::vector<std::uint8_t>& bytes);
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    // Every file of the temporary folder by name, with its bytes.
    std::map<QString, std::vector<std::uint8_t>> Folder() const;

    // Presses "load lib" and answers the dialog with `path`.
    void Load(TForm1& form, const QString& path);
    // Presses "save lib" and answers the dialog with `path`.
    void Save(TForm1& form, const QString& path);

private:
    void AnswerDialogs();
    QTemporaryDir dir_;
    std::deque<std::optional<QString>> answers_;
    std::deque<QString> questionAnswers_;
    std::vector<TDialogRequest> requests_;
};

std::vector<std::uint8_t> ReadBytes(const QString& path);

// The status line as painted in the window.
QImage PaintedStatus(TForm1& form);
// The same place painted by a fresh window whose status line holds `text`
// (in `color` when given): equal pixels mean the window shows exactly that
// text there.
QImage StatusPaintedAs(const QString& text, const QColor& color = QColor());
// The colour of the status line's warnings.
inline const QColor AlarmColor(0xB0, 0x00, 0x00);

// True when the last four bytes hold the checksum of the others.
bool HasValidChecksum(const std::vector<std::uint8_t>& file);

// Drags `file` over `pos` of `target` and drops it there as the desktop
// would; true when the target took the drop. What the drop starts runs once
// the events are processed, which this does.
bool DropFile(QWidget& target, const QString& file, QPoint pos);

}  // namespace quorvane::ui::testing
