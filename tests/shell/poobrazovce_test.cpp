// Work the first screen does not need runs after the main window is drawn.
#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <memory>
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/startup/poobrazovce.h"
#include "shell/formh01.h"
#include "support/instalace.h"
#include "support/prihlaseni.h"

namespace {

// Calls `priVykresleni` as each repaint of the watched window begins.
class Malovani : public QObject {
public:
    Malovani(QWidget& okno, std::function<void()> priVykresleni) : okno_(okno), priVykresleni_(std::move(priVykresleni))
    {
        okno.installEventFilter(this);
    }
    ~Malovani() override { okno_.removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Qt sends UpdateRequest to a window to carry out its queued repaints, so the callback
        // runs just before the drawing.
        if (o == &okno_ && e->type() == QEvent::UpdateRequest) priVykresleni_();
        // Passes the event on; returning true would swallow the repaint being watched.
        return false;
    }

private:
    // The window must outlive this object, whose destructor still uses it; both tests create the
    // window first.
    QWidget& okno_;
    std::function<void()> priVykresleni_;
};

int radkyStartu(TDataModule1& dm)
{
    db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, "select count(*) from H005 where TABULKA = 'VANQ' and ZMENA = 'Spuštění aplikace'");
    q.ExecQuery();
    return q.field(0).AsInteger();
}

} // namespace

TEST(PoPrvniObrazovce, RunsAfterThePendingRepaintAndNotForAContextGone)
{
    struct Pripad {
        const char* co;
        bool kontextZmizi;
        QStringList cekane;
    };
    for (const Pripad& p : {Pripad{"context alive", false, {"paint", "work"}},
                            Pripad{"context destroyed", true, {"paint"}}}) {
        SCOPED_TRACE(p.co);
        QLabel okno(QStringLiteral("okno"));
        okno.show();
        // Lets the first showing be drawn before the watcher exists, so that "paint" stands for
        // the repaint queued below.
        QApplication::processEvents();
        QStringList poradi;
        Malovani m(okno, [&] { poradi << "paint"; });
        auto kontext = std::make_unique<QObject>();
        okno.setText(QStringLiteral("jiný text"));   // a repaint is queued
        PoPrvniObrazovce(kontext.get(), [&] { poradi << "work"; });
        if (p.kontextZmizi) kontext.reset();
        QElapsedTimer cas;
        cas.start();
        while (poradi.size() < p.cekane.size() && cas.elapsed() < 5000) QApplication::processEvents();
        // One more round gives work that should not run the chance to show itself; with the
        // context destroyed the loop above ends at "paint".
        QApplication::processEvents();
        // Further repaints may follow, so just the beginning of the order is compared, and "work"
        // is counted separately.
        EXPECT_EQ(poradi.mid(0, p.cekane.size()), p.cekane);
        EXPECT_EQ(poradi.count("work"), p.kontextZmizi ? 0 : 1);
    }
}

// The start-up writes the start's change-log row only after the main window
// has been drawn at its end: neither a repaint within the start-up nor the
// first paint after it waits for that commit.
TEST(PoPrvniObrazovce, TheStartIsLoggedAfterTheMainWindowIsDrawn)
{
    testsupport::ZkusebniInstalace inst;
    ui::Responder r;
    testsupport::Prihlaseni login({"pelmik"});
    // -1 means not yet measured, because 0 is a valid count and the one expected.
    int priKonciStartu = -1, priPrvnimVykresleni = -1;
    QObject::connect(&inst.h01(), &TFormH01::startDokoncen, [&] {
        priKonciStartu = radkyStartu(inst.dm());
        // Queues a repaint, so that a paint follows the end of the start-up.
        inst.h01().update();
    });
    Malovani m(inst.h01(), [&] {
        // Repaints during the start-up are ignored, and of the later ones the first alone is
        // measured.
        if (priKonciStartu >= 0 && priPrvnimVykresleni < 0) priPrvnimVykresleni = radkyStartu(inst.dm());
    });
    inst.h01().show();
    QElapsedTimer cas;
    cas.start();
    while (priPrvnimVykresleni < 0 && !AplikaceKonci() && cas.elapsed() < 60000) QApplication::processEvents();
    ASSERT_FALSE(AplikaceKonci()) << r.texts().join(" | ").toStdString();
    EXPECT_EQ(priKonciStartu, 0);
    EXPECT_EQ(priPrvnimVykresleni, 0);
    // Gives the postponed work its turn; the row missing at both earlier points must then be there
    // exactly once.
    QApplication::processEvents();
    EXPECT_EQ(radkyStartu(inst.dm()), 1);
}
