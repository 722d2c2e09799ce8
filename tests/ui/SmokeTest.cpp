// Temporary check that the harness builds; replaced by the window's tests.
#include <QtTest>

#include "tests/ui/support/FormHarness.h"

using namespace quorvane::ui;

class SmokeTest : public QObject {
    Q_OBJECT
private slots:
    void loadsASample() {
        testing::TFormHarness h;
        TForm1 form;
        h.Load(form, h.Sample(15));
        QCOMPARE(form.windowTitle(), QStringLiteral("Quorvane   ->  ") + h.Sample(15));
        QCOMPARE(form.images_button->text(), QStringLiteral("images   (13)"));
        QVERIFY(h.Errors.isEmpty());
    }
};

QTEST_MAIN(SmokeTest)
#include "SmokeTest.moc"
