// The stock-status listing of the stock-card book: its dialog, the cards as
// they stand now or at the end of a past day, the totals per supplier, and
// the template of the chosen variant.
#include <QCheckBox>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "books/seznamknihy.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/exporty.h"
#include "shared/dialogs/formtd1.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts001.h"
#include "stock/karty/forms12.h"
#include "stock/karty/formsdd.h"
#include "stock/karty/formsdt.h"
#include "stock/karty/framesf2.h"
#include "stock/tisk/tiskdokl.h"
#include "stock/forms01.h"
#include "stock/karty/strankastavu.h"
#include "stock/karty/tiskstavu.h"
#include "platform/programtime.h"

void TFormS12::TiskStavuZasob(int zpus, bool& konecTisk)
{
    konecTisk = true;
    TFormSDD d(this);
    if (!f5key.isEmpty()) d.CheckBoxOznacene->setChecked(true);
    d.CheckBoxNenulove->setChecked(true);
    stock::VolbyTiskuStavu v;
    for (;;) {
        if (SpustDialog(d) != QDialog::Accepted) return;
        d.volby(v);
        const QString chyba = stock::KontrolaTiskuStavu(v);
        if (chyba.isEmpty()) break;
        // Said, and the dialog again with what was typed.
        ui::ShowMessage(chyba);
    }
    v.z.dph1 = TH002.DPH1;
    v.z.dph2 = TH002.DPH2;
    v.z.dph3 = TH002.DPH3;
    v.z.sazbaSDL = TS001.SazbaSDL.toDouble();
    v.z.sazbaSDV = TS001.SazbaSDV.toDouble();
    try {
        // The marks and the supplier totals are work rows of this transaction
        // alone: they go with it when the printout is made.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        if (const QString chyba = stock::NactiTiskStavu(tr, v, f5key, DatA11); !chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            return;
        }
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Nelze připravit tisk stavu zásob !\n") + QString::fromUtf8(e.what()));
        return;
    }
    if (v.exportObratu) {
        // The turnover goes into a file of the user's columns instead of the printout.
        stock::NaplnObratZasob(DatA11, DatP11);
        ExportDatTisk(DatP11, QStringLiteral("OBRATZAS"));
        return SetFocus1();
    }
    const QDate dnes = programtime::today();
    const QDate datum = TH002.DatumZapis.isValid() && TH002.DatumZapis < dnes ? TH002.DatumZapis : dnes;
    const QString textData = v.z.keDni.isValid() ? v.datumText : datum.toString(QStringLiteral("dd.MM.yyyy"));
    TiskovaUloha uloha;
    uloha.nazev = stock::SablonaStavu(v);
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str()} + stock::ParametryTiskuStavu(v, textData);
    uloha.radky = &DatA11;
    if (TFormTD1* td = VratFormTD1(); td && td->SpinEditKopie) uloha.kopie = td->SpinEditKopie->value();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void TFormS12::TiskSouhrnuStavu(int zpus, bool& konecTisk)
{
    konecTisk = true;
    if (PageControl1->currentIndex() != StrStavy) PageControl1->setCurrentIndex(StrStavy);
    TStrankaStavu* s = StrankaStavu;
    // The page defines its tables when first shown: a result is a table with rows.
    const auto spocteno = [](const MemTable& t) { return t.isActive() && !t.IsEmpty(); };
    if (!s || (!spocteno(s->DatA61) && !spocteno(s->DatA63) && !spocteno(s->DatA65))) {
        ui::ShowMessage(QStringLiteral("Nebyl proveden výpočet stavu(obratu) zásob !"));
        return;
    }
    const stock::ZadaniObratu z = s->zadani();
    const auto datum = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    TiskovaUloha uloha;
    MemTable* data = nullptr;
    bool filtrMesicu = false;
    switch (s->RadioGroupA60->itemIndex()) {
    case TStrankaStavu::UcetniSkupiny:
        uloha.nazev = QStringLiteral("TSKLOBR3");
        data = &s->DatA65;
        break;
    case TStrankaStavu::Polozky:
        uloha.nazev = s->CheckBoxA63->isChecked() ? QStringLiteral("TSKLOBR2K") : QStringLiteral("TSKLOBR2");
        data = &s->DatA63;
        break;
    case TStrankaStavu::StatSkupiny1:
        uloha.nazev = QStringLiteral("TSKLOBR4");
        data = &s->DatA63;
        break;
    default:
        if (s->CheckBoxA61->isChecked()) {
            uloha.nazev = QStringLiteral("TSKLOBR1");
            data = &s->DatA62;
            filtrMesicu = true;
        } else {
            uloha.nazev = QStringLiteral("TSKLSTA") + QString::number(qBound(0, s->RadioGroupA61->itemIndex(), 2) + 1);
            data = &s->DatA61;
        }
        break;
    }
    if (!spocteno(*data)) {
        ui::ShowMessage(QStringLiteral("Nebyl proveden výpočet stavu(obratu) zásob !"));
        return;
    }
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), datum(z.datum1), datum(z.datum2), z.sklad1, z.sklad2,
                                  z.sk1,       z.sk2,            z.stat3,          z.stat1};
    uloha.radky = data;
    if (TFormTD1* td = VratFormTD1(); td && td->SpinEditKopie) uloha.kopie = td->SpinEditKopie->value();
    uloha.tiskarna = AktualniTiskarna();
    // The months printed end with the month of the range's end; the grid shows them all again after.
    const int doObdobi = z.datum2.isValid() ? z.datum2.year() * 100 + z.datum2.month() : 999999;
    if (filtrMesicu) {
        data->setFilter([doObdobi](const MemTable& t) { return t.FieldByName(QStringLiteral("OBDOBI")).AsInteger() <= doObdobi; });
        data->setFiltered(true);
    }
    // The grids stay where they are while the report walks the rows.
    data->DisableControls();
    SpustSestavu(uloha, zpus);
    data->EnableControls();
    if (filtrMesicu) s->FiltrujObdobiSkladu();
}

void TFormS12::TiskZmenCen(int zpus, bool& konecTisk)
{
    konecTisk = true;
    TFormSDT d(this);
    const QDate zacatek = QDate::fromString(QString::number(TS001.Obdobi) + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
    d.Predvolby(zacatek.isValid() ? zacatek : QDate(programtime::today().year(), 1, 1), programtime::today());
    stock::VolbyZmenCen v;
    for (;;) {
        if (SpustDialog(d) != QDialog::Accepted) return;
        d.volby(v);
        const QString chyba = stock::KontrolaZmenCen(v);
        if (chyba.isEmpty()) break;
        ui::ShowMessage(chyba);
    }
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        stock::NactiZmenyCen(tr, v, DatZmenCen);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Nelze připravit přehled změn cen !\n") + QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = stock::SablonaZmenCen(v);
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str()} + stock::ParametryZmenCen(v);
    uloha.radky = &DatZmenCen;
    if (TFormTD1* td = VratFormTD1(); td && td->SpinEditKopie) uloha.kopie = td->SpinEditKopie->value();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void TFormS12::TiskDokladuPohybu()
{
    if (!FormS01) return;
    TPoleTisku pole{};
    int pocet = 0;
    // On the card page the movement the card frame stands on, of the year or of the archive.
    if (PageControl1->currentIndex() == StrDetail && FrameSF2) {
        const bool archiv = FrameSF2->PageControlSF21->currentIndex() == TFrameSF2::ZalArchiv;
        stock::TiskDokl2(FormS01->Ramec(), pole, pocet, archiv ? &FrameSF2->DatSA22 : &FrameSF2->DatS22A, this, archiv);
        return;
    }
    // On the list page the movement under the list, its document number alone.
    MemTable radek(QStringLiteral("DatDokladu"));
    const bool jeRadek = pFIBDataSet2 && pFIBDataSet2->Active() && pFIBDataSet2->current() >= 0;
    if (jeRadek) {
        const QString cislo = pFIBDataSet2->FieldText(QStringLiteral("DOKLAD")).trimmed();
        if (!cislo.isEmpty()) radek.addField(QStringLiteral("DOKLAD"), MemFieldType::LargeInt, 0);
        radek.Open();
        if (!cislo.isEmpty()) {
            radek.Append();
            radek.FieldByName(QStringLiteral("DOKLAD")).setAsString(cislo);
            radek.Post();
        }
    }
    const bool archiv = TabControlH1 && TabControlH1->currentIndex() == 2;
    stock::TiskDokl2(FormS01->Ramec(), pole, pocet, jeRadek ? &radek : nullptr, this, archiv);
}
