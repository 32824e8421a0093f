#include "stock/pohyb/zapispokusy.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <memory>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/safefile.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "stock/doklady/koncept.h"
#include "stock/pohyb/kontrolazapisu.h"
#include "stock/pohyb/dokladpf.h"
#include "stock/pohyb/kontextzapisu.h"
#include "stock/pohyb/obdobizapisu.h"
#include "stock/pohyb/zapisdokladu.h"

namespace stock::pohyb {

namespace {

QString txt(const char* t) { return QString::fromUtf8(t); }

bool jeJednaZ(const QString& hodnota, std::initializer_list<const char*> kody)
{
    for (const char* k : kody)
        if (hodnota == QLatin1String(k)) return true;
    return false;
}

} // namespace

ZapisPokusy::ZapisPokusy(PametOkna& p, StavPohybu& s, TDotazyUkonu& dotazy) : p_(p), s_(s), dotazy_(dotazy) {}

QString ZapisPokusy::souborZalohy(const QString& slozka)
{
    return slozka.isEmpty() ? QString() : QDir(slozka).filePath(QStringLiteral("doklad1.091"));
}

bool ZapisPokusy::UlozZalohu(const PametOkna& p, const QString& soubor)
{
    // The saved documents' own set, so that "Načíst doklad" takes it back.
    QString chyba;
    return !soubor.isEmpty() && doklady::UlozKopiiKonceptu(p, soubor, chyba);
}

bool ZapisPokusy::NactiZalohu(PametOkna& p, const QString& soubor)
{
    QString chyba;
    return doklady::NactiKoncept(p, soubor, chyba);
}

VysledekPokusu ZapisPokusy::Zapis()
{
    StavZapisu& z = s_.zapisDokladu;
    VysledekPokusu v;
    z.zapsano = false;
    z.doklad = 0;
    z.faktura = 0;
    if (z.zmena1.isEmpty()) z.zmena1 = s_.zapis ? txt("Zápis dokladu") : txt("Oprava dokladu");
    // The head and the line the window is still editing belong to the
    // document: posted now, a failed attempt's restore cannot drop them.
    if (p_.S091.isActive() && p_.S091.state() != MemTable::State::Browse) p_.S091.Post();
    if (p_.S092.isActive() && p_.S092.state() != MemTable::State::Browse) p_.S092.Post();
    const bool archiv = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    archivniRok_ = FormH02 && FormH02->ArchivniRok(TS001.Rok);
    mesicPoZapisu_ = 0;
    // The head as it came into the attempts: a failed attempt leaves no number in it.
    const QByteArray hlava = p_.S091.saveData();

    TUkonKnihy u;
    u.dalsiRok = archiv;
    u.rutina = QStringLiteral("ZapisSkladDokladu");
    u.zmena = z.zmena1;
    u.seznam = z.seznamZmen;
    u.klicePoPraci = [&z] { return QString::number(z.doklad); };
    u.prace = [this](TTransakceKnihy& t) { pokus(t); };
    // A correction goes over nothing another workstation wrote since the read.
    if (s_.oprava) u.hlidaneRadky = s_.stavNacteni;

    db::Transaction tr(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(tr, archiv ? &DataModule1->TransDalsiRok : nullptr);
    provadec.pokusy.pocet = pocetPokusu;
    provadec.pokusy.predPokusem = [&](int n) {
        z.pokus = n;
        // Past half the attempts the series may be behind their documents.
        if (n >= 6 && FormH02) {
            try {
                KontrolaCisRad(QStringLiteral("SD,DL,FV,PH"));
            } catch (const std::exception& x) {
                ZapisLog(QStringLiteral("KontrolaCisRad: ") + QString::fromUtf8(x.what()));
            }
        }
        if (n == 1) {
            const QString soubor = souborZalohy(slozkaZalohy);
            if (!soubor.isEmpty() && !UlozZalohu(p_, soubor))
                ZapisLog(QStringLiteral("ZapisPokusy: the backup ") + soubor + QStringLiteral(" was not written"));
        }
        if (prubeh) prubeh(n);
    };
    provadec.pokusy.popis = [](int n) { return QString::number(n) + QStringLiteral(". pokus"); };
    // Neither database keeps anything of a failed attempt (the runner rolled
    // both back), nor the head its numbers.
    provadec.pokusy.poNezdaru = [&](int n, const TVysledekUkonu& r) {
        MemTable& h = p_.S091;
        if (h.state() != MemTable::State::Browse) h.Cancel();
        h.loadData(hlava);
        z.doklad = 0;
        z.faktura = 0;
        if (r.stav != TVysledekUkonu::Stav::Selhalo) return;
        if (!z.seznamZmen.isEmpty()) z.seznamZmen += QLatin1Char('\n');
        z.seznamZmen += QString::number(n) + QStringLiteral(". pokus: ") + r.chyba;
        u.seznam = z.seznamZmen;
    };
    // Ten attempts failed: the change log says so; the document stays in the window.
    provadec.pokusy.zaznamChyby = [&](const TVysledekUkonu& r) {
        ZapisLog(u.rutina + QStringLiteral(", ") + QString::number(r.pokus) + QStringLiteral(". pokus: ") + r.chyba);
        const QString klic = p_.S091.FieldByName(QStringLiteral("DOKLAD")).AsString().trimmed();
        ZapisDenikQry(nullptr, QStringLiteral("S021"), klic, z.zmena1, txt("Doklad se nepodařilo zapsat !"), z.seznamZmen);
    };
    const TVysledekUkonu r = provadec.Proved(u, QStringLiteral("S021"));
    // the orders are read again for the next write command
    z.plneni = doklady::PlanPlneni{};
    v.pokus = r.pokus;
    switch (r.stav) {
    case TVysledekUkonu::Stav::Hotovo:
        z.zapsano = true;
        // the first document of a firm may have opened its own stock month
        if (mesicPoZapisu_ > 0 && mesicPoZapisu_ != TS001.Mes) {
            TS001.Mes = int16_t(mesicPoZapisu_);
            TS001.Obdobi = int32_t(TS001.Rok) * 100 + TS001.Mes;
        }
        v.stav = VysledekPokusu::Stav::Zapsano;
        break;
    case TVysledekUkonu::Stav::Odmitnuto:
        // A refusal with words is told here; the writer told its own.
        v.stav = VysledekPokusu::Stav::Odmitnuto;
        v.zprava = r.zprava;
        if (!v.zprava.isEmpty()) dotazy_.Oznameni(v.zprava);
        break;
    case TVysledekUkonu::Stav::Selhalo:
        v.stav = VysledekPokusu::Stav::Selhalo;
        v.chyba = r.chyba;
        break;
    }
    return v;
}

void ZapisPokusy::pokus(TTransakceKnihy& t)
{
    StavZapisu& z = s_.zapisDokladu;
    MemTable& h = p_.S091;
    auto pole = [&](const char* jmeno) { return h.FieldByName(QLatin1String(jmeno)); };
    const QString typ = s_.S003.Typ.str().trimmed();
    const QString danDokl = s_.S003.DanDokl.str().trimmed();
    const QString dodList = s_.S003.DodList.str().trimmed();
    // A refusal ends the attempts without a change-log error row: the user is
    // told its words, or the writer told them already.
    const auto odmitni = [](const char* zprava) { throw TOdmitnutiUkonu(txt(zprava), false); };

    db::Transaction& tr = t.rok;
    try {
        // the period as it is now, under the lock the month closing's update takes
        const ObdobiZapisu obdobi = KontrolaObdobiZapisu(tr, pole("DATUM").AsDate(), archivniRok_);
        if (!obdobi.odmitnuti.isEmpty()) throw TOdmitnutiUkonu(obdobi.odmitnuti, false);
        mesicPoZapisu_ = obdobi.mesic;
        db::Query q(tr);
        if (h.state() == MemTable::State::Browse) h.Edit();
        s_.S003.Vypis = 0;

        if (s_.oprava && typ == QLatin1String("PR")) {
            pole("FAKTURA").setAsInteger(s_.puvFaktura);
            if (dodList != QLatin1String("3")) pole("DODLIST").setAsString(s_.puvDodList);
        }
        if (s_.zapis) {
            const int64_t doklad = DalsiCislo(QStringLiteral("SD"), TS002.KnihaSDok, true, q);
            if (doklad <= 0) odmitni("Není nastavena číselná řada pro zápis skladových dokladů");
            pole("DOKLAD").setAsInteger(doklad);
            if (typ == QLatin1String("PR")) {
                if (dodList != QLatin1String("3")) pole("DODLIST").setAsString(QString());
                if (jeJednaZ(dodList, {"1", "2", "4", "5"})) {
                    const int64_t dl = DalsiCislo(QStringLiteral("DL"), TS002.KnihaDodL, true, q);
                    if (dl <= 0) odmitni("Není nastavena číselná řada dodacích listů\rDoklad není možné zapsat !");
                    pole("DODLIST").setAsString(QString::number(dl));
                }
                pole("FAKTURA").setAsInteger(0);
                int64_t faktura = 0;
                const int kniha = pole("KNIHAFA").AsInteger();
                if (danDokl == QLatin1String("1")) faktura = DalsiCislo(QStringLiteral("FV"), kniha, true, q);
                else if (danDokl == QLatin1String("2")) faktura = DalsiCislo(QStringLiteral("PH"), kniha, true, q);
                if ((danDokl == QLatin1String("1") || danDokl == QLatin1String("2")) && faktura <= 0)
                    odmitni("Není nastaveno číslo daňového dokladu\rDoklad není možné zapsat !");
                pole("FAKTURA").setAsInteger(faktura);
                if (s_.pprodej && typProdeje == ProdejKartou) pole("KODOZ").setAsInteger(KodOZKartou);
            } else if (typ == QLatin1String("PV")) {
                const int64_t pp = DalsiCislo(QStringLiteral("SD"), TS002.KnihaSDok, true, q);
                if (pp <= 0) odmitni("Není nastavena číselná řada pro zápis skladových dokladů");
                s_.DokladPP = pp;
                pole("DODLIST").setAsString(QString::number(pp));
                int kniha = TS002.KnihaPrev;
                if (kniha == 0) {
                    db::Query u(tr, QStringLiteral("select Uzel from SC04 where Sklad = :Sklad"));
                    u.ParamByName(QStringLiteral("SKLAD")).setInteger(pole("PSKL").AsInteger());
                    u.ExecQuery();
                    if (!u.Eof()) kniha = u.FieldByName(QStringLiteral("UZEL")).AsInteger();
                }
                if (kniha >= 1) {
                    const int64_t sp = DalsiCislo(QStringLiteral("SP"), kniha, true, q);
                    if (sp <= 0) odmitni("Není nastavena číselná řada převodek\rDoklad není možné zapsat !");
                    pole("FAKTURA").setAsInteger(sp);
                }
                if (TS001.PronUhrNaj == 9 && pole("SKLAD").AsInteger() == TS001.SkladPron) {
                    const int64_t ns = DalsiCislo(QStringLiteral("NS"), TS002.KnihaPron, true, q);
                    if (ns <= 0) odmitni("Není nastavena číselná řada nájemních smluv\rDoklad není možné zapsat !");
                    // The rental contract's number goes with the rental documents; it is reserved here.
                }
            }
        }
        // A cash receipt, or an invoice paid by card, goes into the open cash statement.
        if (typ == QLatin1String("PR")
            && (danDokl == QLatin1String("2") || (danDokl == QLatin1String("1") && pole("KODOZ").AsInteger() == 901))) {
            int pokladna = 0;
            db::Query k(tr, QStringLiteral("select CisPD from H015 where TypKnihy = 'PH' and Kod = :Kod"));
            k.ParamByName(QStringLiteral("KOD")).setInteger(pole("KNIHAFA").AsInteger());
            k.ExecQuery();
            if (!k.Eof()) pokladna = k.FieldByName(QStringLiteral("CISPD")).AsInteger();
            if (pokladna <= 0) pokladna = TS002.KnihaSPok;
            const int64_t vypis = DalsiCislo(QStringLiteral("PD"), pokladna, false, q);
            s_.S003.Vypis = vypis > 0 ? vypis : 0;
        }
        h.Post();
        z.doklad = pole("DOKLAD").AsInt64();
        z.faktura = pole("FAKTURA").AsInt64();

        z.chybaZapis = false;
        // The partner's items we lack come with the document that brings
        // them, those of the lines it still has.
        if (!z.polozkyPF.empty()) {
            MemTable& r = p_.S092;
            const int kde = r.RecNo();
            QSet<QString> naRadcich;
            for (r.First(); !r.Eof(); r.Next()) naRadcich.insert(r.TextPole(QStringLiteral("CISLO")).trimmed());
            if (kde > 0) r.setRecNo(kde);
            std::vector<PolozkaPF> polozky;
            for (const PolozkaPF& n : z.polozkyPF)
                if (naRadcich.contains(n.cislo)) polozky.push_back(n);
            ZalozPolozkyPF(tr, polozky, pole("SKLAD").AsInteger());
        }
        KontextZapisu k{p_, s_, dotazy_, tr, t.dalsiRok};
        ZapisSkladDokladu(k, t.dalsiRok != nullptr, z.pokus);
        if (z.chybaZapis) throw TOdmitnutiUkonu(QString(), false);
    } catch (const TOdmitnutiUkonu& o) {
        if (o.zaznamenat) throw TOdmitnutiUkonu(o.zprava, false);
        throw;
    }
}

} // namespace stock::pohyb
