// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// View > Hex View Colours: the legend of the hex view's tints in a small
// window of its own, so that the form keeps every control in its place.
// Each swatch is the very colour the view lays behind that kind of bytes.
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "core/RegionLegend.h"
#include "ui/HexRegionTints.h"
#include "ui/CoreTexts.h"
#include "ui/Unit1.h"

namespace quorvane::ui {

namespace {

// A patch of one colour with a thin frame in the text's colour, so that
// an untinted patch is seen too.
class TSwatch : public QWidget {
public:
    TSwatch(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {
        setObjectName(QStringLiteral("LegendSwatch"));
        setFixedSize(36, 18);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::WindowText));
        painter.fillRect(rect().adjusted(1, 1, -1, -1), colour_);
    }

private:
    QColor colour_;
};

}  // namespace

void TForm1::ShowHexLegend() {
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("HexLegendDialog"));
    dialog->setWindowTitle(tr("Hex View Colours"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(dialog);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    const QColor background = HexEditor1->Colors.Background;
    int row = 0;
    for (const TLegendEntry& entry : RegionLegend()) {
        const QString text = CoreText(std::string(entry.Words));
        for (const bool alternate : {false, true}) {
            if (alternate && !entry.Alternates) continue;
            const QColor tint = RegionTint(entry.Kind, alternate, background);
            auto* swatch = new TSwatch(tint.isValid() ? tint : background, dialog);
            swatch->setProperty("kind", int(entry.Kind));
            swatch->setProperty("alternate", alternate);
            swatch->setAccessibleName(text + (alternate ? tr(", every other one") : QString()));
            grid->addWidget(swatch, row, alternate ? 1 : 0);
        }
        auto* words = new QLabel(text, dialog);
        words->setObjectName(QStringLiteral("LegendWords"));
        grid->addWidget(words, row, 2);
        ++row;
    }
    auto* note = new QLabel(tr("The second shade marks every other picture and every other line."), dialog);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog->setAccessibleName(tr("Hex view colours"));
    dialog->show();
}

}  // namespace quorvane::ui
