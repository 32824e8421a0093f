// Delivery notes of one term: the documents written straight into the stock
// document tables, one per open order of the term.
#include "stock/objednavky/dodacilisty.h"
#include <QDateTime>
#include <QVariantMap>
#include "books/provadecukonu.h"
#include "documents/pravidladph.h"
#include "documents/sklad/zapisradku.h"
#include "platform/currency.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/fields.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"
#include "platform/programtime.h"

namespace stock::objednavky {

namespace {

QString txtDl(const char* t) { return QString::fromUtf8(t); }

// An insert naming every column of the live table; a column given no value is null.
class VkladVsehoPoleDl {
public:
    VkladVsehoPoleDl(db::Transaction& tr, const QString& tabulka) : q_(tr)
    {
        QString pole, parametry, vynechat;
        VratSeznamPoliTab(tr, tabulka, pole, parametry, vynechat);
        for (const QString& p : pole.split(QLatin1Char(','), Qt::SkipEmptyParts)) sloupce_ << p.trimmed().toUpper();
        q_.setSql(QStringLiteral("insert into ") + tabulka + QStringLiteral(" (") + pole + QStringLiteral(") values (")
                  + parametry + QStringLiteral(")"));
    }
    void proved(const QVariantMap& hodnoty)
    {
        for (const QString& s : sloupce_) q_.ParamByName(s).setValue(hodnoty.value(s));
        q_.ExecQuery();
        q_.Close();
    }

private:
    db::Query q_;
    QStringList sloupce_;
};

QVariant penizeDl(Currency c) { return QVariant::fromValue(c); }

// One VAT band of the run: its rate on the term, its code, the base it adds to.
struct PasmoDl {
    Currency sazba;
    QString typDph;
    int zaklad;   // 0 without VAT, 1..3 the rates of the document's DPH1..DPH3
};

}   // namespace

QString DpDodacichListu(const QString& objPDpFakt, const QString& prodDpDodL)
{
    const int carka = objPDpFakt.indexOf(QLatin1Char(','));
    const QString prvni = carka > 0 ? objPDpFakt.left(carka) : objPDpFakt;
    return prvni.trimmed().isEmpty() ? prodDpDodL.trimmed() : prvni.trimmed();
}

TUkonKnihy UkonDodacichListu(const QDate& termin, const NastaveniDodacichListu& n, std::shared_ptr<DodaciListy> vysledek)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS31.VytvorDL");
    u.zprava = txtDl("Při vytváření DL z objednávek došlo k chybě !");
    u.tabulkaChyby = QStringLiteral("S041");
    u.zmena = txtDl("Vystavení DL z objednávek podle termínu");
    u.klice = termin.toString(QStringLiteral("dd.MM.yyyy"));
    auto zpracovavana = std::make_shared<int64_t>(0);
    u.kliceChyby = [zpracovavana] { return QString::number(*zpracovavana); };
    u.prace = [termin, n, vysledek, zpracovavana](TTransakceKnihy& t) {
        db::Transaction& tr = t.rok;
        const QString dp = DpDodacichListu(n.objPDpFakt, n.prodDpDodL);
        QString typDp, typCeny;
        {
            db::Query q(tr, QStringLiteral("select TYP, TYPCENY from SC02 where DP = :DP"));
            q.ParamByName(QStringLiteral("DP")).setString(dp);
            q.ExecQuery();
            if (!q.Eof()) {
                typDp = q.FieldByName(QStringLiteral("TYP")).AsString();
                typCeny = q.FieldByName(QStringLiteral("TYPCENY")).AsString();
            }
        }
        int ku1 = 1;
        {
            db::Query q(tr, QStringLiteral("select KOD from HC07 where FORMAUHR = :F"));
            q.ParamByName(QStringLiteral("F")).setString(n.forUhrF);
            q.ExecQuery();
            bool ok = false;
            const int kod = q.Eof() ? 0 : q.FieldByName(QStringLiteral("KOD")).AsString().trimmed().toInt(&ok);
            if (ok) ku1 = kod;
        }
        // The rates the term's date has, each band under its own VAT type;
        // a band of no rate sells without VAT under a type of its own.
        const Currency dph1 = Currency::fromDouble(VratSazbuDPH2(termin));   // reduced (band 1)
        const Currency dph2 = Currency::fromDouble(VratSazbuDPH1(termin));   // basic (band 2)
        const Currency dph3 = Currency::fromDouble(VratSazbuDPH3(termin));   // second reduced (band 8)
        auto pasmo = [&](const QString& typD) -> PasmoDl {
            bool ok = false;
            const int b = typD.trimmed().toInt(&ok);
            switch (ok ? b : 9) {
            case 1: return {dph1, QStringLiteral("215"), 1};
            case 2: return {dph2, QStringLiteral("210"), 2};
            case 8: return {dph3, QStringLiteral("218"), 3};
            default: return {Currency(), QStringLiteral("009"), 0};
            }
        };

        VkladVsehoPoleDl hlava(tr, QStringLiteral("S021"));
        doklad::TZapisRadkuSkladu radek(tr);
        db::Query log(tr, QStringLiteral("insert into S071 (Doklad,Text,Datum,Dp,NazevDO,FaktCelk,CU)\n"
                                         "  values (:Doklad,:Text,:Datum,:Dp,:NazevDO,:FaktCelk,:CU)"));
        // The order is taken only while it is still open: a second workstation
        // running the same term delivers each order once.
        db::Query vyrid(tr, QStringLiteral("update S041 set DatVyriz = :DatVyriz\n where EvidCis = :EvidCis\n"
                                           "   and DatVyriz is null and Datum is not null"));
        db::Query dodano(tr, QStringLiteral("update S042 set MnozDod = MnozObj where EvidCis = :EvidCis"));
        db::Query hist(tr, QStringLiteral("insert into S072 (EvidCis,Text,CU)\n  values (:EvidCis,:Text,:CU)"));
        db::Query cislo(tr);
        db::Query radky(tr, QStringLiteral("select B.*, S.SK as S_SK, S.DRUH as S_DRUH, S.TYPD as S_TYPD, S.KATSLEV as S_KATSLEV,\n"
                                           "       S.CENA as S_CENA, S.VAHA as S_VAHA, S.OBJEM as S_OBJEM\n"
                                           "  from S042 B left join S010 S on S.CISLO = B.CISLO\n"
                                           " where B.EvidCis = :EvidCis and B.MnozObj > B.MnozDod\n order by B.Radek"));

        QList<int64_t> objednavky;
        {
            db::Query q(tr, QStringLiteral("select A.EvidCis,\n"
                                           "  (select count(*) from S042 B where B.EvidCis = A.EvidCis and B.MnozObj > B.MnozDod) as PocetPol\n"
                                           "  from S041 A\n where cast(A.Termin as date) = :Termin and A.DatVyriz is null and A.Datum is not null\n"
                                           " order by A.NazevDO, A.EvidCis"));
            q.ParamByName(QStringLiteral("Termin")).setDate(termin);
            for (q.ExecQuery(); !q.Eof(); q.Next())
                if (q.FieldByName(QStringLiteral("PocetPol")).AsInteger() > 0)
                    objednavky << q.FieldByName(QStringLiteral("EvidCis")).AsInt64();
        }

        DodaciListy hotovo;
        for (const int64_t evidCis : objednavky) {
            *zpracovavana = evidCis;
            vyrid.ParamByName(QStringLiteral("DatVyriz")).setDate(termin);
            vyrid.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
            vyrid.ExecQuery();
            const int vzato = vyrid.RowsAffected();
            vyrid.Close();
            if (vzato == 0) continue;

            const int64_t sd = DalsiCislo(QStringLiteral("SD"), n.knihaSDok, true, cislo);
            const int64_t dl = DalsiCislo(QStringLiteral("DL"), n.knihaDodL, true, cislo);
            // A series past its end (or unknown) gives no number: no document
            // goes under a number that is none, and the whole run goes back.
            if (sd <= 0 || dl <= 0)
                throw TChybaKnihy(txtDl("Při vytváření DL z objednávek došlo k chybě !"),
                                  txtDl("Číselná řada ") + (sd <= 0 ? QStringLiteral("SD") : QStringLiteral("DL"))
                                      + txtDl(" nedala číslo dokladu"));

            QVariantMap o;
            {
                db::Query q(tr, QStringLiteral("select * from S041 where EvidCis = :EvidCis"));
                q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
                q.ExecQuery();
                for (int i = 0; i < q.fieldCount(); ++i) o.insert(q.fieldName(i).toUpper(), q.field(i).AsVariant());
            }

            Currency zaklady[4];   // without VAT, rates 1..3
            int pocetRadku = 0;
            radky.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
            for (radky.ExecQuery(); !radky.Eof(); radky.Next()) {
                auto pole = [&](const char* jmeno) { return radky.FieldByName(QLatin1String(jmeno)).AsVariant(); };
                // The line's own value where the line has the column, the item's otherwise.
                auto zLinkyNeboPolozky = [&](const char* jmeno) {
                    const QString p = QLatin1String(jmeno);
                    if (radky.fieldIndex(p) >= 0) return radky.FieldByName(p).AsVariant();
                    return radky.FieldByName(QStringLiteral("S_") + p).AsVariant();
                };
                ++pocetRadku;
                const Currency mnoz = radky.FieldByName(QStringLiteral("MNOZOBJ")).AsCurrency()
                                      - radky.FieldByName(QStringLiteral("MNOZDOD")).AsCurrency();
                const Currency cena = radky.FieldByName(QStringLiteral("S_CENA")).AsCurrency();
                const Currency pcena = radky.FieldByName(QStringLiteral("PCENA")).AsCurrency();
                const QString typD = zLinkyNeboPolozky("TYPD").toString();
                const PasmoDl p = pasmo(typD);
                zaklady[p.zaklad] = zaklady[p.zaklad] + doklad::ZakladRadku(mnoz, pcena, QString()).value_or(Currency());
                QVariantMap r;
                r.insert(QStringLiteral("DOKLAD"), QVariant::fromValue<qlonglong>(sd));
                r.insert(QStringLiteral("RADEK"), pocetRadku);
                r.insert(QStringLiteral("RADEVCIS"), pocetRadku);
                r.insert(QStringLiteral("DP"), dp);
                r.insert(QStringLiteral("TYPDP"), typDp);
                r.insert(QStringLiteral("DRUHDP"), 2);
                r.insert(QStringLiteral("DATUM"), termin);
                for (const char* c : {"SKLAD", "CISLO", "NAZEV", "POPIS", "MJ"}) r.insert(QLatin1String(c), pole(c));
                for (const char* c : {"SK", "DRUH", "KATSLEV", "VAHA", "OBJEM"}) r.insert(QLatin1String(c), zLinkyNeboPolozky(c));
                r.insert(QStringLiteral("MNOZ"), penizeDl(mnoz));
                r.insert(QStringLiteral("CENA"), penizeDl(cena));
                r.insert(QStringLiteral("KC"), penizeDl(doklad::ZakladRadku(mnoz, cena, QString()).value_or(Currency())));
                r.insert(QStringLiteral("PORIZNAK"), penizeDl(Currency()));
                for (const char* c : {"PCENAP", "PCENAPD", "PCENA", "PCENAD"}) r.insert(QLatin1String(c), pole(c));
                r.insert(QStringLiteral("SAZBADPH"), penizeDl(p.sazba));
                r.insert(QStringLiteral("TYPDPH"), p.typDph);
                r.insert(QStringLiteral("CISLOOBJ"), QVariant::fromValue<qlonglong>(evidCis));
                r.insert(QStringLiteral("RADEKOBJ"), pole("ID"));
                r.insert(QStringLiteral("VARSYMOBJ"), o.value(QStringLiteral("CISLOOBJ")));
                r.insert(QStringLiteral("STRED"), QString());
                r.insert(QStringLiteral("ANAL"), QString());
                r.insert(QStringLiteral("VYKON"), QString());
                r.insert(QStringLiteral("ZAKAZKA"), 0);
                for (const char* c : {"MNOZREZ", "KCR", "PROC"}) r.insert(QLatin1String(c), penizeDl(Currency()));
                r.insert(QStringLiteral("BS"), QStringLiteral("N"));
                r.insert(QStringLiteral("BU"), QStringLiteral("N"));
                r.insert(QStringLiteral("BZ"), QStringLiteral("A"));
                r.insert(QStringLiteral("ZMENA"), QString());
                r.insert(QStringLiteral("TISKPARAM"), QStringLiteral("0000000000"));
                // the issue goes out at its card's average, whatever the item's price
                radek.zMapy(r);
                radek.proved();
            }
            radky.Close();

            // Each line's value is in hellers already; the VAT of each rate once.
            const Currency dphKc[3] = {doklad::DPHZakladu(zaklady[1], dph1), doklad::DPHZakladu(zaklady[2], dph2),
                                       doklad::DPHZakladu(zaklady[3], dph3)};
            const Currency celkem = Zaokrouhli(int8_t(-n.zaFaCelKC), zaklady[0] + zaklady[1] + zaklady[2] + zaklady[3] + dphKc[0]
                                                                        + dphKc[1] + dphKc[2]);
            QVariantMap h;
            h.insert(QStringLiteral("DOKLAD"), QVariant::fromValue<qlonglong>(sd));
            h.insert(QStringLiteral("DODLIST"), QString::number(dl));
            h.insert(QStringLiteral("OBJEDNAVKA"), QString::number(evidCis));
            h.insert(QStringLiteral("DP"), dp);
            h.insert(QStringLiteral("TYPDP"), typDp);
            h.insert(QStringLiteral("TYPCENY"), typCeny);
            for (const char* c : {"DATUM", "DATSPLAT", "DATDPH"}) h.insert(QLatin1String(c), termin);
            h.insert(QStringLiteral("OBDOBI"), QString::number(VratObdobiUc(termin)));
            h.insert(QStringLiteral("OBDOBIDPH"), VratObdobiDPH(termin));
            h.insert(QStringLiteral("FORMAUHR"), n.forUhrF);
            h.insert(QStringLiteral("MENA"), QStringLiteral("CZK"));
            h.insert(QStringLiteral("KURZ"), penizeDl(Currency::fromInt(1)));
            h.insert(QStringLiteral("KOEFKURZU"), penizeDl(Currency::fromInt(1)));
            h.insert(QStringLiteral("KNIHA"), n.knihaSDok);
            h.insert(QStringLiteral("CU"), n.cu);
            h.insert(QStringLiteral("CU2"), n.cu);
            h.insert(QStringLiteral("UZEL"), n.uzel);
            h.insert(QStringLiteral("KU1"), ku1);
            for (const char* c : {"BN", "BU", "BH", "BV", "BP", "BS", "TISKST1", "TISKPROD"}) h.insert(QLatin1String(c), QStringLiteral("N"));
            h.insert(QStringLiteral("BF"), QStringLiteral("1"));
            h.insert(QStringLiteral("DPH1"), penizeDl(dph1));
            h.insert(QStringLiteral("DPH2"), penizeDl(dph2));
            h.insert(QStringLiteral("DPH3"), penizeDl(dph3));
            h.insert(QStringLiteral("UHRADA_KC"), QString());
            h.insert(QStringLiteral("VYVOZ_TYP"), QStringLiteral("00"));
            h.insert(QStringLiteral("VYPIS"), 0);
            h.insert(QStringLiteral("SLEVA2"), penizeDl(Currency()));
            h.insert(QStringLiteral("SLEVA3"), penizeDl(Currency()));
            for (const char* c : {"CISLOOBJ", "NAZEVDO", "NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC", "DODNAZEV1",
                                  "DODNAZEV2", "DODULICE", "DODMISTO", "DODPSC", "DODZEME", "ZPUSDOPR", "KODOZ"})
                h.insert(QLatin1String(c), o.value(QLatin1String(c)));
            for (const char* c : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"})
                h.insert(QStringLiteral("ADR") + QLatin1String(c), o.value(QLatin1String(c)));
            h.insert(QStringLiteral("JMENO1"), o.value(QStringLiteral("JMENO")));
            h.insert(QStringLiteral("TEL1"), o.value(QStringLiteral("TELEFON")));
            h.insert(QStringLiteral("KCND"), penizeDl(zaklady[0]));
            h.insert(QStringLiteral("KCBD1"), penizeDl(zaklady[1]));
            h.insert(QStringLiteral("KCBD2"), penizeDl(zaklady[2]));
            h.insert(QStringLiteral("KCBD3"), penizeDl(zaklady[3]));
            for (const char* c : {"KCBD10", "KCBD11", "KCBD12", "KCBD13", "KCBD14"}) h.insert(QLatin1String(c), penizeDl(Currency()));
            h.insert(QStringLiteral("KCDPH1"), penizeDl(dphKc[0]));
            h.insert(QStringLiteral("KCDPH2"), penizeDl(dphKc[1]));
            h.insert(QStringLiteral("KCDPH3"), penizeDl(dphKc[2]));
            h.insert(QStringLiteral("FAKTCELK"), penizeDl(celkem));
            h.insert(QStringLiteral("KCCELC"), penizeDl(celkem));
            h.insert(QStringLiteral("POL"), pocetRadku);
            h.insert(QStringLiteral("DATZAPIS"), programtime::now());
            hlava.proved(h);

            hotovo.doklady += QString::number(sd) + QLatin1Char(',');
            ++hotovo.pocet;

            log.ParamByName(QStringLiteral("Doklad")).setInt64(sd);
            log.ParamByName(QStringLiteral("Text")).setString(txtDl("Vystavení DL z objednávky podle termínu"));
            log.ParamByName(QStringLiteral("Datum")).setDate(termin);
            log.ParamByName(QStringLiteral("Dp")).setString(dp);
            log.ParamByName(QStringLiteral("NazevDO")).setValue(o.value(QStringLiteral("NAZEVDO")));
            log.ParamByName(QStringLiteral("FaktCelk")).setCurrency(celkem);
            log.ParamByName(QStringLiteral("CU")).setInteger(n.cu);
            log.ExecQuery();
            log.Close();

            dodano.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
            dodano.ExecQuery();
            dodano.Close();
            hist.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
            hist.ParamByName(QStringLiteral("Text")).setString(txtDl("Vystavení DL podle termínu"));
            hist.ParamByName(QStringLiteral("CU")).setInteger(n.cu);
            hist.ExecQuery();
            hist.Close();
        }
        if (hotovo.doklady.endsWith(QLatin1Char(','))) hotovo.doklady.chop(1);
        if (vysledek) *vysledek = hotovo;
    };
    return u;
}

}   // namespace stock::objednavky
