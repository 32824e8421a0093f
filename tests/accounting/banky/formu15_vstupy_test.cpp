// Statement files of MT940 and delimited accounts read through "Načíst
// výpis" as the banks write them or as they arrive broken: an MT940 file
// framed by the bytes "start of text" and "end of text", a day the calendar
// does not have, the same delimited file chosen again, a file cut in the
// middle of a line and a line of a few fields. A good file comes in; a bad one
// is refused with its file and line named, nothing written and the file kept.
#include "accounting/banky/formu15_okno.h"
#include <QDir>
#include <QFileInfo>
#include "platform/codepage.h"
#include "support/modalni.h"

namespace formu15_vstupy_test {

using namespace formu15_test;

namespace {

const QString kUcet = QStringLiteral("2000145399");

// Raw bytes into a file of the folder.
QString soubor(const QTemporaryDir& slozka, const QString& jmeno, const QByteArray& obsah)
{
    const QString cesta = slozka.filePath(jmeno);
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(obsah);
    return cesta;
}

// An MT940 statement 5 of the account: one receipt of 1 210,00 on `den`
// (YYMMDD), balances 100,00 → 1 310,00.
QByteArray mt940(const QString& den)
{
    return (QStringList{QStringLiteral(":20:STMT"), QStringLiteral(":25:0800/0000002000145399"), QStringLiteral(":28:5/1"),
                        QStringLiteral(":60F:C260316CZK100,00"), QStringLiteral(":61:") + den + QStringLiteral("C1210,00NTRFNONREF"),
                        QStringLiteral(":86:000?32Delta s.r.o."), QStringLiteral(":62F:C260316CZK1310,00")}
                .join(QStringLiteral("\r\n")) +
            QStringLiteral("\r\n"))
        .toLatin1();
}

// A delimited file of kind 5: its header line and the lines given, in the
// code page of Windows.
QByteArray csv(const QStringList& radky)
{
    const QString hlavicka = u("Popis;Datum;VS debet;Částka;x;Protiúčet;Valuta;VS;Částka CM;Měna;Název;KS;SS;x;T1;T2;T3;T4");
    return codepage::encode((QStringList{hlavicka} + radky).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), codepage::CP1250);
}

// A line of kind 5 with all its eighteen fields.
QString radek5(const QString& popis, const QString& datum, const QString& castka, const QString& vs)
{
    return popis + u(";") + datum + u(";0;") + castka + u(";;123456/0100;") + datum + u(";") + vs + u(";") + castka +
           u(";CZK;Odběratel;0308;;;;;;");
}

// A text put at its 1-based position of a fixed record, padded with blanks.
void na(QString& r, int od, const QString& s)
{
    if (r.size() < od - 1 + s.size()) r = r.leftJustified(od - 1 + int(s.size()), QLatin1Char(' '));
    r.replace(od - 1, s.size(), s);
}

// A file of kind 18: a "51" head of statement 4 on `den` (balances 0 → 12,34)
// and one "52" receipt of 12,34 valued on `valuta`, entered on `zauctovani`.
QByteArray zaznamy5152(const QString& den, const QString& valuta, const QString& zauctovani)
{
    QString h = QStringLiteral("51");
    na(h, 19, den);
    na(h, 27, QStringLiteral("004"));
    na(h, 43, QString(15, QLatin1Char('0')) + QStringLiteral("+") + QStringLiteral("000000000001234+"));
    QString l = QStringLiteral("52");
    na(l, 24, QStringLiteral("0000000001234567"));
    na(l, 43, QStringLiteral("01001CZK000000000001234"));
    na(l, 118, QStringLiteral("0000000001"));
    na(l, 176, valuta);
    na(l, 184, zauctovani);
    na(l, 210, u("Odběratel"));
    return codepage::encode(h + QStringLiteral("\r\n") + l + QStringLiteral("\r\n"), codepage::CP1250);
}

} // namespace

class VstupyVypisu : public OknoVypisu {
protected:
    void SetUp() override
    {
        OknoVypisu::SetUp();
        proved(u("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, ZPUSSI, PRIPSI) "
                 "values (1, 'Běžný účet', :P1, '0800', 'CZK', '19', 'sta')"),
               {kUcet});
    }
    // The account's import kind, as the bank accounts window sets it.
    void druh(int zpusob) { proved(u("update HC03 set ZPUSSI = :P1 where KOD = 1"), {QString::number(zpusob)}); }

    // A refused file: the reason and the file named, nothing written, the file kept as it was.
    void odmitnut(const QString& cesta, const QString& duvod)
    {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray pred = f.readAll();
        f.close();
        const QStringList hlavy = radky(u("select KNIHA, VYPIS from H043 order by KNIHA, VYPIS"));
        const QStringList pocet = radky(u("select count(*) from H044"));
        nacti(cesta);
        const QString z = zpravy();
        EXPECT_TRUE(z.contains(duvod)) << z.toStdString();
        EXPECT_TRUE(z.contains(QFileInfo(cesta).fileName())) << z.toStdString();
        EXPECT_FALSE(z.contains(u("Byl načten výpis"))) << z.toStdString();
        EXPECT_EQ(radky(u("select KNIHA, VYPIS from H043 order by KNIHA, VYPIS")), hlavy);
        EXPECT_EQ(radky(u("select count(*) from H044")), pocet);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
        EXPECT_EQ(f.readAll(), pred);
    }
};

// An MT940 file framed by 0x01 ... 0x03 comes in as the same file without
// them; a control byte of any other kind is still binary data.
TEST_F(VstupyVypisu, AnMT940FileFramedByStartAndEndOfTextComesInAndOtherBinaryIsRefused)
{
    QByteArray binarni = mt940(QStringLiteral("260316"));
    binarni.insert(binarni.indexOf(":86:") + 8, '\x02');
    ASSERT_NO_FATAL_FAILURE(odmitnut(soubor(slozka, QStringLiteral("binarni.sta"), binarni), u("řádek 6: soubor obsahuje binární data")));

    const QString oramovany = soubor(slozka, QStringLiteral("oramovany.sta"), "\x01" + mt940(QStringLiteral("260316")) + "\x03");
    nacti(oramovany);
    EXPECT_TRUE(p.odpovedi().saw(u("Byl načten výpis z účtu Běžný účet č.5"))) << zpravy().toStdString();
    EXPECT_FALSE(QFileInfo::exists(oramovany));
    EXPECT_EQ(radky(u("select KNIHA, VYPIS, POCSTAV, OBRATYCR, KONSTAV, POL from H043")), QStringList{u("1|5|100|1210|1310|1")});
}

// A day the calendar does not have refuses the file at its line instead of
// being stored as the day of the import: MT940 dates (YYMMDD) of a
// transaction, its entry date and a balance, and the dates of a delimited line.
TEST_F(VstupyVypisu, AnImpossibleDateRefusesTheFileNamingItsLine)
{
    QByteArray spatnyZustatek = mt940(QStringLiteral("260316"));
    spatnyZustatek.replace("C260316CZK1310", "C261316CZK1310");
    struct Pripad {
        const char* popis;
        int zpusob;
        QString soubor;
        QString duvod;
    } pripady[] = {
        {"MT940 31. unor", 19, soubor(slozka, QStringLiteral("a.sta"), mt940(QStringLiteral("260231"))),
         u("řádek 5: datum \"260231\" není platné datum")},
        {"MT940 datum zauctovani 30. unor", 19, soubor(slozka, QStringLiteral("b.sta"), mt940(QStringLiteral("2603160230"))),
         u("řádek 5: datum \"260230\" není platné datum")},
        {"MT940 mesic 13 konecneho zustatku", 19, soubor(slozka, QStringLiteral("c.sta"), spatnyZustatek),
         u("řádek 7: datum \"261316\" není platné datum")},
        {"CSV 31. unor", 5,
         soubor(slozka, QStringLiteral("d.txt"), csv({radek5(u("Příjem"), QStringLiteral("2026-03-16"), QStringLiteral("10,00"), u("1")),
                                                      radek5(u("Výdej"), QStringLiteral("2026-02-31"), QStringLiteral("-5,00"), u("2"))})),
         u("řádek 3: datum \"2026-02-31\" není platné datum")},
        {"CSV datum s pismenem", 5,
         soubor(slozka, QStringLiteral("e.txt"), csv({radek5(u("Příjem"), QStringLiteral("2026-O3-16"), QStringLiteral("10,00"), u("1"))})),
         u("řádek 2: datum \"2026-O3-16\" není platné datum")},
        {"51 s 30. unorem", 18,
         soubor(slozka, QStringLiteral("f.txt"), zaznamy5152(QStringLiteral("20260230"), QStringLiteral("20260316"), QStringLiteral("20260316"))),
         u("řádek 1: datum \"20260230\" není platné datum")},
        {"52 s valutou v mesici 13", 18,
         soubor(slozka, QStringLiteral("g.txt"), zaznamy5152(QStringLiteral("20260316"), QStringLiteral("20261316"), QStringLiteral("20260316"))),
         u("řádek 2: datum \"20261316\" není platné datum")},
        {"52 s 31. dubnem zauctovani", 18,
         soubor(slozka, QStringLiteral("h.txt"), zaznamy5152(QStringLiteral("20260316"), QStringLiteral("20260316"), QStringLiteral("20260431"))),
         u("řádek 2: datum \"20260431\" není platné datum")},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        ASSERT_FALSE(c.soubor.isEmpty());
        druh(c.zpusob);
        ASSERT_NO_FATAL_FAILURE(odmitnut(c.soubor, c.duvod));
    }
    EXPECT_EQ(radky(u("select count(*) from H043")), QStringList{u("0")});
}

// The same delimited file chosen three times is one statement: the second
// and third time are refused as a repeat, as a repeated MT940 or ABO
// statement is. A file cut in the middle of a line and a line of three
// fields are refused at their line.
TEST_F(VstupyVypisu, ADelimitedFileIsTakenOnceAndACutOrShortLineIsRefused)
{
    druh(5);
    const QByteArray obsah = csv({radek5(u("Příjem"), QStringLiteral("2026-03-16"), QStringLiteral("1 210,00"), u("2026001")),
                                  radek5(u("Poplatek"), QStringLiteral("2026-03-16"), QStringLiteral("-20,00"), u("0"))});
    const QString cesta = soubor(slozka, QStringLiteral("vypis.txt"), obsah);
    nacti(cesta);
    EXPECT_TRUE(p.odpovedi().saw(u("Byl načten výpis z účtu Běžný účet č.1"))) << zpravy().toStdString();
    EXPECT_FALSE(QFileInfo::exists(cesta));
    for (int i = 2; i <= 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(soubor(slozka, QStringLiteral("vypis.txt"), obsah), cesta);
        nacti(cesta);
        EXPECT_TRUE(p.odpovedi().saw(u("Duplicita - výpis 1-1 je již načten !"))) << zpravy().toStdString();
        EXPECT_FALSE(zpravy().contains(u("Byl načten výpis"))) << zpravy().toStdString();
        EXPECT_TRUE(QFileInfo::exists(cesta));
    }
    EXPECT_EQ(radky(u("select KNIHA, VYPIS, OBRATYCR, OBRATYDB, POL from H043")), QStringList{u("1|1|1210|20|2")});
    EXPECT_EQ(radky(u("select count(*) from H044")), QStringList{u("2")});

    // Another day's file of other lines is the next statement.
    const QString dalsi = soubor(slozka, QStringLiteral("dalsi.txt"),
                                 csv({radek5(u("Příjem"), QStringLiteral("2026-03-17"), QStringLiteral("300,00"), u("2026002"))}));
    nacti(dalsi);
    EXPECT_TRUE(p.odpovedi().saw(u("Byl načten výpis z účtu Běžný účet č.2"))) << zpravy().toStdString();

    QByteArray useknuty = csv({radek5(u("Příjem"), QStringLiteral("2026-03-18"), QStringLiteral("10,00"), u("1")),
                               radek5(u("Příjem"), QStringLiteral("2026-03-18"), QStringLiteral("20,00"), u("2"))});
    useknuty.chop(30);   // the file ends inside its last line
    ASSERT_NO_FATAL_FAILURE(odmitnut(soubor(slozka, QStringLiteral("useknuty.txt"), useknuty), u("řádek 3: řádek má 9 polí místo aspoň 13")));
    const QString tri = soubor(slozka, QStringLiteral("tri.txt"),
                               csv({radek5(u("Příjem"), QStringLiteral("2026-03-18"), QStringLiteral("10,00"), u("1")),
                                    u("Příjem;2026-03-18;0")}));
    ASSERT_NO_FATAL_FAILURE(odmitnut(tri, u("řádek 3: řádek má 3 polí místo aspoň 13")));
    QByteArray uvozovky = csv({u("\"Příjem;2026-03-18;0;10,00;;123456/0100;2026-03-18;1;10,00;CZK;Odběratel;0308;;;;;;")});
    ASSERT_NO_FATAL_FAILURE(odmitnut(soubor(slozka, QStringLiteral("uvozovky.txt"), uvozovky), u("řádek 2: řádek končí uprostřed textu v uvozovkách")));
    EXPECT_EQ(radky(u("select KNIHA, VYPIS from H043 order by VYPIS")), QStringList({u("1|1"), u("1|2")}));

    // A bank that ends its lines after field 13, the texts of fields 14 to 18 left off.
    const QString kratke = soubor(slozka, QStringLiteral("kratke.txt"),
                                  csv({u("Příjem;2026-03-19;0;50,00;;123456/0100;2026-03-19;2026003;50,00;CZK;Odběratel;0308;77")}));
    nacti(kratke);
    EXPECT_TRUE(p.odpovedi().saw(u("Byl načten výpis z účtu Běžný účet č.3"))) << zpravy().toStdString();
    EXPECT_EQ(radky(u("select OBRAT, VARSYM, SPECSYM, NAZEVPUCTU, coalesce(TEXT11, '') from H044 where VYPIS = 3")),
              QStringList{u("50|2026003|77|Odběratel|")});
}

} // namespace formu15_vstupy_test
