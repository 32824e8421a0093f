// The stock code-list window: its list buttons and the customer discounts'
// copying, loading and deletion.
#include "stock/ciselniky/formsc1.h"
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/codelists/vzoryciselniku.h"
#include "shared/journal/denik.h"
#include "shared/records/fields.h"
#include "shared/records/paramrow.h"
#include "shared/startup/formh02.h"
#include "stock/ciselniky/slevyodberatelu.h"

namespace {

// The lists by button: table, caption (also the window's title of the list)
// and the key columns the list is sorted and searched by.
struct SeznamSkladu {
    const char* tabulka;
    const char* nazev;
    const char* trideni;
};

const SeznamSkladu kSeznamy[] = {
    {"SC01", "Účetní skupiny zásob", "SK"},
    {"SC02", "Druhy pohybu zásob", "DP"},
    {"SC03", "Účtování pohybu zásob", "DP;SK;POR"},
    {"SC04", "Číselník skladů", "SKLAD"},
    {"SC05", "Názvy položek", "NAZEV"},
    {"SC06", "Množstevní slevy", "MENA;CASTKA"},
    {"SC07", "Odběratelské slevy", "DEALER;KATSLEV"},
    {"SC08", "Obchodní zástupci", "KOD"},
    {"SC09", "Statistické skupiny", "KOD"},
    {"SC11", "Kategorie slev", "KATSLEV"},
    {"SC12", "Texty objednávek", "Druh;Poradi"},
    {"SC13", "Ceny položek", "KodC;Druh"},
    {"SC14", "Stromy vyhledávání", "Strom"},
    {"SC15", "Vyhledávání položek", "Strom;Poradi"},
    {"SC16", "PSČ - Depo GLS", "PSC"},
    {"SC17", "PSČ - Depo DPD", "Zeme;PSC1"},
    {"SC18", "Značka / výrobce", "KodZ"},
    {"SC19", "Přepravní jednotky", "Typ"},
};

const QString kSlevy = QStringLiteral("SC07");

// A discount row is one category or one item of its owner.
QString polozkaSlevy(const MemTable& t)
{
    const auto text = [&t](const char* pole) {
        const QString p = QLatin1String(pole);
        return t.hasField(p) ? t.FieldByName(p).AsString().trimmed().toUpper() : QString();
    };
    return text("KATSLEV") + QLatin1Char('|') + text("CISLO");
}

}   // namespace

// Module number 4: the code-list window of the stock.
TFormSC1::TFormSC1(QWidget* parent) : TFormHC0(4, parent)
{
    setObjectName(QStringLiteral("FormSC1"));
    setWindowTitle(QStringLiteral("Číselníky - sklad"));
    btn11->setText(QString::fromUtf8(kSeznamy[0].nazev));
    // The further lists' buttons below the first one, in the order of the lists.
    int poradi = panelSeznamu->indexOf(btn11) + 1;
    for (const SeznamSkladu& s : kSeznamy) {
        if (&s == &kSeznamy[0]) continue;
        tlacitkoSeznamu(poradi, QStringLiteral("btn") + QLatin1String(s.tabulka), QString::fromUtf8(s.nazev), [this, s] {
            prepni(QLatin1String(s.tabulka), QString::fromUtf8(s.nazev), QLatin1String(s.trideni));
        });
    }
    connect(btnKopirovat, &QPushButton::clicked, this, [this] { btnKopiClick(); });
    connect(btnNacist, &QPushButton::clicked, this, [this] { btnNactiClick(); });
    connect(btnVymazat, &QPushButton::clicked, this, [this] { btnVymazClick(); });
    // The base hides the discount buttons whenever it returns to browsing (a
    // saved or dropped edit, another tab); on the discounts they come back.
    connect(TabControl1, &QTabBar::currentChanged, this, [this] { ukazTlacitkaSlev(); });
    for (QPushButton* b : {btnUloz, btnZrus, btnImport})
        connect(b, &QPushButton::clicked, this, [this] { ukazTlacitkaSlev(); });
}

void TFormSC1::btn11Click()
{
    if (FrmClosing) return;
    prepni(QLatin1String(kSeznamy[0].tabulka), QString::fromUtf8(kSeznamy[0].nazev), QLatin1String(kSeznamy[0].trideni));
}

void TFormSC1::prepni(const QString& tab, const QString& nazev, const QString& trid)
{
    PrepniCis(tab, nazev, trid);
    // The stock lists have no copy in the system database to be replaced by:
    // only a list with a template of its own offers the import.
    btnImport->setEnabled(MaVzorCiselniku(tab));
    if (tab != kSlevy) return;
    // A clipboard of another visit to the discounts is not offered again.
    HCX1.clearFields();
    KopirujFieldDefs(HCX1, DatCis);
    ukazTlacitkaSlev();
}

void TFormSC1::ukazTlacitkaSlev()
{
    if (Tabulka != kSlevy || !DatCis.isActive()) return;
    for (QPushButton* b : {btnKopirovat, btnNacist, btnVymazat}) b->show();
    btnNacist->setEnabled(HCX1.isActive() && !HCX1.IsEmpty());
    // Only a customer's discounts are deleted together.
    btnVymazat->setEnabled(TabControl1->currentIndex() >= 2);
}

// Tabs 0 and 1 hold the dealer levels' discounts, the others the customers'.
QString TFormSC1::klicSlev() const
{
    return TabControl1->currentIndex() >= 2 ? QStringLiteral("NAZEVDO") : QStringLiteral("DEALER");
}

void TFormSC1::naRadek(const QString& pole, const QVariant& hodnota)
{
    if (DatCis.IsEmpty()) return;
    DatCis.Locate(pole, hodnota);
    CRDBGrid1->setCurrentIndex(model->index(DatCis.RecNo() - 1, 0));
}

void TFormSC1::btnKopiClick()
{
    if (Tabulka != kSlevy || !DatCis.isActive()) return;
    if (DatCis.IsEmpty() && DatCis.state() == MemTable::State::Browse) return;
    const QString pole = klicSlev();
    const QString hodnota = DatCis.FieldByName(pole).AsString().trimmed();
    // The row being edited is taken with the others; a row the list refuses
    // (its message told why) leaves the copy as it was.
    if (DatCis.state() != MemTable::State::Browse) {
        try {
            if (!DatCis.Post()) return;
        } catch (const MemTableError&) {
            return;
        }
    }
    if (HCX1.fieldCount() == 0) KopirujFieldDefs(HCX1, DatCis);
    HCX1.Close();
    HCX1.Open();
    const int pozice = DatCis.RecNo();
    DatCis.DisableControls();
    for (DatCis.First(); !DatCis.Eof(); DatCis.Next()) {
        if (DatCis.FieldByName(pole).AsString().trimmed() != hodnota) continue;
        HCX1.Append();
        for (int i = 0; i < HCX1.fieldCount(); ++i)
            HCX1.field(i).setValue(DatCis.FieldByName(HCX1.fieldDef(i).name).AsVariant());
        HCX1.Post();
    }
    if (pozice > 0) DatCis.setRecNo(pozice);
    DatCis.EnableControls();
    btnNacist->setEnabled(!HCX1.IsEmpty());
}

void TFormSC1::btnNactiClick()
{
    if (Tabulka != kSlevy || !DatCis.isActive() || !HCX1.isActive() || HCX1.IsEmpty()) return;
    if (DatCis.IsEmpty() && DatCis.state() == MemTable::State::Browse) return;
    const QString pole = klicSlev();
    const QVariant hodnota = DatCis.FieldByName(pole).AsVariant();
    const QString text = DatCis.FieldByName(pole).AsString();
    if (!ui::Question(QStringLiteral("Načíst uložené slevy pro \"") + text + QLatin1Char('"'))) return;
    // The rows are added as an edit of the list, saved with "Uložit změny":
    // only a user who may edit the list loads them.
    if (!RezimOprav()) {
        btnOpravyClick();
        if (!RezimOprav()) return;
    }
    // The current row only named the owner: a new one is dropped, an edited one goes.
    if (DatCis.state() == MemTable::State::Insert) DatCis.Cancel();
    else if (DatCis.state() == MemTable::State::Edit) DatCis.Delete();

    // What the owner holds already is not written a second time.
    QSet<QString> ma;
    const QString klic = text.trimmed();
    DatCis.DisableControls();
    for (DatCis.First(); !DatCis.Eof(); DatCis.Next())
        if (DatCis.FieldByName(pole).AsString().trimmed() == klic) ma.insert(polozkaSlevy(DatCis));
    for (HCX1.First(); !HCX1.Eof(); HCX1.Next()) {
        if (ma.contains(polozkaSlevy(HCX1))) continue;
        try {
            DatCis.Append();
            for (int i = 0; i < DatCis.fieldCount(); ++i) {
                const MemFieldDef& d = DatCis.fieldDef(i);
                // The row's own number and the window's hidden row counter belong to the new row.
                if (!d.visible || d.name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) continue;
                if (HCX1.hasField(d.name)) DatCis.field(i).setValue(HCX1.FieldByName(d.name).AsVariant());
            }
            DatCis.FieldByName(pole).setValue(hodnota);
            if (DatCis.Post()) ma.insert(polozkaSlevy(DatCis));
            else DatCis.Cancel();
        } catch (const MemTableError&) {
            // A row the list does not take is left out.
            if (DatCis.state() != MemTable::State::Browse) DatCis.Cancel();
        }
    }
    DatCis.EnableControls();
    model->obnov();
    naRadek(pole, hodnota);
}

void TFormSC1::btnVymazClick()
{
    if (Tabulka != kSlevy || TabControl1->currentIndex() < 2 || !DatCis.isActive()) return;
    if (DatCis.IsEmpty() && DatCis.state() == MemTable::State::Browse) return;
    const QString nazev = DatCis.FieldByName(QStringLiteral("NAZEVDO")).AsString();
    if (nazev.trimmed().isEmpty()) return;
    if (!ui::Question(QStringLiteral("Vymazat slevy odběratele \"") + nazev + QLatin1Char('"'))) return;
    if (FormH02 && !FormH02->PravoTab(kSlevy, QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    // The edits made so far are saved first; when they cannot be, nothing is deleted.
    if (RezimOprav() && MaZmeny()) {
        btnUlozClick();
        if (MaZmeny()) return;
    }
    const TVysledekUkonu v = VymazSlevyOdberatele(nazev);
    if (!v) {
        errText = v.chyba;
        msgText = v.zprava;
        ui::ShowMessage(msgText);
    }
    // The list as the database holds it now, on the customer's rows if any are left.
    btnZrusClick();
    ObnovCis(kSlevy);
    ukazTlacitkaSlev();
    naRadek(QStringLiteral("NAZEVDO"), nazev);
}
