// "Daň z příjmu" of the wage book as the payroll clerk works it on a fresh
// installation: two employees' January wages computed, the overview of the
// month read back from its PDF, then the annual statement of the advances
// made of the months, a correction typed into its part II (letters refused),
// and its file for the tax portal saved — refused in a folder that cannot be
// written, where no path is remembered — and read by the layout's schema;
// the statement with the portal opens the portal's page. A month 13 and a
// range backwards are refused; the withholding statement shows its own
// columns only.
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include "payroll/cislamezd.h"
#include "payroll/formm12.h"
#include "payroll/formmd2.h"
#include "payroll/formmdb.h"
#include "payroll/podani/portal.h"
#include "payroll/pracovnicitest.h"
#include "platform/codepage.h"
#include "shared/context/datamodule1.h"
#include "shared/records/parametry.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/schemata.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;
using cesta::u;

namespace {

QString schema(const char* nazev) { return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QLatin1String(nazev)); }

// The print dialog of "Daň z příjmu": the choice, the months and the year typed, "Tisk".
testsupport::ModalniSkript::Krok zadani(int volba, const QString& mes1, const QString& mes2)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<TFormMD2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Daň z příjmu"));
        ASSERT_TRUE(d->Mes2->isVisible());
        const QList<QRadioButton*> volby = d->RadioGroup1->findChildren<QRadioButton*>();
        ASSERT_EQ(volby.size(), 5);
        EXPECT_EQ(volby[3]->text(), u("Vyúčtování daně z příjmů ze závislé činnosti"));
        QTest::mouseClick(volby[volba], Qt::LeftButton, {}, QPoint(6, volby[volba]->height() / 2));
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Mes1, mes1));
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Mes2, mes2));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    };
}

// F6, "Daň z příjmu" chosen in the print list, then the given steps.
void danZPrijmu(TFormM12* f, std::initializer_list<testsupport::ModalniSkript::Krok> kroky)
{
    testsupport::ModalniSkript s;
    s.pak(testsupport::nahledSestavy(QStringLiteral("TMZDAN01")));
    for (const auto& k : kroky) s.pak(k);
    f->DBGrid1->setFocus();
    QTest::mouseClick(f->btnF6, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
}

QString text(TFormMDB* d, const char* pole)
{
    QLineEdit* e = d->pole(QLatin1String(pole));
    return e ? e->text() : QStringLiteral("<no %1>").arg(QLatin1String(pole));
}

// Into a field of the statement: a click, its text replaced, Tab out.
void prepis(TFormMDB* d, const char* pole, const QString& t)
{
    QLineEdit* e = d->pole(QLatin1String(pole));
    ASSERT_TRUE(e) << pole;
    testsupport::prepis(e, t);
    QTest::keyClick(e, Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
}

QString kc(qint64 n) { return TextCastkyMezd(Currency::fromInt(n), 0); }

}   // namespace

TEST(UzivatelVyuctovaniDane, TheStatementOfTheAdvancesIsCorrectedAndSavedForThePortal)
{
    UzivatelskyProgram p;
    auto [nova, dvorak] = pracovnicitest::dvaPracovnici();
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, nova));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, dvorak));
    TFormM12* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(p, f));
    const QStringList m = cesta::radky(QStringLiteral(
        "select cast(sum(ZALOHADAN + coalesce(SOLDAN, 0) + coalesce(KORDP, 0) - SLEVADAN + coalesce(BONUS, 0)) as integer),"
        " cast(sum(ZALOHADAN) as integer), count(*) from M030 where OBDOBI = 202601"));
    ASSERT_EQ(m.size(), 1);
    const QStringList soucty = m[0].split(QLatin1Char('|'));
    const qint64 sl1 = soucty[0].toLongLong();
    ASSERT_GT(sl1, 0);
    ASSERT_EQ(soucty[2], QStringLiteral("2"));
    p.odpovedi().clear();

    // ---- the overview of the month per employee
    QTemporaryDir vystup;
    danZPrijmu(f, {zadani(0, QStringLiteral("1"), QStringLiteral("1")), cesta::ulozNahled(vystup.path(), QStringLiteral("dan"))});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
    const QString pdf = testsupport::textPdf(vystup.filePath(QStringLiteral("dan.pdf"))).replace(QChar(0xA0), QLatin1Char(' '));
    for (const QString& t : {u("Daň z příjmu"), u("Nováková Jana"), u("Dvořák Petr"),
                             TextCastkyMezd(Currency::fromInt(soucty[1].toLongLong()), 2).replace(QChar(0xA0), QLatin1Char(' '))})
        EXPECT_TRUE(pdf.contains(t)) << t.toStdString() << "\n" << pdf.toStdString();

    // ---- bad months: refused, nothing opens
    danZPrijmu(f, {zadani(3, QStringLiteral("13"), QStringLiteral("13"))});
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadané období !")});
    p.odpovedi().clear();
    danZPrijmu(f, {zadani(3, QStringLiteral("5"), QStringLiteral("2"))});
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Měsíc do je před měsícem od !")});
    p.odpovedi().clear();

    // ---- the statement: January's advances, a correction refused then typed, saved where it cannot be
    QFile prekazka(vystup.filePath(QStringLiteral("soubor")));
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    const QString nelze = vystup.filePath(QStringLiteral("soubor/DPZVD6-2026.XML"));
    auto vyuctovani = [&](const char* tlacitko, const QString& soubor) {
        return [=, &p](QWidget* w) {
            auto* d = qobject_cast<TFormMDB*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->LabelNadpis->text(), u("VYÚČTOVÁNÍ daně z příjmů ze závislé činnosti"));
            EXPECT_EQ(text(d, "Od"), QStringLiteral("01.01.2026"));
            EXPECT_EQ(text(d, "Do"), QStringLiteral("31.12.2026"));
            EXPECT_EQ(text(d, "PZam_01"), QStringLiteral("2"));
            EXPECT_EQ(text(d, "SL1_01"), kc(sl1));
            EXPECT_EQ(text(d, "SL11_01"), kc(sl1));
            EXPECT_EQ(text(d, "SL1_13"), kc(sl1));
            EXPECT_EQ(text(d, "Kc_dpzii10"), kc(0));
            EXPECT_TRUE(d->pole(QStringLiteral("SL1_13"))->isReadOnly());
            ASSERT_NO_FATAL_FAILURE(prepis(d, "Kc_dpzii03", QStringLiteral("sto")));
            EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadaná částka „sto“ !")});
            p.odpovedi().clear();
            ASSERT_NO_FATAL_FAILURE(prepis(d, "Kc_dpzii03", QStringLiteral("100")));
            // row 8 = 1 − 2 + 3 − 4 + 5, row 10 = 9 − 8
            EXPECT_EQ(text(d, "Kc_dpzii08"), kc(sl1 + 100));
            EXPECT_EQ(text(d, "Kc_dpzii10"), kc(-100));
            ASSERT_NO_FATAL_FAILURE(prepis(d, "SL2_01", QString::number(sl1 - 10)));
            EXPECT_EQ(text(d, "SL2_13"), kc(sl1 - 10));
            EXPECT_EQ(text(d, "SL11_01"), kc(sl1));   // the other columns of the month stay
            p.odpovedi().answerFile(soubor);
            QTest::mouseClick(d->findChild<QPushButton*>(QLatin1String(tlacitko)), Qt::LeftButton);
        };
    };
    danZPrijmu(f, {zadani(3, QStringLiteral("1"), QStringLiteral("12")), vyuctovani("btnVystup", nelze)});
    // the save dialog, then the refusal naming the file
    ASSERT_EQ(p.odpovedi().texts().size(), 2) << cesta::zpravy(p).toStdString();
    EXPECT_EQ(p.odpovedi().texts()[0], u("Výstup dat pro daňový portál"));
    EXPECT_TRUE(p.odpovedi().texts()[1].startsWith(u("Soubor ") + nelze + u(" nelze zapsat"))) << cesta::zpravy(p).toStdString();
    EXPECT_FALSE(QFileInfo::exists(nelze));
    EXPECT_EQ(VratParam(VlastnikInstalace, QStringLiteral("DPZVD6")), QString());
    p.odpovedi().clear();

    const QString soubor = vystup.filePath(QStringLiteral("DPZVD6-2026.XML"));
    danZPrijmu(f, {zadani(3, QStringLiteral("1"), QStringLiteral("12")), vyuctovani("btnVystup", soubor)});
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Výstup dat pro daňový portál"),
                                                 u("Byl zapsán soubor ") + soubor + u("\nPokračujte ve zpracování souboru na daňovém portále"
                                                                                      "\nVyplňte přílohu 1 - Počet zaměstnaců ke dni 1.12.")}));
    EXPECT_EQ(VratParam(VlastnikInstalace, QStringLiteral("DPZVD6")), soubor);
    QFile xml(soubor);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QByteArray bajty = xml.readAll();
    const QString obsah = codepage::decode(bajty, "CP1250");
    for (const QString& t : {u("encoding=\"windows-1250\""), u("<DPZVD6"), u("verzePis=\"07.01\""), u("poc_zam1=\"2\""),
                             u("kc_dpzii03=\"100\""), u("kc_dpzii10=\"-100\""), QStringLiteral("kc_dpzi01=\"%1\"").arg(sl1),
                             QStringLiteral("kc_dpzi02=\"%1\"").arg(sl1 - 10), u("zdobd_do=\"31.12.2026\"")})
        EXPECT_TRUE(obsah.contains(t)) << t.toStdString() << "\n" << obsah.toStdString();
    EXPECT_FALSE(obsah.contains(u("poc_zam2="))) << obsah.toStdString();
    EXPECT_EQ(obsah.count(u("<VetaO")), 12);
    const testsupport::OvereniSchematem o = testsupport::OverSchematem(schema("dpzvd6.xsd"), bajty);
    EXPECT_EQ(o.kod, 0) << o.hlaseni;
    p.odpovedi().clear();

    // ---- with the portal: its page for a filing from a file, cancelling the save still opens it
    QList<QUrl> stranky;
    podani::NastavOtviraniStranek([&](const QUrl& a) { stranky << a; return true; });
    danZPrijmu(f, {zadani(3, QStringLiteral("1"), QStringLiteral("12")), vyuctovani("btnPortal", QString())});
    podani::NastavOtviraniStranek({});
    ASSERT_EQ(stranky.size(), 1);
    EXPECT_EQ(stranky[0].path(), QStringLiteral("/adistc/adis/idpr_epo/epo2/spol/soubor_vyber.faces"));
    EXPECT_EQ(VratParam(VlastnikInstalace, QStringLiteral("DPZVD6")), soubor);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Výstup dat pro daňový portál")});
    p.odpovedi().clear();

    // ---- the withholding statement: its own heading, no employee counts or refunds, closed without a file
    danZPrijmu(f, {zadani(4, QStringLiteral("1"), QStringLiteral("12")), [](QWidget* w) {
                       auto* d = qobject_cast<TFormMDB*>(w);
                       ASSERT_TRUE(d) << w->metaObject()->className();
                       EXPECT_EQ(d->LabelNadpis->text(), u("VYÚČTOVÁNÍ daně vybírané srážkou podle zvláštní sazby daně"));
                       EXPECT_FALSE(d->pole(QStringLiteral("PZam_01"))->isVisible());
                       EXPECT_FALSE(d->pole(QStringLiteral("SL4_01"))->isVisible());
                       EXPECT_TRUE(d->pole(QStringLiteral("SL1_01"))->isVisible());
                       EXPECT_FALSE(d->pole(QStringLiteral("Kc_dpzii02")));
                       QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnKonec")), Qt::LeftButton);
                   }});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
}
