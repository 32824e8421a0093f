// The rules of particular lists in the code-list window: tabs, values of a new
// row, required fields, the Enter rules, and the writing of the changes.
#include <QHeaderView>
#include <QTabBar>
#include <QTableView>
#include "books/formhc0.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"

namespace hc0 {

const QString kPoleId = QStringLiteral("__ID");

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

// The tab sets and the value each tab selects in its column.
struct SadaZalozek {
    QStringList nazvy;
    int start = 0;
    QString pole;          // filtered column; empty = the tab chooses only a layout
    QStringList hodnoty;   // the column's value per tab
};

SadaZalozek zalozky(const QString& tab, const QString& nazev)
{
    const QStringList roky = {"1995", "1999", "2004", "2005", "2008"};
    if (tab == QLatin1String("HC01")) return {{"Základní", "Výkazy"}, 0, {}, {}};
    if (tab == QLatin1String("HC04"))
        return {{"Vtah", "Stav", "Zkratka", "Typ události"}, 0, "DRUH", {"VZTAH", "STAV", "ZKRAT", "TYPU"}};
    if (tab == QLatin1String("IC04") || tab == QLatin1String("IC05"))
        return {{"Od 1995", "Od 1999", "Od 2004", "Od 2005", "Od 2008"}, 4, "ROK", roky};
    if (tab == QLatin1String("SC09")) return {{"Skupina 1", "Skupina 2", "Skupina 3"}, 0, "DRUH", {"1", "2", "3"}};
    if (tab == QLatin1String("UC10")) return {{"Názvy řádků", "Nápočty výkazů"}, 0, {}, {}};
    if (tab == QLatin1String("S010"))
        return {{"Vystavené faktury", "Přijaté faktury", "Pokladny", "Předkontace banky", "Pořizovací náklady",
                 "Textové položky"},
                0, "DRUH", {"9", "5", "6", "4", "8", "7"}};
    if (tab == QLatin1String("SC07"))
        return {{"Dealer - kategorie", "Dealer - položka", "Odběratel - kategorie", "Odběratel - položka"}, 0, {}, {}};
    if (nazev == QLatin1String("Měny, kurzy")) return {{"Měny", "Historie kurzů"}, 0, {}, {}};
    if (nazev == QLatin1String("Územní členění")) return {{"Obce", "Okresy", "Území"}, 0, {}, {}};
    return {};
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

// The tab's filter over the list (after every opening); UC10 by the statement type.
void TFormHC0::pouzijZalozku()
{
    const hc0::SadaZalozek s = hc0::zalozky(Tabulka, NazevTabulky);
    const int i = TabControl1->currentIndex();
    if (Tabulka == QLatin1String("UC10") && DatCis.hasField(QStringLiteral("TYP"))) {
        const QString typ = QString::number(TypVykazu);
        DatCis.setFilter([typ](const MemTable& t) { return t.FieldByName(QStringLiteral("TYP")).AsString() == typ; });
    } else if (!s.pole.isEmpty() && i >= 0 && i < s.hodnoty.size() && DatCis.hasField(s.pole)) {
        const QString pole = s.pole, hodnota = s.hodnoty[i];
        DatCis.setFilter([pole, hodnota](const MemTable& t) {
            return t.FieldByName(pole).AsString().trimmed().compare(hodnota, Qt::CaseInsensitive) == 0;
        });
    }
    PocetVet1 = DatCis.RecordCount();
}

void TFormHC0::zalozkaZmenena(int)
{
    if (!DatCis.isActive()) return;
    UlozitZmeny();
    const bool opravy = opravy_;
    otevriData();
    NastavDBGrid();
    ObarviTitulky(*model, Trideni);
    if (!opravy) rezimProhlizeni();
}

void TFormHC0::NastavDBGrid()
{
    model->setColumns({});
    CRDBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

QStringList TFormHC0::povinnaPole() const
{
    QStringList r;
    const QStringList klice = klicePole();
    if (!klice.isEmpty()) r << klice.first();
    if (Tabulka == QLatin1String("HC04")) r << QStringLiteral("KOD");
    if (Tabulka == QLatin1String("V021")) r << QStringLiteral("ZAKAZKA");
    if (Tabulka == QLatin1String("SC07")) {
        static const QStringList poTabu[] = {{"DEALER", "KATSLEV"}, {"DEALER", "CISLO"}, {"NAZEVDO", "KATSLEV"},
                                             {"NAZEVDO", "CISLO"}};
        const int i = TabControl1->currentIndex();
        if (i >= 0 && i < 4) r << poTabu[i];
    }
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
        if (Tabulka == QLatin1String("S010")) {
            hc0::nastav(t, "TYPC", "1");
            hc0::nastav(t, "TYP1", "1");
            hc0::nastav(t, "TYP2", "1");
            hc0::nastav(t, "TYPD", "2");
            hc0::nastav(t, "SK", "01");
        } else if (Tabulka == QLatin1String("UC10")) {
            hc0::nastav(t, "TYP", QString::number(TypVykazu));
        } else if (Tabulka == QLatin1String("V021") && t.hasField(QStringLiteral("DATPRE"))) {
            t.FieldByName(QStringLiteral("DATPRE")).Clear();
        }
    };
    // A row without a required field is not taken: the user is told which, and
    // the row stays in editing so that nothing typed is lost.
    DatCis.BeforePost = [this](MemTable& t) {
        for (const QString& p : povinnaPole())
            if (t.hasField(p) && hc0::jePrazdne(t, p)) {
                ui::ShowMessage(QStringLiteral("Není vyplněn povinný údaj ") + p + QStringLiteral(" !"));
                MemTable::Abort();
            }
        if (Tabulka == QLatin1String("MC01") && t.hasField(QStringLiteral("POCETDNU"))) {
            auto cislo = [&t](const char* p) {
                const QString n = QLatin1String(p);
                return t.hasField(n) ? t.FieldByName(n).AsInteger() : 0;
            };
            const int soucet = cislo("POCETPRACDNU") + cislo("POCETSVATKU") + cislo("POCETVOLNYCHDNU");
            if (soucet != cislo("POCETDNU")) {
                ui::ShowMessage(QStringLiteral("Pozor ! Součet dnů (") + QString::number(soucet)
                                + QStringLiteral(") je různý od celkového počtu dnů !"));
                MemTable::Abort();
            }
        }
        if (t.FieldByName(hc0::kPoleId).isNull()) {
            t.FieldByName(hc0::kPoleId).setAsInteger(pristiId_);
            nove_.insert(pristiId_++);
        }
    };
    DatCis.AfterPost = [this](MemTable& t) {
        QVariantList hodnoty;
        const int id = t.FieldByName(hc0::kPoleId).AsInteger();
        for (int i = 0; i < t.fieldCount(); ++i)
            if (t.fieldDef(i).name != hc0::kPoleId) hodnoty << t.field(i).AsVariant();
        zmenene_[id] = hodnoty;
    };
    DatCis.BeforeDelete = [this](MemTable& t) {
        if (t.FieldByName(hc0::kPoleId).isNull()) return;
        const int id = t.FieldByName(hc0::kPoleId).AsInteger();
        zmenene_.erase(id);
        if (nove_.erase(id) == 0) smazane_.insert(id);
    };
    pouzijZalozku();
}

// Deletes, then updates by each row's key as loaded, then inserts, all in `tr`.
void TFormHC0::zapisZmeny(db::Transaction& tr)
{
    const QStringList klice = klicePole();
    QStringList sloupce;
    for (int i = 0; i < DatCis.fieldCount(); ++i)
        if (DatCis.fieldDef(i).name != hc0::kPoleId) sloupce << DatCis.fieldDef(i).name;
    QStringList podminka;
    for (int k = 0; k < klice.size(); ++k) podminka << klice[k] + QStringLiteral(" = :K") + QString::number(k);
    const QString kde = QStringLiteral(" where ") + podminka.join(QStringLiteral(" and "));
    auto vazKlic = [&](db::Query& q, int id) {
        const QVariantList& k = puvodniKlice_.at(size_t(id));
        for (int i = 0; i < k.size(); ++i) q.ParamByName(QStringLiteral("K") + QString::number(i)).setValue(k[i]);
    };
    auto vazHodnoty = [&](db::Query& q, const QVariantList& h) {
        for (int i = 0; i < h.size(); ++i) q.ParamByName(QStringLiteral("P") + QString::number(i)).setValue(h[i]);
    };
    if (klice.isEmpty() && (!smazane_.empty() || zmenene_.size() > nove_.size()))
        throw db::DbError(QStringLiteral("Číselník ") + Tabulka + QStringLiteral(" nemá klíč"), -104);
    for (int id : smazane_) {
        db::Query q(tr, QStringLiteral("delete from ") + Tabulka + kde);
        vazKlic(q, id);
        q.ExecQuery();
    }
    QStringList prirazeni, parametry;
    for (int i = 0; i < sloupce.size(); ++i) {
        prirazeni << sloupce[i] + QStringLiteral(" = :P") + QString::number(i);
        parametry << QStringLiteral(":P") + QString::number(i);
    }
    for (const auto& [id, hodnoty] : zmenene_) {
        if (nove_.count(id)) continue;
        db::Query q(tr, QStringLiteral("update ") + Tabulka + QStringLiteral(" set ") + prirazeni.join(u',') + kde);
        vazKlic(q, id);
        vazHodnoty(q, hodnoty);
        q.ExecQuery();
    }
    for (const auto& [id, hodnoty] : zmenene_) {
        if (!nove_.count(id)) continue;
        db::Query q(tr, QStringLiteral("insert into ") + Tabulka + QStringLiteral(" (") + sloupce.join(u',')
                            + QStringLiteral(") values (") + parametry.join(u',') + QStringLiteral(")"));
        vazHodnoty(q, hodnoty);
        q.ExecQuery();
    }
}

bool TFormHC0::novyRadek() const
{
    if (DatCis.state() == MemTable::State::Insert) return true;
    const MemField id = DatCis.FieldByName(hc0::kPoleId);
    return id.isNull() || nove_.count(id.AsInteger()) > 0;
}

void TFormHC0::Enter()
{
    if (!DatCis.isActive() || (DatCis.IsEmpty() && DatCis.state() != MemTable::State::Insert)) return;
    const QModelIndex cur = CRDBGrid1->currentIndex();
    const QString pole = cur.isValid() ? model->fieldName(cur.column()).toUpper() : QString();
    if (Tabulka == QLatin1String("HC01") && pole == QLatin1String("UCET") && novyRadek()) zatridUcet();
    dalsiSloupec();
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
    const int r = model->radekZaznamu();
    if (r >= 0) emit model->dataChanged(model->index(r, 0), model->index(r, qMax(0, model->columnCount() - 1)));
}
