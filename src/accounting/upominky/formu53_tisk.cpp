// The reminder book's overview and acknowledgment of debt: the dialog's
// inputs or the current reminder handed to the service, its rows printed
// with the firm's identity as the templates' parameters.
#include <QLineEdit>
#include "accounting/upominky/formu53.h"
#include "accounting/upominky/formudg.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/records/tu001.h"

namespace {

QString tt(const char* t) { return QString::fromUtf8(t); }

// Nine values in the order in which tiskniUznani hands them to the template, behind the template's
// name and the firm's. A parameter has no name, so its place in the list is what tells it apart.
QStringList identitaFirmy()
{
    return {TH002.Jmeno.str(),    TH002.Ulice.str(),    TH002.Misto.str(),
            TH002.PSC.str(),      TH002.ICO.str(),      TH002.DIC.str(),
            TH002.Telefon1.str(), TH002.Telefax.str(),  TH002.ZapisOR1.str()};
}

knihaupominek::ZadaniPrehledu zadaniZDialogu(const TFormUDG& f, bool jenNevyrizene)
{
    knihaupominek::ZadaniPrehledu z;
    z.datum1 = f.DatumZadani("Datum1");
    z.datum2 = f.DatumZadani("Datum2");
    z.termin1 = f.DatumZadani("Termin1");
    z.termin2 = f.DatumZadani("Termin2");
    // The names of the dialog's inputs do not tell their meaning: Kniha1 holds the level and
    // Nazev, below, the way of delivery. Text that is no number, an empty field included, becomes
    // 0 here and in the invoice numbers.
    z.por = f.TextZadani("Kniha1").toInt();
    z.odberatel = f.TextZadani("NazevDO");
    z.zpusPred = f.TextZadani("Nazev");
    z.faktura1 = f.TextZadani("Faktura1").toLongLong();
    z.faktura2 = f.TextZadani("Faktura2").toLongLong();
    z.datVyst1 = f.DatumZadani("DatDPH1");
    z.datVyst2 = f.DatumZadani("DatDPH2");
    z.datSplat1 = f.DatumZadani("DatSplat1");
    z.datSplat2 = f.DatumZadani("DatSplat2");
    z.jenNevyrizene = jenNevyrizene;
    switch (f.RadioGroup2->itemIndex()) {
    case 1: z.trideni = knihaupominek::ZadaniPrehledu::Trideni::Termin; break;
    case 2: z.trideni = knihaupominek::ZadaniPrehledu::Trideni::Odberatel; break;
    // The first item, or none chosen, keeps the order ZadaniPrehledu starts with.
    default: break;
    }
    return z;
}

} // namespace

void TFormU53::tiskniPrehled(int zpus)
{
    TFormUDG f(this);
    if (SpustDialog(f) != QDialog::Accepted) return;
    // Kept in the form and shared with tiskniUznani: the print job gets only a pointer to the
    // table, so it has to outlive the print.
    if (!tisk_) tisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        // RadioGroup2 here is the book's own filter, not the dialog's group of the same name: with
        // its button 1 on, the overview is limited to unsettled reminders, as the list is.
        knihaupominek::NactiPrehled(tr, zadaniZDialogu(f, RadioGroup2 && RadioGroup2->checkedId() == 1), *tisk_);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha u = ulohaTisku;
    // The dialog's second choice, index 1, prints TUPOMP02; otherwise TUPOMP01 is used.
    u.nazev = QStringLiteral("TUPOMP0") + (f.RadioGroup1->itemIndex() == 1 ? QLatin1Char('2') : QLatin1Char('1'));
    u.parametry = {u.nazev, TH002.Nazev.str()};
    // The thirteen inputs go in as typed, behind the template's name and the firm's, so the
    // template gets fifteen parameters in this fixed order.
    for (const char* p : {"Datum1", "Datum2", "Termin1", "Termin2", "Kniha1", "NazevDO", "Nazev", "Faktura1", "Faktura2",
                          "DatDPH1", "DatDPH2", "DatSplat1", "DatSplat2"})
        u.parametry << f.TextZadani(p);
    u.zdrojDat = nullptr;
    u.radky = tisk_.get();
    SpustSestavu(u, zpus);
}

void TFormU53::tiskniUznani(int zpus)
{
    const qint64 doklad = aktualni();
    if (doklad <= 0) return;
    if (!tisk_) tisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        knihaupominek::NactiUznaniDluhu(tr, doklad, *tisk_);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (tisk_->IsEmpty()) return;
    // The null test comes first, so a reminder without an acknowledgment date gives an invalid
    // QDate instead of a null field read as a date.
    const QDate datUznani = tisk_->FieldByName(QStringLiteral("DATUZNANI")).isNull()
                                ? QDate()
                                : tisk_->FieldByName(QStringLiteral("DATUZNANI")).AsDate();
    TiskovaUloha u = ulohaTisku;
    u.nazev = QStringLiteral("TUPOMUD1");
    u.parametry = QStringList{u.nazev, TH002.Nazev.str()} + identitaFirmy();
    // Twelfth and last in the list, after the two leading values and the nine of identitaFirmy().
    u.parametry << TU001.OznacMista.str().trimmed() + tt(" dne ") + format::dateToStr(datUznani);
    u.zdrojDat = nullptr;
    u.radky = tisk_.get();
    SpustSestavu(u, zpus);
}
