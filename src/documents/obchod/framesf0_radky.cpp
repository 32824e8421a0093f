// Entering a line by item: Enter in the lines grid looks the typed barcode,
// number, name or description up in the picker and fills the line from the
// item found; a picker row is taken by Enter or a double click; a barcode
// nobody knew is stored with the item finally entered.
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include "platform/db/database.h"
#include "books/provadecukonu.h"
#include "documents/obchod/sluzbaramce.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/journal/log.h"
#include "shared/records/paramrow.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/filtryklaves.h"
#include "shared/text/rounding.h"
#include "shared/text/texts.h"
#include "documents/obchod/framesf0.h"
#include "documents/obchod/radekpolozky.h"
#include "documents/obchod/sluzbyskladu.h"
#include "books/vyber.h"

namespace {

using obchod::ramec::kDelkaCarKodu;

QString txt(const MemTable& t, const char* pole)
{
    return t.TextPole(QLatin1String(pole));
}

// The item number of a "+" (customs code) or "/" (designation) look-up; empty without a hit.
QString cisloPodle(bool celniKod, const QString& hodnota)
{
    return obchod::ramec::VeCteni(DataModule1->pFIBDBData, [&](db::Transaction& tr) {
        return obchod::ramec::CisloKartyPodle(tr, celniKod, hodnota);
    });
}

// The line service asks the user through the frame: questions and notices
// as message boxes.
class DotazyRamce final : public TDotazyUkonu {
public:
    bool Otazka(const QString& text, bool vychozi) override
    {
        return vychozi ? ui::Question(text) : ui::QuestionDefaultNo(text);
    }
    void Oznameni(const QString& text) override { ui::WarningBox(text); }
};

} // namespace

// ---------------------------------------------------------------- keys of the lines grid

void TFrameSF0::DBGridA2KeyPress(QChar key)
{
    if (!DSA2 || !DSA2->isActive()) return;
    const QString pole = poleA2();
    const QChar enter(13);
    if (key != enter) {
        // A barcode reader types through the Czech layout: its characters as the US layout gives them.
        if (key != QChar(27) && key != QChar(8) &&
            (pole == QLatin1String("CARKOD") || (pole == QLatin1String("CISLO") && TS002.CarKod1 > 2))) {
            const QChar m = PrevedZnakKlavesnice(key);
            if (m != key) {
                klavesaZrusena = true;
                if (!qobject_cast<QLineEdit*>(QApplication::focusWidget())) DBGridA2->edit(DBGridA2->currentIndex());
                if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()); e && !m.isNull()) e->insert(QString(m));
                return;
            }
        }
        const int f = DSA2->fieldIndex(pole);
        if (f >= 0) {
            const MemFieldType typ = DSA2->fieldDef(f).type;
            // Dates and times are filtered as typed; numbers are checked whole when the cell is left.
            if (typ == MemFieldType::Date || typ == MemFieldType::DateTime || typ == MemFieldType::Time) {
                QChar c = key;
                FiltrujPodleTypu(QApplication::focusWidget(), typ, c);
                if (c.isNull()) { klavesaZrusena = true; return; }
            }
        }
        if (pole == QLatin1String("MNOZ")) {
            // A key typed on the grid itself reaches the cell's editor next and is counted there.
            if (QApplication::focusWidget() != DBGridA2 || key == QLatin1Char('/') || key == QLatin1Char('*'))
                mnozTxt += key;
            klavesaMnozstvi(key);
        }
        return;
    }
    klavesaZrusena = true;
    if (vstupOdmitnut_) {   // the text typed was refused: the line stays where it is
        vstupOdmitnut_ = false;
        return;
    }
    try {
        if (DSA2->state() == MemTable::State::Browse) {
            if (DSA2->IsEmpty()) DSA2->Append();
            else DSA2->Edit();
        }
        enterVRadku(pole);
    } catch (const MemTableError& e) {
        ui::WarningBox(QString::fromUtf8(e.what()));
    }
}

// "/" and "*" in the quantity: packages and the alternative unit, or with
// Shift the weight conversion of the typed quantity; true when used up.
bool TFrameSF0::klavesaMnozstvi(QChar key)
{
    if (key != QLatin1Char('/') && key != QLatin1Char('*')) return false;
    if (shiftKey) {
        // acts as Enter on the quantity typed so far
        klavesaZrusena = true;
        ZapisEditorA2();
        DBGridA2KeyPress(QChar(13));
        return true;
    }
    klavesaZrusena = true;
    // What was typed into the cell so far is the packages for the dialog, not
    // the line's quantity: the cell is left without it.
    QString napsano;
    QWidget* editor = DBGridA2->indexWidget(DBGridA2->currentIndex());
    if (!editor) {
        QWidget* f = QApplication::focusWidget();
        if (f && f->parentWidget() == DBGridA2->viewport()) editor = f;
    }
    if (auto* e = qobject_cast<QLineEdit*>(editor)) {
        napsano = e->text().trimmed();
        QMetaObject::invokeMethod(DBGridA2, "closeEditor", Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::RevertModelCache));
    }
    mnozTxt.clear();
    // The dialog opens once the key has left the cell's editor.
    QPointer<TFrameSF0> ramec(this);
    const bool baleni = key == QLatin1Char('/');
    QMetaObject::invokeMethod(this, [ramec, baleni, napsano] {
        if (ramec) ramec->zadejMnozstviDialogem(baleni, napsano);
    }, Qt::QueuedConnection);
    return true;
}

// The package or other-unit dialog of the stock for the current line; a
// quantity confirmed there goes on as one typed into the cell with Enter.
void TFrameSF0::zadejMnozstviDialogem(bool baleni, const QString& napsano)
{
    if (!DSA2 || !DSA2->isActive()) return;
    MemTable& t = *DSA2;
    if (t.state() == MemTable::State::Browse && t.IsEmpty()) return;
    const auto& zadej = obchod::SluzbySkladu().zadejMnozstvi;
    // A line without an item has no packages nor other units.
    if (!zadej || !t.hasField(QStringLiteral("CISLO")) || txt(t, "CISLO").trimmed().isEmpty()) return;
    QString zprava;
    bool potvrzeno = false;
    try {
        potvrzeno = zadej(baleni, napsano, t, zprava);
    } catch (const std::exception& e) {
        ui::WarningBox(QString::fromUtf8(e.what()));
        return;
    }
    if (!zprava.isEmpty()) ui::ShowMessage(zprava);
    if (!potvrzeno || poleA2() != QLatin1String("MNOZ")) return;
    try {
        DBGridA2KeyPress(QChar(13));
    } catch (const MemTableError& e) {
        ui::WarningBox(QString::fromUtf8(e.what()));
    }
}

void TFrameSF0::enterVRadku(const QString& pole)
{
    MemTable& t = *DSA2;
    // While the picker shows another list (the item's order history) nothing is looked up.
    if (DataSourceA3 && DBGridA3->model() != DataSourceA3) {
        if (pole == QLatin1String("PROC")) enterSleva();
        dalsiSloupecA2();
        return;
    }
    if (pole == QLatin1String("SKLAD")) {
        const QString seznam = obchod::PovoleneSklady(tabA2, navratka);
        uint8_t stav = 0;
        VyberZCiselniku(t, pole, QStringLiteral("SKLAD"), QStringLiteral("SC04"),
                        seznam.isEmpty() ? QString() : obchod::ramec::DotazSkladu(seznam),
                        true, stav);
    }
    // The picker's search takes what the line holds.
    skl = txt(t, "SKLAD");
    cis = txt(t, "CISLO").trimmed();
    naz = txt(t, "NAZEV").trimmed();
    EditSklad->setText(txt(t, "SKLAD"));
    EditCislo->setText(txt(t, "CISLO").trimmed());
    EditNazev->setText(txt(t, "NAZEV").trimmed());
    EditPopis->setText(txt(t, "POPIS").trimmed());
    carKod = txt(t, "CARKOD").trimmed().toUpper();
    const bool shiftDrzen = QApplication::keyboardModifiers() & Qt::ShiftModifier;
    if (pole == QLatin1String("CARKOD") && !carKod.isEmpty()) {
        enterCarKod();
        return;
    }
    if (pole == QLatin1String("CISLO") && !txt(t, "CISLO").trimmed().isEmpty()) {
        if (enterCislo(shiftDrzen)) return;
    }
    const bool bezCisla = txt(t, "CISLO").trimmed().isEmpty();
    if (pole == QLatin1String("NAZEV") && !txt(t, "NAZEV").trimmed().isEmpty() && bezCisla) {
        hledejProRadek(1, TS001.TridPolNaz);
        EditPopis->clear();
        if (vyberMaRadky()) EditPopis->setFocus();
        else sloupecVpravoA2();
        return;
    }
    if (pole == QLatin1String("POPIS") && bezCisla) {
        hledejProRadek(2, TS001.TridPolPop);
        if (vyberMaRadky()) {
            if (!txt(t, "POPIS").trimmed().isEmpty()) fokusVyberu();
            else EditPopis->setFocus();
        } else {
            sloupecVpravoA2();
        }
        return;
    }
    if (pole == QLatin1String("MNOZ")) enterMnozstvi();
    if (pole == QLatin1String("PROC")) enterSleva();
    dalsiSloupecA2();
}

void TFrameSF0::enterCarKod()
{
    if (carKod.size() > kDelkaCarKodu) {
        ui::WarningBox(QStringLiteral("Čárový kód je delší než %1 znaků !").arg(kDelkaCarKodu));
        carKod.clear();
        vyberPoleA2(QStringLiteral("CARKOD"));
        return;
    }
    hledejProRadek(8, TS001.TridPolCar);
    const int radku = vyberMaRadky() ? DatPol->RecordCount() : 0;
    if (radku == 1) {
        NaplnPol();
        if (!UpravPopisPol(QStringLiteral("**"))) {
            vyberPoleA2(QStringLiteral("MNOZ"));
            carKod.clear();
        }
    } else if (radku > 1) {
        fokusVyberu();
        carKod.clear();
    } else {
        vyberPoleA2(QStringLiteral("CISLO"));
        ui::ShowMessage(QStringLiteral("Neznámý čárový kód !\rPo zadání položky bude zapsán !"));
        zapCarKod = true;
        carKod1 = carKod;
        carKod.clear();
    }
}

// The number column; false when the number is the one already on the line
// (nothing is refilled and Enter goes on as in other columns).
bool TFrameSF0::enterCislo(bool shiftDrzen)
{
    MemTable& t = *DSA2;
    QString cislo = txt(t, "CISLO").trimmed();
    if (cislo == cisE1 && !txt(t, "POPIS").trimmed().isEmpty() && !shiftDrzen) return false;
    int hledani = 0;
    if (cislo.startsWith(QLatin1Char('+')) || cislo.startsWith(QLatin1Char('/'))) {
        const QString bez = cislo.mid(1);
        const QString nalez = cislo.startsWith(QLatin1Char('+')) ? cisloPodle(true, bez) : cisloPodle(false, bez);
        cislo = nalez.isEmpty() ? bez : nalez;
        if (!nalez.isEmpty()) hledani = 9;
        t.FieldByName(QStringLiteral("CISLO")).setAsString(cislo);
        EditCislo->setText(cislo);
    }
    const int druhPred = druhVyberu();
    hledejProRadek(hledani, TS001.TridPolCis);
    if (vyberMaRadky() && najdiVeVyberu(cislo)) {
        NaplnPol();
        if (druhPred == 0 && druhVyberu() != 0) vratDruhVyberu();
        if (!UpravPopisPol(QStringLiteral("**"))) sloupecPoPolozce();
    } else if (vyberMaRadky()) {
        fokusVyberu();
    } else {
        sloupecVpravoA2();
    }
    return true;
}

// After an item: the reverse-charge code, the base of received invoices and
// cash documents, else the quantity.
void TFrameSF0::sloupecPoPolozce()
{
    if (ukazPDP && DSA2->hasField(QStringLiteral("KODPP"))) vyberPoleA2(QStringLiteral("KODPP"));
    else if (tabA2 == QLatin1String("H022") || tabA2 == QLatin1String("H026")) vyberPoleA2(QStringLiteral("KCBD"));
    else vyberPoleA2(QStringLiteral("MNOZ"));
}

void TFrameSF0::enterMnozstvi()
{
    MemTable& t = *DSA2;
    if (shiftKey && (mnozTxt.contains(QLatin1Char('/')) || mnozTxt.contains(QLatin1Char('*'))) &&
        t.hasField(QStringLiteral("VAHA")) && t.FieldByName(QStringLiteral("VAHA")).AsCurrency() > Currency()) {
        QString typed = mnozTxt;
        typed.remove(QLatin1Char('/')).remove(QLatin1Char('*'));
        const auto q = Currency::parse(typed.trimmed());
        const Currency mnoz = q ? *q : t.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
        const Currency vaha = t.FieldByName(QStringLiteral("VAHA")).AsCurrency();
        const bool kg = txt(t, "MJ").trimmed().toUpper() == QLatin1String("KG");
        t.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Zaokrouhli(-3, kg ? mnoz / vaha : mnoz * vaha));
        shiftKey = false;
    }
    const Currency mnoz = t.hasField(QStringLiteral("MNOZ")) ? t.FieldByName(QStringLiteral("MNOZ")).AsCurrency() : Currency();
    if (mnoz.raw() % Currency::Scale != 0 && txt(t, "MJ").trimmed().toUpper() == QLatin1String("KS"))
        ui::WarningBox(QStringLiteral("POZOR ! Položka je evidována v kusech\ra zadané množství není celé číslo !!!"));
    if (tabA2 == QLatin1String("S044") && DSA1 && DSA1->hasField(QStringLiteral("DRUHOBJ")) &&
        DSA1->FieldByName(QStringLiteral("DRUHOBJ")).AsString() == QLatin1String("D") && t.hasField(QStringLiteral("MNOZPOZ")) &&
        t.FieldByName(QStringLiteral("MNOZPOZ")).AsCurrency() < mnoz)
        ui::WarningBox(QStringLiteral("Objednáváte víc než zbývá v rámcové objednávce !"));
}

// The discount column: the selling price from the reference price less the discount.
void TFrameSF0::enterSleva()
{
    MemTable& t = *DSA2;
    if (tabA2 != QLatin1String("S042") && tabA2 != QLatin1String("S046") && tabA2 != QLatin1String("H024")) return;
    if (txt(t, "ZMENA") == QLatin1String("W")) return;
    auto c = [&](const char* p) { return t.hasField(QLatin1String(p)) ? t.FieldByName(QLatin1String(p)).AsCurrency() : Currency(); };
    const bool sDPH = TypyCenSDPH.split(QLatin1Char(',')).contains(typCeny.trimmed()) && !typCeny.trimmed().isEmpty();
    Currency zaklad = sDPH ? c("MPCENAD") : c("MPCENA");
    if (c("DCENA") > Currency()) zaklad = c("DCENA");
    const Currency sto = Currency::fromInt(100);
    const Currency cena = ZaokrouhliCenu(zaklad * (sto - c("PROC")) / sto);
    const char* cil = sDPH ? "PCENAD" : "PCENA";
    if (t.hasField(QLatin1String(cil))) t.FieldByName(QLatin1String(cil)).setAsCurrency(cena);
    if (tabA2 == QLatin1String("S046") && t.hasField(QStringLiteral("PCENA"))) t.FieldByName(QStringLiteral("PCENA")).setAsCurrency(cena);
    if (tabA2 == QLatin1String("S042") && t.hasField(QStringLiteral("CENACELK"))) {
        const Currency jedn = TS001.ObjPPCena == 1 ? c("PCENAD") : c("PCENA");
        Currency celk = c("MNOZ") * jedn;
        if (txt(t, "MJ").trimmed() == QLatin1String("%")) celk = celk / sto;
        t.FieldByName(QStringLiteral("CENACELK")).setAsCurrency(Zaokrouhli(-2, celk));
    }
}

// ---------------------------------------------------------------- the item into the line

void TFrameSF0::NaplnPol()
{
    if (!DSA2 || !DSA2->isActive() || !vyberMaRadky() || !S003) return;
    obchod::KontextRadku k;
    k.tabA2 = tabA2;
    k.typCeny = typCeny;
    k.S003 = S003;
    k.kartySkladu = druhVyberu() == 0;
    k.druhHledani = hledej;
    k.navratka = navratka;
    k.blokPCena = blokPCena;
    k.ukazPDP = ukazPDP;
    k.hlavicka = DSA1;
    DotazyRamce dotazy;
    const obchod::VysledekRadku v = obchod::NaplnRadek(*DSA2, [this](const QString& p) { return poleVyberu(p); }, k, dotazy);
    if (!v.vyplneno) return;
    ukazPDP = v.ukazPDP;
    if (k.kartySkladu) stat_1 = v.stat_1, stat_2 = v.stat_2, stat_3 = v.stat_3, cisd_1 = v.cisd_1;
    if (v.prebudovatMrizku) DBGridA2Init(DBGridA2, tabA2);
    if (tabA2 == QLatin1String("S042") || tabA2 == QLatin1String("S046") || tabA2 == QLatin1String("H024")) zobrazCenuMJ(v.dcena);
    if (tabA2 == QLatin1String("S044")) UkazStavVObj(*DSA2);
    if (TS001.DuplicitaPol > 0 && tabA2.startsWith(QLatin1String("S04")))
        ui::ShowMessage(QStringLiteral("Kontrola duplicity položek dokladu zatím není k dispozici."));
}

void TFrameSF0::zobrazCenuMJ(Currency dcena)
{
    if (QLabel* p = StatusPanel(2)) p->setText(QStringLiteral(" Cena/MJ: ") + dcena.toString(2, QLatin1Char(',')));
}

void TFrameSF0::NaplnPol1()
{
    if (!vyberMaRadky() || !DSA2) return;
    if (druhVyberu() == 3) {
        NaplnTxt();
        NastavText();
        return;
    }
    if (PredVzetimZVyberu()) return;
    // An empty document gets its first line for the row.
    if (DSA2->state() == MemTable::State::Browse && DSA2->IsEmpty()) DSA2->Append();
    NaplnPol();
    if (DSA2->state() != MemTable::State::Browse) {
        try {
            DSA2->Post();
        } catch (const MemTableError&) {   // the line stays being entered
        }
    }
    PageControlA1->setCurrentIndex(0);
    DBGridA2->setFocus();
    if (!UpravPopisPol(QStringLiteral("**"))) {
        if (tabA2 == QLatin1String("H022") || tabA2 == QLatin1String("H026")) vyberPoleA2(QStringLiteral("KCBD"));
        else vyberPoleA2(QStringLiteral("MNOZ"));
    }
}

void TFrameSF0::NaplnTxt()
{
    if (!DSA1 || !DSA1->isActive() || !DSA1->hasField(QStringLiteral("TEXT1"))) return;
    const QString text = poleVyberu(QStringLiteral("POZNAMKA2")).toString();
    const bool dolni = poleVyberu(QStringLiteral("NAZEV")).toString().toUpper().startsWith(QLatin1String("DOLN"));
    if (DSA1->state() == MemTable::State::Browse) DSA1->Edit();
    const QString cil = dolni && DSA1->hasField(QStringLiteral("TEXT2")) ? QStringLiteral("TEXT2") : QStringLiteral("TEXT1");
    DSA1->FieldByName(cil).setAsString(text);
    if (tabA2 == QLatin1String("S044") && DSA1->hasField(QStringLiteral("POZNAMKA")))
        DSA1->FieldByName(QStringLiteral("POZNAMKA")).setAsString(text);
}

bool TFrameSF0::UpravPopisPol(const QString& znacka)
{
    if (!DSA2 || !DSA2->isActive() || znacka.isEmpty() || !DSA2->hasField(QStringLiteral("POPIS"))) return false;
    QString popis = DSA2->FieldByName(QStringLiteral("POPIS")).AsString();
    if (!popis.contains(znacka)) return false;
    if (DSA2->state() == MemTable::State::Browse) DSA2->Edit();
    popis.remove(znacka);
    DSA2->FieldByName(QStringLiteral("POPIS")).setAsString(popis);
    vyberPoleA2(QStringLiteral("POPIS"), true);
    return true;
}

// ---------------------------------------------------------------- a new barcode

void TFrameSF0::ZapisCarKod(const QString& cisPol1)
{
    zapCarKod = false;
    const QString kod = carKod1.trimmed();
    const QString cislo = cisPol1.trimmed();
    if (kod.isEmpty() || cislo.isEmpty()) return;
    const TVysledekUkonu v = obchod::ramec::ZapisCarovyKod(DataModule1->pFIBDBData, cislo, kod);
    if (v.hotovo()) {
        carKod1.clear();
        return;
    }
    // The runner has recorded the failure; the frame shows it.
    errText = v.chyba;
    msgText = v.zprava;
    ui::ShowMessage(msgText);
}
