// The entry of a journal document: starting it, the defaults of a new line,
// the rules of storing a line, the running totals and the entry status bar.
#include <optional>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include "accounting/formu11.h"
#include "accounting/formud1.h"
#include "accounting/zauctovani.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/text/dates.h"
#include "shared/records/fields.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

namespace {

// An amount as the status panels show it ("%12.2n").
QString castka12(Currency c)
{
    return format::formatN(c, 12);
}

Currency zapKc(const MemTable& t, const char* pole)
{
    if (!t.isActive() || (t.IsEmpty() && t.state() == MemTable::State::Browse)) return {};
    const MemField f = t.FieldByName(QLatin1String(pole));
    return f.isNull() ? Currency() : f.AsCurrency();
}

QString zapText(const MemTable& t, const char* pole)
{
    if (!t.isActive() || (t.IsEmpty() && t.state() == MemTable::State::Browse)) return {};
    return t.FieldByName(QLatin1String(pole)).AsString().trimmed();
}

bool zapPrazdne(const MemTable& t, const char* pole)
{
    if (!t.isActive() || (t.IsEmpty() && t.state() == MemTable::State::Browse)) return true;
    const MemField f = t.FieldByName(QLatin1String(pole));
    return f.isNull() || f.AsString().trimmed().isEmpty();
}

// The text into a header edit. An editable edit that shows it already, with
// the cursor at its end, nothing selected, nothing to undo or redo and no
// change of the user's, would come out of setText() exactly as it is: it is
// left alone, saving a relayout of its text for each edit of every tab at
// every new document.
void textDoEditu(QLineEdit* e, const QString& text)
{
    // An edit that already shows the text as setText would leave it is left
    // alone: laying its text out again is most of a new entry's start. A
    // read-only edit has no typing of the user's to reset.
    if (e->inputMask().isEmpty() && e->text() == text && !e->hasSelectedText()
        && (e->isReadOnly() || (e->cursorPosition() == text.size() && !e->isUndoAvailable() && !e->isRedoAvailable()
                                && !e->isModified())))
        return;
    e->setText(text);
}

}   // namespace

// The header's values in the edits of tab `z`, as the header shows them (an
// empty or inactive header clears them). Only the tab shown is filled: the
// window switches the tabs itself (VyberZalozku), and fills the one it shows.
void TFormU11::ukazHlavickuVEditech(int z)
{
    if (z < 0 || z >= int(editHlavicky_.size())) return;
    const bool prazdna = !U051.isActive() || (U051.IsEmpty() && U051.state() == MemTable::State::Browse);
    const auto& zalozka = editHlavicky_[size_t(z)];
    for (auto it = zalozka.cbegin(); it != zalozka.cend(); ++it) {
        if (prazdna) {
            it.value()->clear();
            continue;
        }
        const MemField f = U051.FieldByName(it.key());
        textDoEditu(it.value(), f.isNull() ? QString() : f.DisplayText());
    }
}

void TFormU11::nastavUdalosti()
{
    U052.AfterInsert = [this](MemTable&) { u052AfterInsert(); };
    U052.BeforeEdit = [this](MemTable&) { predchoziDoBuferu(); };
    U052.BeforePost = [this](MemTable&) { u052BeforePost(); };
    U052.AfterPost = [this](MemTable&) { u052AfterPost(); };
    U052.BeforeDelete = [this](MemTable&) { u052BeforeDelete(); };
    U052.AfterDelete = [this](MemTable&) { u052AfterDelete(); };
    U052.AfterScroll = [this](MemTable&) { u052AfterScroll(); };
}

// ---------------------------------------------------------------- starting an entry

const QString& TFormU11::stylZapisu()
{
    static const QString styl = QStringLiteral("QStatusBar, QLabel { color: blue; font-weight: bold; }");
    return styl;
}

void TFormU11::StartPorizeni()
{
    pocetOzn = 0;
    const int p = PageControl1->currentIndex();
    if (p >= 2) {
        // A document is entered on the journal's own pages; the analysis
        // pages edit their tables with their own commands.
        btnZrusitClick(nullptr);
        return;
    }
    for (int z = 0; z < 6; ++z)
        for (auto it = editHlavicky_[size_t(z)].cbegin(); it != editHlavicky_[size_t(z)].cend(); ++it)
            it.value()->setReadOnly(it.key() == QLatin1String("DOKLAD") && z < 3);
    for (MemTableModel* m : ModelU052) m->setReadOnly(false);
    // Restyling re-polishes the whole bar: only when the entry style is not on yet.
    if (StatusBar2 && StatusBar2->styleSheet() != stylZapisu()) StatusBar2->setStyleSheet(stylZapisu());

    if (bF2) {
        vycistiDoklad();
        UkazSoucty();
        druhZapisu = druhZapisu == 1 ? 1 : 0;
        if (f2shift) {
            // A copy of the list document: only internal documents.
            UkazDoklad();
            if (typDok < TypObecny1 || typDok > TypObecny3) {
                vycistiDoklad();
                ui::ShowMessage(QStringLiteral("Kopírovat lze pouze interní účetní doklady !"));
                btnZrusitClick(nullptr);
                return;
            }
            // The copied lines become new rows: without their identity and number.
            startPor = true;
            for (U052.First(); !U052.Eof(); U052.Next()) {
                U052.Edit();
                for (const char* pole : {"ID", "GUID", "ZDROJ", "DOKLAD", "RADEK", "OBDOBI"})
                    U052.FieldByName(QLatin1String(pole)).Clear();
                U052.Post();
            }
            startPor = false;
            typDokladu = typDok;
            druhZapisu = 2;
        }
    }
    if (bF9) {
        // A correction works on the list row's document.
        if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0
            && (pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed() != zdroj
                || pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).toLongLong() != doklad || !U051.isActive()))
            UkazDoklad();
        if (!U051.isActive() || U051.IsEmpty()) {
            btnZrusitClick(nullptr);
            return;
        }
    }
    // The document type: remembered, preset, or chosen.
    int typ = bF2 ? (typDokladu != 0 ? typDokladu : typDokDef) : typDok;
    typDokDef = 0;
    if (typ == 0) {
        TFormUD1 d(this);
        typ = SpustDialog(d);
        if (typ < TypObecny1 || typ > TypFakturaV) {
            btnZrusitClick(nullptr);
            return;
        }
    }
    if (bF2) typDokladu = typ;
    typDok = typ;
    VyberZalozku(ZalozkaTypu(typ));
    value1.clear();
    value1Prazdna = true;

    if (bF2) {
        if (!zalozHlavicku(typ)) return;
    } else {
        U051.Edit();
    }
    zamerTyp(typ);
    // The header's cost centre, analytics and output on "Obecné 1" and "Faktury" only with their lists.
    for (int z : {0, 5}) {
        if (auto* e = editHlavicky(z, QStringLiteral("STREDD"))) e->setEnabled(VratPocetCis(QStringLiteral("HC51")) > 0);
        if (auto* e = editHlavicky(z, QStringLiteral("ANALD"))) e->setEnabled(VratPocetCis(QStringLiteral("HC52")) > 0);
        if (auto* e = editHlavicky(z, QStringLiteral("VYKOND"))) e->setEnabled(VratPocetCis(QStringLiteral("HC53")) > 0);
    }
    ukazHlavickuVEditech(PageControl2 ? PageControl2->currentIndex() : 0);
    btnZapsat->setEnabled(true);
    if (btnNactiU052) btnNactiU052->setEnabled(true);
    if (btnNactiH061) btnNactiH061->setEnabled(false);
    UkazPoziciDetailu(U052.RecNo(), U052.RecordCount());
    ukazPolX = 1;
    PrepocetSouctu();
}

// The header of a new document of type `typ`: its date, period, source and
// number (general documents) or book (bank and cash). False when the entry was
// cancelled for want of a number series.
bool TFormU11::zalozHlavicku(int typ)
{
    if (druhZapisu != 2) U051.Append();
    else U051.Edit();
    U051.FieldByName(QStringLiteral("DATUM")).setAsDate(TH002.DatumZapis);
    U051.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(TU001.Obdobi);
    const int32_t obd = VratObdobiUc(TH002.DatumZapis);
    const bool podleData = typ == TypBanka || (typ == TypPokladna && TU001.PKUcObdobi == 1)
                           || (typ <= TypObecny3 && TU001.U1ObdUct == 1);
    if (obd / 100 == TU001.Rok && podleData) U051.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(obd);
    datumB = TH002.DatumZapis;
    zdroj = ZdrojTypu(typ);
    U051.FieldByName(QStringLiteral("ZDROJ")).setAsString(zdroj);
    if (typ <= TypObecny3) {
        const int kniha = typ == TypObecny1 ? TU001.KnihaU1 : typ == TypObecny2 ? TU001.KnihaU2 : TU001.KnihaU3;
        int64_t cislo = 0;
        // Right after the write of this series the series' next number is
        // known: the write held the series row until it committed.
        if (pokracujeZapisem_ && navrhDalsiho_.cislo > 0 && navrhDalsiho_.zdroj == zdroj) cislo = navrhDalsiho_.cislo;
        else try {
            // Only a preview (the write reserves the number): read in the list's
            // running read transaction when there is one.
            db::Transaction* cteni = pFIBDataSet1->Active() && pFIBDataSet1->database() == &DataModule1->pFIBDBData
                                         ? pFIBDataSet1->readTransaction() : nullptr;
            std::optional<db::Transaction> vlastni;
            if (!cteni || !cteni->active()) cteni = &vlastni.emplace(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            db::Query q(*cteni);
            cislo = DalsiCislo(zdroj, kniha, false, q);
            q.Close();
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
            cislo = 0;
        }
        if (cislo <= 0) {
            ui::ShowMessage(QStringLiteral("Není nastavena číselná řada - zkontrolujte nastavení"));
            btnZrusitClick(nullptr);
            return false;
        }
        doklad = cislo;
        U051.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(cislo);
    } else if (typ == TypBanka || typ == TypPokladna) {
        bool ok = false;
        const int kod = VratParam(TH002.CU, typ == TypBanka ? QStringLiteral("H052F2BV") : QStringLiteral("H052F2PP"))
                            .trimmed()
                            .toInt(&ok);
        U051.FieldByName(QStringLiteral("RADEK")).setAsInteger(ok ? kod : 1);
    }
    return true;
}

// The controls of the document type and the focus where its entry starts.
void TFormU11::zamerTyp(int typ)
{
    switch (typ) {
    case TypObecny1:
        ComboBox101->setEnabled(true);
        if (bF2) {
            zmenaTypu = true;
            ComboBox101->setCurrentIndex(0);
            zmenaTypu = false;
            ComboBox101Change();
            ComboBox101->setFocus();
        } else if (QTableView* g = mrizka()) {
            g->setFocus();
        }
        break;
    case TypObecny2:
        if (btnPreuct385) btnPreuct385->setEnabled(true);
        if (auto* e = editHlavicky(1, QStringLiteral("DATUM"))) e->setFocus();
        break;
    case TypObecny3:
        CheckBoxDruh->setChecked(false);
        CheckBoxDruhClick();
        if (auto* e = editHlavicky(2, QStringLiteral("DATUM"))) e->setFocus();
        break;
    case TypPokladna:
        ComboBoxZnak->setEnabled(true);
        znak = ComboBoxZnak->currentIndex() == 1 ? u'V' : u'P';
        U051.FieldByName(QStringLiteral("ZDROJ")).setAsString(QStringLiteral("P") + znak);
        zdroj = QStringLiteral("P") + znak;
        zacniPokladnu();
        break;
    case TypBanka:
        zacniBanku();
        break;
    default:
        // The bank, cash and invoice headers are filled from their books with the source tabs.
        break;
    }
}

void TFormU11::ComboBox101Change()
{
    polMD = ComboBox101->currentIndex() == 0;
    popiskyStran();
    if (!zmenaTypu) PrepocetSouctu();
}

void TFormU11::popiskyStran()
{
    // "Obecné 1" and the invoices name their header by the side it is posted
    // to, the side the lines are not on: "Obecné 1" as "DAL - MD" or "MD - DAL"
    // says, a received invoice's lines debited (the supplier credited), an
    // issued invoice's lines credited (the customer debited). The lines'
    // account of the other tabs is the debit side (the credit side has a
    // column of its own).
    const int z = PageControl2 ? PageControl2->currentIndex() : -1;
    const bool hlavaDleStrany = z == ZalozkaTypu(TypObecny1) || z == ZalozkaTypu(TypFakturaV);
    const bool radkyMD = z == ZalozkaTypu(TypObecny1)   ? polMD
                         : z == ZalozkaTypu(TypFakturaV) ? typDok != TypFakturaV
                                                          : true;
    if (hlavaDleStrany && TabSheet[size_t(z)])
        if (auto* g = qobject_cast<QGridLayout*>(TabSheet[size_t(z)]->layout()->itemAt(0)->layout())) {
            for (int i = 0; i < g->count(); ++i) {
                auto* l = qobject_cast<QLabel*>(g->itemAt(i)->widget());
                if (!l) continue;
                const QString ucet = radkyMD ? QStringLiteral("Účet DAL") : QStringLiteral("Účet MD");
                const QString kc = radkyMD ? QStringLiteral("Kč DAL") : QStringLiteral("Kč MD");
                if (l->text().startsWith(u"Účet") && l->text() != ucet) l->setText(ucet);
                if (l->text().startsWith(u"Kč") && l->text() != kc) l->setText(kc);
            }
        }
    // The column keeps the title the book gave it wherever it is the debit side.
    MemFieldDef& d = U052.fieldDef(U052.fieldIndex(QStringLiteral("UCETM")));
    if (popisUcetM_.isEmpty()) popisUcetM_ = d.displayLabel;
    const QString popis = radkyMD ? popisUcetM_ : QStringLiteral("Účet DAL");
    // The grids' titles are drawn again only when the title changed.
    if (d.displayLabel == popis) return;
    d.displayLabel = popis;
    for (MemTableModel* m : ModelU052)
        if (m) m->headerDataChanged(Qt::Horizontal, 0, m->columnCount() - 1);
}

void TFormU11::CheckBoxDruhClick()
{
    const int sl = ModelU052[2]->columnOf(QStringLiteral("DP"));
    if (sl >= 0) DBGridU052[2]->setColumnHidden(sl, !CheckBoxDruh->isChecked());
}

void TFormU11::NovaPolozka()
{
    if (!porizuje() || !U052.isActive()) return;
    if (U052.state() != MemTable::State::Browse && !U052.Post()) return;
    U052.Append();
    if (QTableView* g = mrizka()) {
        const QModelIndex i = g->model()->index(U052.RecordCount(), 0);
        if (i.isValid()) g->setCurrentIndex(i);
    }
}

// ---------------------------------------------------------------- the lines

void TFormU11::u052AfterInsert()
{
    U052.FieldByName(QStringLiteral("ID_H047")).setAsInteger(0);
    if (!porizuje() || startPor) return;
    auto nastav = [this](const QString& pole, const QVariant& v) { U052.FieldByName(pole).setValue(v); };
    nastav("POZNAMKA", U051.FieldByName(QStringLiteral("POZNAMKA")).AsVariant());
    switch (typDok) {
    case TypObecny1:
        nastav("KC", QVariant::fromValue(polMD ? celkDAL - celkMD : celkMD - celkDAL));
        break;
    case TypPokladna:
        nastav("KC", QVariant::fromValue(znak == u'P' ? celkMD - celkDAL : celkDAL - celkMD));
        break;
    case TypFakturaP:
        nastav("KC", QVariant::fromValue(celkDAL - celkMD));
        break;
    case TypFakturaV:
        nastav("KC", QVariant::fromValue(celkMD - celkDAL));
        break;
    case TypObecny3:
        nastav("DP", QStringLiteral("03"));
        nastav("PU", QStringLiteral("5"));
        nastav("KCMD", QVariant::fromValue(Currency()));
        nastav("KCDAL", QVariant::fromValue(Currency()));
        break;
    case TypBanka:
        nastav("PU", QStringLiteral("9"));
        nastav("DATUM", datumB.isValid() ? QVariant(datumB) : QVariant());
        nastav("MENA", U051.FieldByName(QStringLiteral("MENA")).AsVariant());
        nastav("KURZ", U051.FieldByName(QStringLiteral("KURZ")).AsVariant());
        nastav("KOEFKURZU", QVariant::fromValue(Currency::fromInt(1)));
        if (U052F4.isActive() && U052F4.state() == MemTable::State::Insert && U052F4.hasField(QStringLiteral("RADEK_H044")))
            nastav("RADEK_H044", U052F4.FieldByName(QStringLiteral("RADEK_H044")).AsVariant());
        break;
    default: break;
    }
    if (typDok >= TypPokladna) {
        for (const char* p : {"FAKTURA", "STRED", "ANAL", "VYKON", "ZAKAZKA"})
            nastav(QLatin1String(p) + QLatin1String("M"),
                   U051.FieldByName(QLatin1String(p) + QLatin1String("D")).AsVariant());
    }
    for (const char* p : {"KCNEZAPL", "KCROZDIL", "CMNEZAPL"}) nastav(QLatin1String(p), QVariant::fromValue(Currency()));
    nastav("PODLESMLOUVY", 0);
}

void TFormU11::polozkaZrusena(bool)
{
    // The line's changes are undone: a new line disappears, an edited one gets its values back.
    rusimPolozku_ = true;
    U052.Cancel();
    rusimPolozku_ = false;
}

void TFormU11::u052BeforePost()
{
    if (!porizuje() || startPor) return;
    const bool ridici = U052.ControlsDisabled();
    switch (typDok) {
    case TypObecny1:
        if (zapPrazdne(U052, "UCETM")) {
            polozkaZrusena(true);
            if (zapKc(U052, "KC").isZero()) ui::ShowMessage(QStringLiteral("Zadána částka Kč = 0 !"));
            MemTable::Abort();
        }
        break;
    case TypObecny2:
        if (zapPrazdne(U052, "UCETM") || zapPrazdne(U052, "UCETD") || U052.FieldByName(QStringLiteral("KC")).isNull()) {
            if (zapPrazdne(U052, "UCETM") && zapPrazdne(U052, "UCETD") && U052.FieldByName(QStringLiteral("KC")).isNull())
                polozkaZrusena(true);
            if (!ridici && zapKc(U052, "KC").isZero()) ui::ShowMessage(QStringLiteral("Zadána částka Kč = 0 !"));
            MemTable::Abort();
        }
        break;
    case TypObecny3: {
        const Currency md = zapKc(U052, "KCMD"), dal = zapKc(U052, "KCDAL");
        if (zapPrazdne(U052, "UCETM") || (md.isZero() && dal.isZero())) {
            if (zapPrazdne(U052, "UCETM") && md.isZero() && dal.isZero()) polozkaZrusena(true);
            MemTable::Abort();
        }
        U052.FieldByName(QStringLiteral("KC")).setAsCurrency(!md.isZero() ? md - dal : dal - md);
        break;
    }
    case TypBanka: {
        if (U052.FieldByName(QStringLiteral("CMPLATBY")).isNull()) {
            U052.FieldByName(QStringLiteral("CMPLATBY")).setValue(U052.FieldByName(QStringLiteral("CM")).AsVariant());
            U052.FieldByName(QStringLiteral("MENAPLATBY")).setValue(U052.FieldByName(QStringLiteral("MENA")).AsVariant());
        }
        if (zapPrazdne(U052, "UCETM") || zapPrazdne(U052, "PU") || U052.FieldByName(QStringLiteral("DATUM")).isNull()) {
            if (zapPrazdne(U052, "UCETM") && zapKc(U052, "KC").isZero()) polozkaZrusena(true);
            MemTable::Abort();
        }
        QString dp = zapText(U052, "DP");
        if (dp.size() == 1 && dp >= QLatin1String("1") && dp <= QLatin1String("4")) dp.prepend(QLatin1Char('0'));
        U052.FieldByName(QStringLiteral("DP")).setAsString(dp);
        QString pu = QStringLiteral("0");
        if (VratPocetCis(QStringLiteral("UC21")) > 0) {
            uint8_t stav = 0;
            QString h;
            VratHodnotuCis(QStringLiteral("UC21"), dp, QString(), QStringLiteral("PU"), stav, h);
            if (stav == 0 && !h.trimmed().isEmpty()) pu = h.trimmed();
        }
        U052.FieldByName(QStringLiteral("PU")).setAsString(pu);
        const Currency castka = zapKc(U052, "KC"), cm = zapKc(U052, "CM");
        const bool prijem = pu.at(0) >= u'6' && pu.at(0) <= u'9';
        U052.FieldByName(QStringLiteral("KCMD")).setAsCurrency(prijem ? Currency() : castka);
        U052.FieldByName(QStringLiteral("KCDAL")).setAsCurrency(prijem ? castka : Currency());
        U052.FieldByName(QStringLiteral("CMMD")).setAsCurrency(prijem ? Currency() : cm);
        U052.FieldByName(QStringLiteral("CMDAL")).setAsCurrency(prijem ? cm : Currency());
        if (zapKc(U052, "KURZ").isZero()) U052.FieldByName(QStringLiteral("KURZ")).setAsCurrency(Currency::fromInt(1));
        if (zapKc(U052, "CMPLATBY") != cm && zapText(U052, "MENAPLATBY") == zapText(U052, "MENA"))
            U052.FieldByName(QStringLiteral("CMPLATBY")).setAsCurrency(cm);
        break;
    }
    case TypPokladna:
        if (zapPrazdne(U052, "UCETM") || zapKc(U052, "KC").isZero()) {
            if (zapPrazdne(U052, "UCETM") && zapKc(U052, "KC").isZero()) polozkaZrusena(true);
            if (zapPrazdne(U052, "UCETM")) ui::ShowMessage(QStringLiteral("Není vyplněn účet !"));
            if (U052.IsEmpty() && U052.state() == MemTable::State::Browse ? true
                                                                          : U052.FieldByName(QStringLiteral("KC")).isNull())
                ui::ShowMessage(QStringLiteral("Není zadána částka Kč !"));
            MemTable::Abort();
        }
        break;
    case TypFakturaP:
    case TypFakturaV:
        if (zapPrazdne(U052, "UCETM")) {
            polozkaZrusena(true);
            MemTable::Abort();
        }
        break;
    default: break;
    }
    if (zapPrazdne(U052, "GUID")) U052.FieldByName(QStringLiteral("GUID")).setAsString(NovyGuidRadku());
}

void TFormU11::u052AfterPost()
{
    if (U052.ControlsDisabled() || startPor) return;
    PrepocetSouctu();
    // The stored line goes into the line buffer.
    radekDoBuferu();
}

void TFormU11::u052BeforeDelete()
{
    vymazKc = zapKc(U052, "KC");
    vymazM1 = zapKc(U052, "KCMD");
    vymazD1 = zapKc(U052, "KCDAL");
    vymazCM = zapKc(U052, "CM");
    vymazM1CM = zapKc(U052, "CMMD");
    vymazD1CM = zapKc(U052, "CMDAL");
}

void TFormU11::u052AfterDelete()
{
    if (U052.ControlsDisabled() || startPor) return;
    PrepocetSouctu();
}

void TFormU11::u052AfterScroll()
{
    if (U052.ControlsDisabled() || startPor) return;
    UkazPoziciDetailu(U052.RecNo(), U052.RecordCount());
    if (U052.IsEmpty()) return;
    if (U052.state() == MemTable::State::Browse) radekDoBuferu();
    if (typDok == TypBanka) pametDp_ = zapText(U052, "DP");
    QString ucet = zapText(U052, "UCETM");
    if (typDok == TypObecny2)
        if (QTableView* g = mrizka(); g && ModelU052[1]->fieldName(g->currentIndex().column()) == QLatin1String("UCETD"))
            ucet = zapText(U052, "UCETD");
    if (!ucet.isEmpty() && VratPocetCis(QStringLiteral("HC01")) > 0) {
        uint8_t stav = 0;
        QString nazev;
        VratHodnotuCis(QStringLiteral("HC01"), ucet, QString(), QStringLiteral("NAZEVUCTU"), stav, nazev);
        if (stav == 0) UkazTextStavu(nazev);
    }
}

// ---------------------------------------------------------------- totals

void TFormU11::PrepocetSouctu()
{
    if (!U052.isActive()) {
        UkazSoucty();
        return;
    }
    // The stored lines, without moving the cursor.
    Currency sKc, sMD, sDAL, sCmMD, sCmDAL;
    const int fKc = U052.fieldIndex(QStringLiteral("KC")), fMD = U052.fieldIndex(QStringLiteral("KCMD")),
              fDAL = U052.fieldIndex(QStringLiteral("KCDAL")), fCmMD = U052.fieldIndex(QStringLiteral("CMMD")),
              fCmDAL = U052.fieldIndex(QStringLiteral("CMDAL"));
    auto hodnota = [this](int r, int f) {
        const QVariant v = U052.valueAt(r, f);
        return v.isValid() && !v.isNull() ? v.value<Currency>() : Currency();
    };
    for (int r = 0; r < U052.RecordCount(); ++r) {
        sKc += hodnota(r, fKc);
        sMD += hodnota(r, fMD);
        sDAL += hodnota(r, fDAL);
        sCmMD += hodnota(r, fCmMD);
        sCmDAL += hodnota(r, fCmDAL);
    }
    const Currency hlavicka = zapKc(U051, "KC");
    switch (typDok) {
    case TypObecny1:
        if (polMD) { celkMD = sKc; celkDAL = hlavicka; }
        else { celkMD = hlavicka; celkDAL = sKc; }
        break;
    case TypFakturaP: celkMD = sKc; celkDAL = hlavicka; break;
    case TypFakturaV: celkMD = hlavicka; celkDAL = sKc; break;
    case TypObecny2: celkMD = celkDAL = sKc; break;
    case TypObecny3:
    case TypBanka:
        celkMD = sMD;
        celkDAL = sDAL;
        celkMDCM = sCmMD;
        celkDALCM = sCmDAL;
        break;
    case TypPokladna:
        if (znak == u'P') { celkMD = hlavicka; celkDAL = sKc; }
        else { celkMD = sKc; celkDAL = hlavicka; }
        break;
    default: celkMD = celkDAL = sKc; break;
    }
    UkazSoucty();
}

void TFormU11::UkazSoucty()
{
    if (!StatusBar2) return;
    panelStavu[1]->setText(QStringLiteral("MD celkem:  ") + castka12(celkMD));
    panelStavu[2]->setText(QStringLiteral("DAL celkem:  ") + castka12(celkDAL));
    if (!porizuje()) {
        panelStavu[3]->clear();
        return;
    }
    Currency zbyva = celkDAL - celkMD;
    if (U051.isActive() && U051.state() != MemTable::State::Browse) {
        if (typDok == TypBanka) {
            const Currency zustKc = zust + celkDAL - celkMD;
            const Currency zustCm = zustCM + celkDALCM - celkMDCM;
            const Currency zbyvaKc = zapKc(U051, "KC") - zustKc;
            U051.FieldByName(QStringLiteral("ZUSTKC")).setAsCurrency(zustKc);
            U051.FieldByName(QStringLiteral("ZUSTCM")).setAsCurrency(zustCm);
            U051.FieldByName(QStringLiteral("ZBYVAKC")).setAsCurrency(zbyvaKc);
            U051.FieldByName(QStringLiteral("ZBYVACM")).setAsCurrency(zapKc(U051, "CM") - zustCm);
            zbyva = zbyvaKc;
        } else {
            U051.FieldByName(QStringLiteral("ZBYVAKC")).setAsCurrency(zbyva);
            U051.FieldByName(QStringLiteral("ZBYVACM")).setAsCurrency(celkDALCM - celkMDCM);
        }
    }
    panelStavu[3]->setText(QStringLiteral("Zbývá zúčtovat:  ") + castka12(zbyva));
}

void TFormU11::UkazTextStavu(const QString& text)
{
    if (panelStavu[0]) panelStavu[0]->setText(text);
}
