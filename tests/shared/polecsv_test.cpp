// Delimited fields, merging of rows by key, the digests and GUIDs, and the
// small system helpers including the caller lookup in the address book.
#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "firmatest.h"
#include "platform/memtable/memtable.h"
#include "shared/dialogs/formhdy.h"
#include "shared/transfer/polecsv.h"
#include "support/instalace.h"
#include "support/modalni.h"
#include "shared/text/sluzby.h"
#include "shared/text/systemove.h"
#include "shared/context/zpravy.h"

namespace {

QStringList allFields(QString line)
{
    QStringList r;
    for (int guard = 0; !line.isEmpty() && guard < 100; ++guard) r << VezmiPoleCSV(line);
    return r;
}

} // namespace

TEST(PoleCSV, FieldsByDelimiterAndQuotes)
{
    struct Case {
        QString line;
        QStringList fields;
    } cases[] = {
        {QStringLiteral("a;\"b;c\";d"), {"a", "b;c", "d"}},
        {QStringLiteral("a;b\tc;d\te"), {"a;b", "c;d", "e"}},   // a tab anywhere: only tabs split
        {QStringLiteral("1|2|3"), {"1", "2", "3"}},
        {QStringLiteral("x, y ,z"), {"x", "y", "z"}},
        {QStringLiteral(" a \x01;b"), {"a", "b"}},
        {QStringLiteral("a;\"bez konce"), {"a", "bez konce"}},   // no closing quote: the rest
        {QStringLiteral("\"a\"\"b\";c"), {"a\"\"b", "c"}},        // doubled quotes are not special
        {QStringLiteral("a;;b;"), {"a", "", "b"}},
        {QStringLiteral("Žluťoučký;kůň"), {"Žluťoučký", "kůň"}},
    };
    for (const Case& c : cases) EXPECT_EQ(allFields(c.line), c.fields) << c.line.toStdString();
    QString line = QStringLiteral("a;\"b;c\";d");
    EXPECT_EQ(VezmiPoleCSV(line), QStringLiteral("a"));
    EXPECT_EQ(line, QStringLiteral("\"b;c\";d;"));
    QString empty;
    EXPECT_EQ(VezmiPoleCSV(empty), QString());
}

TEST(PoleCSV, MergeSumsRowsOfEqualKeys)
{
    QTemporaryDir dir;
    MemTable t;
    t.addField(QStringLiteral("SKLAD"), MemFieldType::String, 10);
    t.addField(QStringLiteral("CISLO"), MemFieldType::Integer);
    t.addField(QStringLiteral("MNOZSTVI"), MemFieldType::Currency);
    t.addField(QStringLiteral("POZN"), MemFieldType::String, 20);
    t.Open();
    struct Row {
        const char* sklad;
        int cislo;
        int mnozstvi;
        const char* pozn;
    } rows[] = {{"S1", 10, 2, "prvni"}, {"S2", 10, 1, "druhy"}, {"S1", 10, 3, "treti"}, {"S1", 11, 4, "ctvrty"}};
    for (const Row& r : rows) {
        t.Append();
        t.FieldByName(QStringLiteral("SKLAD")).setAsString(QString::fromLatin1(r.sklad));
        t.FieldByName(QStringLiteral("CISLO")).setAsInteger(r.cislo);
        t.FieldByName(QStringLiteral("MNOZSTVI")).setAsCurrency(Currency::fromInt(r.mnozstvi));
        t.FieldByName(QStringLiteral("POZN")).setAsString(QString::fromLatin1(r.pozn));
        t.Post();
    }
    const QString trace = dir.filePath(QStringLiteral("merge1.csv"));
    TH002.Kod = 0;
    ExportMergeCSV(t, QStringLiteral("SKLAD"), QStringLiteral("CISLO"), QStringLiteral("MNOZSTVI"), QString(), trace);
    QStringList got;
    for (t.First(); !t.Eof(); t.Next())
        got << t.FieldByName(QStringLiteral("SKLAD")).AsString() + QLatin1Char(' ')
                   + t.FieldByName(QStringLiteral("CISLO")).AsString() + QLatin1Char(' ')
                   + QString::number(t.FieldByName(QStringLiteral("MNOZSTVI")).AsCurrency().toDouble()) + QLatin1Char(' ')
                   + t.FieldByName(QStringLiteral("POZN")).AsString();
    EXPECT_EQ(got, (QStringList{"S1 10 5 prvni", "S2 10 1 druhy", "S1 11 4 ctvrty"}));
    // the administrator's trace: a header, then each source row and the merged row after it
    const QStringList lines = testsupport::readLines(trace);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], QStringLiteral("SKLAD     ;     CISLO;    MNOZSTVI;POZN                ;"));
    EXPECT_EQ(lines[5], QStringLiteral("S1        ;        10;        3.00;treti               ;"));
    EXPECT_EQ(lines[6], QStringLiteral("S1        ;        10;        5.00;prvni               ;"));
    // other users leave no trace
    QFile::remove(trace);
    TH002.Kod = 1;
    ExportMergeCSV(t, QStringLiteral("SKLAD"), QString(), QStringLiteral("MNOZSTVI"), QString(), trace);
    EXPECT_FALSE(QFile::exists(trace));
    EXPECT_EQ(t.RecordCount(), 2);
    TH002 = TH002Rec{};
}

TEST(Sluzby, DigestsGuidsAndDigits)
{
    EXPECT_EQ(VratSHA1(QStringLiteral("Č")), VratSHA1(QStringLiteral("?")));
    EXPECT_EQ(VratSHA1(QStringLiteral("abc")), QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));
    const QString g = VratGUID();
    EXPECT_EQ(g.size(), 38);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"))
                    .match(g)
                    .hasMatch())
        << g.toStdString();
    EXPECT_NE(VratGUID(), g);
    EXPECT_EQ(VyberCislice(QStringLiteral("+420 602-123 456x")), QStringLiteral("420602123456"));
    EXPECT_EQ(NajdiProgram(11), QString());
    EXPECT_EQ(NajdiProgram(0), QString());
    EXPECT_FALSE(VratSlozkuDokumentu().isEmpty());
    TH002 = TH002Rec{};
    TH002.AdresaEmail = QStringLiteral(" firma@example.cz ");
    EXPECT_EQ(VratEmailUzivatele(), QStringLiteral("firma@example.cz"));
    TH002.EmailU = QStringLiteral(" jan@example.cz");
    EXPECT_EQ(VratEmailUzivatele(), QStringLiteral("jan@example.cz"));
    TH002 = TH002Rec{};
}

namespace {

class Prijemce : public QObject {
public:
    int zpravy = 0;
    bool event(QEvent* e) override
    {
        if (e->type() == ZpravaOkna::typ() && static_cast<ZpravaOkna*>(e)->cislo == ZpravaVolajici) ++zpravy;
        return QObject::event(e);
    }
};

class TelefonTest : public firmatest::FirmaTest {};

} // namespace

TEST_F(TelefonTest, CallerFoundByNationalNumberPlainAndGrouped)
{
    struct Firma {
        int cislo;
        const char* nazev;
        const char* tel1;
        const char* fax;
    } firmy[] = {{1, "Beta s.r.o.", "602 123 456", ""}, {2, "Alfa a.s.", "", "602123456"}, {3, "Gama", "777000111", ""}};
    for (const Firma& f : firmy)
        proved(QStringLiteral("insert into H031 (CISLO, NAZEV, MISTO, ICO, TELEFON1, TELEFAX) "
                              "values (:C, :N, 'Brno', '12345678', :T, :F)"),
               [&](db::Query& q) {
                   q.ParamByName(QStringLiteral("C")).setInteger(f.cislo);
                   q.ParamByName(QStringLiteral("N")).setString(QString::fromUtf8(f.nazev));
                   q.ParamByName(QStringLiteral("T")).setString(QString::fromUtf8(f.tel1));
                   q.ParamByName(QStringLiteral("F")).setString(QString::fromUtf8(f.fax));
               });
    Prijemce okno;
    RegistrujPrijemceVolajiciho(&okno);
    {
        Prijemce zanikle;
        RegistrujPrijemceVolajiciho(&zanikle);
    }
    struct Case {
        const char* cislo;
        const char* tel1;
        const char* tel2;
        const char* nazev;
        const char* nazvy;
    } cases[] = {
        {"420602123456", "602123456", "602 123 456", "Alfa a.s.", "Alfa a.s.\nBeta s.r.o."},
        {"+421602123456", "602123456", "602 123 456", "Alfa a.s.", "Alfa a.s.\nBeta s.r.o."},
        {"777000111", "777000111", "777 000 111", "Gama", "Gama"},
        {"999", "999", "999  ", "", ""},
    };
    for (const Case& c : cases) {
        NajdiFirmuPodleTelefonu(QString::fromLatin1(c.cislo));
        EXPECT_EQ(TH002.TelU_Tel1.str(), QString::fromLatin1(c.tel1));
        EXPECT_EQ(TH002.TelU_Tel2.str(), QString::fromLatin1(c.tel2));
        EXPECT_EQ(TH002.TelU_Nazev.str(), QString::fromUtf8(c.nazev)) << c.cislo;
        EXPECT_EQ(TH002.TelU_Nazvy, QString::fromUtf8(c.nazvy)) << c.cislo;
    }
    EXPECT_EQ(TH002.TelU_Misto.str(), QString());
    QCoreApplication::sendPostedEvents(&okno);
    EXPECT_EQ(okno.zpravy, 4);
}

TEST(KontrolaHesla, OnlyTheRightPasswordAllowsACorrection)
{
    ui::Responder odpovedi;
    struct Case {
        const char* napsano;
        bool ok;
        int vysledek;
    } cases[] = {{"heslo", true, 21}, {"HESLO", true, 21}, {"jine", true, 1}, {"heslo", false, 2}};
    for (const Case& c : cases) {
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHDY*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Oprava dokladu"));
            EXPECT_EQ(d->EditHeslo->echoMode(), QLineEdit::Password);
            testsupport::pis(d->EditHeslo, QString::fromLatin1(c.napsano));
            EXPECT_EQ(d->EditHeslo->text(), QString::fromLatin1(c.napsano).toUpper());
            if (c.ok) QTest::keyClick(d->EditHeslo, Qt::Key_Return);
            else d->reject();
        });
        EXPECT_EQ(KontrolaHeslaOpravy(VratSHA1(QStringLiteral("HESLO"))), c.vysledek) << c.napsano;
    }
}
