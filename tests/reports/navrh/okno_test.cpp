// The designer window opened by the report's edit: the template on the
// sheet, an element dragged and saved back into the lines, the question on
// leaving with unsaved changes, and a failed store keeping the design changed.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QTest>
#include "platform/ui.h"
#include "reports/nastavenistrany.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/tformseste.h"
#include "reports/navrhar.h"
#include "reports/tsestava.h"
#include "reports/tsireportelement.h"
#include "reports/spoustectisku.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "support/modalni.h"

namespace {

// The template has no name, version or grid line, so a save can't equal it literally; the tests
// compare with what writeTemplate gives. The last line uses a function, Pocet, that no F line here
// defines, and it still has to survive loading and saving.
const QStringList kPredloha = {
    R"~(I,3,0,1,100,1)~",
    R"~(I,3,1,1,80,3)~",
    R"~(I,3,2,1,25,0)~",
    R"~(I,3,3,1,60,3)~",
    R"~(I,3,4,1,40,2)~",
    R"~(I,4,0,"#CISLO",1,30,0,20,1)~",
    R"~(Z,1,0,10,10,300,30,Arial,14,0,1,2,15,238,"Kontrolní opis",0,0,0,"",0,"")~",
    R"~(T,2,CISLO,10,0,100,20,Arial,10,0,1,16,0,238,"",0,0,0,"",0,"")~",
    R"~(S0,2,CISLO,10,0,100,20,Arial,10,0,1,0,0,238,"",0,0,0,"",0,"")~",
    R"~(U0,6,Pocet,10,0,100,20,Arial,10,0,0,0,0,238,"",0,0,0,"",0,"")~",
};

struct OknoNavrhu : ::testing::Test {
    TNastaveniStrany puvodni = NastaveniStrany;
    TSestava s;
    QStringList ulozeno;
    // Counts every attempt to store, including the ones that fail.
    int ulozeni = 0;
    // Switches the store between success and failure. On failure ulozeno keeps its old content, so
    // an empty list at the end proves that nothing was stored.
    bool ukladaniJde = true;
    ui::Responder odpovedi;
    void SetUp() override
    {
        InstalujNavrhar();
        NastaveniStrany = TNastaveniStrany{};
        Konfigurace() = TKonfigurace{};
        s.NastavNazvyPolozek({"CISLO", "CENA"});
        s.setPredloha(kPredloha);
        s.OnUlozPredlohu = [this](TSestava& r) {
            ++ulozeni;
            if (ukladaniJde) ulozeno = r.Predloha();
            return ukladaniJde;
        };
    }
    void TearDown() override
    {
        NastaveniStrany = puvodni;
        Konfigurace() = TKonfigurace{};
        // InstalujNavrhar in SetUp set a global hook; clearing it keeps the designer out of other
        // tests.
        setDesignerHook({});
    }
    // Uses EXPECT because an ASSERT can't return from a function with a value. The callers must
    // check the pointer themselves.
    static TFormSestE* okno(QWidget* d)
    {
        auto* o = dynamic_cast<TFormSestE*>(d);
        EXPECT_NE(o, nullptr) << "the edit opens the designer window";
        return o;
    }
    // Finds an element by the beginning of its line. GetPTS writes the line with X in place of the
    // section's letter, so the search works the same on any band. The position is part of the
    // prefix, so after a drag the old prefix no longer matches. Returns the first match or null.
    static TSesPrvek* prvekS(TFormSestE* o, const QString& ptsZacatek)
    {
        for (int i = 0; i < o->Papir()->PocetPrvku(); ++i)
            if (o->Papir()->GetPrvek(i)->Ps()->GetPTS(QStringLiteral("X")).startsWith(ptsZacatek))
                return o->Papir()->GetPrvek(i);
        return nullptr;
    }
};

} // namespace

TEST_F(OknoNavrhu, SavingUnchangedKeepsTheLinesAndADraggedElementIsSavedAtItsPlace)
{
    // Read before the designer opens, as the text an unchanged save has to repeat.
    const QStringList psano = s.writeTemplate();
    ASSERT_TRUE(psano.contains(kPredloha.last())) << "the group's foot line is kept by the engine";
    testsupport::ModalniSkript skript;
    // The step doesn't run here but inside SpustNavrhar below, while the designer is modal.
    // Everything it captures must therefore live until that call returns.
    skript.pak([&](QWidget* d) {
        TFormSestE* o = okno(d);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->Papir()->PocetOddilu(), 7) << "the five sections and the group's head and foot";
        EXPECT_EQ(o->Papir()->GetOddil(0)->OHeight, 100);
        TSesPrvek* nadpis = prvekS(o, "X,1,0,10,10,300,30");
        ASSERT_TRUE(nadpis) << "the report head's text is on its band";
        EXPECT_TRUE(nadpis->isVisible());
        EXPECT_FALSE(o->Zmena());

        // saved unchanged: every line as the engine writes it, the group's included
        o->AkceUlozit()->trigger();
        EXPECT_EQ(ulozeno, psano);

        // dragged 40 units to the right and 16 down (grid 8), then saved
        QTest::mousePress(nadpis, Qt::LeftButton, {}, {50, 15});
        // The shift is 90 - 50 = 40 across and 31 - 15 = 16 down, both whole grid steps. The
        // heading moves from 10, 10 to 50, 26: the grid applies to the distance, so a position
        // that was off the grid stays off it.
        QTest::mouseMove(nadpis, {90, 31});
        QTest::mouseRelease(nadpis, Qt::LeftButton, {}, {90, 31});
        EXPECT_TRUE(o->Zmena());
        o->AkceUlozit()->trigger();
        // A successful store clears the mark of change, and that is why leaving asks nothing.
        EXPECT_FALSE(o->Zmena());
        EXPECT_TRUE(ulozeno.contains(
            R"~(Z,1,0,50,26,300,30,Arial,14,0,1,2,15,238,"Kontrolní opis",0,0,0,"",0,"")~"))
            << ulozeno.join('\n').toStdString();
        EXPECT_EQ(s.writeTemplate(), ulozeno) << "the report holds what was stored";
        o->AkceKonec()->trigger();
        EXPECT_FALSE(o->isVisible()) << "nothing unsaved: no question";
    });
    EXPECT_EQ(SpustNavrhar(s, true, false), int(ui::Ok));
    // The responder would have noted any question or message, so an empty list means that neither
    // saving nor leaving showed one.
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join('|').toStdString();
    // One save of the unchanged design and one after the drag.
    EXPECT_EQ(ulozeni, 2);
}

TEST_F(OknoNavrhu, LeavingWithChangesAsksAndAFailedStoreKeepsTheDesignChanged)
{
    testsupport::ModalniSkript skript;
    skript.pak([&](QWidget* d) {
        TFormSestE* o = okno(d);
        ASSERT_TRUE(o);
        TSesPrvek* pole = prvekS(o, "X,2,CISLO,10,0,100,20");
        ASSERT_TRUE(pole);
        QTest::mousePress(pole, Qt::LeftButton, {}, {50, 10});
        // Moves the field by 16, two grid steps, which is enough to make the design changed.
        QTest::mouseMove(pole, {66, 10});
        QTest::mouseRelease(pole, Qt::LeftButton, {}, {66, 10});
        ASSERT_TRUE(o->Zmena());

        // Storno stays in the designer
        odpovedi.answer(ui::Cancel);
        // The answer queued just before serves this one question; each attempt to leave needs an
        // answer of its own.
        o->AkceKonec()->trigger();
        EXPECT_TRUE(o->isVisible());
        EXPECT_EQ(ulozeni, 0);

        // Yes with a store that fails: still open, still changed
        ukladaniJde = false;
        odpovedi.answer(ui::Yes);
        o->AkceKonec()->trigger();
        EXPECT_TRUE(o->isVisible());
        // If a failed store cleared the mark, the next attempt to leave would ask nothing and the
        // work would be lost.
        EXPECT_TRUE(o->Zmena());
        EXPECT_EQ(ulozeni, 1);

        // No leaves without storing
        odpovedi.answer(ui::No);
        o->AkceKonec()->trigger();
        EXPECT_FALSE(o->isVisible());
        // Still the one failed attempt: leaving with No doesn't call the store.
        EXPECT_EQ(ulozeni, 1);
    });
    // The result is Ok although nothing was stored, so it tells that the designer ran and not that
    // the template was saved.
    EXPECT_EQ(SpustNavrhar(s, true, false), int(ui::Ok));
    // One question for each of Cancel, Yes and No. Only this text is counted, so other messages
    // don't spoil the number.
    EXPECT_EQ(odpovedi.texts().count(QStringLiteral("V předloze sestavy byly provedeny změny. Uložit?")), 3)
        << odpovedi.texts().join('|').toStdString();
    EXPECT_TRUE(ulozeno.isEmpty());
}

namespace okno_test {

// Output 51 of a print job: the designer on the job's template for the
// administrator; for another user nothing opens.
TEST(OknoNavrhuTisk, Output51OpensTheDesignerOnlyForTheAdministrator)
{
    InstalujNavrhar();
    // The user code and the template loader are shared, so both are kept here and put back before
    // the final checks.
    const int kod = TH002.Kod;
    SpoustecTisku& sp = spoustecTisku();
    const auto puvodni = sp.NactiPredlohu;
    int nacteni = 0;
    // Supplies the template in place of the real loader and counts how often a job asks for it.
    sp.NactiPredlohu = [&](TSestava& r) {
        ++nacteni;
        r.setPredloha(kPredloha);
        return true;
    };
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TZKOUSKA");
    int okna = 0;
    {
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* d) {
            auto* o = dynamic_cast<TFormSestE*>(d);
            ASSERT_TRUE(o) << d->metaObject()->className();
            // Counted inside the step, since the script handles the window while TiskSestavy is
            // still running.
            ++okna;
            EXPECT_NE(o->Papir()->PocetPrvku(), 0);
            o->AkceKonec()->trigger();
        });
        TH002.Kod = 0;
        sp.TiskSestavy(uloha, TiskPredloha);
        // another user: no window at all (a dialog here would find no step and fail)
        TH002.Kod = 4;
        // The job runs just like the first one; only the user code differs, 4 for 0.
        sp.TiskSestavy(uloha, TiskPredloha);
    }
    TH002.Kod = kod;
    sp.NactiPredlohu = puvodni;
    setDesignerHook({});
    EXPECT_EQ(okna, 1);
    // The template was loaded for the second job as well, so that job got as far as loading and
    // merely opened no window.
    EXPECT_GE(nacteni, 2);
}

} // namespace okno_test

namespace okno_test {

// A detail's area double-clicked opens the detail's designer inside the
// master's; the detail's save stores the master's whole template.
TEST(OknoNavrhuDetail, ADetailIsEditedInsideItsMasterAndSavedThroughIt)
{
    InstalujNavrhar();
    ui::Responder odpovedi;
    TSestava s;
    TSestDetail d;
    // Attached before the template is set, so that the D0 lines below have a detail to go to.
    d.setMasterSestava(&s);
    s.NastavNazvyPolozek({"CISLO"});
    s.setPredloha({R"~(I,3,2,1,60,0)~", R"~(T,15,0,0,0,500,40,Arial,10,0,0,0,0,238)~", R"~(D0,I,3,2,1,20,0)~",
                   R"~(D0,T,1,0,10,0,100,20,Arial,9,0,0,0,0,238,"Řádek detailu",0,0,0,"",0,"")~"});
    QStringList ulozeno;
    int ulozeni = 0;
    // Only the master has a store. The detail's save must arrive here, which the count and the D0
    // line confirm.
    s.OnUlozPredlohu = [&](TSestava& r) {
        ++ulozeni;
        ulozeno = r.Predloha();
        return true;
    };
    {
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* o = dynamic_cast<TFormSestE*>(w);
            ASSERT_TRUE(o);
            // Index 2 is the body, and its only element is the detail's area, type 15.
            TSesPrvek* oblast = o->Papir()->GetOddil(2)->GetPrvek(0);
            ASSERT_TRUE(oblast);
            ASSERT_EQ(oblast->Typ(), 15);
            // The inner designer is modal inside the outer step, so it needs its own script, alive
            // until the double click below returns.
            testsupport::ModalniSkript vnitrni;
            vnitrni.pak([&](QWidget* w2) {
                auto* dn = dynamic_cast<TFormSestE*>(w2);
                ASSERT_TRUE(dn) << w2->metaObject()->className();
                EXPECT_EQ(dn->parentWidget(), o) << "the detail's designer lives in the master's";
                ASSERT_EQ(dn->Papir()->PocetPrvku(), 1);
                TSesPrvek* p = dn->Papir()->GetPrvek(0);
                QTest::mousePress(p, Qt::LeftButton, {}, {50, 10});
                // 8 units, one grid step: the detail's text goes from 10 to 18, as the stored line
                // shows.
                QTest::mouseMove(p, {58, 10});
                QTest::mouseRelease(p, Qt::LeftButton, {}, {58, 10});
                dn->AkceUlozit()->trigger();
                EXPECT_FALSE(dn->Zmena());
                dn->AkceKonec()->trigger();
            });
            // A single click first, as a user would do, then the double click that opens the inner
            // designer and returns after it has closed.
            QTest::mouseClick(oblast, Qt::LeftButton, {}, {20, 20});
            QTest::mouseDClick(oblast, Qt::LeftButton, {}, {20, 20});
            // The count is 1 after the inner window closes, so the detail's save stored the
            // template once and leaving added nothing.
            EXPECT_EQ(ulozeni, 1);
            EXPECT_TRUE(ulozeno.contains(R"~(D0,T,1,0,18,0,100,20,Arial,9,0,0,0,0,238,"Řádek detailu",0,0,0,"",0,"")~"))
                << ulozeno.join('\n').toStdString();
            EXPECT_EQ(ulozeno.filter(QStringLiteral("T,15,0,0,0,500,40")).size(), 1) << "the master's own lines with it";
            // Queued in case the master asks about changes when it closes.
            odpovedi.answer(ui::No);
            o->AkceKonec()->trigger();
        });
        SpustNavrhar(s, true, false);
    }
    // The detail is cut loose while both reports exist.
    d.setMasterSestava(nullptr);
    setDesignerHook({});
}

} // namespace okno_test
