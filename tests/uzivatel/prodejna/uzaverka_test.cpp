// The desk closing as the cashier works it: Alt+F9 at "Sklady → Pokladní
// prodej", the name and password, the banknotes and coins counted, and "Z".
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/text/sluzby.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formseh.h"
#include "stock/pohyb/vkladvyber.h"
#include "stock/pokladna/formsev.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace prodejna_uzaverka_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

void sys(const QString& sql) { testsupport::proved(DataModule1->pFIBDBSys, sql); }
QString otisk(const char* heslo) { return VratSHA1(QString::fromUtf8(heslo).toUpper()); }
QString text(double d) { return format::currToStrF(Currency::fromDouble(d), format::FloatFormat::Number, 18, 2); }

// The users the administrator made: the logged-in one is "Pokladní" at level 1,
// Karel a shop assistant at level 3, and Eva whose password an old version
// left in plain text.
void uzivatele()
{
    sys(u("update H011 set UZIVATEL = 'Pokladní', KOD = 1, HESLO = '%1' where CU = %2")
            .arg(otisk("pokladna"), QString::number(TH002.CU)));
    sys(u("insert into H011 (CU, UZIVATEL, KOD, KODPROD, HESLO) values (17, 'Karel', 3, 0, '%1')").arg(otisk("karel")));
    sys(u("insert into H011 (CU, UZIVATEL, KOD, KODPROD, HESLO) values (18, 'Eva', 1, 0, 'EVA')"));
}

TFormS22* pokladna(UzivatelskyProgram& p)
{
    if (!p.menu({u("Sklady"), u("Pokladní prodej")})) return nullptr;
    return p.okno<TFormS22>();
}

// Alt+F9 at the desk, the dialog worked by `krok`; further dialogs go to `dalsi`.
void uzaverka(TFormS22* o, const std::function<void(TFormSEH*)>& krok, std::vector<testsupport::ModalniSkript::Krok> dalsi = {})
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = dynamic_cast<TFormSEH*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        krok(d);
    });
    for (auto& k : dalsi) s.pak(k);
    s.jinak([](QWidget* w) {
        ADD_FAILURE() << "unexpected " << w->metaObject()->className();
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    });
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9, Qt::AltModifier);
    zpracuj();
}

TEST(UzivatelProdejnaUzaverka, OnlyACashierAllowedToCloseAndKnownByTheDigestOfTheirPasswordGetsTheFigures)
{
    UzivatelskyProgram p;
    uzivatele();
    TH002.ZadaniHesla = 1;
    auto* o = pokladna(p);
    ASSERT_TRUE(o);
    struct Pripad {
        const char* nazev;
        int uzavPokl3;
        const char* heslo;
        bool prijat;
        const char* uzivatel;
    };
    const Pripad pripady[] = {
        {"level 3 where the firm does not let them", 0, "karel", false, ""},
        {"level 3 where the firm lets them", 1, "karel", true, "Karel"},
        // a password kept in plain text is no digest and opens nothing
        {"stored in plain", 1, "eva", false, ""},
        {"unknown", 1, "nikdo", false, ""},
        {"the logged-in cashier", 0, "pokladna", true, "Pokladní"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        TS001.UzavPokl3 = int16_t(c.uzavPokl3);
        p.odpovedi().clear();
        QStringList jmena;
        bool xZapnuto = false;
        QString uzivatel;
        int vysledek = -1;
        uzaverka(o, [&](TFormSEH* d) {
            for (int i = 0; i < d->ComboBox1->count(); ++i) jmena << d->ComboBox1->itemText(i);
            EXPECT_EQ(d->ComboBox1->currentText(), u("Pokladní"));
            EXPECT_FALSE(d->btnZ->isEnabled());
            EXPECT_FALSE(d->Zust1->isVisible());
            ASSERT_EQ(QApplication::focusWidget(), d->Heslo);
            UzivatelskyProgram::pis(QString::fromUtf8(c.heslo));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            zpracuj();
            xZapnuto = d->btnX->isEnabled() && d->btnZ->isEnabled() && d->Zust1->isVisible();
            uzivatel = d->ComboBox1->currentText();
            vysledek = d->isVisible() ? 0 : d->result();
            if (d->isVisible()) UzivatelskyProgram::klavesa(Qt::Key_Escape);
        });
        QStringList cekane{u("POZOR ! K uzávěrce nebyl nalezen žádný doklad !")};
        if (!c.prijat) cekane << u("Nemáte oprávnění pro uzávěrku !");
        EXPECT_EQ(p.odpovedi().texts(), cekane) << zpravy(p).toStdString();
        EXPECT_EQ(jmena.contains(u("Karel")), c.uzavPokl3 == 1);
        EXPECT_EQ(xZapnuto, c.prijat);
        if (c.prijat) EXPECT_EQ(uzivatel, QString::fromUtf8(c.uzivatel));
        else EXPECT_EQ(vysledek, 2) << "the cancel of the closing";
    }
    EXPECT_EQ(radky(u("select count(*) from S017")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from S018")), QStringList{u("0")});
}

TEST(UzivatelProdejnaUzaverka, TheClosingCountsTheCashAndWritesTheCountWithTheTakingsHandedOver)
{
    UzivatelskyProgram p;
    uzivatele();
    TS001.PPMincovka = 1;
    auto* o = pokladna(p);
    ASSERT_TRUE(o);
    // The opening cash put in earlier in the day
    stock::VkladVyber v;
    v.druh = 0;
    v.datum = programtime::now();
    v.kc = Currency::fromInt(614);
    v.poznamka = u("Počáteční hotovost");
    int64_t px = 0, vypis = 0;
    ASSERT_TRUE(stock::ZapisVkladVyber(v, px, vypis).hotovo());

    p.odpovedi().clear();
    QString celkem, zust1, odvod;
    uzaverka(
        o,
        [&](TFormSEH* d) {
            UzivatelskyProgram::pis(u("pokladna"));
            testsupport::ModalniSkript m;
            m.pak([&](QWidget* w) {
                auto* c = dynamic_cast<TFormSEV*>(w);
                ASSERT_TRUE(c) << w->metaObject()->className();
                // a negative count cannot be typed: the sign is refused
                napis(c->pocty[4], u("-3"));
                EXPECT_EQ(c->pocty[4]->text(), u("3"));
                napis(c->pocty[9], u("2"));
                napis(c->pocty[11], u("4"));
                celkem = c->celkem->text();
                klikni(c->btnZapsat);
            });
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            zpracuj();
            zust1 = d->Zust1->text();
            odvod = d->Odvod->text();
            ASSERT_TRUE(d->btnZ->isEnabled());
            klikni(d->btnZ);
        },
        {[](QWidget* w) { if (auto* d = qobject_cast<QDialog*>(w)) d->reject(); }});
    EXPECT_EQ(celkem, text(614));
    EXPECT_EQ(zust1, text(614));
    EXPECT_EQ(odvod, text(614));
    EXPECT_TRUE(p.odpovedi().saw(u("Uzávěrka provedena - následuje tisk pokladního deníku"))) << zpravy(p).toStdString();
    const QStringList s018 = radky(u("select ID2, TYP, MENA, P200, P5, P1, P1000 from S018"));
    ASSERT_EQ(s018.size(), 1);
    EXPECT_EQ(s018[0].section(QLatin1Char('|'), 1), u("PH|CZK|3|2|4|0"));
    EXPECT_EQ(radky(u("select ODVODTRZEB, ID_S018, CU from S017 where TYP = 'OT'")),
              QStringList{u("614|%1|%2").arg(s018[0].section(QLatin1Char('|'), 0, 0), QString::number(TH002.CU))});
}

} // namespace prodejna_uzaverka_test
