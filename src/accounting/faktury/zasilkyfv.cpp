#include "accounting/faktury/zasilkyfv.h"
#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <algorithm>
#include "books/provadecukonu.h"
#include "platform/codepage.h"
#include "platform/db/query.h"

namespace fv {

namespace {

const QString kHistorie = QStringLiteral("Export dat pro přepravu %1 - počet balíků: %2");

// A value of a delimited line: no separator, quote or line break of the text
// may shift the carrier's columns.
QString cisty(const QString& s)
{
    QString r = s;
    r.replace(QLatin1Char(';'), QLatin1Char(',')).replace(QLatin1Char('"'), QLatin1Char('\''));
    r.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    return r;
}

// A decimal as the carriers' programs read it: the digits, the separator and
// the decimals without trailing zeros (1250,5; 1250).
QString desetinne(const Currency& c, QChar oddelovac)
{
    QString s = c.toString(4, oddelovac);
    while (s.contains(oddelovac) && s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(oddelovac)) s.chop(1);
    return s;
}

// The parcels of the invoice: its delivery note's count where it has one.
int pocetBaliku(const FakturaZasilky& f)
{
    bool ok = false;
    const int n = (f.dodaci ? f.druhDodDodaci : f.druhDod).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 1;
}

// The first address of the chain the layouts share: the address book's, the order's, the note's.
QString emailZRetezu(const FakturaZasilky& f)
{
    if (!f.emailAdresare.isEmpty()) return f.emailAdresare;
    if (!f.objEmail.trimmed().isEmpty()) return f.objEmail.trimmed();
    return f.poznamka.contains(QLatin1Char('@')) ? f.poznamka.trimmed() : QString();
}

QString podminkaDopravce(DopravceZasilek d)
{
    switch (d) {
    case DopravceZasilek::PPL:
        // the carrier's code in a new firm is "PPL CZ"
        return QStringLiteral("upper(ZpusDopr) in ('PPL', 'PPL CZ')");
    case DopravceZasilek::Zasilkovna:
        return QStringLiteral("upper(ZpusDopr) = 'ZASILKOVNA'");
    }
    return QStringLiteral("1 = 0");
}

void nactiFakturu(db::Query& q, FakturaZasilky& f)
{
    auto t = [&](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
    f.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    f.doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
    f.nazev = t("NAZEV"), f.nazev1 = t("NAZEV1"), f.nazev2 = t("NAZEV2"), f.ulice = t("ULICE"), f.misto = t("MISTO");
    f.psc = t("PSC"), f.zeme = t("ZEME"), f.dodNazev1 = t("DODNAZEV1"), f.dodNazev2 = t("DODNAZEV2");
    f.dodUlice = t("DODULICE"), f.dodMisto = t("DODMISTO"), f.dodPsc = t("DODPSC"), f.dodZeme = t("DODZEME");
    f.zpusDopr = t("ZPUSDOPR"), f.druhDod = t("DRUHDOD"), f.formaUhr = t("FORMAUHR"), f.mena = t("MENA");
    f.jmeno1 = t("JMENO1"), f.tel1 = t("TEL1"), f.email = t("EMAIL"), f.cisloObj = t("CISLOOBJ");
    f.faktCelk = q.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
}

void nactiDodaci(db::Query& q, FakturaZasilky& f)
{
    q.ParamByName(QStringLiteral("Doklad")).setInt64(f.doklad);
    q.ExecQuery();
    f.dodaci = !q.Eof();
    if (f.dodaci) {
        auto t = [&](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
        f.dp = t("DP"), f.druhDodDodaci = t("DRUHDOD"), f.poznamka = t("POZNAMKA");
        f.objEmail = t("EMAIL"), f.objZpusDopr = t("ZPUSDOPR"), f.objJmeno = t("JMENO"), f.objZpusOdberu = t("ZPUSODBERU");
        if (!q.FieldByName(QStringLiteral("VAHACELK")).isNull()) f.vaha = q.FieldByName(QStringLiteral("VAHACELK")).AsCurrency();
    }
    q.Close();
}

} // namespace

const ClenZasilek& Clen(DopravceZasilek d)
{
    static const ClenZasilek ppl{DopravceZasilek::PPL, QStringLiteral("PPL"), QStringLiteral("PPL"), QStringLiteral("EXPORTPPL1"),
                                 QStringLiteral("ppl_stitky.csv"), false};
    static const ClenZasilek zas{DopravceZasilek::Zasilkovna, QStringLiteral("ZASILKOVNA"), QStringLiteral("ZAS"),
                                 QStringLiteral("EXPORTZAS1"), QStringLiteral("zasilkovna.csv"), true};
    return d == DopravceZasilek::PPL ? ppl : zas;
}

std::optional<QString> KodZeme(const QString& zeme)
{
    static const QMap<QString, QString> kody{
        {QStringLiteral("ČESKO"), QStringLiteral("CZ")},          {QStringLiteral("ČESKÁ REPUBLIKA"), QStringLiteral("CZ")},
        {QStringLiteral("CZECH REPUBLIC"), QStringLiteral("CZ")}, {QStringLiteral("CZECHIA"), QStringLiteral("CZ")},
        {QStringLiteral("SLOVENSKO"), QStringLiteral("SK")},      {QStringLiteral("SLOVAKIA"), QStringLiteral("SK")},
        {QStringLiteral("POLSKO"), QStringLiteral("PL")},         {QStringLiteral("POLSKA"), QStringLiteral("PL")},
        {QStringLiteral("POLAND"), QStringLiteral("PL")},         {QStringLiteral("NĚMECKO"), QStringLiteral("DE")},
        {QStringLiteral("GERMANY"), QStringLiteral("DE")},        {QStringLiteral("RAKOUSKO"), QStringLiteral("AT")},
        {QStringLiteral("AUSTRIA"), QStringLiteral("AT")},        {QStringLiteral("MAĎARSKO"), QStringLiteral("HU")},
        {QStringLiteral("HUNGARY"), QStringLiteral("HU")},
    };
    const QString z = zeme.trimmed().toUpper();
    if (z.isEmpty()) return QStringLiteral("CZ");
    if (kody.contains(z)) return kody.value(z);
    for (const QString& kod : kody) if (kod == z) return kod;
    return std::nullopt;
}

QList<int64_t> NajdiFakturyZasilek(db::Transaction& tr, DopravceZasilek d, const QDate& dnes)
{
    // an invoice without any delivery text is not stamped either
    db::Query q(tr, QStringLiteral("select Faktura from H023\n where (") + podminkaDopravce(d)
                        + QStringLiteral(") and (not upper(coalesce(DruhDod, '')) containing :Znacka)\n"
                                         "   and (DatVyst > :Od)\n order by Faktura"));
    q.ParamByName(QStringLiteral("Znacka")).setString(Clen(d).znacka);
    q.ParamByName(QStringLiteral("Od")).setDate(dnes.addDays(-10));
    QList<int64_t> l;
    for (q.ExecQuery(); !q.Eof(); q.Next()) l << q.field(0).AsInt64();
    return l;
}

QString RadekPPL(const FakturaZasilky& f, const VolbyZasilek& v, QString& chyba)
{
    const bool vydejni = f.objZpusDopr.trimmed().toUpper().left(9) == QLatin1String("PPL OSOBN");
    const bool dodaci = !f.dodNazev1.isEmpty() && !f.dodMisto.isEmpty();
    QString jmeno, ulice, misto, psc, zeme;
    if (vydejni) {
        const QString a = f.dodNazev1.trimmed(), b = f.dodNazev2.trimmed();
        QString kod = a;
        jmeno = b;
        if (b.isEmpty()) {
            jmeno = a.size() > 8 ? a.left(a.size() - 9) : QString();
            kod = a.right(8);
        }
        ulice = f.dodUlice, misto = QStringLiteral("KM") + kod + QLatin1Char(' ') + f.dodMisto, psc = f.dodPsc, zeme = f.dodZeme;
    } else if (dodaci) {
        jmeno = f.dodNazev1, ulice = f.dodUlice, misto = f.dodMisto, psc = f.dodPsc;
        zeme = f.dodZeme.trimmed().isEmpty() ? f.zeme : f.dodZeme;
    } else {
        jmeno = f.nazev1, ulice = f.ulice, misto = f.misto, psc = f.psc, zeme = f.zeme;
    }
    const std::optional<QString> kodZeme = KodZeme(zeme);
    if (!kodZeme) {
        chyba = QStringLiteral("Faktura %1: země \"%2\" není v číselníku zemí dopravce !").arg(f.faktura).arg(zeme.trimmed());
        return {};
    }
    const bool dobirka = f.formaUhr.trimmed() == QLatin1String("D");
    const bool soukrome = v.produkty1314 || (!v.dpSoukrome.isEmpty() && v.dpSoukrome == f.dp.trimmed());
    const QString produkt = soukrome ? (dobirka ? QStringLiteral("14") : QStringLiteral("13")) : (dobirka ? QStringLiteral("2") : QStringLiteral("1"));
    QString kontakt = f.jmeno1 == jmeno ? QString() : f.jmeno1;
    if (kontakt.isEmpty()) kontakt = QStringLiteral(".");
    const QString faktura = QString::number(f.faktura);
    const QStringList pole{jmeno, ulice, QString(), misto, psc, *kodZeme, produkt, QString(), QString::number(pocetBaliku(f)),
                           produkt == QLatin1String("1") || produkt == QLatin1String("13") ? QStringLiteral("0") : desetinne(f.faktCelk, QLatin1Char(',')),
                           f.mena, faktura, kontakt, f.tel1, QString(), emailZRetezu(f)};
    QString r;
    for (const QString& p : pole) r += QLatin1Char('"') + cisty(p) + QStringLiteral("\";");
    r += QStringLiteral(";;");
    for (const QString& p : {QString(), faktura, QString(), QStringLiteral("1")}) r += QLatin1Char('"') + cisty(p) + QStringLiteral("\";");
    return r;
}

QString RadekZasilkovny(const FakturaZasilky& f)
{
    QString telefon = f.tel1;
    telefon.remove(QLatin1Char(' '));
    if (telefon.startsWith(QLatin1String("420"))) telefon.prepend(QLatin1Char('+'));
    if (!telefon.startsWith(QLatin1String("+420")) && !telefon.startsWith(QLatin1String("+421"))) telefon.prepend(QStringLiteral("+420"));
    if (telefon.size() != 13) telefon.clear();
    const QString forma = f.formaUhr.trimmed();
    const bool dobirka = !forma.isEmpty() && QStringLiteral("DHK").contains(forma);
    const QString celkem = desetinne(f.faktCelk, QLatin1Char('.'));
    const QString misto = f.objZpusOdberu.trimmed().isEmpty() ? QStringLiteral("106") : f.objZpusOdberu.trimmed();
    const bool adresa = misto == QLatin1String("106");
    const QStringList pole{QString(), f.cisloObj, f.objJmeno, f.nazev1 == f.objJmeno ? QString() : f.nazev1, emailZRetezu(f), telefon,
                           dobirka ? celkem : QStringLiteral("0"), QStringLiteral("CZK"), celkem,
                           !f.vaha || f.vaha->isZero() ? QStringLiteral("1") : desetinne(*f.vaha, QLatin1Char('.')), misto,
                           adresa ? f.dodUlice : QString(), adresa ? f.dodMisto : QString(), adresa ? f.dodPsc : QString()};
    QStringList c;
    for (const QString& p : pole) c << cisty(p);
    return c.join(QLatin1Char(';'));
}

QStringList HlavickaZasilek(DopravceZasilek d)
{
    if (d != DopravceZasilek::Zasilkovna) return {};
    return {QStringLiteral("version 6;;;;;;;;;;;;;"),
            QStringLiteral("Nevybráno;Číslo objednávky;Celé jméno;Firma;E-mail;Telefon;Dobírka;Měna;Hodnota;Hmotnost;"
                           "ID výdejního místa (106);Ulice a č.p.;Město;PSČ")};
}

QByteArray ExportujZasilky(db::Transaction& tr, DopravceZasilek d, QList<int64_t> faktury, const QDateTime& ted, int cu,
                           const VolbyZasilek& v)
{
    const ClenZasilek& c = Clen(d);
    std::sort(faktury.begin(), faktury.end());
    faktury.erase(std::unique(faktury.begin(), faktury.end()), faktury.end());
    db::Query hlava(tr, QStringLiteral("select * from H023 where (Faktura = :Faktura)"));
    db::Query adresar(tr, QStringLiteral("select AdresaEmail from H031\n where (Nazev = :Nazev)"));
    db::Query dodaci(tr, QStringLiteral(
        "select A.Dp, A.DruhDod, A.Poznamka, B.Jmeno, B.Email, B.ZpusDopr, B.ZpusOdberu,\n"
        "       (select sum(cast(Mnoz * Vaha as numeric(10,3))) from S022 where Doklad = :Doklad) as VahaCelk\n"
        "  from S021 A left join S041 B on cast(B.EvidCis as varchar(10)) = A.Objednavka\n"
        " where (A.Doklad = :Doklad)"));
    db::Query razitko(tr, QStringLiteral("update H023 set\n  DruhDod = :DruhDod\n where (Faktura = :Faktura)"));
    db::Query historie(tr, QStringLiteral("insert into H074 (Faktura,Text,CU)\n  values (:Faktura,:Text,:CU)"));
    QStringList radky = HlavickaZasilek(d);
    const QString znacka = (c.znacka + QLatin1Char(' ') + ted.toString(QStringLiteral("dd.MM.yyyy hh:mm"))).left(20);
    for (const int64_t cislo : std::as_const(faktury)) {
        hlava.ParamByName(QStringLiteral("Faktura")).setInt64(cislo);
        hlava.ExecQuery();
        if (hlava.Eof()) throw TOdmitnutiUkonu(QStringLiteral("Faktura %1 nebyla nalezena !").arg(cislo));
        FakturaZasilky f;
        nactiFakturu(hlava, f);
        hlava.Close();
        adresar.ParamByName(QStringLiteral("Nazev")).setString(f.nazev);
        adresar.ExecQuery();
        if (!adresar.Eof()) f.emailAdresare = adresar.field(0).AsString();
        adresar.Close();
        nactiDodaci(dodaci, f);
        QString chyba;
        const QString r = d == DopravceZasilek::PPL ? RadekPPL(f, v, chyba) : RadekZasilkovny(f);
        if (!chyba.isEmpty()) throw TOdmitnutiUkonu(chyba);
        radky << r;
        razitko.ParamByName(QStringLiteral("DruhDod")).setString(znacka);
        razitko.ParamByName(QStringLiteral("Faktura")).setInt64(cislo);
        razitko.ExecQuery();
        historie.ParamByName(QStringLiteral("Faktura")).setInt64(cislo);
        // the count the invoice carried before its stamp replaced it
        bool cislo1 = false;
        const int pocet = f.druhDod.trimmed().toInt(&cislo1);
        historie.ParamByName(QStringLiteral("Text")).setString(kHistorie.arg(c.slovo).arg(cislo1 && pocet > 0 ? pocet : 1));
        historie.ParamByName(QStringLiteral("CU")).setInteger(cu);
        historie.ExecQuery();
    }
    const QString text = radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return c.utf8 ? QByteArray("\xEF\xBB\xBF") + text.toUtf8() : codepage::encode(text, "windows-1250");
}

QString UlozDocasnySoubor(const QString& soubor, const QByteArray& obsah)
{
    const QString docasny = soubor + QStringLiteral(".tmp");
    QSaveFile f(docasny);
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.commit())
        throw TOdmitnutiUkonu(QStringLiteral("Soubor %1 nelze zapsat !").arg(soubor));
    return docasny;
}

bool DokonciSoubor(const QString& docasny, const QString& soubor)
{
    if (QFile::exists(soubor) && !QFile::remove(soubor)) return false;
    return QFile::rename(docasny, soubor);
}

} // namespace fv
