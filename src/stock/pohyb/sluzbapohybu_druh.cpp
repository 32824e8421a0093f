// The head rules of the document's dates and of its movement type: the data
// work behind the window's exits of DATUM, DATDPH and DP. What the user must
// read goes to the answerer; the window chains the other fields' rules.
#include <optional>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "production/tv001.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "shared/text/dates.h"
#include "stock/pohyb/hlavadruh.h"
#include "stock/pohyb/sluzbapohybu.h"
#include "stock/pohyb/sluzbapohybu_p.h"
#include "platform/programtime.h"

namespace stock::pohyb {

using namespace sluzba_detail;

namespace {

QString txtDruh(const char* t) { return QString::fromUtf8(t); }

void doEditu(MemTable& t)
{
    if (t.state() == MemTable::State::Browse) t.Edit();
}

} // namespace

bool SluzbaPohybu::PravidlaDatumu(bool zmena)
{
    MemTable& h = p_.S091;
    doEditu(h);
    MezeDatumu m;
    m.obdobi = TS001.Obdobi;
    m.datum0101 = TS001.Datum0101;
    m.datum3112 = TS001.Datum3112;
    m.archiv = FormH02 && FormH02->ArchivniRok(TS001.Rok);
    const OpravaDatumu o = OpravDatumDokladu(datum(h, "DATUM"), m);
    for (const QString& v : o.varovani) dotazy_.Oznameni(v);
    if (o.opraveno) {
        pole(h, "DATUM").setAsDate(o.datum);
        zmena = true;
    }
    if (zmena) {
        const QDate d = datum(h, "DATUM");
        if (d.isValid()) {
            pole(h, "DATDPH").setAsDate(d);
            pole(h, "OBDOBIDPH").setAsInteger(VratObdobiDPH(d));
        }
        const QString typ = s_.S003.Typ.str();
        if (typ == QLatin1String("PR")) {
            const QDate splat = SplatnostProdeje(d, s_.S003.FirSplat, s_.S003.FUhrSplat);
            if (splat.isValid()) pole(h, "DATSPLAT").setAsDate(splat);
        } else if (typ == QLatin1String("VY") || typ == QLatin1String("SP")) {
            pole(h, "DATSPLAT").Clear();
        }
    }
    NastavSazbyDPH();
    return o.opraveno;
}

void SluzbaPohybu::PravidlaDatDPH()
{
    MemTable& h = p_.S091;
    doEditu(h);
    const QDate dph = datum(h, "DATDPH");
    if (dph.isValid()) pole(h, "OBDOBIDPH").setAsInteger(VratObdobiDPH(dph));
    else pole(h, "OBDOBIDPH").Clear();
    for (const QString& v : VarovaniDatDPH(datum(h, "DATUM"), dph)) dotazy_.Oznameni(v);
    NastavSazbyDPH();
}

bool SluzbaPohybu::ZnamyDruhPohybu() const
{
    return !d_->sc02.isEmpty();
}

QString SluzbaPohybu::DotazDruhuPohybu()
{
    return QStringLiteral("SELECT * FROM SC02");
}

void SluzbaPohybu::VratDruhPohybu(const QString& predchozi)
{
    doEditu(p_.S091);
    pole(p_.S091, "DP").setAsString(predchozi);
    NactiDruhPohybu();
}

// Lines priced with VAT where the new price type is without it (or the
// other way round) are repriced once, with one notice; between two price
// types alike in VAT the prices stand.
void SluzbaPohybu::typCenyDruhu(ZmenaDruhu& z)
{
    const TS003Rec& s3 = s_.S003;
    const QString novy = s3.TypCeny.str();
    const bool jinaDan = TypCenySDPH(TypyCenSDPH, s_.puvTypCeny) != TypCenySDPH(TypyCenSDPH, novy);
    if (!s_.puvTypCeny.isEmpty() && s_.puvTypCeny != novy && jinaDan && p_.S092.isActive() && !p_.S092.IsEmpty()) {
        dotazy_.Oznameni(txtDruh("POZOR ! Změna typu prodejní ceny (bez DPH - vč.DPH) !\r"
                             "Provedu přepočet prodejních cen všech položek dokladu !"));
        z.prepocetCen = true;
    }
    s_.puvTypCeny = novy;
}

// The rules of a sale's movement type: the delivery note's number, the
// invoice book and the payment form of the tax document, the VAT regime, the
// card sale, the date of a corrected delivery note becoming a cash receipt.
void SluzbaPohybu::pravidlaProdejeDruhu(ZmenaDruhu& z, const QString& dp, bool pprodejFaktura)
{
    MemTable& h = p_.S091;
    TS003Rec& s3 = s_.S003;
    const auto sc = [this](const char* n) { return d_->sc02.value(QLatin1String(n)).trimmed(); };
    // Lines loaded from a purchase receipt carry no sale discounts.
    if (s_.nactenTypDP == QLatin1String("NA")) z.vynulovatSlevy = true;
    typCenyDruhu(z);
    const QString danDokl = s3.DanDokl.str();
    const bool puvFakturaProdejka = s_.puvDanDokl == QLatin1String("1") || s_.puvDanDokl == QLatin1String("2");
    if (puvFakturaProdejka && danDokl != s_.puvDanDokl)
        dotazy_.Oznameni(txtDruh("Nelze měnit typ daňového dokladu (faktura-prodejka),\r"
                             "Oprava dokladu nebude zapsána !!"));
    if (s_.zapis) {
        pole(h, "DODLIST").setAsString({});
        const QString dl = s3.DodList.str();
        if (dl == QLatin1String("1") || dl == QLatin1String("2")) {
            db::Transaction& tr = d_->transakce();
            std::optional<db::TransactionGuard> g;
            if (!tr.active()) g.emplace(tr);
            db::Query q(tr);
            const int64_t c = DalsiCislo(QStringLiteral("DL"), TS002.KnihaDodL, false, q);
            pole(h, "DODLIST").setAsString(QString::number(c));
        }
    }
    if (s_.zapis || !puvFakturaProdejka) {
        pole(h, "FAKTURA").setAsInteger(0);
        if (danDokl == QLatin1String("1")) {
            z.vybratKnihu = true;
            if (!s_.pprodej || pprodejFaktura) {
                if (s_.vyberKnihyDD)
                    pole(h, "KNIHAFA").setAsInteger(s3.TypCenyP.str() == QLatin1String("7") ? TS002.KnihaFVSK
                                                                                          : TS002.KnihaPohl);
                if (s_.DruhZap == RezimZapis) {
                    const QString fir = s3.FirFUhr.str().trimmed();
                    pole(h, "FORMAUHR").setAsString(!fir.isEmpty() ? fir : TS002.ForUhrF.str());
                }
            }
            if (dp == TS002.ProdDpPKar.str() && !TS002.PPForUhrKa.str().trimmed().isEmpty())
                pole(h, "FORMAUHR").setAsString(TS002.PPForUhrKa.str());
            if (text(h, "FORMAUHR").isEmpty())
                pole(h, "FORMAUHR").setAsString(Volby.ProdejPLN ? QStringLiteral("D") : TS002.ForUhrF.str());
        } else if (danDokl == QLatin1String("2")) {
            z.vybratKnihu = true;
            pole(h, "KNIHAFA").setAsInteger(TS002.KnihaProd);
            const QString fh = TS002.ForUhrH.str().trimmed();
            pole(h, "FORMAUHR").setAsString(fh.isEmpty() ? QStringLiteral("H") : fh);
            pole(h, "DATSPLAT").setAsDate(datum(h, "DATUM"));
        } else if (s_.zapis && s_.DruhZap != RezimFakturaceObjednavky) {
            pole(h, "FORMAUHR").setAsString(TS002.ForUhrF.str());
        }
        if (s3.KnihaFV > 0) pole(h, "KNIHAFA").setAsInteger(s3.KnihaFV);
        const bool ponechat = s_.oprava && s3.TypDPH.str() != QLatin1String("000") && danDokl == s_.puvDanDokl;
        if (!ponechat && s3.TypDPH.str() != QLatin1String("910")) {
            s3.TypDPH = "000";
            if (!sc("TYPDPH").isEmpty()) s3.TypDPH = sc("TYPDPH");
            // Prices switched to prices without VAT come with the stock sources.
        }
    }
    if (Volby.ProdejPLN) {
        s3.TypDPH = "000";
        if (s3.Dealer.str().trimmed().isEmpty()) s3.Dealer = "M";
        pole(h, "KODOZ").setAsInteger(0);
        if (dp == QLatin1String("54")) {
            s3.TypDPH = "410";
            pole(h, "KNIHAFA").setAsInteger(TS002.KnihaPohZ);
        } else if (dp == QLatin1String("55")) {
            s3.TypDPH = "910";
            pole(h, "KNIHAFA").setAsInteger(6);
        } else if (dp == QLatin1String("51") && text(h, "FORMAUHR") == QLatin1String("H")) {
            pole(h, "FORMAUHR").setAsString(QStringLiteral("D"));
        }
    }
    // The card sale: its seller code and payment form.
    if (TS002.ProdDpPKar.str() != TS002.ProdDp.str()) {
        if (dp == TS002.ProdDpPKar.str()) {
            pole(h, "KODOZ").setAsInteger(901);
            pole(h, "FORMAUHR").setAsString(TS002.PPForUhrKa.str());
        } else if (pole(h, "KODOZ").AsInteger() == 901) {
            pole(h, "KODOZ").setAsInteger(0);
        }
    }
    if (s3.TypCenyP.str() == QLatin1String("7")) {
        s3.TypDPH = "710";
        NastavSazbyDPH();
    }
    // A corrected delivery note that becomes a cash receipt is dated today for the EET.
    const QDate dnes = programtime::today();
    if (s_.oprava && !puvFakturaProdejka && danDokl == QLatin1String("2") && datum(h, "DATUM") != dnes
        && dotazy_.Otazka(txtDruh("POZOR ! Oprava dodacího listu se starším datem !\r"
                              "Bude opraven datum na dnešní den (EET) !"),
                          false)) {
        pole(h, "DATUM").setAsDate(dnes);
        pole(h, "DATDPH").setAsDate(dnes);
        pole(h, "OBDOBIDPH").setAsInteger(VratObdobiDPH(dnes));
    }
    z.formaUhrady = true;
}

SluzbaPohybu::ZmenaDruhu SluzbaPohybu::PravidlaDruhuPohybu(bool pprodejFaktura)
{
    ZmenaDruhu z;
    MemTable& h = p_.S091;
    doEditu(h);
    TS003Rec& s3 = s_.S003;
    const QString dp = text(h, "DP");
    const auto sc = [this](const char* n) { return d_->sc02.value(QLatin1String(n)).trimmed(); };

    if (dp != s_.zadanyDp) s_.vyberKnihyDD = true;
    s_.zadanyDp = dp;
    z.nazev = sc("NAZEV");
    const QString typ = s3.Typ.str();

    // A written document changes its kind only where its follow-ups allow it.
    if (s_.oprava && !s_.puvTypDp.isEmpty() && typ != s_.puvTypDp
        && !ZmenaDruhuPovolena(s_.puvTypDp, s_.puvDanDokl, typ, s3.DanDokl.str())) {
        dotazy_.Oznameni(txtDruh("Není možné měnit typ druhu pohybu (") + s_.puvTypDp + QStringLiteral(" -> ") + typ
                         + QStringLiteral(") !"));
        pole(h, "DP").setAsString(s_.puvDruhPoh);
        // The terms of the written type again, its kinds as the document was written.
        NactiDruhPohybu();
        s3.Typ = s_.puvTypDp;
        s3.DanDokl = s_.puvDanDokl;
        if (h.hasField(QStringLiteral("TYPDP"))) pole(h, "TYPDP").setAsString(s_.puvTypDp);
        s_.zadanyDp = s_.puvDruhPoh;
        z.odmitnuto = true;
        return z;
    }
    // A corrected issue list becoming a real issue: the lines the stock does not cover are listed.
    if (s_.oprava && s_.puvDanDokl == QLatin1String("4") && s3.DanDokl.str() != QLatin1String("4"))
        z.ukazatNeskladem = true;

    // The price type: the payment form's own price type wins.
    s3.TypCeny = sc("TYPCENY");
    const QString fuhrTyp = s3.FUhrTypC.str().trimmed();
    if (fuhrTyp.size() == 1 && QStringLiteral("0123456789@").contains(fuhrTyp)) s3.TypCeny = fuhrTyp;
    if (Volby.ProdejPLN && s3.TypDPH.str() == QLatin1String("410") && dp == QLatin1String("51")) s3.TypDPH = "000";
    const int typDph = s3.TypDPH.str().toInt();
    if (typDph >= 400 && typDph <= 499 && TypCenySDPH(TypyCenSDPH, s3.TypCeny.str())) s3.TypCeny = "0";
    s3.TypCenyP = sc("TYPCENYP");
    s3.DodList = sc("DODLIST");
    if (s_.oprava && s_.puvDanDokl.isEmpty()) s_.puvDanDokl = s3.DanDokl.str();
    s_.mailAdr.clear();
    z.vymazatText = !s_.oprava;

    if (typ == QLatin1String("SP")) typCenyDruhu(z);
    if (typ != QLatin1String("PR") && !s_.oprava) {
        pole(h, "FAKTURA").setAsInteger(0);
        for (const char* f : {"DODLIST", "FORMAUHR"}) pole(h, f).setAsString({});
        pole(h, "KODOZ").setAsInteger(0);
    }

    if (typ == QLatin1String("PR")) pravidlaProdejeDruhu(z, dp, pprodejFaktura);

    // The cost centre of production's material issue.
    if (TV001.VP_AktVyd1 == 1) {
        pole(h, "STRED").setAsString({});
        if (typ == QLatin1String("SP") && dp < QLatin1String("64") && text(h, "STRED").isEmpty())
            pole(h, "STRED").setAsString(TV001.VP_StredVyd);
        if ((p_.S092.state() == MemTable::State::Edit || p_.S092.state() == MemTable::State::Insert)
            && p_.S092.hasField(QStringLiteral("STRED")))
            pole(p_.S092, "STRED").setAsString(text(h, "STRED"));
    }
    if (typ == QLatin1String("PV")) {
        // Lines loaded from another kind of document leave their order links behind.
        if (!s_.nactenTypDP.isEmpty() && s_.nactenTypDP != QLatin1String("PV")) z.vymazatVazbyObj = true;
        typCenyDruhu(z);
    }
    // The inventory head of the warehouse's open inventory comes with the inventory.
    // The regime and the price type may have changed: the window's captions follow.
    if (poZmeneDPH) poZmeneDPH();
    return z;
}

} // namespace stock::pohyb
