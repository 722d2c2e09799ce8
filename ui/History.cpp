// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps the user's work, as the window asks the session: the history of
// transfers with undo and redo, the modified state, and the questions before
// work could be lost, in the window's words.
#include <algorithm>

#include "ui/CoreTexts.h"
#include "ui/LibBytesChange.h"
#include "ui/Unit1.h"
#include "ui/toolkit/MessageBox.h"

namespace quorvane::ui {

namespace {

QString AnswerCaption(TAnswer answer) {
    switch (answer) {
        case TAnswer::Transfer: return TForm1::tr("Transfer");
        case TAnswer::Discard: return TForm1::tr("Discard");
        case TAnswer::SaveWithout: return TForm1::tr("Save Without");
        case TAnswer::Save: return TForm1::tr("Save");
        case TAnswer::Reload: return TForm1::tr("Reload");
        case TAnswer::Replace: return TForm1::tr("Replace");
        case TAnswer::ShowChanges: return TForm1::tr("Show changes");
        case TAnswer::Cancel: break;
    }
    return TForm1::tr("Cancel");
}

QString QuestionText(const TQuestion& q) {
    const QString file = FileNameFromLocal(q.FileName);
    const QString language = CoreText(q.Language);
    switch (q.Kind) {
        case TAsk::TransferRetypedLines: return TForm1::tr("Transfer the changes to %1?").arg(language);
        case TAsk::TransferBeforeSaving:
            return TForm1::tr("Transfer the %n retyped line(s) to %1 before saving?", nullptr, q.Lines).arg(language);
        case TAsk::SaveChanges: return TForm1::tr("Save the changes to %1?").arg(file);
        case TAsk::SaveRemovedFile: return TForm1::tr("%1 was removed from disk. Save it again before closing?").arg(file);
        case TAsk::DiscardTransfersAndReload:
            return TForm1::tr("Discard the transfers not saved and load %1 again from disk?").arg(file);
        case TAsk::ReplaceChangedFile:
            return TForm1::tr("%1 was changed on disk since it was loaded. Replace it with the library shown here?")
                .arg(file);
        case TAsk::ReplaceRelinkedFile:
            return TForm1::tr("%1 was changed on disk: it now leads to %2. Replace %2 with the library shown here?")
                .arg(file, FileNameFromLocal(q.LeadsTo));
    }
    return CoreText(q.Text);
}

}  // namespace

bool TForm1::IsModified() const { return Session.IsModified(); }

void TForm1::PushRecordedStep() {
    auto* step = new TLibBytesChange(Session, [this] { LibBytesChanged(); });
    const TStepName& name = Session.History().UndoStep();
    // The menu's "Undo transfer of picture 5".
    step->setText(name.Kind == TStepName::TKind::Picture
                      ? tr("transfer of picture %1").arg(name.Picture)
                      : tr("transfer of %1 (%2)").arg(CoreText(name.Language), CoreText(LineChangesWords(name.Lines))));
    UndoStack.push(step);
}

void TForm1::UndoKeyPressed() { UndoStack.undo(); }

void TForm1::RedoKeyPressed() { UndoStack.redo(); }

TAnswer TForm1::Ask(const TQuestion& question) {
    QStringList captions;
    for (TAnswer answer : question.Answers) captions << AnswerCaption(answer);
    const auto enter = std::find(question.Answers.begin(), question.Answers.end(), question.Default);
    const int chosen = AskQuestion(this, QuestionText(question), captions,
                                   enter == question.Answers.end() ? 0 : int(enter - question.Answers.begin()));
    return chosen >= 0 && chosen < int(question.Answers.size()) ? question.Answers[std::size_t(chosen)]
                                                                 : question.Escape;
}

bool TForm1::MayLeave(TLeave leave, const TLibFile* reread) {
    // Before the library goes, the session asks about its file on disk as
    // the window sees it now.
    if (leave == TLeave::Load || leave == TLeave::Close) CheckFileOnDisk();
    std::optional<TAsk> answered;
    while (const std::optional<TQuestion> question = Session.NextQuestion(leave, answered, reread)) {
        switch (Ask(*question)) {
            case TAnswer::Transfer: transfer_language_buttonClick(); break;
            case TAnswer::Save:
                // To the window's file, as Ctrl+S saves; the retyped lines were
                // asked about before. A cancelled or failed save keeps the
                // changes here.
                if (!CanSaveInPlace() || !SaveLibTo(LoadedFileName)) return false;
                break;
            case TAnswer::Discard:
            case TAnswer::SaveWithout:
            case TAnswer::Reload: break;
            default: return false;
        }
        answered = question->Kind;
    }
    return true;
}

}  // namespace quorvane::ui
