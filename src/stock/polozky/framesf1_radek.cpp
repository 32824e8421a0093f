// The item row of the editor: reading it, a new item as a copy with its
// defaults, a correction and its cancel, and the edits showing the row.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include "platform/db/database.h"
#include "stock/polozky/fotopolozky.h"
#include "platform/db/dberror.h"
#include "platform/ui.h"
#include "books/formc01.h"
#include "books/vyber.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/polozky/framesf1_p.h"
#include "stock/polozky/sluzbaeditoru.h"
#include "stock/sluzby/ceny.h"

namespace {

// Moves one stock item between the row table S010 and the edits of the editor. Otevri,
// NovaPolozka, Oprava and ZrusUpravy change the state of S010, forget the active field and then
// refresh both the shown values and what may be edited. A redraw of the row goes through
// zobrazPolozku, which updates what depends on the row, to zobrazPole, which fills the edits from
// the table chosen by zdrojPoli. While the edits are being filled d->zobrazuji is set, so change
// handlers can tell a redraw from typing. Typed text goes the other way through prevezmiText,
// which writes to S010 only.
const QString kCisloSF1 = QStringLiteral("CISLO");

// Null and text of blanks alone both count as empty; a stored "0" does not, so it is kept when
// defaults are filled in.
bool prazdneSF1(const MemField& f)
{
    return f.isNull() || f.AsString().trimmed().isEmpty();
}

// The edit's text of a field: numbers in their edit format.
QString textPoleSF1(const MemField& f)
{
    if (f.isNull()) return {};
    // Text is shown exactly as stored, blanks included, because prevezmiText compares it with the
    // field to see whether it changed.
    if (f.type() == MemFieldType::String || f.type() == MemFieldType::Memo) return f.AsString();
    return memtable::toText(f.AsVariant(), f.type(), f.def().editFormat);
}

}   // namespace

// Returns whether the item was found. When it was not, S010 stays empty and the display is cleared
// rather than left on the previous item. A table without field definitions gives false before
// anything is touched.
bool TFrameSF1::Otevri(db::Transaction& tr, const QString& cislo)
{
    if (S010.fieldCount() == 0) return false;
    // A running edit is dropped without a question, so a caller that wants to keep the changes has
    // to store them first.
    if (Upravy()) S010.Cancel();
    if (!S010.isActive()) S010.Open();
    S010.EmptyTable();
    const bool nalezeno = stock::NactiPolozku(tr, cislo, S010);
    aktivniPole_.clear();
    zobrazPolozku();
    nastavEditovatelnost();
    return nalezeno;
}

// Builds the new row in layers, and their order decides which value wins: the copy of the shown
// item, then the defaults, then what the entry dialog hands in. The row is left open for editing;
// nothing is posted here.
void TFrameSF1::NovaPolozka()
{
    if (!S010.isActive()) return;
    if (Upravy()) S010.Cancel();
    aktivniPole_.clear();
    // The shown item is kept to start the new one from, whatever its width.
    ffok = false;
    // Emptied first so that values kept by an earlier call cannot get into this item when the
    // table has no row now.
    ff.clear();
    if (!S010.IsEmpty()) {
        ff.resize(size_t(S010.fieldCount()));
        for (int i = 0; i < S010.fieldCount(); ++i) ff[size_t(i)] = S010.field(i).AsVariant();
        ffok = true;
    }
    // Append makes the blank row current, which is why the old values had to be taken before it.
    S010.Append();
    if (ffok)
        for (int i = 0; i < S010.fieldCount() && i < int(ff.size()); ++i) {
            // Null values are not copied, which leaves those fields for vychoziHodnoty to fill.
            if (ff[size_t(i)].isValid() && !ff[size_t(i)].isNull()) S010.field(i).setValue(ff[size_t(i)]);
        }
    vychoziHodnoty();
    // What the caller of the entry dialog hands in.
    if (FormS01) {
        auto nastav = [this](const char* n, const QString& v) { S010.FieldByName(QLatin1String(n)).setAsString(v); };
        // Way 1 hands in just the supplier. A number of 0 or less leaves the supplier that came
        // with the copy.
        if (FormS01->SklPolZpusob == 1 && FormS01->SklPolCisDod > 0)
            S010.FieldByName(QStringLiteral("CISDOD")).setAsInteger(FormS01->SklPolCisDod);
        if (FormS01->SklPolZpusob == 4) {
            // Upper-cased as prevezmiText does with a typed number, so both ways of entering it
            // give the same case.
            nastav("CISLO", FormS01->SklPolCislo.trimmed().toUpper());
            nastav("NAZEV", FormS01->SklPolNazev);
            nastav("POPIS", FormS01->SklPolPopis);
            nastav("MJ", FormS01->SklPolMJ);
            // These prices are written after the defaults, so they stand even when KopieBezCen has
            // just set the copied ones to zero.
            S010.FieldByName(QStringLiteral("CENA")).setAsCurrency(FormS01->SklPolCena);
            S010.FieldByName(QStringLiteral("PCENA")).setAsCurrency(FormS01->SklPolPCena);
            S010.FieldByName(QStringLiteral("PCENAD")).setAsCurrency(FormS01->SklPolPCenaD);
        }
    }
    d->pneu->PoNove();
    d->varianty->Otevri();
    SpoctiPrirazky();
    // Both are restarted from the new row; otherwise they would still hold the barcode of the item
    // shown before.
    ck1 = ck2 = S010.FieldByName(QStringLiteral("CARKOD")).AsString();
    zobrazPole();
    zobrazNazvy();
    nastavEditovatelnost();
}

// The defaults of a new item over the copy of the shown one.
void TFrameSF1::vychoziHodnoty()
{
    // Fills a blank field only: a copied unit stays, while an item started from an empty table
    // gets ImplMJ.
    auto text = [this](const char* n, const QString& v) {
        const MemField f = S010.FieldByName(QLatin1String(n));
        if (prazdneSF1(f)) f.setAsString(v);
    };
    // Replaces null only, so a copied price of 120 stays 120 unless KopieBezCen resets it below.
    auto nula = [this](const char* n) {
        const MemField f = S010.FieldByName(QLatin1String(n));
        if (f.isNull()) f.setAsInteger(0);
    };
    text("SK", TS001.ImplSk.str());
    text("MJ", TS001.ImplMJ.str());
    for (const char* n : {"DRUH", "TYPC", "TYP1", "TYP2"}) text(n, QStringLiteral("1"));
    text("TYPD", TS001.ImplTypD.str());
    for (const char* n : {"CISDOD", "ZARUKA", "CISKV", "KURZ", "KOEFMJ2", "CENA", "PCENA", "PCENAD", "PCENA1", "PCENA2",
                          "PCENA3", "PCENA4", "PCENA5"})
        nula(n);
    for (const char* n : {"UCETPOL", "UCETNAK", "UCETVYN"}) text(n, QStringLiteral("000000"));
    // These are cleared even when the copy filled them, so a new item starts without the barcode,
    // picture, ANAL and SEO texts of its model.
    for (const char* n : {"CARKOD", "OBRAZEK", "ANAL", "SEO_TITLE", "SEO_DESCRIPTION", "SEO_KEYWORDS"})
        S010.FieldByName(QLatin1String(n)).Clear();
    if (!Volby.ObchodPneu) S010.FieldByName(QStringLiteral("NAZEVFOTO")).Clear();
    // Has to come after the zero defaults and the copy, since it overwrites whatever price is
    // there: a copied CENA of 120 becomes 0.
    if (Volby.KopieBezCen) {
        for (const char* n : {"CENA", "PCENA", "PCENAD", "PCENA1", "PCENA2", "PCENA3", "PCENA4", "PCENA5"})
            S010.FieldByName(QLatin1String(n)).setAsInteger(0);
        S010.FieldByName(QStringLiteral("POZNAMKA2")).Clear();
    }
}

// Starts an edit only from browsing with a row present; a call during a running edit leaves that
// edit as it is and just refreshes the display.
void TFrameSF1::Oprava()
{
    if (S010.state() == MemTable::State::Browse && !S010.IsEmpty()) S010.Edit();
    aktivniPole_.clear();
    nastavEditovatelnost();
    // Once editing starts zdrojPoli answers S010, so edits that were showing P010 must be filled
    // again with the values that will really be changed.
    zobrazPole();
}

// The whole item is redrawn, not just the edits, because the supplier's name, markups and barcode
// marks must also go back to the restored row.
void TFrameSF1::ZrusUpravy()
{
    if (Upravy()) S010.Cancel();
    aktivniPole_.clear();
    value1 = QVariant();
    value1Nastaveno_ = false;
    zobrazPolozku();
    nastavEditovatelnost();
}

// Runs the leaving steps for the edit that has the focus without moving the focus. Widgets without
// the sloupecPolozky property, which pridejPole sets, are ignored.
void TFrameSF1::PrevezmiPole()
{
    QWidget* w = focusWidget();
    auto* e = qobject_cast<QLineEdit*>(w);
    if (!e || !e->property("sloupecPolozky").isValid()) return;
    const QString n = e->property("sloupecPolozky").toString();
    // An edit not yet recorded as active is entered first, so that opustPole follows an entry into
    // the same field.
    if (aktivniPole_ != n) vstupDoPole(n);
    opustPole(n);
    // the edit keeps the focus: it counts as entered again
    vstupDoPole(n);
}

// After the row changed: the prices of the tyre levels, the markups, the
// supplier's name, the localized copy, the barcode's colour, the tyre data
// and the variants, then the edits.
void TFrameSF1::zobrazPolozku()
{
    const bool radek = S010.isActive() && !S010.IsEmpty();
    cisloPol = radek ? S010.FieldByName(kCisloSF1).AsString() : QString();
    // A failure in the price calculation is only logged, so the rest of the item is still shown.
    if (radek && Ceny.isActive()) {
        try {
            Currency sleva;
            stock::xCena(true, QStringLiteral("V"), sleva, S010, &Ceny);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    SpoctiPrirazky();
    if (QLabel* l = d->nazvy.value(QStringLiteral("CISDOD"))) {
        // Cleared before the lookup: with no supplier, an unknown one or a database error the
        // label stays blank instead of naming the previous item's supplier.
        l->clear();
        if (radek && S010.FieldByName(QStringLiteral("CISDOD")).AsInteger() > 0) {
            try {
                db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
                tr.start();
                const QString nazev = stock::NazevFirmy(tr, S010.FieldByName(QStringLiteral("CISDOD")).AsInteger());
                if (!nazev.isEmpty()) l->setText(nazev);
            } catch (const db::DbError& e) {
                ZapisLog(e.text());
            }
        }
    }
    // Comes before zobrazPole, which reads from P010 as soon as that table has a row.
    if (P010.isActive()) UkazLokal();
    ck1 = ck2 = radek ? S010.FieldByName(QStringLiteral("CARKOD")).AsString() : QString();
    d->prebarviCarKod();
    // Loaded only while the page of alternative items, index 2, is the visible one, which spares
    // the query when stepping through rows on the other pages.
    if (PageControlSF1->currentIndex() == 2 && d->p012Pripraveno) NactiP012();
    d->pneu->PoZobrazeni();
    if (!FormS01 || FormS01->SklPolZpusob != 1) d->varianty->NactiS112();
    zobrazPole();
    zobrazNazvy();
}

// P010 is used for viewing only. During an edit the answer must be S010, because prevezmiText
// writes there and text shown from P010 would otherwise be stored into the item itself.
const MemTable& TFrameSF1::zdrojPoli() const
{
    return P010.isActive() && !P010.IsEmpty() && !Upravy() ? P010 : S010;
}

void TFrameSF1::zobrazPole()
{
    const MemTable& t = zdrojPoli();
    // A row still being inserted counts as a row even if the table is otherwise empty.
    const bool radek = t.isActive() && (!t.IsEmpty() || t.state() == MemTable::State::Insert);
    // Filling a memo fires its textChanged signal; without this flag its handler would write the
    // text back into the row during an edit.
    d->zobrazuji = true;
    for (auto it = d->pole.cbegin(); it != d->pole.cend(); ++it) {
        const QString text = radek && t.hasField(it.key()) ? textPoleSF1(t.FieldByName(it.key())) : QString();
        // Setting the same text again would move the cursor and drop the undo history, so
        // unchanged edits are left alone.
        if (it.value()->text() != text) it.value()->setText(text);
        it.value()->setModified(false);
    }
    for (auto it = d->memo.cbegin(); it != d->memo.cend(); ++it) {
        const QString text = radek && t.hasField(it.key()) ? t.FieldByName(it.key()).AsString() : QString();
        if (it.value()->toPlainText() != text) it.value()->setPlainText(text);
    }
    const bool ceny = Ceny.isActive() && !Ceny.IsEmpty();
    for (auto it = d->poleCen.cbegin(); it != d->poleCen.cend(); ++it)
        it.value()->setText(ceny && Ceny.hasField(it.key())
                                ? memtable::toText(Ceny.FieldByName(it.key()).AsVariant(), MemFieldType::Currency,
                                                   QStringLiteral("#,##0.00"))
                                : QString());
    QPixmap obraz;
    if (radek) {
        // the picture in the row, else the file or address its name gives
        const auto text = [&t](const char* n) {
            return t.hasField(QLatin1String(n)) ? t.FieldByName(QLatin1String(n)).AsString() : QString();
        };
        const QByteArray ulozeny = t.hasField(QStringLiteral("OBRAZEK")) && !t.FieldByName(QStringLiteral("OBRAZEK")).isNull()
                                       ? t.FieldByName(QStringLiteral("OBRAZEK")).AsBytes()
                                       : QByteArray();
        obraz = QPixmap::fromImage(stock::foto::ObrazekPolozky(ulozeny, text("CISLO"),
                                                               TS001.ZpusobFoto > 0 ? text("NAZEVFOTO") : QString()));
    }
    // The picture is only ever shrunk: one 600 pixels high is scaled to 208, one of 100 stays at
    // 100.
    if (obraz.isNull()) d->obrazek->clear();
    else d->obrazek->setPixmap(obraz.scaledToHeight(std::min(208, std::max(1, obraz.height())), Qt::SmoothTransformation));
    d->hlavickaPopisu->setText(radek ? t.FieldByName(kCisloSF1).AsString() + QStringLiteral("   ") +
                                           t.FieldByName(QStringLiteral("NAZEV")).AsString() + QStringLiteral("   ") +
                                           t.FieldByName(QStringLiteral("POPIS")).AsString()
                                     : QString());
    zobrazKody();
    d->zobrazuji = false;
}

// The combos show the codes of the row; a code they do not offer leaves them as they are.
void TFrameSF1::zobrazKody()
{
    if (!S010.isActive() || (S010.IsEmpty() && !Nova())) return;
    // Each string lists the codes in the order of the combo's items. Code "4" is at position 2 of
    // "12456789", so the third item, "4 - Předkontace banky", is selected. Codes and items must be
    // changed together.
    static const char* const kKody[] = {"12456789", "123", "1234", "1234", "12389"};
    QComboBox* comba[] = {ComboBox5, ComboBox6, ComboBox7, ComboBox8, ComboBox9};
    for (int i = 0; i < 5; ++i) {
        const QString kod = S010.FieldByName(QLatin1String(stock::editor::kKodoveSloupce[i])).AsString().trimmed();
        if (kod.size() != 1) continue;
        const int index = int(QByteArray(kKody[i]).indexOf(kod.at(0).toLatin1()));
        // The count is checked too because a combo may hold fewer items than codes: postavStranky
        // creates ComboBox9 with none.
        if (index >= 0 && index < comba[i]->count()) comba[i]->setCurrentIndex(index);
    }
}

// The names beside the discount category and the statistical groups.
void TFrameSF1::zobrazNazvy()
{
    if (!S010.isActive() || (S010.IsEmpty() && !Nova())) return;
    for (const char* n : {"KATSLEV", "STAT1", "STAT2", "STAT3"}) {
        QLabel* l = d->nazvy.value(QLatin1String(n));
        if (!l) continue;
        l->clear();
        if (prazdneSF1(S010.FieldByName(QLatin1String(n)))) continue;
        // Any value but 0 keeps the label blank, so a lookup that throws before setting stav shows
        // no name.
        uint8_t stav = 9;
        QString nazev;
        try {
            // KATSLEV is the only name here starting with K, and its code list is searched by a
            // column of that name; the STAT groups are searched by KOD.
            NajdiVCiselniku(S010, QLatin1String(n), QLatin1String(n[0] == 'K' ? "KATSLEV" : "KOD"), QStringLiteral("NAZEV"),
                            stock::DotazNazvuKodu(QLatin1String(n)), stav, nazev);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        if (stav == 0) l->setText(nazev);
    }
}

void TFrameSF1::nastavEditovatelnost()
{
    const bool upravy = Upravy();
    for (auto it = d->pole.cbegin(); it != d->pole.cend(); ++it) {
        // The item number can be typed only for a new item; in a correction it stays read-only
        // while the other edits open.
        const bool jenCteni = !upravy || (it.key() == kCisloSF1 && !Nova());
        it.value()->setReadOnly(jenCteni);
        // The limit comes from the column's own size, so text too long for it cannot be typed. A
        // size of 0 sets no limit.
        if (S010.hasField(it.key()) && S010.FieldByName(it.key()).type() == MemFieldType::String &&
            S010.FieldByName(it.key()).def().size > 0)
            it.value()->setMaxLength(S010.FieldByName(it.key()).def().size);
    }
    for (QPlainTextEdit* m : d->memo) m->setReadOnly(!upravy);
}

// The edit's text into its field; a text that is no value of the field is
// refused with a message and the field keeps its value.
bool TFrameSF1::prevezmiText(QLineEdit* e, const QString& sloupec)
{
    // True also means there was nothing to take over, such as the read-only number during a
    // correction; false is returned only for a refused text.
    if (!e || !Upravy() || e->isReadOnly() || !S010.hasField(sloupec)) return true;
    const MemField f = S010.FieldByName(sloupec);
    QString t = e->text();
    if (sloupec == kCisloSF1) t = t.toUpper();
    const QString holy = t.trimmed();
    // Puts the field's value back into the edit, so the screen and the row agree again after the
    // message.
    auto odmitni = [&] {
        ui::ShowMessage(QStringLiteral("\"%1\" není platné číslo !").arg(holy));
        e->setText(textPoleSF1(f));
        return false;
    };
    switch (f.type()) {
    case MemFieldType::String:
    case MemFieldType::Memo:
        // Text is judged untrimmed: an empty edit gives null, but a single blank is stored as a
        // blank. Unchanged text is not written again.
        if (t.isEmpty()) f.Clear();
        else if (f.AsString() != t) f.setAsString(t);
        return true;
    case MemFieldType::Currency: {
        // An emptied price becomes null, not 0.
        if (holy.isEmpty()) {
            f.Clear();
            return true;
        }
        const std::optional<Currency> c = Currency::parse(holy);
        if (!c) return odmitni();
        f.setAsCurrency(*c);
        return true;
    }
    case MemFieldType::SmallInt:
    case MemFieldType::Integer:
    case MemFieldType::LargeInt: {
        if (holy.isEmpty()) {
            f.Clear();
            return true;
        }
        bool ok = false;
        const qlonglong v = holy.toLongLong(&ok);
        // The limits are the same in both directions. "40000" parses as a number but is refused
        // for a SmallInt, whose bound here is 32767.
        const qlonglong mez = f.type() == MemFieldType::SmallInt ? 32767 : f.type() == MemFieldType::Integer ? 2147483647LL
                                                                                                              : (1LL << 62);
        if (!ok || v > mez || v < -mez) return odmitni();
        f.setAsInteger(v);
        return true;
    }
    case MemFieldType::Float: {
        if (holy.isEmpty()) {
            f.Clear();
            return true;
        }
        bool ok = false;
        const double v = QString(holy).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok) return odmitni();
        f.setAsDouble(v);
        return true;
    }
    // Other types parse the text themselves; an exception from the field is turned into the same
    // refusal as above.
    default:
        try {
            f.setAsString(t);
        } catch (const MemTableError&) {
            return odmitni();
        }
        return true;
    }
}
