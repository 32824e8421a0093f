// The users window as the administrator works it from a fresh first start:
// "Správce → Uživatelé" opened from the menu, a user added with F2 and a
// password typed twice, a mistyped check, a name another user has, a new
// password with Ctrl+F9, the delete, and the new user logging in.
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include "admin/formh07.h"
#include "admin/tiskyuzivatelu.h"
#include "platform/memtable/memtable.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/printing/soubory.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/hesla.h"
#include "shell/formhd1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace {

using testsupport::UzivatelskyProgram;

QString h07(const char* t) { return QString::fromUtf8(t); }

QString hodnotaH07(const char* sql) { return testsupport::hodnota(DataModule1->pFIBDBSys, h07(sql)); }

// The window from its menu item; `krok` works it.
void uzivateleH07(UzivatelskyProgram& p, const std::function<void(TFormH07*)>& krok)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* f = qobject_cast<TFormH07*>(w);
        ASSERT_TRUE(f);
        krok(f);
        if (f->isVisible()) cesta::klikni(f->btnKonec);
    });
    ASSERT_TRUE(p.menu({h07("Správce"), h07("Uživatelé")}));
}

// Typed into the field as the user types: a click into it, then the keys.
void napisH07(QLineEdit* e, const QString& text)
{
    UzivatelskyProgram::klikni(e);
    e->selectAll();
    UzivatelskyProgram::pis(text);
}

bool naUzivateleH07(TFormH07* f, const QString& jmeno)
{
    for (int r = 0; r < f->DBGrid1->rowCount(); ++r)
        if (f->DBGrid1->item(r, 1)->text() == jmeno) {
            UzivatelskyProgram::klikni(f->DBGrid1->viewport(), f->DBGrid1->visualItemRect(f->DBGrid1->item(r, 1)).center());
            UzivatelskyProgram::zpracujUdalosti();
            return f->aktualni() && f->aktualni()->uzivatel == jmeno;
        }
    return false;
}

void novyH07(TFormH07* f, const char* jmeno, const char* heslo, const char* kontrola)
{
    UzivatelskyProgram::klikni(f->DBGrid1->viewport());
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(f->bF2);
    napisH07(f->pole.value(QStringLiteral("UZIVATEL")), h07(jmeno));
    napisH07(f->pole.value(QStringLiteral("HESLO")), h07(heslo));
    napisH07(f->EditKontrola, h07(kontrola));
    cesta::klikni(f->btnZapsat);
}

class UzivatelSpravyUzivatelu : public ::testing::Test {
protected:
    UzivatelskyProgram p;
};

} // namespace

TEST_F(UzivatelSpravyUzivatelu, AUserAddedWithItsPasswordTypedTwiceLogsInWithIt)
{
    ui::Responder& r = p.odpovedi();
    ASSERT_NO_FATAL_FAILURE(uzivateleH07(p, [&](TFormH07* f) {
        // a check that differs writes nothing and leaves the entry open
        ASSERT_NO_FATAL_FAILURE(novyH07(f, "Novák", "Tajne1", "Tajne2"));
        EXPECT_TRUE(r.saw(h07("Kontrolní heslo nesouhlasí !!!")));
        EXPECT_TRUE(f->bF2);
        EXPECT_EQ(hodnotaH07("select count(*) from H011 where UZIVATEL = 'Novák'"), QStringLiteral("0"));
        napisH07(f->EditKontrola, QStringLiteral("Tajne1"));
        napisH07(f->pole.value(QStringLiteral("TELEFON")), QStringLiteral("777 111 222"));
        cesta::klikni(f->btnZapsat);
        EXPECT_FALSE(f->bF2);
        ASSERT_TRUE(naUzivateleH07(f, h07("Novák")));
        // a second user, then renamed to the first one's name in other letter case
        ASSERT_NO_FATAL_FAILURE(novyH07(f, "Dvořák", "heslo", "heslo"));
        ASSERT_TRUE(naUzivateleH07(f, h07("Dvořák")));
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        ASSERT_TRUE(f->bF9);
        EXPECT_TRUE(f->pole.value(QStringLiteral("HESLO"))->isReadOnly());
        napisH07(f->pole.value(QStringLiteral("UZIVATEL")), h07("NOVÁK"));
        r.clear();
        cesta::klikni(f->btnZapsat);
        EXPECT_EQ(r.texts(), QStringList{h07("Uživatel s tímto jménem je již zařazen !")});
        // its own name passes, the password kept without Ctrl+F9
        napisH07(f->pole.value(QStringLiteral("UZIVATEL")), h07("Dvořák"));
        napisH07(f->pole.value(QStringLiteral("ROLEU")), h07("sklad"));
        r.clear();
        cesta::klikni(f->btnZapsat);
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(HesloSouhlasi(QStringLiteral("heslo"), hodnotaH07("select HESLO from H011 where UZIVATEL = 'Dvořák'")));
        // Ctrl+F9 opens the password for a new one, typed twice
        ASSERT_TRUE(naUzivateleH07(f, h07("Dvořák")));
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        UzivatelskyProgram::klavesa(Qt::Key_F9, Qt::ControlModifier);
        EXPECT_FALSE(f->pole.value(QStringLiteral("HESLO"))->isReadOnly());
        EXPECT_TRUE(f->EditKontrola->isEnabled());
        napisH07(f->pole.value(QStringLiteral("HESLO")), QStringLiteral("nove"));
        napisH07(f->EditKontrola, QStringLiteral("nove"));
        cesta::klikni(f->btnZapsat);
        EXPECT_FALSE(f->bF9);
    }));
    // the password kept as a salted, slow hash that answers to the typed text
    // only: not as typed, not as its plain digest
    const QString heslo = hodnotaH07("select HESLO from H011 where UZIVATEL = 'Novák'");
    EXPECT_TRUE(JeSoleneHeslo(heslo)) << heslo.toStdString();
    EXPECT_TRUE(HesloSouhlasi(QStringLiteral("TAJNE1"), heslo));
    EXPECT_FALSE(HesloSouhlasi(QStringLiteral("TAJNE2"), heslo));
    EXPECT_FALSE(heslo.contains(QStringLiteral("Tajne1"), Qt::CaseInsensitive));
    EXPECT_FALSE(heslo.contains(OtiskHesla(QStringLiteral("Tajne1")), Qt::CaseInsensitive));
    EXPECT_EQ(hodnotaH07("select TELEFON || '/' || KOD || '/' || CU from H011 where UZIVATEL = 'Novák'"),
              QStringLiteral("777 111 222/1/1"));
    EXPECT_EQ(hodnotaH07("select ROLEU || '/' || CU from H011 where UZIVATEL = 'Dvořák'"), QStringLiteral("sklad/2"));
    EXPECT_TRUE(HesloSouhlasi(QStringLiteral("nove"), hodnotaH07("select HESLO from H011 where UZIVATEL = 'Dvořák'")));

    // Novák logs in with the password typed in any letter case, as the login takes it
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormHD1*>(w);
            ASSERT_TRUE(d);
            d->ComboBox1->setCurrentText(h07("NOVÁK"));   // the list shows the names upper-cased
            testsupport::napisAOdesli(d->EditHeslo, QStringLiteral("TAJNE1"));
        });
        ASSERT_TRUE(p.menu({h07("Správce"), h07("Změna uživatele")}));
    }
    EXPECT_EQ(TH002.CU, 1);
}

TEST_F(UzivatelSpravyUzivatelu, TheDeleteTakesTheRightsAlongAndTheLastAdministratorStays)
{
    ui::Responder& r = p.odpovedi();
    ASSERT_NO_FATAL_FAILURE(uzivateleH07(p, [&](TFormH07* f) {
        ASSERT_NO_FATAL_FAILURE(novyH07(f, "Novák", "Tajne1", "Tajne1"));
    }));
    // the refusals another page stores for him in the open firm and in the system
    testsupport::proved(DataModule1->pFIBDBData, h07("insert into H012 (CU,TABULKA,KOD,PRAVO) values (1,'SKLA','23','N')"));
    testsupport::proved(DataModule1->pFIBDBData, h07("insert into H019 (CU,TABULKA,PODMINKA) values (1,'S021','DRUH = 1')"));
    testsupport::proved(DataModule1->pFIBDBSys, h07("insert into H013 (CU,CISFIR,PRAVO) values (1,0,'N')"));
    ASSERT_NO_FATAL_FAILURE(uzivateleH07(p, [&](TFormH07* f) {
        // the only administrator cannot go
        ASSERT_TRUE(naUzivateleH07(f, h07("správce")));
        r.clear();
        r.answer(ui::Yes);
        cesta::klikni(f->btnZrusit);
        EXPECT_EQ(r.texts().last(), h07("Nelze zrušit posledního správce !"));
        ASSERT_TRUE(naUzivateleH07(f, h07("Novák")));
        r.clear();
        r.answer(ui::No);
        cesta::klikni(f->btnZrusit);
        EXPECT_EQ(r.texts(), QStringList{h07("Opravdu chcete zrušit uživatele\rNovák ?")});
        EXPECT_EQ(f->DBGrid1->rowCount(), 2);
        r.clear();
        r.answer(ui::Yes);
        cesta::klikni(f->btnZrusit);
        EXPECT_EQ(r.texts().last(), h07("Uživatel Novák byl zrušen !"));
        EXPECT_EQ(f->DBGrid1->rowCount(), 1);
    }));
    EXPECT_EQ(hodnotaH07("select count(*) from H011 where CU = 1"), QStringLiteral("0"));
    EXPECT_EQ(hodnotaH07("select count(*) from H013 where CU = 1"), QStringLiteral("0"));
    for (const char* t : {"H012", "H019", "H009", "H010"})
        EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, h07("select count(*) from %1 where CU = 1").arg(h07(t))),
                  QStringLiteral("0")) << t;
    EXPECT_EQ(hodnotaH07("select count(*) from H011 where CU = 0"), QStringLiteral("1"));
}

TEST_F(UzivatelSpravyUzivatelu, OnlyTheAdministratorWritesUsersAndBadNamesAreRefused)
{
    TSluzbaUzivatelu sluzba(DataModule1->pFIBDBSys, DataModule1->pFIBDBData);
    TUzivatel u;
    u.cu = sluzba.NoveCislo();
    const TNoveHeslo heslo{QStringLiteral("x1"), QStringLiteral("x1")};
    // what the window refuses before anything is written
    const struct { QString jmeno; TNoveHeslo heslo; const char* zprava; } pripady[] = {
        {QString(), heslo, "Jméno uživatele musí bý zadáno !"},
        {QString(31, QLatin1Char('a')), heslo, "Jméno uživatele může mít nejvýše 30 znaků !"},
        {h07("správce"), heslo, "Uživatel s tímto jménem je již zařazen !"},
        {QStringLiteral("Kos"), {QStringLiteral(" "), QStringLiteral(" ")}, "Heslo uživatele musí bý zadáno !"},
    };
    for (const auto& c : pripady) {
        u.uzivatel = c.jmeno;
        const TVysledekUkonu v = sluzba.ZapisUzivatele(u, true, c.heslo);
        EXPECT_EQ(v.zprava, h07(c.zprava)) << c.jmeno.toStdString();
    }
    EXPECT_EQ(hodnotaH07("select count(*) from H011"), QStringLiteral("1"));
    // a user that is not the administrator writes nothing, whatever the menu let him reach
    u.uzivatel = QStringLiteral("Kos");
    const int cu = TH002.CU, kod = TH002.Kod;
    TH002.CU = 7;
    TH002.Kod = 1;
    EXPECT_EQ(sluzba.ZapisUzivatele(u, true, heslo).zprava, h07("Nemáte oprávnění pro správu uživatelů !"));
    EXPECT_EQ(sluzba.Zrus(0, h07("správce")).zprava, h07("Nemáte oprávnění pro správu uživatelů !"));
    TH002.CU = cu;
    TH002.Kod = kod;
    EXPECT_EQ(hodnotaH07("select count(*) from H011"), QStringLiteral("1"));
    EXPECT_TRUE(sluzba.ZapisUzivatele(u, true, heslo).hotovo());
    // an administrator whose level another administrator lowered meanwhile:
    // his session still says 0, the stored row decides at once, prints too
    testsupport::proved(DataModule1->pFIBDBSys, h07("update H011 set KOD = 0 where UZIVATEL = 'Kos'"));
    const int kos = hodnotaH07("select CU from H011 where UZIVATEL = 'Kos'").toInt();
    TH002.CU = kos;
    TUzivatel dalsi;
    dalsi.cu = sluzba.NoveCislo();
    dalsi.uzivatel = QStringLiteral("Sova");
    EXPECT_TRUE(sluzba.ZapisUzivatele(dalsi, true, heslo).hotovo());
    testsupport::proved(DataModule1->pFIBDBSys, h07("update H011 set KOD = 1 where UZIVATEL = 'Kos'"));
    dalsi.cu = sluzba.NoveCislo();
    dalsi.uzivatel = QStringLiteral("Sýkora");
    EXPECT_EQ(sluzba.ZapisUzivatele(dalsi, true, heslo).zprava, h07("Nemáte oprávnění pro správu uživatelů !"));
    EXPECT_EQ(sluzba.Zrus(0, h07("správce")).zprava, h07("Nemáte oprávnění pro správu uživatelů !"));
    MemTable tisk(QStringLiteral("DatTisk"));
    EXPECT_THROW(TTiskyUzivatelu(DataModule1->pFIBDBSys, DataModule1->pFIBDBData).SeznamUzivatelu(tisk), TOdmitnutiUkonu);
    TH002.CU = cu;
    EXPECT_EQ(hodnotaH07("select count(*) from H011 where UZIVATEL = 'Sýkora'"), QStringLiteral("0"));
    // the administrator cannot make himself an ordinary user while he is the only one
    TUzivatel spravce;
    for (const TUzivatel& k : sluzba.Seznam())
        if (k.cu == 0) spravce = k;
    ASSERT_EQ(spravce.cu, 0);
    spravce.kod = 1;
    EXPECT_EQ(sluzba.ZapisUzivatele(spravce, false, std::nullopt).zprava, h07("Nelze zrušit posledního správce !"));
}

TEST_F(UzivatelSpravyUzivatelu, ADeletedUsersNumberIsNotGivenAgainAndTheFirmCopiesLearnOfTheDelete)
{
    ui::Responder& r = p.odpovedi();
    ASSERT_NO_FATAL_FAILURE(uzivateleH07(p, [&](TFormH07* f) {
        ASSERT_NO_FATAL_FAILURE(novyH07(f, "Novák", "Tajne1", "Tajne1"));
        ASSERT_NO_FATAL_FAILURE(novyH07(f, "Dvořák", "heslo", "heslo"));
    }));
    EXPECT_EQ(hodnotaH07("select CU from H011 where UZIVATEL = 'Dvořák'"), QStringLiteral("2"));
    // the stamp the firm copies compare with, cleared to see the delete write it
    testsupport::proved(DataModule1->pFIBDBSys, h07("update H006 set TEXT = '' where CU = 0 and KOD = 'H011SYS'"));
    ASSERT_NO_FATAL_FAILURE(uzivateleH07(p, [&](TFormH07* f) {
        ASSERT_TRUE(naUzivateleH07(f, h07("Dvořák")));
        r.answer(ui::Yes);
        cesta::klikni(f->btnZrusit);
        EXPECT_EQ(r.texts().last(), h07("Uživatel Dvořák byl zrušen !"));
        EXPECT_NE(hodnotaH07("select TEXT from H006 where CU = 0 and KOD = 'H011SYS'"), QString());
        ASSERT_NO_FATAL_FAILURE(novyH07(f, "Kos", "heslo", "heslo"));
    }));
    // the highest number left is 1, yet Kos does not inherit what Dvořák was given
    EXPECT_EQ(hodnotaH07("select CU from H011 where UZIVATEL = 'Kos'"), QStringLiteral("3"));
}

TEST_F(UzivatelSpravyUzivatelu, TheStampIsLoadedAsABitmapWhileEditingAndRemovedAgain)
{
    ui::Responder& r = p.odpovedi();
    QTemporaryDir dir;
    QImage obrazek(24, 12, QImage::Format_RGB32);
    obrazek.fill(Qt::blue);
    const QString jpg = dir.filePath(QStringLiteral("podpis.JPG"));
    ASSERT_TRUE(obrazek.save(jpg, "JPEG"));
    const QString neniObrazek = dir.filePath(QStringLiteral("podpis.bmp"));
    {
        QFile f(neniObrazek);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("BM these bytes are no picture");
    }
    const auto razitko = [] {
        return testsupport::hodnota(DataModule1->pFIBDBSys,
                                    h07("select coalesce(octet_length(RAZITKO), -1) from H011 where CU = 0"));
    };
    const QString soubor = TSluzbaUzivatelu::SouborRazitka(VratPracovniSlozku(), 0);
    ASSERT_NO_FATAL_FAILURE(uzivateleH07(p, [&](TFormH07* f) {
        ASSERT_TRUE(naUzivateleH07(f, h07("správce")));
        // browsing loads and removes nothing
        r.clear();
        cesta::klikni(f->btnRazitko);
        cesta::klikni(f->btnRazitkoOdstranit);
        EXPECT_EQ(r.texts(), (QStringList{h07("Nelze načíst obrázek - režim prohlížení údajů !"),
                                          h07("Nelze smazat obrázek - režim prohlížení údajů !")}));
        // a file that is no picture is refused, the JPEG goes in as a bitmap
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        ASSERT_TRUE(f->bF9);
        r.clear();
        r.answerFile(neniObrazek);
        cesta::klikni(f->btnRazitko);
        EXPECT_EQ(r.texts().value(r.texts().size() - 1), h07("Soubor není obrázek: podpis.bmp"));
        r.answerFile(jpg);
        cesta::klikni(f->btnRazitko);
        cesta::klikni(f->btnZapsat);
        EXPECT_FALSE(f->bF9);
    }));
    db::Transaction t(DataModule1->pFIBDBSys);
    t.start();
    db::Query q(t, h07("select RAZITKO from H011 where CU = 0"));
    q.ExecQuery();
    const QByteArray ulozene = q.FieldByName(h07("RAZITKO")).AsBytes();
    q.Close();
    t.rollbackQuietly();
    EXPECT_TRUE(ulozene.startsWith("BM"));
    EXPECT_EQ(QImage::fromData(ulozene).size(), QSize(24, 12));

    // the prints' file of the stamp goes with the removal, and so does the row's picture
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ulozene);
    }
    ASSERT_NO_FATAL_FAILURE(uzivateleH07(p, [&](TFormH07* f) {
        ASSERT_TRUE(naUzivateleH07(f, h07("správce")));
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        cesta::klikni(f->btnRazitkoOdstranit);
        // cancelled: the row keeps its stamp
        cesta::klikni(f->btnZrusit);
        EXPECT_NE(razitko(), QStringLiteral("-1"));
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        cesta::klikni(f->btnRazitkoOdstranit);
        cesta::klikni(f->btnZapsat);
    }));
    EXPECT_EQ(razitko(), QStringLiteral("-1"));
    EXPECT_FALSE(QFileInfo::exists(soubor));
}
