// The bill-of-materials book's prints.
#include "production/formv12.h"
#include "production/formv12_p.h"
#include <QLabel>
#include <QLineEdit>
#include "books/sloupce.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"

using namespace kusovnikokno;

// The report is chosen by how its trimmed, upper-cased name begins, so " tkusov11a" takes the
// TKUSOV11 branch. A name that fits no branch prints nothing.
void TFormV12::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    // Set before any branch, so an exit that prints nothing, shows a message or finds an unknown
    // name gives the caller the same answer.
    konecTisk = true;
    const QString r = rname.trimmed().toUpper();
    if (r.startsWith(QLatin1String("TKUSOV11")) || r.startsWith(QLatin1String("TKUSOV13"))) {
        // the bills of the marked items (or the current one), or of the current item alone
        const QString polozka = aktualniPolozka();
        // Marked items count for TKUSOV11 only: with three keys in f5key it gets three bills,
        // while TKUSOV13 gets the current item's alone. The list has at least one entry either
        // way, which front() below relies on.
        const QStringList polozky = r.startsWith(QLatin1String("TKUSOV11")) && !f5key.isEmpty() ? f5key : QStringList{polozka};
        if (polozky.front().isEmpty()) return;
        // A member, because the print job gets only a raw pointer to the table. tiskPodkladu fills
        // the same one, so its rows last until the next print that uses it.
        if (!DatTisk) DatTisk = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
        {
            // The block ends the reading transaction before the message or the print begins.
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            kusovniky::NactiTiskKusovniku(tr, polozky, *DatTisk);
        }
        if (DatTisk->IsEmpty()) return ui::ShowMessage(txtK("Sestava je prázdná !"));
        TiskovaUloha uloha;
        uloha.nazev = rname.trimmed();
        // The item, NAZEV and POPIS are those of the current row, even when the rows printed are
        // the bills of several marked items.
        uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), txtK("Kusovník položky"), polozka,
                                      pFIBDataSet1->FieldText(QStringLiteral("NAZEV")).trimmed(),
                                      pFIBDataSet1->FieldText(QStringLiteral("POPIS")).trimmed()};
        uloha.radky = DatTisk.get();
        uloha.tiskarna = AktualniTiskarna();
        SpustSestavu(uloha, zpus);
        return;
    }
    if (r.startsWith(QLatin1String("TKUSOV51"))) return ukazProtokoly(zpus, rname);
    if (r.startsWith(QLatin1String("TKUSOV12")) || r.startsWith(QLatin1String("TKUSOV14"))
        || r.startsWith(QLatin1String("TKUSOV31")) || r.startsWith(QLatin1String("TKUSOV91")))
        return tiskPodkladu(zpus, rname);
    if (!r.startsWith(QLatin1String("TKUSOV41"))) return;
    if (!spocteno_) return ui::ShowMessage(txtK("Kalkulace dosud nebyla vypočtena !"));
    if (!DatA52) DatA52 = std::make_unique<MemTable>(QStringLiteral("DatA52"));
    static const MemFieldSpec pole[] = {{"ZAKAZKA", MemFieldType::String, 10}, {"TYPPOL", MemFieldType::Integer, 0},
                                        {"CISLO", MemFieldType::String, 15},   {"CISLOKP", MemFieldType::Integer, 0},
                                        {"TYPKP", MemFieldType::String, 2},    {"NAZEVKP", MemFieldType::String, 40},
                                        {"HODNOTA", MemFieldType::String, 20}, {"TISK1", MemFieldType::Integer, 0}};
    // The table is reused from print to print, so its fields are defined anew each time. Without
    // clearing, a second print would add the same eight fields again.
    DatA52->clearFields();
    DatA52->addFields(pole);
    DatA52->Open();
    for (const RadekKalkulace& x : kalkulace_.V078) {
        DatA52->Append();
        DatA52->NastavPole(QStringLiteral("ZAKAZKA"), x.Zakazka);
        DatA52->NastavPole(QStringLiteral("TYPPOL"), x.TypPol);
        DatA52->NastavPole(QStringLiteral("CISLO"), x.Cislo);
        DatA52->NastavPole(QStringLiteral("CISLOKP"), x.CisloKP);
        DatA52->NastavPole(QStringLiteral("TYPKP"), x.TypKP);
        DatA52->NastavPole(QStringLiteral("NAZEVKP"), x.NazevKP);
        // HODNOTA is a text field, so the report gets the value already formatted by textKcK and
        // not as a number.
        DatA52->NastavPole(QStringLiteral("HODNOTA"), textKcK(x.Hodnota));
        DatA52->NastavPole(QStringLiteral("TISK1"), x.Tisk1);
        DatA52->Post();
    }
    // Appending leaves the table at its last row; the print is handed it at the first.
    DatA52->First();
    TiskovaUloha uloha;
    uloha.nazev = rname.trimmed();
    // The heading comes from the values kept for the calculation, not from the current row, which
    // may have moved to another item since.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), txtK("Kalkulace položky"), kalkPolozka_.Cislo,
                                  kalkNazev_, kalkPopis_, kalkMJ_, kusovniky::TextMnozstvi(kalkPolozka_.Mnoz),
                                  QString::number(kalkPolozka_.CisKV), LabelKalkPopisKV->text()};
    uloha.radky = DatA52.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

// TKUSOV31 prints DatA41 as it stands, while the other names refill DatTisk on each call.
void TFormV12::tiskPodkladu(int zpus, const QString& rname)
{
    const QString r = rname.trimmed().toUpper();
    TiskovaUloha uloha;
    uloha.nazev = rname.trimmed();
    const QStringList polozka{podkladPolozka_.cislo, podkladPolozka_.nazev, podkladPolozka_.popis, podkladPolozka_.mj,
                              kusovniky::TextMnozstvi(podkladMnoz_)};
    if (r.startsWith(QLatin1String("TKUSOV31"))) {
        // The order of the tests matters: the pointer must be tested before the table is asked
        // whether it is open and has rows.
        if (!DatA41 || !DatA41->isActive() || DatA41->IsEmpty()) return ui::ShowMessage(txtK("Sestava je prázdná !"));
        DatA41->First();
        uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str()};
        uloha.radky = DatA41.get();
    } else {
        if (!podkladSpocten_) return ui::ShowMessage(txtK("Výrobní podklad dosud nebyl vypočten !"));
        if (!DatTisk) DatTisk = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
        if (r.startsWith(QLatin1String("TKUSOV91"))) {
            // the comparison reads the user's own rows, written afresh for the production data shown
            zapisPodkladuP072();
            // Started only after zapisPodkladuP072 has returned, since a transaction begun earlier
            // might not see the rows just written.
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            vyrobnipodklad::NactiPorovnani(tr, *DatTisk);
            uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), txtK("porovnání se skutečným výdejem")} + polozka;
        } else {
            vyrobnipodklad::NaplnTisk(podklad_, *DatTisk);
            const QString druh = urovni_ == vyrobnipodklad::UrovniPolotovaru ? txtK("rozpis na polotovary")
                                                                            : txtK("rozpis na materiály");
            // The same eight values as for the comparison, with the text of EditPodklCislo2 as a
            // ninth. The parameters go by position, so anything new belongs at the end.
            uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), druh} + polozka
                              + QStringList{EditPodklCislo2->text().trimmed()};
        }
        if (DatTisk->IsEmpty()) return ui::ShowMessage(txtK("Sestava je prázdná !"));
        uloha.radky = DatTisk.get();
    }
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}
