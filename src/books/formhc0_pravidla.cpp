// The rules of particular lists in the code-list window: tabs, column layouts,
// values of a new row, required fields and the Enter checks against other
// code lists.
#include <algorithm>
#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include "books/formhc0.h"
#include "books/pravidlaciselniku.h"
#include "books/sloupce.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "shared/journal/log.h"
#include "shared/records/paramrow.h"
#include "shared/context/th002.h"

namespace hc0 {

// A field that exists in the list is set; lists without it are left alone.
void nastav(MemTable& t, const char* pole, const QString& hodnota)
{
    const QString p = QLatin1String(pole);
    if (t.hasField(p)) t.FieldByName(p).setAsString(hodnota);
}

bool jePrazdne(const MemTable& t, const QString& pole)
{
    return !t.hasField(pole) || t.FieldByName(pole).isNull() || t.FieldByName(pole).AsString().trimmed().isEmpty();
}

// The tab sets: a tab filters the list by the value of a column, or shows
// another list under the same name, or only chooses a column layout.
struct SadaZalozek {
    QStringList nazvy;
    int start = 0;
    QString pole;           // filtered column
    QStringList hodnoty;    // the column's value per tab
    QStringList tabulky;    // the list each tab shows
    QStringList klice;      // and its sort keys
};

// Tabs that only choose the column layout.
SadaZalozek rozlozeni(const QStringList& nazvy)
{
    SadaZalozek s;
    s.nazvy = nazvy;
    return s;
}

// Tabs that filter the list by the value of a column.
SadaZalozek filtr(const QStringList& nazvy, int start, const QString& pole, const QStringList& hodnoty)
{
    SadaZalozek s = rozlozeni(nazvy);
    s.start = start;
    s.pole = pole;
    s.hodnoty = hodnoty;
    return s;
}

// Tabs that each show a list of their own.
SadaZalozek seznamy(const QStringList& nazvy, const QStringList& tabulky, const QStringList& klice)
{
    SadaZalozek s = rozlozeni(nazvy);
    s.tabulky = tabulky;
    s.klice = klice;
    return s;
}

SadaZalozek zalozky(const QString& tab, const QString& nazev)
{
    // A module's list with tabs of its own.
    if (const TPravidlaCiselniku& p = PravidlaCiselniku(tab); !p.zalozky.isEmpty()) {
        SadaZalozek s = rozlozeni(p.zalozky);
        s.start = p.prvniZalozka;
        s.pole = p.poleZalozky;
        s.hodnoty = p.hodnotyZalozek;
        return s;
    }
    if (tab == QLatin1String("HC01")) return rozlozeni({"Základní", "Výkazy"});
    if (tab == QLatin1String("HC04"))
        return filtr({"Vtah", "Stav", "Zkratka", "Typ události"}, 0, "DRUH", {"VZTAH", "STAV", "ZKRAT", "TYPU"});
    if (nazev == QStringLiteral("Měny, kurzy")) return seznamy({"Měny", "Historie kurzů"}, {"HS03", "HS04"}, {"KOD", "KOD"});
    if (nazev == QStringLiteral("Územní členění"))
        return seznamy({"Obce", "Okresy", "Území"}, {"HS06", "HS08", "HS05"}, {"MISTO", "OKRES", "UZEMI"});
    return {};
}

using Kdy = KdyKontrolaCiselniku;

// Enter in a column of a list checks the value against another code list;
// the modules add the checks of their own lists.
const TKontrolaCiselniku kKontrolyEnter[] = {
    {"HC06", "UCETDPH", "HC01", "UCET", false, Kdy::Vzdy},
    {"HC07", "KOD", "HC03", "KOD", false, Kdy::Vzdy},
};

// Whether the firm database has the table: lists of modules that are not
// there are not checked.
bool existujeTabulka(const QString& tabulka)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    return db::tableExists(tr, tabulka.toUpper());
}

void hlasChybu(const std::exception& e)
{
    const QString text = errorText(e);
    ZapisLog(text);
    ui::ShowMessage(text);
}

} // namespace hc0

void TFormHC0::nastavZalozky()
{
    const hc0::SadaZalozek s = hc0::zalozky(Tabulka, NazevTabulky);
    const QSignalBlocker blok(TabControl1);
    while (TabControl1->count() > 0) TabControl1->removeTab(0);
    for (const QString& n : s.nazvy) TabControl1->addTab(n);
    TabControl1->setVisible(!s.nazvy.isEmpty());
    if (!s.nazvy.isEmpty()) TabControl1->setCurrentIndex(s.start);
}

void TFormHC0::pripravZalozku()
{
    const int i = TabControl1->currentIndex();
    const TPravidlaCiselniku& p = PravidlaCiselniku(Tabulka);
    if (p.trideni)
        if (const QString t = p.trideni(i); !t.isEmpty()) Trideni = t;
    if (p.mazaniNaZalozce) btnVymazat->setEnabled(p.mazaniNaZalozce(i));
    trid1 = Trideni.section(u';', 0, 0).trimmed().toUpper();
}

// The tab's filter over the list (after every opening); a list of every
// statement type by the window's type.
void TFormHC0::pouzijZalozku()
{
    const hc0::SadaZalozek s = hc0::zalozky(Tabulka, NazevTabulky);
    const int i = TabControl1->currentIndex();
    const TPravidlaCiselniku& p = PravidlaCiselniku(Tabulka);
    const auto maPole = [this](const QStringList& pole) {
        return std::all_of(pole.begin(), pole.end(), [this](const QString& f) { return DatCis.hasField(f); });
    };
    if (p.podleTypuVykazu && DatCis.hasField(QStringLiteral("TYP"))) {
        const QString typ = QString::number(TypVykazu);
        DatCis.setFilter([typ](const MemTable& t) { return t.FieldByName(QStringLiteral("TYP")).AsString() == typ; });
    } else if (p.radekNaZalozce && i >= 0 && i < p.zalozky.size() && maPole(p.poleFiltru)) {
        DatCis.setFilter([radek = p.radekNaZalozce, i](const MemTable& t) { return radek(t, i); });
    } else if (!s.pole.isEmpty() && i >= 0 && i < s.hodnoty.size() && DatCis.hasField(s.pole)) {
        const QString pole = s.pole, hodnota = s.hodnoty[i];
        DatCis.setFilter([pole, hodnota](const MemTable& t) {
            return t.FieldByName(pole).AsString().trimmed().compare(hodnota, Qt::CaseInsensitive) == 0;
        });
    }
    PocetVet1 = DatCis.RecordCount();
}

void TFormHC0::zalozkaZmenena(int i)
{
    if (!DatCis.isActive()) return;
    UlozitZmeny();
    // A tab that shows another list switches to it under the same name.
    const hc0::SadaZalozek s = hc0::zalozky(Tabulka, NazevTabulky);
    if (i >= 0 && i < s.tabulky.size()) {
        PrepniCis(s.tabulky[i], NazevTabulky, s.klice[i]);
        return;
    }
    const bool opravy = opravy_;
    pripravZalozku();
    otevriData();
    NastavDBGrid();
    if (!opravy) rezimProhlizeni();
    if (model->rowCount() > 0) CRDBGrid1->setCurrentIndex(model->index(DatCis.RecNo() - 1, 0));
}

QString TFormHC0::variantaSloupcu() const
{
    const int i = TabControl1->currentIndex();
    if (Tabulka == QLatin1String("HC01")) return i == 1 ? QStringLiteral("B") : QStringLiteral("A");
    if (const TPravidlaCiselniku& p = PravidlaCiselniku(Tabulka); p.varianta) return p.varianta(i);
    return QStringLiteral("A");
}

void TFormHC0::NastavDBGrid()
{
    TSloupce sloupce;
    if (DatCis.isActive() && PlatnyNazevTabulky(Tabulka))
        ColumnsInit(sloupce, Tabulka, Tabulka, variantaSloupcu(), 2, Trideni);
    QStringList pole;
    QList<int> sirky;
    for (const auto& s : sloupce) {
        const int i = DatCis.fieldIndex(s.field);
        if (i < 0 || !DatCis.fieldDef(i).visible || pole.contains(DatCis.fieldDef(i).name)) continue;
        pole << DatCis.fieldDef(i).name;
        sirky << s.width;
        if (!s.title.isEmpty()) DatCis.fieldDef(i).displayLabel = s.title;
    }
    if (pole.isEmpty()) {   // no layout stored: every field of the list
        sirky.clear();
        for (int i = 0; i < DatCis.fieldCount(); ++i)
            if (DatCis.fieldDef(i).visible) {
                pole << DatCis.fieldDef(i).name;
                sirky << 0;
            }
    }
    if (const TPravidlaCiselniku& p = PravidlaCiselniku(Tabulka); p.skryteSloupce)
        for (const QString& skryty : p.skryteSloupce(TabControl1->currentIndex())) {
            const int i = pole.indexOf(skryty);
            if (i < 0) continue;
            pole.removeAt(i);
            sirky.removeAt(i);
        }
    model->setColumns(pole);
    for (int i = 0; i < sirky.size(); ++i)
        if (sirky[i] > 0) CRDBGrid1->setColumnWidth(i, sirky[i]);
    CRDBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ObarviTitulky(*model, Trideni);
}

QStringList TFormHC0::povinnaPole() const
{
    QStringList r;
    const QStringList klice = klicePole();
    // A list keyed by ID is numbered by the database (its trigger gives a new row its number).
    if (!klice.isEmpty() && klice.first() != QLatin1String("ID")) r << klice.first();
    if (Tabulka == QLatin1String("HC04")) r << QStringLiteral("KOD");
    const TPravidlaCiselniku& p = PravidlaCiselniku(Tabulka);
    r << p.povinnaPole;
    if (p.povinnaPoleZalozky) r << p.povinnaPoleZalozky(TabControl1->currentIndex());
    r.removeDuplicates();
    return r;
}

void TFormHC0::nastavUdalosti()
{
    DatCis.OnNewRecord = [this](MemTable& t) {
        const hc0::SadaZalozek s = hc0::zalozky(Tabulka, NazevTabulky);
        const int i = TabControl1->currentIndex();
        if (Tabulka == QLatin1String("HC01")) {
            hc0::nastav(t, "TYP", "0");
            hc0::nastav(t, "SALDO", "0");
            hc0::nastav(t, "DAN", "N");
            hc0::nastav(t, "STRVYK", "N");
            hc0::nastav(t, "ZAK", "N");
            hc0::nastav(t, "UCTO", "N");
            hc0::nastav(t, "ZTYP", "0");
        } else if (!s.pole.isEmpty() && i >= 0 && i < s.hodnoty.size()) {
            if (t.hasField(s.pole)) t.FieldByName(s.pole).setAsString(s.hodnoty[i]);
        }
        const TPravidlaCiselniku& p = PravidlaCiselniku(Tabulka);
        if (!p.noveHodnoty.empty() || p.podleTypuVykazu || !p.prazdneNove.isEmpty()) {
            for (const auto& [pole, hodnota] : p.noveHodnoty)
                if (t.hasField(pole)) t.FieldByName(pole).setAsString(hodnota);
            for (const QString& pole : p.prazdneNove)
                if (t.hasField(pole)) t.FieldByName(pole).Clear();
            if (p.podleTypuVykazu) hc0::nastav(t, "TYP", QString::number(TypVykazu));
        }
        if (p.prazdneNoveZalozky)
            for (const QString& pole : p.prazdneNoveZalozky(i))
                if (t.hasField(pole)) t.FieldByName(pole).Clear();
    };
    // A row without a required field is not taken: the user is told which, and
    // the row stays in editing so that nothing typed is lost.
    DatCis.BeforePost = [this](MemTable& t) {
        // Dropped by the window's own rule: the post finds the edit ended.
        if (!PredUlozenimRadku(t)) return t.Cancel();
        for (const QString& p : povinnaPole())
            if (t.hasField(p) && hc0::jePrazdne(t, p)) {
                ui::ShowMessage(QStringLiteral("Není vyplněn povinný údaj ") + p + QStringLiteral(" !"));
                MemTable::Abort();
            }
        if (const TPravidlaCiselniku& p = PravidlaCiselniku(Tabulka); p.kontrolaRadku)
            if (const QString zprava = p.kontrolaRadku(t); !zprava.isEmpty()) {
                ui::ShowMessage(zprava);
                MemTable::Abort();
            }
        if (const TPravidlaCiselniku& p = PravidlaCiselniku(Tabulka); p.doplnRadek)
            if (const QString zprava = p.doplnRadek(t, t.state() == MemTable::State::Insert); !zprava.isEmpty()) {
                ui::ShowMessage(zprava);
                MemTable::Abort();
            }
        DatCisBeforePost(t, t.state() == MemTable::State::Insert);
        if (t.FieldByName(kPoleId).isNull()) {
            t.FieldByName(kPoleId).setAsInteger(pristiId_);
            nove_.insert(pristiId_++);
        }
    };
    // DatCisF4 keeps the row that F4 copies from: the row saved last, the row
    // the cursor moved to while browsing, or the row above one being edited.
    DatCis.AfterPost = [this](MemTable& t) {
        QVariantList hodnoty;
        const int id = t.FieldByName(kPoleId).AsInteger();
        for (int i = 0; i < t.fieldCount(); ++i)
            if (t.fieldDef(i).name != kPoleId) hodnoty << t.field(i).AsVariant();
        zmenene_[id] = hodnoty;
        if (DatCisF4.isActive()) PridejVetu(t, DatCisF4);
    };
    DatCis.BeforeEdit = [this](MemTable& t) {
        if (DatCisF4.isActive()) KopirujPredchozi(t, DatCisF4);
    };
    DatCis.AfterScroll = [this](MemTable& t) {
        if (t.ControlsDisabled()) return;
        ukazPozici();
        if (t.state() == MemTable::State::Browse && !t.IsEmpty() && DatCisF4.isActive()) PridejVetu(t, DatCisF4);
    };
    DatCis.BeforeDelete = [this](MemTable& t) {
        if (t.FieldByName(kPoleId).isNull()) return;
        const int id = t.FieldByName(kPoleId).AsInteger();
        zmenene_.erase(id);
        if (nove_.erase(id) == 0) smazane_.insert(id);
    };
    pouzijZalozku();
}

bool TFormHC0::novyRadek() const
{
    if (DatCis.state() == MemTable::State::Insert) return true;
    const MemField id = DatCis.FieldByName(kPoleId);
    return id.isNull() || nove_.count(id.AsInteger()) > 0;
}

void TFormHC0::Enter()
{
    if (!DatCis.isActive() || (DatCis.IsEmpty() && DatCis.state() != MemTable::State::Insert)) return;
    const QModelIndex cur = CRDBGrid1->currentIndex();
    const QString pole = cur.isValid() ? model->fieldName(cur.column()).toUpper() : QString();
    if (!pravidlaEnter(pole)) return;
    dalsiSloupec();
}

bool TFormHC0::pravidlaEnter(const QString& pole)
{
    if (Tabulka == QLatin1String("HC01") && pole == QLatin1String("UCET") && novyRadek()) zatridUcet();
    const TPravidlaCiselniku& p = PravidlaCiselniku(Tabulka);
    if (!p.jedinecnySloupec.isEmpty() && pole == p.jedinecnySloupec && !hodnotaVolna(p)) return false;
    std::vector<TKontrolaCiselniku> kontroly(std::begin(hc0::kKontrolyEnter), std::end(hc0::kKontrolyEnter));
    kontroly.insert(kontroly.end(), KontrolyCiselniku().begin(), KontrolyCiselniku().end());
    for (const TKontrolaCiselniku& k : kontroly) {
        if (Tabulka != k.seznam || pole != k.sloupec) continue;
        switch (k.kdy) {
        case hc0::Kdy::Vzdy: break;
        case hc0::Kdy::MimoCtvrtouZalozku:
            if (TabControl1->currentIndex() == 3) continue;
            break;
        case hc0::Kdy::NeprazdnyCiselnik:
            if (VratPocetCis(k.ciselnik) <= 0) continue;
            break;
        case hc0::Kdy::JednoducheUcetnictvi:
            if (!TH002.JU) continue;
            break;
        case hc0::Kdy::PodvojneUcetnictvi:
            if (TH002.JU) continue;
            break;
        }
        // What the picker finds or the user chooses stands; the status is not needed.
        try {
            if (!hc0::existujeTabulka(k.ciselnik)) continue;
            uint8_t stav = 0;
            VyberZCiselniku(DatCis, pole, k.klic, k.ciselnik, QString(), k.vynutit, stav);
        } catch (const std::exception& e) {
            hc0::hlasChybu(e);
        }
        obnovRadek();
    }
    return true;
}

// A value of the list's unique column that the module finds taken is refused
// with the module's message.
bool TFormHC0::hodnotaVolna(const TPravidlaCiselniku& p)
{
    try {
        const MemField hodnota = DatCis.FieldByName(p.jedinecnySloupec);
        // A row of the list keeps its own value: only a new or changed value is looked up.
        const int i = klicZapisu_.indexOf(p.jedinecnySloupec);
        const MemField id = DatCis.FieldByName(kPoleId);
        if (i >= 0 && !id.isNull() && !nove_.count(id.AsInteger()) && size_t(id.AsInteger()) < puvodniKlice_.size()
            && puvodniKlice_[size_t(id.AsInteger())].value(i).toString().trimmed() == hodnota.AsString().trimmed())
            return true;
        const QString zprava = p.obsazeno ? p.obsazeno(hodnota) : QString();
        if (zprava.isEmpty()) return true;
        ui::ShowMessage(zprava);
        return false;
    } catch (const std::exception& e) {
        hc0::hlasChybu(e);
        return true;
    }
}

void TFormHC0::dalsiSloupec()
{
    const QModelIndex cur = CRDBGrid1->currentIndex();
    const int col = cur.isValid() ? cur.column() : 0;
    const int row = cur.isValid() ? cur.row() : qMax(0, DatCis.RecNo() - 1);
    if (col + 1 < model->columnCount()) {
        CRDBGrid1->setCurrentIndex(model->index(row, col + 1));
        return;
    }
    // The last column: the row is saved (a refusal was told and keeps the row),
    // then the next row, or a new one at the end of the list.
    if (DatCis.state() != MemTable::State::Browse && !DatCis.Post()) return;
    if (DatCis.RecNo() >= DatCis.RecordCount()) {
        DatCis.Append();
        model->obnov();
        CRDBGrid1->setCurrentIndex(model->index(model->radekZaznamu(), 0));
        return;
    }
    DatCis.Next();
    CRDBGrid1->setCurrentIndex(model->index(DatCis.RecNo() - 1, 0));
}

void TFormHC0::zatridUcet()
{
    if (DatCis.state() == MemTable::State::Browse) DatCis.Edit();
    QString ucet = DatCis.FieldByName(QStringLiteral("UCET")).AsString().trimmed();
    while (ucet.size() < 6) ucet += u'0';
    DatCis.FieldByName(QStringLiteral("UCET")).setAsString(ucet);
    const int trida = ucet.at(0).isDigit() ? ucet.at(0).digitValue() : 0;
    const QString skupina = ucet.left(2);
    if (trida <= 4) {
        static const QStringList saldokonto = {"31", "32", "33", "36", "37"};
        hc0::nastav(DatCis, "TYP", "5");
        hc0::nastav(DatCis, "SALDO", saldokonto.contains(skupina) ? "1" : "0");
        hc0::nastav(DatCis, "DAN", "N");
        hc0::nastav(DatCis, "STRVYK", "N");
        hc0::nastav(DatCis, "ZAK", "N");
        hc0::nastav(DatCis, "ZTYP", "0");
    } else if (trida == 5 || trida == 6) {
        const bool naklad = trida == 5;
        QString ztyp = naklad ? "1" : "2";
        if (skupina == (naklad ? "56" : "66")) ztyp = naklad ? "3" : "4";
        if (skupina == (naklad ? "58" : "68")) ztyp = naklad ? "5" : "6";
        hc0::nastav(DatCis, "TYP", naklad ? "1" : "2");
        hc0::nastav(DatCis, "ZTYP", ztyp);
        hc0::nastav(DatCis, "SALDO", "0");
        hc0::nastav(DatCis, "DAN", "A");
        hc0::nastav(DatCis, "STRVYK", "A");
        hc0::nastav(DatCis, "ZAK", "A");
    } else {
        hc0::nastav(DatCis, "TYP", skupina == QLatin1String("70") || skupina == QLatin1String("71") ? "7" : "6");
    }
    if (DatCis.hasField(QStringLiteral("SKUP")))
        DatCis.FieldByName(QStringLiteral("SKUP")).setAsInteger(ucet.mid(2, 4) == QLatin1String("0000") ? 1 : 0);
    obnovRadek();
}
