// The labels and the shortage list of the orders book: the address labels
// of the marked orders, the dispatch labels of the current order as one raw
// job to the label queue, and the shortage list with its mail to the people
// who order the material.
#include <QFile>
#include <QRegularExpression>
#include <memory>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "platform/zarizeni.h"
#include "shared/context/cteni.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/soubory.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "shared/transfer/posta.h"
#include "stock/objednavky/formsdn.h"
#include "stock/objednavky/forms31.h"
#include "stock/objednavky/stitkyobjednavek.h"
#include "stock/tisk/etikety.h"

namespace obj = stock::objednavky;

namespace {

QList<int64_t> cisla(const QStringList& klice)
{
    QList<int64_t> r;
    for (const QString& k : klice) {
        bool ok = false;
        const qlonglong c = k.trimmed().toLongLong(&ok);
        if (ok && c > 0) r << c;
    }
    return r;
}

// The user's mail signature, else the login context's name, firm, phone and address.
QStringList podpisMailu()
{
    const QString p = FormH02 ? FormH02->VratUdajUzivatele(TH002.CU, 4) : QString();
    if (!p.trimmed().isEmpty()) return p.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    return {TH002.Uzivatel.str().trimmed(), TH002.Nazev.str().trimmed(), TH002.Telefon1.str().trimmed(),
            TH002.AdresaEmail.str().trimmed()};
}

} // namespace

void TFormS31::TiskAdrStitku1(int zpus)
{
    const QList<int64_t> oznacene = cisla(f5key);
    auto stitky = std::make_unique<MemTable>(QStringLiteral("DatStitky"));
    try {
        VCteniFirmy([&](db::Transaction& tr) { obj::NaplnAdresniStitky(tr, oznacene, *stitky); });
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS31.TiskAdrStitku1: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha = ulohaTisku;
    uloha.nazev = QStringLiteral("TPROBJ71");
    uloha.parametry = {uloha.nazev,        TH002.Nazev.str(), TH002.Jmeno.str(), TH002.Ulice.str(), TH002.Misto.str(),
                       obj::PscStitku(TH002.PSC.str()), TH002.Provoz.str(), TH002.ICO.str(), TH002.DIC.str()};
    uloha.zdrojDat = nullptr;
    uloha.radky = stitky.get();
    SpustSestavu(uloha, zpus);
    const bool priznak = ui::Question(QStringLiteral("Zapsat příznak tisku štítků do objednávek ?"));
    if (ProvedUkon(obj::UkonStitku(oznacene, priznak, TH002.CU))) obnovSeznam();
}

void TFormS31::TiskExpPruvodky(const QString& cislo, const QString& cisloObj)
{
    bool ok = false;
    const qlonglong evid = cislo.trimmed().toLongLong(&ok);
    if (!ok) return;
    QList<obj::RadekPruvodky> radky;
    try {
        radky = VCteniFirmy([&](db::Transaction& tr) { return obj::RadkyPruvodky(tr, evid); });
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    {
        TFormSDN d(radky, this);
        if (SpustDialog(d) != QDialog::Accepted) return;
        radky = d.Radky();
    }
    // ZPL for the Zebra printer named, EPL otherwise; the port decides the queue.
    const QString zebra = TH002.ZebraPrN1.str().trimmed();
    const bool zpl = !zebra.isEmpty();
    const QString fronta = zpl ? stock::FrontaEtiket(TS002.PortTiskCK, zebra)
                               : stock::FrontaEtiket(TS002.PortTiskCK < 70 ? TS002.PortTiskCK : 1, QString());
    QString chyba;
    const QByteArray data = obj::DataPruvodek(cislo, cisloObj, radky, zpl, chyba);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    if (data.isEmpty()) return;
    if (fronta.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Není nastavena tiskárna etiket, expediční průvodky nebyly vytištěny."));
        return;
    }
    const QString tiskarna = zarizeni::najdiTiskarnu(fronta);
    if (tiskarna.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Tiskárna etiket \"") + fronta + QStringLiteral("\" nebyla nalezena, expediční průvodky nebyly vytištěny."));
        return;
    }
    const QString vysledek = zarizeni::tiskniSurove(tiskarna, data, QStringLiteral("Expediční průvodky ") + cislo.trimmed());
    if (!vysledek.isEmpty()) {
        ZapisLog(QStringLiteral("Expediční průvodky ") + cislo.trimmed() + QStringLiteral(": ") + vysledek);
        ui::ShowMessage(vysledek + QStringLiteral(" Expediční průvodky nebyly vytištěny."));
        return;
    }
    ui::ShowMessage(QStringLiteral("Expediční průvodky byly vytištěny !"));
}

void TFormS31::TiskNedostatku(const QStringList& klice, int zpus)
{
    MemTable& datP1 = pamet.DatP1;
    if (!datP1.isActive()) datP1.Open();
    QStringList skupiny;
    QString adresy;
    // A list the write filled is printed as it is, and mailed to nobody: the
    // people of its groups are told by the list of the print menu.
    const bool zeZapisu = datP1.RecordCount() > 0;
    try {
        if (!zeZapisu)
            VCteniFirmy([&](db::Transaction& tr) {
                obj::NactiNedostatky(tr, cisla(klice), datP1, skupiny);
                if (TS001.ObjPVnitro == 9) adresy = obj::AdresyNedostatku(tr, skupiny);
            });
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS31.TiskNedostatku: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha = ulohaTisku;
    uloha.nazev = QStringLiteral("TPROBJ81");
    uloha.parametry = {uloha.nazev, TH002.Nazev.str()};
    uloha.zdrojDat = nullptr;
    uloha.radky = &datP1;
    SpustSestavu(uloha, zpus);
    if (adresy.isEmpty()) return;
    // The mail carries the list as a PDF of its own, made for it and gone after it.
    const QString pdf = VratDocasnySoubor(QStringLiteral("nedostatky"), QStringLiteral("pdf"), 1);
    QFile::remove(pdf);
    uloha.mailPredmet = QLatin1Char('#') + pdf;
    SpustSestavu(uloha, 42);
    if (!QFile::exists(pdf)) {
        ui::ShowMessage(QStringLiteral("Seznam nedostatkového materiálu se nepodařilo uložit, e-mail nebyl odeslán."));
        return;
    }
    OdesliMail(adresy, QString(), QString(), obj::predmetNedostatku, QLatin1Char('"') + pdf + QLatin1Char('"'),
               obj::TeloMailuNedostatku(podpisMailu()), TH002.CU, QString());
    QFile::remove(pdf);
}
