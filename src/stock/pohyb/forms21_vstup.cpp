// Keyboard and barcode entry of the lines grid: what Enter does in each
// column once the cell's value is in the line (a code scanned, a quantity in
// another unit, the quantity's rules, the prices' completions), the move to
// the next column or line, the picker's quick add and the sale-price page.
// The rules themselves are the line entry service's (vstupradku.h); the
// window reads the line, tells the messages and moves the focus.
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QHeaderView>
#include <QScrollBar>
#include "documents/doklad.h"
#include "documents/dokladskladu.h"
#include "documents/pravidladph.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/rounding.h"
#include "stock/forms01.h"
#include "books/vyber.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/th002.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/polehlavy.h"
#include "stock/pohyb/hlavaplatba.h"
#include "stock/pohyb/vstupradku.h"
#include "stock/pohyb/vyberpohybu.h"
#include "stock/sluzby/ceny.h"
#include "stock/sluzby/radky.h"

namespace forms21_vstup_detail {

QString tVs(const char* t) { return QString::fromUtf8(t); }

bool upravovany(const MemTable& t)
{
    return t.state() == MemTable::State::Edit || t.state() == MemTable::State::Insert;
}

// The current line into edit (an empty table's first line inserted).
bool doEditace(MemTable& r)
{
    if (!r.isActive()) return false;
    if (upravovany(r)) return true;
    if (r.IsEmpty()) r.Append();
    else r.Edit();
    // The state is read again instead of assumed, so the caller learns when the table did not
    // enter editing and must not write values.
    return upravovany(r);
}

// Values set into the current line by a rule after the grid posted the
// cell: a line that was not being edited is edited for them and posted again.
class UpravaRadku {
public:
    explicit UpravaRadku(MemTable& r) : r_(r) {}
    // Posts just the editing this object began; a line the user already had open stays open. A
    // refusal by the table is swallowed, because an exception must not leave a destructor, and the
    // line then remains in editing.
    ~UpravaRadku()
    {
        if (!zacato_ || !upravovany(r_)) return;
        try {
            r_.Post();
        } catch (const MemTableError&) {
        }
    }
    // Opens the line at the first value written, so a rule that changes nothing causes no post. A
    // line already in editing is accepted without setting zacato_, which leaves its posting to
    // whoever opened it. Unlike doEditace, an empty table is refused and gets no new line.
    bool otevri()
    {
        if (upravovany(r_)) return true;
        if (!r_.isActive() || r_.IsEmpty()) return false;
        r_.Edit();
        zacato_ = upravovany(r_);
        return zacato_;
    }
    // The field is looked up before otevri, so a column the table lacks does not put the line into
    // editing.
    void castka(const char* pole, Currency c)
    {
        if (r_.hasField(QLatin1String(pole)) && otevri()) r_.FieldByName(QLatin1String(pole)).setAsCurrency(c);
    }
    void text(const char* pole, const QString& t)
    { if (r_.hasField(QLatin1String(pole)) && otevri()) r_.FieldByName(QLatin1String(pole)).setAsString(t); }

private:
    MemTable& r_;
    // Set when otevri itself took the line into editing; the destructor posts on this flag alone.
    bool zacato_ = false;
};

// Writes straight into the record, so the line must already be in editing; rules that run after
// the grid's own post go through UpravaRadku instead.
void nastavCastku(MemTable& r, const char* pole, Currency c)
{
    if (r.hasField(QLatin1String(pole))) r.FieldByName(QLatin1String(pole)).setAsCurrency(c);
}

// A column the table does not have reads as zero, and in text() below as an empty string, so the
// rules need no test of their own for it.
Currency castka(const MemTable& r, const char* pole)
{
    return r.hasField(QLatin1String(pole)) ? r.CastkaPole(QLatin1String(pole)) : Currency();
}

QString text(const MemTable& r, const char* pole)
{
    return r.hasField(QLatin1String(pole)) ? r.TextPole(QLatin1String(pole)).trimmed() : QString();
}

// The character at `pozice` (from 1) of the line's print parameters.
QChar tiskParam(const MemTable& r, int pozice)
{
    const QString t = r.hasField(QStringLiteral("TISKPARAM")) ? r.TextPole(QStringLiteral("TISKPARAM")) : QString();
    // Parameters shorter than the position read as '0', the same as a switch that is off: of
    // "0001" position 4 gives '1' and position 5 gives '0'.
    return t.size() >= pozice ? t.at(pozice - 1) : QLatin1Char('0');
}

bool sloupecUpravitelny(QTableView* g, MemTableModel* m, int c)
{
    if (g->isColumnHidden(c)) return false;
    // Whether a cell can be edited is asked for the current row; with no current cell the row is
    // -1 and row 0 stands in.
    const QModelIndex i = m->index(qMax(g->currentIndex().row(), 0), c);
    return (m->flags(i) & Qt::ItemIsEditable) != 0;
}

// The automatic quantity 1 of the user's settings: whether a line found by
// `cesta` (0 barcode, 1 number) gets 1 and whether it is then posted.
struct Auto1ks {
    bool mnoz = false, zapsat = false;
};
// The setting means different things on the two paths. At 1 a barcode fills the quantity and
// posts, a number does neither; at 2 a number fills without posting; at 3 both fill and post; at 4
// both fill and neither posts; from 5 on just the barcode fills. A setting that is not a number
// switches both off. The caller decides whether zapsat applies to its line.
Auto1ks auto1ks(int cesta, const QString& typ)
{
    bool ok = false;
    const int n = TS002.PPAuto1ks.str().trimmed().toInt(&ok);
    Auto1ks a;
    if (!ok) return a;
    if (cesta == 0) {
        if (typ != QLatin1String("PR") && typ != QLatin1String("SP")) return a;
        a.mnoz = n >= 1;
        a.zapsat = n >= 1 && n <= 3;
    } else {
        if (typ != QLatin1String("PR")) return a;
        a.mnoz = n >= 2 && n <= 4;
        a.zapsat = n == 3;
    }
    return a;
}

// The sale-price grid's cells: a price of the pair typed keeps the other
// one and the information panel in step; Enter moves as the page moves.
class CenyRadkuS21 : public QStyledItemDelegate {
public:
    explicit CenyRadkuS21(TFormS21* okno) : QStyledItemDelegate(okno), okno_(okno) {}

    // Only the markup and the two sale prices are typed here.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& index) const override
    {
        // A model of another kind gives an empty field name, which matches none of the three
        // columns, so the cell stays read-only.
        auto* m = qobject_cast<const MemTableModel*>(index.model());
        const QString pole = m ? m->fieldName(index.column()).toUpper() : QString();
        if (pole != QLatin1String("PROC") && pole != QLatin1String("PCENA") && pole != QLatin1String("PCENAD")) return nullptr;
        return QStyledItemDelegate::createEditor(parent, o, index);
    }

    // Just notes that Enter was pressed; the key still goes to the base class, which commits and
    // closes the editor. setModelData picks the note up during that commit.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) enter_ = true;
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const bool enter = enter_;
        // Taken and cleared at once: a later commit by Tab or by a lost focus must not move the
        // cursor as Enter does. The member is mutable because setModelData is const.
        enter_ = false;
        auto* m = qobject_cast<MemTableModel*>(model);
        auto* e = qobject_cast<QLineEdit*>(editor);
        const QString pole = m ? m->fieldName(index.column()).toUpper() : QString();
        if (e && (pole == QLatin1String("PROC") || pole == QLatin1String("PCENA") || pole == QLatin1String("PCENAD"))) {
            QString zprava;
            // PCENAD is checked by its own rule, while the markup PROC shares the one for PCENA.
            const std::optional<Currency> c = doklad::CisloPoleSkladu(
                pole == QLatin1String("PCENAD") ? doklad::PoleRadkuSkladu::PCENAD : doklad::PoleRadkuSkladu::PCENA, e->text(),
                zprava);
            if (!c) {
                okno_->dotazy.Oznameni(zprava);
                // A refused text leaves the cell's old value, and since this returns before the
                // move below, Enter does not leave the cell either.
                return;
            }
            // The order matters: the typed value must be in the line before its counterpart is
            // worked out from it, and both before the panel reads the line. For PROC the second
            // step changes nothing, as DopocitejProdCenu knows just the two prices.
            model->setData(index, QVariant::fromValue(*c), Qt::EditRole);
            okno_->DopocitejProdCenu(pole);
            okno_->UkazInfoPol();
        } else {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
        if (!enter) return;
        QPointer<TFormS21> okno(okno_);
        // Queued, because the editor still holds the focus at this point and FiltrCen ignores keys
        // unless the grid itself has it. The window may be closed before the call is delivered, so
        // it is held by a QPointer.
        QMetaObject::invokeMethod(okno_, [okno] {
            if (!okno || !okno->DBGridCeny) return;
            // A made-up Enter sends the move through FiltrCen, which keeps the column order of the
            // price page in one place.
            QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            okno->FiltrCen(okno->DBGridCeny, &k);
        }, Qt::QueuedConnection);
    }

private:
    TFormS21* okno_;
    mutable bool enter_ = false;
};

} // namespace forms21_vstup_detail

using namespace forms21_vstup_detail;

// Runs the rule of the column just confirmed, then moves on if Enter was the cause. zmena says
// that the value differs from before. A branch that returns early has either placed the focus
// itself or wants the cursor to stay in the cell.
void TFormS21::PotvrzeniSloupce(const QString& pole, bool zmena, bool enter, bool shift, bool vaha)
{
    (void)vaha;
    MemTable& r = pamet.S092;
    if (zniceno_ || uvolneno_ || !r.isActive()) return;
    const QString p = pole.toUpper();
    if (p == QLatin1String("CARKOD")) {
        // A code scanned or typed; one confirmed as it stands is the line's own.
        if (zmena && !text(r, "CARKOD").isEmpty() && ZpracujCarKod()) return;
    } else if (p == QLatin1String("CISLO")) {
        const QString cislo = text(r, "CISLO").toUpper();
        // The line's number is compared in upper case with the number held in stav.puvCisloPol, so
        // retyping the same item does not search again and refill the line.
        if (zmena && !cislo.isEmpty() && cislo != stav.puvCisloPol) {
            HledejCisloRadku(cislo);
            return;
        }
    } else if (p == QLatin1String("MNOZ")) {
        // Comes before the steps for returned goods and for serial numbers, since the branch for
        // numbers leaves the method.
        if (zmena) CenaCelychBaleni();
        // goods coming back to stock get the purchase price they return at
        if (enter && ((castka(r, "MNOZ") < Currency() && !stav.pprodej && stav.DruhZap != stock::pohyb::RezimOpravnyDD) || shift))
            ZadejCenuVratky(shift);
        // An item kept by serial or batch numbers goes on with its numbers.
        const QString typ2 = pamet.S092.TextPole(QStringLiteral("TYP2")).trimmed();
        if (enter && (typ2 == QLatin1String("2") || typ2 == QLatin1String("3"))) {
            OtevriEvidCisla();
            return;
        }
    } else if (p == QLatin1String("NAZEV") || p == QLatin1String("POPIS")) {
        if (zmena && HledejTextRadku(p == QLatin1String("POPIS"))) return;
    } else if (p == QLatin1String("ZMNOZ")) {
        // A quantity that cannot be converted keeps the cursor in ZMNOZ, so MNOZ is not passed
        // over with an old value.
        if (!PrevedZMnoz()) return;
    } else if (p == QLatin1String("DCENA") || p == QLatin1String("PROC") || p == QLatin1String("CENA")
               || p == QLatin1String("PCENA")) {
        KontrolaCenyRadku(p, shift);
    } else if (!KontrolaKoduRadku(p)) {
        // Columns without a code list return true there and move on normally; just a code that was
        // refused stops here.
        return;
    }
    if (enter) DalsiSloupecRadku();
}

// Entry of the quantity through a dialog, either in packages or in another unit. The dialog writes
// into the line directly, so MNOZ, ZMJ and ZMNOZ are remembered beforehand and put back if the
// quantity's rules refuse the result.
void TFormS21::ZadejMnozstviDialogem(bool baleni)
{
    MemTable& r = pamet.S092;
    if (zniceno_ || uvolneno_ || !r.isActive() || r.IsEmpty()) return;
    if (text(r, "CISLO").isEmpty()) {
        mnozTxt.clear();
        return;
    }
    const Currency puvodni = castka(r, "MNOZ");
    const QString zmj = text(r, "ZMJ");
    const Currency zmnoz = castka(r, "ZMNOZ");
    const QString typ = stav.S003.Typ.str().trimmed();
    // Copied and cleared before the dialog: KontrolaMnozstvi also looks at mnozTxt, and text left
    // there would reach the next entry.
    const QString txt = mnozTxt;
    mnozTxt.clear();
    const QString zprava = baleni ? stock::ZadejBaleni(txt, r, nullptr) : stock::ZadejAltMJ(typ, r, nullptr);
    if (!zprava.isEmpty()) dotazy.Oznameni(zprava);
    const Currency nove = castka(r, "MNOZ");
    if (r.state() == MemTable::State::Browse) return;   // cancelled
    // The quantity's rules as for one typed; refused, the line keeps what it had.
    const std::optional<Currency> mnoz = KontrolaMnozstvi(puvodni, nove, false, false);
    // Besides the quantity's own rules, the line's base of quantity times CENA must be
    // expressible; if not, its message is shown and the old values return.
    if (!mnoz || !doklad::ZakladRadku(*mnoz, castka(r, "CENA"), QString())) {
        if (mnoz) dotazy.Oznameni(doklad::textVelkyZakladRadku);
        nastavCastku(r, "MNOZ", puvodni);
        if (r.hasField(QStringLiteral("ZMJ"))) r.FieldByName(QStringLiteral("ZMJ")).setAsString(zmj);
        nastavCastku(r, "ZMNOZ", zmnoz);
        return;
    }
    // The rules may hand back another quantity than the dialog set, for instance a return cut down
    // to what was sold.
    if (*mnoz != nove) nastavCastku(r, "MNOZ", *mnoz);
    // Goes on as if the quantity had been typed and confirmed by Enter, so the package price, the
    // return price and the serial numbers follow here too.
    PotvrzeniSloupce(QStringLiteral("MNOZ"), *mnoz != puvodni, true, false, false);
}

// Puts the package price on a line whose quantity meets the rule for whole packages.
// TS001.PCenaBal below 1 switches this off. When the package size cannot be read, the message is
// shown and the price stays.
void TFormS21::CenaCelychBaleni()
{
    MemTable& r = pamet.S092;
    const QString cislo = text(r, "CISLO");
    if (TS001.PCenaBal < 1 || cislo.isEmpty() || !DataModule1) return;
    Currency koef;
    try {
        koef = stock::pohyb::NactiBaleni(DataModule1->pFIBDBData, cislo).koefMJ;
    } catch (const std::exception& e) {
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    if (stock::pohyb::PlatiCenaBaleni(castka(r, "MNOZ"), koef, TS001.PCenaBal, TS001.PCenaBalZpus)) UpravCenuBaleni(true);
}

// Puts PCENABAL, converted to the document's kind of price, into both PCENA and DCENA and posts
// the line. zprava governs the notes about a missing package price and a finished change; a price
// too large to express is reported either way.
void TFormS21::UpravCenuBaleni(bool zprava)
{
    MemTable& r = pamet.S092;
    if (!r.isActive() || (r.IsEmpty() && r.state() == MemTable::State::Browse)) return;
    if (!doEditace(r)) return;
    const Currency cenaBal = castka(r, "PCENABAL");
    if (cenaBal <= Currency()) {
        if (zprava) dotazy.Oznameni(tVs("Pro položku není zadána prodejní cena balení !"));
        return;
    }
    const int16_t typy[] = {TS001.TypPCena1, TS001.TypPCena2, TS001.TypPCena3, TS001.TypPCena4, TS001.TypPCena5};
    const int n = TS001.PCenaBal;
    // The package price belongs to one of five price levels, and the level's type tells whether it
    // includes VAT. With PCenaBal 3 the answer is TypPCena3 == 1; the range test comes first
    // because n indexes the array.
    const bool urovenSDph = n >= 1 && n <= 5 && typy[n - 1] == 1;
    const std::optional<Currency> cena = stock::pohyb::CenaBaleniDokladu(
        cenaBal, castka(r, "SAZBADPH"), stock::CenaSDPH(stav.S003.TypCeny.str()), urovenSDph);
    if (!cena) {
        dotazy.Oznameni(doklad::textVelkyZakladRadku);
        return;
    }
    nastavCastku(r, "PCENA", *cena);
    nastavCastku(r, "DCENA", *cena);
    try {
        r.Post();
    } catch (const MemTableError&) {
    }
    if (zprava) dotazy.Oznameni(tVs("Prodej celých balení - upravena prodejní cena !"));
}

// Looks for an item by the name or description typed into the line. True means that the search has
// taken the focus and Enter must not move the cursor; false lets PotvrzeniSloupce go on to the
// next column.
bool TFormS21::HledejTextRadku(bool popis)
{
    MemTable& r = pamet.S092;
    if (!EditCislo || !EditNazev || !EditPopis) return false;
    stock::pohyb::StavVyberu& s = stav.vyber;
    const QString hledany = text(r, popis ? "POPIS" : "NAZEV");
    // A line of an item keeps its texts: only a line without one searches.
    const bool bezPolozky = text(r, "CISLO").isEmpty();
    if (!popis && (hledany.isEmpty() || !bezPolozky)) return false;
    // Leaves the picker's special source and returns it to the item cards, so that the search
    // below runs over the cards.
    const auto zpetNaKarty = [&] {
        if (!s.f3_9) return;
        s.f3_9 = false;
        NastavZdrojVyberu(stock::pohyb::ZdrojKarty);
    };
    if (!popis) {
        EditPopis->clear();
        zpetNaKarty();
        EditCislo->clear();
        EditNazev->setText(hledany);
        // The searched field and its sort order have to be set before OpenPol opens the picker: 1
        // for a name here, 2 for a description below.
        s.f3 = 1;
        s.f4 = TS001.TridPolNaz;
        OpenPol();
        EditPopis->setFocus();
        return true;
    }
    // The description goes into the picker's field even for a line that has an item; such a line
    // then returns false and starts no search.
    EditPopis->setText(hledany);
    zpetNaKarty();
    if (!bezPolozky) return false;
    EditCislo->clear();
    EditNazev->clear();
    s.f3 = 2;
    s.f4 = TS001.TridPolPop;
    OpenPol();
    // An empty description is no error: the picker opens and the cursor waits in its description
    // field. With a text the cursor goes to the rows found.
    if (hledany.isEmpty()) EditPopis->setFocus();
    else DBGrid2->setFocus();
    return true;
}

// Checks a code typed into the line against its code list, offering the list where needed. True
// lets Enter move on. Empty codes pass, and so do columns that are not in the table below.
bool TFormS21::KontrolaKoduRadku(const QString& p)
{
    MemTable& r = pamet.S092;
    struct Seznam {
        const char* pole;
        const char* klic;
        const char* tabulka;
        const char* podminka;   // a list that must have rows for the check to run
    };
    // The field and the key differ where two columns share one list: ZMJ is looked up in HC05 by
    // MJ, and ODP in HC56 by CISODP. The last column names the list that must have rows, which for
    // ANAL and ODP is HC51 and not their own list.
    static const Seznam seznamy[] = {
        {"MJ", "MJ", "HC05", nullptr},         {"ZMJ", "MJ", "HC05", nullptr},       {"STRED", "STRED", "HC51", "HC51"},
        {"ANAL", "ANAL", "HC52", "HC51"},      {"VYKON", "VYKON", "HC53", "HC53"},   {"ZAKAZKA", "ZAKAZKA", "V021", "V021"},
        {"ODP", "CISODP", "HC56", "HC51"},
    };
    const auto maRadky = [](const char* kod) { return VratPocetCis(QLatin1String(kod)) > 0; };
    if (p == QLatin1String("SKLAD")) {
        const stock::pohyb::DotazVyberu d = stock::pohyb::DotazSkladuHlavy(
            TS001.VzdalSklad, TS001.S011_Mistni, TS002.SeznamSkladu2, TH002.Uzel, stav.S003.DanDokl.str());
        UpravaRadku uprava(r);
        if (!uprava.otevri()) return true;
        uint8_t st = 9;
        VyberZCiselniku(r, QStringLiteral("SKLAD"), QStringLiteral("SKLAD"), QStringLiteral("SC04"), d.sql, true, st,
                        d.parametry);
        // A picker closed without a choice: the head's warehouse.
        if (st == 2) r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(pamet.S091.TextPole(QStringLiteral("SKLAD")).toInt());
        // The warehouse cannot block the move, because a picker closed without a choice has just
        // been answered with the head's warehouse.
        return true;
    }
    for (const Seznam& s : seznamy) {
        if (p != QLatin1String(s.pole) || !r.hasField(p)) continue;
        if (s.podminka && !maRadky(s.podminka)) return true;
        // ANAL needs rows in both lists: the table's condition tests HC51, this line HC52.
        if (p == QLatin1String("ANAL") && !maRadky("HC52")) return true;
        if (text(r, s.pole).isEmpty()) return true;
        // Lives to the end of the branch, so whatever the picker writes into the line is posted on
        // return, unless the user already had the line open.
        UpravaRadku uprava(r);
        if (!uprava.otevri()) return true;
        uint8_t st = 9;
        const QString stred = text(r, "STRED");
        if (p == QLatin1String("ANAL")) {
            // The analytics of the line's own centre, the centre bound as a value.
            const stock::pohyb::DotazVyberu d = stock::pohyb::DotazKoduStrediska(QStringLiteral("HC52"), stred);
            VyberZCiselniku(r, p, QLatin1String(s.klic), QLatin1String(s.tabulka), d.sql, false, st, d.parametry);
        } else {
            VyberZCiselniku(r, p, QLatin1String(s.klic), QLatin1String(s.tabulka), QString(), false, st);
            // Once VYKON has passed against HC53 it is checked again against the codes allowed for
            // the line's centre. This second result replaces the first, so a code that is in HC53
            // can still be refused. Without a centre, or with HC54 empty, the first result stands.
            if (p == QLatin1String("VYKON") && maRadky("HC54") && !stred.isEmpty() && st != 2) {
                const stock::pohyb::DotazVyberu d = stock::pohyb::DotazKoduStrediska(QStringLiteral("HC54"), stred);
                VyberZCiselniku(r, p, QLatin1String(s.klic), QStringLiteral("HC54"), d.sql, false, st, d.parametry);
            }
        }
        // Results 2 and 3 keep the cursor in the cell; other results let it move on.
        return st != 2 && st != 3;
    }
    return true;
}

// Finds the item for the code in CARKOD. The code is tried as a scale label, then as an
// alternative code, and then the picker is opened; one row fills the line, no row starts a new
// code, more rows are left to the user. True means handled, messages included, and the caller must
// not move the cursor; false comes back just when there is no code or nothing to search with.
bool TFormS21::ZpracujCarKod()
{
    MemTable& r = pamet.S092;
    if (!DataModule1 || !EditCislo) return false;
    stock::pohyb::StavVyberu& s = stav.vyber;
    QString kod = text(r, "CARKOD").toUpper();
    if (kod.isEmpty()) return false;
    EditPopis->clear();
    if (s.f3_9) {
        s.f3_9 = false;
        NastavZdrojVyberu(stock::pohyb::ZdrojKarty);
    }
    s.f3 = 8;
    s.f4 = TS001.TridPolCar;
    // Read before the line is opened and filled below, since those steps can change the state. It
    // later decides whether the automatic quantity also posts the line.
    const bool novy = r.state() == MemTable::State::Insert;
    db::Database& data = DataModule1->pFIBDBData;

    // A scale label: the item's number and its weight.
    stock::pohyb::RozvrhVahy rozvrh;
    rozvrh.prefix = TS002.CKVahaPref.str();
    rozvrh.pol1 = TS002.CKVahaPol1;
    rozvrh.polX = TS002.CKVahaPolX;
    rozvrh.mnoz1 = TS002.CKVahaMnoz1;
    rozvrh.mnozX = TS002.CKVahaMnozX;
    QString chyba;
    // Three outcomes: a value is a scale label, a text in chyba is a label that breaks the layout,
    // and neither means an ordinary code to be looked up.
    const std::optional<stock::pohyb::KodVahy> vaha = stock::pohyb::RozeberKodVahy(kod, rozvrh, chyba);
    if (!chyba.isEmpty()) {
        // A label that is none of the layout's: the line keeps no code of it.
        dotazy.Oznameni(chyba);
        if (doEditace(r)) r.FieldByName(QStringLiteral("CARKOD")).Clear();
        return true;
    }
    std::optional<stock::pohyb::AltKodPolozky> alt;
    if (vaha) {
        EditCislo->setText(vaha->cislo);
        // 9 replaces the 8 set above, because the picker now looks for the item number from the
        // label and no longer for the barcode itself.
        s.f3 = 9;
    } else {
        try {
            alt = stock::pohyb::NajdiAltKod(data, kod);
        } catch (const std::exception& e) {
            dotazy.Oznameni(QString::fromUtf8(e.what()));
            return true;
        }
        if (alt) {
            EditCislo->setText(alt->cislo);
            // An alternative code without a unit of its own gives way to the item's main barcode,
            // which is then searched for and later written into CARKOD.
            if (alt->mj.isEmpty() && !alt->carKod.isEmpty()) kod = alt->carKod.toUpper();
            s.f3 = 9;
        }
    }
    // The code is lent to the picker for this one opening; cleared right after, it cannot narrow a
    // later one.
    s.carKod = kod;
    OpenPol();
    s.carKod.clear();
    const int radku = vyber.isActive() ? vyber.RecordCount() : 0;
    if (radku == 1) {
        // The line is put into editing before NaplnPol fills it from the single row found.
        doEditace(r);
        NaplnPol();
        if (alt && doEditace(r)) {
            // The code counts packages of its unit, or pieces of the item's own.
            if (!alt->mj.isEmpty()) {
                // A code for a unit with pocet 12 sets ZMJ and makes KOEFZMJ 12, and the quantity
                // is still to be entered; a code without a unit sets MNOZ to 12 straight away.
                r.FieldByName(QStringLiteral("ZMJ")).setAsString(alt->mj);
                nastavCastku(r, "KOEFZMJ", alt->pocet);
            } else {
                if (!alt->carKod.isEmpty()) r.FieldByName(QStringLiteral("CARKOD")).setAsString(kod);
                nastavCastku(r, "MNOZ", alt->pocet);
            }
        }
        if (DBGrid1) DBGrid1->setFocus();
        if (VymazTextPopisu(QStringLiteral("**"))) return true;
        // Where the line has another unit and TS001.ZpusAltMJ is 1, the quantity is typed in that
        // unit, so the cursor goes to ZMNOZ instead of MNOZ.
        const bool altMJ = !text(r, "ZMJ").isEmpty() && TS001.ZpusAltMJ == 1;
        const QString sloupec = altMJ ? QStringLiteral("ZMNOZ") : QStringLiteral("MNOZ");
        if (DBGrid1 && ModelS092->columnOf(sloupec) >= 0)
            DBGrid1->setCurrentIndex(ModelS092->index(r.shownCurrentRow(), ModelS092->columnOf(sloupec)));
        const QString typ = stav.S003.Typ.str().trimmed();
        // A label with a weight supplies the quantity itself, so the line is posted and a new one
        // opened whatever the automatic quantity is set to. A label with zero weight takes the
        // other branch, like an ordinary code.
        if (vaha && vaha->vaha > Currency()) {
            if (doEditace(r)) nastavCastku(r, "MNOZ", stock::pohyb::MnozZKoduVahy(text(r, "MJ"), vaha->vaha));
            try {
                r.Post();
            } catch (const MemTableError&) {
            }
            // A new line is opened just when the post went through; a refused line stays in
            // editing for the user to correct.
            if (r.state() == MemTable::State::Browse) r.Append();
        } else {
            const Auto1ks a = auto1ks(0, typ);
            if (a.mnoz && doEditace(r)) {
                nastavCastku(r, "MNOZ", Currency::fromInt(1));
                // Posting at once is for lines being newly entered. A code scanned into an
                // existing line fills the quantity and waits.
                if (a.zapsat && novy) {
                    try {
                        r.Post();
                    } catch (const MemTableError&) {
                    }
                    if (r.state() == MemTable::State::Browse) r.Append();
                }
            }
        }
        return true;
    }
    if (radku == 0) {
        // A code no item has: the item is typed by its number, and the line's
        // post offers the code to it.
        if (DBGrid1) {
            DBGrid1->setFocus();
            const int c = ModelS092->columnOf(QStringLiteral("CISLO"));
            if (c >= 0) DBGrid1->setCurrentIndex(ModelS092->index(r.shownCurrentRow(), c));
        }
        LabelStatus[5]->setText(tVs("Nový čárový kód !"));
        // The offer to store the code is made while TS002.CarKod1 is below 50; the code itself
        // waits in carKod1.
        stav.zapCarKod = TS002.CarKod1 < 50;
        stav.altCarKod = false;
        carKod1 = kod;
        return true;
    }
    // Several items share the code: the line is not filled and the user chooses in the picker.
    if (DBGrid2) DBGrid2->setFocus();
    return true;
}

// Turns ZMNOZ, a quantity in the unit ZMJ, into MNOZ in the item's own unit. Zero means the column
// is not used and passes. False follows a message and keeps the cursor in the cell.
bool TFormS21::PrevedZMnoz()
{
    MemTable& r = pamet.S092;
    const Currency zmnoz = castka(r, "ZMNOZ");
    if (zmnoz.isZero() || !DataModule1) return true;
    stock::pohyb::JednotkyPolozky j;
    try {
        j = stock::pohyb::NactiJednotky(DataModule1->pFIBDBData, text(r, "CISLO"));
    } catch (const std::exception& e) {
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return false;
    }
    QString zprava;
    const std::optional<Currency> mnoz = stock::pohyb::MnozZJineJednotky(text(r, "ZMJ"), zmnoz, j, zprava);
    if (!mnoz) {
        dotazy.Oznameni(zprava);
        return false;
    }
    // The temporary object lives to the end of this statement: it opens the line if needed, writes
    // MNOZ and posts what it opened.
    UpravaRadku(r).castka("MNOZ", *mnoz);
    return true;
}

// Judges whether the line may take mnoz out of stock. This method just gathers the facts, and
// PosudVydej decides on them. Lines that are not an issue of goods, or have no item yet, pass
// without a check. RychlePridani asks the same question, so both ways of entry follow one rule.
bool TFormS21::PovolenyVydejRadku(Currency mnoz)
{
    MemTable& r = pamet.S092;
    stock::pohyb::VydejRadku v;
    v.typ = stav.S003.Typ.str();
    v.druh = text(r, "DRUH");
    if (!stock::pohyb::JeVydejZbozi(v.typ, v.druh)) return true;
    const QString cislo = text(r, "CISLO");
    if (cislo.isEmpty()) return true;
    const int sklad = r.FieldByName(QStringLiteral("SKLAD")).AsInteger();
    v.mj = text(r, "MJ");
    v.mnoz = mnoz;
    // What the document's other lines take of the same card.
    const int fs = r.fieldIndex(QStringLiteral("SKLAD")), fc = r.fieldIndex(QStringLiteral("CISLO")),
              fm = r.fieldIndex(QStringLiteral("MNOZ"));
    const int aktualni = r.shownCurrentRow();
    // The current line is left out, as its quantity arrives in mnoz and may not be in the record
    // yet. Other lines of 3 and 2 for the same warehouse and item make jinde 5. A cell that does
    // not hold a Currency adds nothing.
    for (int i = 0; i < r.shownRowCount(); ++i) {
        if (i == aktualni || r.shownValueAt(i, fs).toInt() != sklad || r.shownValueAt(i, fc).toString().trimmed() != cislo)
            continue;
        const QVariant m = r.shownValueAt(i, fm);
        if (m.userType() == qMetaTypeId<Currency>()) v.jinde += m.value<Currency>();
    }
    v.puvodne = sluzba ? sluzba->VratMnozPuv(sklad, cislo) : Currency();
    v.zustatek = ZjistiZustatek(sklad, cislo);
    // The user's S002: "X" no shortage check, else the loaded switch says whether a shortage only warns.
    const QString nul = FormS01 ? FormS01->RadekS002.text(QStringLiteral("VYDEJNUL")).trimmed().toUpper() : QString();
    v.vydejNul = nul == QLatin1String("X") ? nul : (TS002.VydejNul ? QStringLiteral("A") : QStringLiteral("N"));
    v.kontrolaRez = TS001.ObjPKontRez;
    if (DataModule1) {
        try {
            const stock::pohyb::BaleniPolozky b = stock::pohyb::NactiBaleni(DataModule1->pFIBDBData, cislo);
            v.rozbal = b.rozbal;
            v.koefMJ = b.koefMJ;
        } catch (const std::exception& e) {
            dotazy.Oznameni(QString::fromUtf8(e.what()));
            // Without the package data the issue cannot be judged, so it is refused after the
            // message.
            return false;
        }
    }
    // Reservations are looked up just for the two settings that use them. The line's order number
    // is passed along, and an empty or unreadable one goes as 0.
    if (v.kontrolaRez == 1 || v.kontrolaRez == 2) {
        bool ok = false;
        const int64_t obj = text(r, "CISLOOBJ").toLongLong(&ok);
        v.rezervace = ZjistiMnozRez(sklad, cislo, ok ? obj : 0);
    }
    const stock::pohyb::PosudekVydeje p = stock::pohyb::PosudVydej(v);
    // Messages are shown for an accepted issue as well, since some are mere warnings; the return
    // value alone says whether the quantity stands.
    for (const QString& z : p.zpravy) dotazy.Oznameni(z);
    return p.prijat;
}

// Returns the quantity to be used, which may differ from the one typed, or nothing when it is
// refused. Most findings just warn; the refusals come from a failed weight conversion and from the
// issue check at the end.
std::optional<Currency> TFormS21::KontrolaMnozstvi(Currency puvodni, Currency mnoz, bool shift, bool vaha)
{
    (void)shift;
    MemTable& r = pamet.S092;
    if (!r.isActive()) return mnoz;
    const QString mj = text(r, "MJ").toUpper();
    const QString typ = stav.S003.Typ.str().trimmed();
    // The weight conversion: pieces of a kilogram item, or kilograms of a piece.
    if (vaha && castka(r, "VAHA") > Currency()) {
        const QString t = mnozTxt.trimmed();
        // The text as typed takes precedence over the number already parsed, and a text that is
        // not a number counts as zero.
        const Currency cislo = t.isEmpty() ? mnoz : Currency::parse(t).value_or(Currency());
        const std::optional<Currency> m = stock::pohyb::MnozZVahy(mj, castka(r, "VAHA"), cislo);
        mnozTxt.clear();
        if (!m) {
            dotazy.Oznameni(doklad::textVelkyZakladRadku);
            return std::nullopt;
        }
        mnoz = *m;
    }
    // Cleared on the path without weight too, so the typed text does not leak into the next
    // quantity.
    mnozTxt.clear();
    if (tiskParam(r, 9) == QLatin1Char('1') && mnoz != puvodni)
        dotazy.Oznameni(tVs("POZOR ! Změna množství - zkontrolujte množství alternativní položky !"));
    // raw() holds the amount scaled by Currency::Scale, so a remainder means decimals: 2.5 pieces
    // warn, 3 do not. The quantity is accepted in both cases.
    if (mj == QLatin1String("KS") && mnoz.raw() % Currency::Scale != 0)
        dotazy.Oznameni(tVs("POZOR ! Položka je evidována v kusech\ra zadané množství není celé číslo !!!"));
    if (text(r, "DRUH") == QLatin1String("9")
        && (typ == QLatin1String("NA") || typ == QLatin1String("VY") || typ == QLatin1String("PP")))
        dotazy.Oznameni(tVs("POZOR ! Příjem na fakturační položku !\rObvykle se provádí příjem na skladovou položku !"));
    // A return line gives back no more than was sold.
    if (text(r, "ZMENA") == QLatin1String("V") && -mnoz > castka(r, "MNOZREZ")) {
        // With 5 sold and -7 entered, 7 exceeds 5. If shortages are allowed, a warning is given
        // and -7 goes on to the issue check; otherwise -5 is returned at once and replaces what
        // was typed.
        if (TS002.VydejNul) {
            dotazy.Oznameni(tVs("POZOR ! Vracíte více než bylo prodáno !"));
        } else {
            dotazy.Oznameni(tVs("Nesmíte vracet více než bylo prodáno !"));
            return -castka(r, "MNOZREZ");
        }
    }
    if (!PovolenyVydejRadku(mnoz)) return std::nullopt;
    return mnoz;
}

// Completes the line after one of its prices or the markup was confirmed. shift matters just for
// CENA. One UpravaRadku serves the whole method, so however many values change, the line is opened
// once and posted once, on return.
void TFormS21::KontrolaCenyRadku(const QString& pole, bool shift)
{
    MemTable& r = pamet.S092;
    if (!r.isActive() || (r.IsEmpty() && r.state() == MemTable::State::Browse)) return;
    UpravaRadku uprava(r);
    // Deliberately hides the free function of the same name: every nastavCastku below goes through
    // uprava, which opens the line when needed. The table argument is ignored. Calling the free
    // function here would write into a line that may not be in editing.
    const auto nastavCastku = [&uprava](MemTable&, const char* pole, Currency c) { uprava.castka(pole, c); };
    const QString typ = stav.S003.Typ.str().trimmed();
    const bool pr = typ == QLatin1String("PR");
    const bool sDph = stock::CenaSDPH(stav.S003.TypCeny.str());
    const Currency sazba = castka(r, "SAZBADPH");
    const bool skryta = tiskParam(r, 5) == QLatin1Char('1');
    if (pole == QLatin1String("DCENA")) {
        // The discounted base price is split into its value without and with VAT, which become the
        // line's MPCENA and MPCENAD.
        const stock::pohyb::CenaSDph c = stock::pohyb::PrevodDCeny(castka(r, "DCENA"), sazba, sDph);
        nastavCastku(r, "MPCENA", c.bez);
        nastavCastku(r, "MPCENAD", c.s);
        return;
    }
    if (pole == QLatin1String("PROC")) {
        const Currency proc = castka(r, "PROC");
        // A hidden line carries no sale price, so a markup typed into it clears both PROC and
        // PCENA if a price was there.
        if (skryta) {
            if (!castka(r, "PCENA").isZero()) {
                nastavCastku(r, "PROC", Currency());
                nastavCastku(r, "PCENA", Currency());
            }
        } else if (pr && r.hasField(QStringLiteral("SLEVAX")) && r.FieldByName(QStringLiteral("SLEVAX")).AsInteger() == 1) {
            // SLEVAX 1 forbids a discount on this item in a sale: a percentage other than zero is
            // reported and set back to zero.
            if (!proc.isZero()) {
                dotazy.Oznameni(tVs("Pro položku je zakázána sleva !"));
                nastavCastku(r, "PROC", Currency());
            }
        } else if (!(TS001.NaplnDPCena == 1 && castka(r, "DCENA").isZero() && castka(r, "PCENA").isZero())
                   && text(r, "ZMENA") != QLatin1String("Z")) {
            // The base is the card's sale price with or without VAT, to match the document's
            // prices, unless the line has a positive DCENA, which takes precedence.
            Currency zaklad = sDph ? castka(r, "MPCENAD") : castka(r, "MPCENA");
            if (castka(r, "DCENA") > Currency()) zaklad = castka(r, "DCENA");
            const Currency kurz = pamet.S091.hasField(QStringLiteral("KURZ")) ? pamet.S091.CastkaPole(QStringLiteral("KURZ"))
                                                                              : Currency::fromInt(1);
            // The configured price steps apply at a rate of 1; at another rate the price is
            // rounded to two decimals. A head without the field KURZ counts as 1.
            const doklad::ZaokrouhleniCeny z = kurz == Currency::fromInt(1)
                                                   ? doklad::PoStupnichCen({TS001.ZaokPC0, TS001.ZaokPC1, TS001.ZaokPC2})
                                                   : doklad::NaDesetinna(2);
            // When no price comes out, PCENA keeps its previous value.
            if (const std::optional<Currency> c = doklad::CenaPoSleve(zaklad, proc, z)) nastavCastku(r, "PCENA", *c);
            if (pr && TS001.KontrProdC >= 1) KontrolaPrirazky(true);
        }
        UkazCenuMJ();
        return;
    }
    if (pole == QLatin1String("CENA")) {
        const Currency mnoz = castka(r, "MNOZ");
        // With Shift the amount typed is the total for the line: 300 on a quantity of 3 becomes
        // 100 apiece. The absolute quantity is used so that -3 gives 100 too. A zero quantity
        // leaves the amount as it is, which also avoids the division.
        if (shift && !mnoz.isZero()) {
            const Currency abs = mnoz < Currency() ? -mnoz : mnoz;
            nastavCastku(r, "CENA", castka(r, "CENA") / abs);
        }
        // The number of decimals is handed over negated, so PocDmCena 2 goes in as -2.
        nastavCastku(r, "CENA", Zaokrouhli(int8_t(-TS001.PocDmCena), castka(r, "CENA")));
        const Currency mcena = castka(r, "MCENA"), cena = castka(r, "CENA");
        // The price change is watched on movement type NA, where a limit is set and the card has a
        // purchase price. The last condition also guards the division by mcena below. Going over
        // the limit just warns: from 100 to 120 the message shows a difference of 20 and 20 %.
        if (typ == QLatin1String("NA") && TS001.KontrCenNA > Currency() && mcena > Currency()) {
            const Currency mez = doklad::CenaSPrirazkou(mcena, TS001.KontrCenNA, doklad::NaDesetinna(3)).value_or(mcena);
            if (cena > mez)
                dotazy.Oznameni(tVs("POZOR ! Změna nákupní ceny !\rPůvodní cena: ") + format::formatN(mcena, 12, 2) + QLatin1Char('\r')
                                + tVs("Zadaná cena:  ") + format::formatN(cena, 12, 2) + QLatin1Char('\r') + tVs("Rozdíl cen:   ")
                                + format::formatN(cena - mcena, 12, 2) + tVs("  tj. ")
                                + format::formatN((cena - mcena) * Currency::fromInt(100) / mcena, 7, 2) + QStringLiteral(" %"));
        }
        return;
    }
    if (pole == QLatin1String("PCENA")) {
        if (pr && r.hasField(QStringLiteral("SLEVAX")) && r.FieldByName(QStringLiteral("SLEVAX")).AsInteger() == 1) {
            // With discounts forbidden the price may be raised but not lowered. The floor is
            // DCENA, or, where that is zero, the card's sale price in the document's kind of
            // price.
            Currency minimum = castka(r, "DCENA");
            if (minimum.isZero()) minimum = sDph ? castka(r, "MPCENAD") : castka(r, "MPCENA");
            if (castka(r, "PCENA") < minimum) {
                dotazy.Oznameni(tVs("Pro položku je zakázána sleva !"));
                nastavCastku(r, "PCENA", minimum);
            }
        } else if (pr && TS001.KontrProdC >= 1) {
            KontrolaPrirazky(true);
        }
        // Tested after the markup check, on the price that check left in the line.
        if (pr && skryta && !castka(r, "PCENA").isZero()) {
            dotazy.Oznameni(tVs("U skryté položky nesmí být zadána prodejní cena !"));
            nastavCastku(r, "PCENA", Currency());
        }
        UkazCenuMJ();
    }
}

// Compares the sale price with the costs of the item and lets the user confirm a price that is too
// low. zadano tells that the price was just typed; without it the question is asked just for a
// line in editing, so moving through finished lines does not raise it.
void TFormS21::KontrolaPrirazky(bool zadano)
{
    MemTable& r = pamet.S092;
    if (!r.isActive() || (r.IsEmpty() && r.state() == MemTable::State::Browse) || text(r, "CISLO").isEmpty()) return;
    stock::pohyb::UdajePrirazky u;
    u.typ = stav.S003.Typ.str();
    u.mPrumCena = castka(r, "MPRUMCENA");
    u.mPNZust = castka(r, "MPNZUST");
    u.mZust = castka(r, "MZUST");
    u.mCena = castka(r, "MCENA");
    u.mPoslPrumC = castka(r, "MPOSLPRUMC");
    u.mKZust = castka(r, "MKZUST");
    u.kc = castka(r, "KC");
    u.porizNak = castka(r, "PORIZNAK");
    u.mnoz = castka(r, "MNOZ");
    u.cena = castka(r, "CENA");
    u.pcena = castka(r, "PCENA");
    u.kurz = pamet.S091.hasField(QStringLiteral("KURZ")) ? pamet.S091.CastkaPole(QStringLiteral("KURZ")) : Currency();
    u.sazba = castka(r, "SAZBADPH");
    u.cenySDph = stock::CenaSDPH(stav.S003.TypCeny.str());
    u.marze = TS001.ZpusPrir != 0;
    u.minProc = TS001.MinProcPri;
    u.skryta = tiskParam(r, 5) != QLatin1Char('0');
    u.kontrProdC = TS001.KontrProdC;
    u.typ1 = text(r, "TYP1");
    const stock::pohyb::Prirazka p = stock::pohyb::KontrolaPrirazky(u);
    // The warning is independent of the low-price question below and is shown even when the price
    // is high enough.
    if (!p.varovani.isEmpty()) dotazy.Oznameni(p.varovani);
    // A price just typed was posted by the grid already; a line merely passed over must be in editing.
    if (!p.nizkaCena || (!zadano && !upravovany(r))) return;
    // Confirmed, the line is marked as sold below cost; otherwise it keeps the card's sale price.
    if (stock::PotvrdNizkouCenu({p.pn, p.c1, p.c2, p.c3, p.s}, dotazy))
        return UpravaRadku(r).text("KODSLEVY", QStringLiteral("NC"));
    // Not confirmed: the card's price returns first, and PCENAD is then worked out from it. In the
    // other order PCENAD would be computed from the rejected price.
    UpravaRadku(r).castka("PCENA", castka(r, "MPCENA"));
    DopocitejProdCenu(QStringLiteral("PCENA"));
}

// Moves the cursor after Enter: to the next editable column, and from the last one to the next
// line or to a new one. The line's post happens on that last step, so a refused line keeps the
// cursor where it is.
void TFormS21::DalsiSloupecRadku()
{
    MemTable& r = pamet.S092;
    if (!DBGrid1 || !ModelS092 || !r.isActive()) return;
    const int n = ModelS092->columnCount();
    const int i0 = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().column() : 0;
    for (int c = i0 + 1; c < n; ++c) {
        // Hidden and read-only columns are skipped. If none is left to the right, the loop runs
        // out and the line counts as complete.
        if (!sloupecUpravitelny(DBGrid1, ModelS092, c)) continue;
        DBGrid1->setCurrentIndex(ModelS092->index(qMax(r.shownCurrentRow(), 0), c));
        return;
    }
    // The line is complete: posted, and the next line (a new one at the end).
    const bool posledni = r.shownCurrentRow() >= r.shownRowCount() - 1;
    if (upravovany(r)) {
        try {
            r.Post();
        } catch (const MemTableError&) {
        }
        if (upravovany(r)) return;   // the line's rules kept it
    }
    if (r.IsEmpty()) return;
    if (posledni) {
        // The key of the new line is Enter: it starts in the entry's first column.
        stav.keyDBG2 = QChar(13);
        r.Append();
        // The grid's cursor is moved by hand if it did not follow the table to the appended
        // record.
        if (DBGrid1->currentIndex().row() != r.shownCurrentRow()) {
            const int c = qMax(DBGrid1->currentIndex().column(), 0);
            DBGrid1->setCurrentIndex(ModelS092->index(r.shownCurrentRow(), c));
        }
        DBGrid1->scrollTo(ModelS092->index(r.shownCurrentRow(), 0));
        // The long grid is scrolled back to its left edge, so the first columns of the new line
        // are in view.
        DBGrid1->horizontalScrollBar()->setValue(0);
        return;
    }
    r.Next();
    // On a line that already exists the cursor goes to the quantity, not to the first column.
    const int c = ModelS092->columnOf(QStringLiteral("MNOZ"));
    if (c >= 0) DBGrid1->setCurrentIndex(ModelS092->index(r.shownCurrentRow(), c));
}

// Adds the picker's current item to the document with a quantity asked in a small dialog. The line
// is filled first and the issue check follows; if it refuses, the line is cancelled.
void TFormS21::RychlePridani(bool hvezdicka)
{
    MemTable& r = pamet.S092;
    if (!vyber.isActive() || vyber.IsEmpty() || !r.isActive()) return;
    if (hvezdicka) {
        // "*" starts a sale on invoice to a dealer: the movement type, the
        // payment form and the dealer set as if typed, then the customer.
        MemTable& h = pamet.S091;
        // These changes to the head are made before the quantity is asked, so they remain even if
        // the dialog is then cancelled.
        if (h.isActive() && !h.IsEmpty()) {
            using stock::pohyb::ZapisHlavy;
            ZapisHlavy(h, QStringLiteral("DP"), QStringLiteral("51"));
            DBEditExit(QStringLiteral("DP"), QStringLiteral("DBEdit2"));
            ZapisHlavy(h, QStringLiteral("FORMAUHR"), QStringLiteral("F"));
            DBEditExit(QStringLiteral("FORMAUHR"), QStringLiteral("DBEdit10"));
            ZapisHlavy(h, QStringLiteral("DEALER"), QStringLiteral("M"));
            ZobrazHlavu();
            if (QLineEdit* e = pole.value(QStringLiteral("NAZEVDO"))) e->setFocus();
        }
    }
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("DialogRychlePridani"));
    d.setWindowTitle(tVs("Přidá položku do dokladu"));
    d.setLabelText(tVs("Zadej množství"));
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QString t = d.textValue().trimmed();
    Currency mnoz;
    const qsizetype lomitko = t.indexOf(QLatin1Char('/'));
    QString zprava;
    if (lomitko >= 0) {
        // Packages "/" units.
        const QString bal = t.left(lomitko).trimmed(), kusy = t.mid(lomitko + 1).trimmed();
        // An empty side of the slash counts as zero, so "/4" is four units and "3/" three
        // packages; a side that is not a number ends the add before any line is opened.
        const std::optional<Currency> b = bal.isEmpty() ? Currency() : Currency::parse(bal);
        const std::optional<Currency> k = kusy.isEmpty() ? Currency() : Currency::parse(kusy);
        if (!b || !k) {
            dotazy.Oznameni(tVs("Zadané množství není číslo !"));
            return;
        }
        // A line already being entered is used as it is; a new one is appended just from Browse.
        if (r.state() == MemTable::State::Browse) r.Append();
        NaplnPol();
        if (stav.koefMJ1.isZero()) dotazy.Oznameni(tVs("Položka nemá zadaný počet MJ/balení !"));
        // The package size is read after NaplnPol has filled the item. At 12 units a package,
        // "3/4" gives 3 * 12 + 4 = 40. With no package size known, the message is shown and just
        // the 4 units count.
        mnoz = *b * stav.koefMJ1 + *k;
    } else {
        const std::optional<Currency> c = doklad::CisloPoleSkladu(doklad::PoleRadkuSkladu::MNOZ, t, zprava);
        if (!c) {
            dotazy.Oznameni(zprava);
            return;
        }
        mnoz = *c;
        if (r.state() == MemTable::State::Browse) r.Append();
        NaplnPol();
    }
    if (!doEditace(r)) return;
    nastavCastku(r, "MNOZ", mnoz);
    // The same issue rule as the quantity typed into the line.
    if (!PovolenyVydejRadku(mnoz)) {
        // Discards the line that was prepared for the item; the picker stays on the same row, so
        // another quantity can be tried.
        r.Cancel();
        return;
    }
    try {
        r.Post();
    } catch (const MemTableError&) {
    }
    if (r.state() == MemTable::State::Browse) r.Append();
    // The picker steps to the next item, ready for another add without moving by hand.
    vyber.Next();
}

// ---- the sale-price page

void TFormS21::NastavSloupceCen()
{
    if (!DBGridCeny) return;
    // The filter and the delegate are installed on the first call; later calls find ModelCeny set
    // and just lay out the columns again.
    if (!ModelCeny) {
        ModelCeny = qobject_cast<MemTableModel*>(DBGridCeny->model());
        DBGridCeny->installEventFilter(this);
        DBGridCeny->setItemDelegate(new CenyRadkuS21(this));
    }
    if (!ModelCeny) return;
    QStringList sloupce = {QStringLiteral("SKLAD"), QStringLiteral("CISLO"), QStringLiteral("NAZEV"),
                           QStringLiteral("POPIS"), QStringLiteral("MJ"),    QStringLiteral("PROC"),
                           QStringLiteral("PCENA"), QStringLiteral("PCENAD"), QStringLiteral("PROC2")};
    // UkazAkciNak 1 adds the special price, 3 the two e-shop columns, and 2 all of them.
    if (TS001.UkazAkciNak == 1 || TS001.UkazAkciNak == 2) sloupce << QStringLiteral("AKCNICENA");
    if (TS001.UkazAkciNak == 2 || TS001.UkazAkciNak == 3) sloupce << QStringLiteral("PROCPC1") << QStringLiteral("S010PCENA1");
    QStringList jsou;
    for (const QString& s : sloupce)
        if (pamet.S092.hasField(s)) jsou << s;
    // Just the columns that the lines table really has are shown, which is why positions are
    // looked up by name wherever this grid is used.
    ModelCeny->setColumns(jsou);
    const struct {
        const char* pole;
        const char* titulek;
        int sirka;
    } popis[] = {{"SKLAD", "Sklad", 35},          {"CISLO", "Číslo položky", 110}, {"NAZEV", "Název", 100},
                 {"POPIS", "Popis položky", 260}, {"MJ", "MJ", 40},                {"PROC", "Přirážka", 50},
                 {"PCENA", "P.cena-DPH", 85},     {"PCENAD", "P.cena+DPH", 85},    {"PROC2", "Skut.přirážka", 70},
                 {"AKCNICENA", "Akční cena", 85}, {"PROCPC1", "Přir.eshop", 55},   {"S010PCENA1", "Cena eshop", 70}};
    for (const auto& p : popis) {
        const int c = ModelCeny->columnOf(QLatin1String(p.pole));
        // The list holds captions for the optional columns too; those not shown now are passed
        // over.
        if (c < 0) continue;
        ModelCeny->setHeaderData(c, Qt::Horizontal, tVs(p.titulek), Qt::DisplayRole);
        ModelCeny->setHeaderData(c, Qt::Horizontal, QColor(0xA6, 0xCA, 0xF0), Qt::BackgroundRole);
        DBGridCeny->setColumnWidth(c, p.sirka);
    }
}

// Keeps PCENA and PCENAD in step at the line's VAT rate: the field named in pole is the one that
// was typed, the other is computed. Other field names change nothing.
void TFormS21::DopocitejProdCenu(const QString& pole)
{
    MemTable& r = pamet.S092;
    // While the table's controls are disabled, its records are being handled in bulk and the
    // prices are left as they are.
    if (r.ControlsDisabled() || !r.isActive() || (r.IsEmpty() && !upravovany(r))) return;
    const Currency sazba = castka(r, "SAZBADPH");
    UpravaRadku uprava(r);
    if (pole == QLatin1String("PCENA")) uprava.castka("PCENAD", stock::pohyb::DopocitejSDph(castka(r, "PCENA"), sazba));
    else if (pole == QLatin1String("PCENAD"))
        uprava.castka("PCENA", stock::pohyb::DopocitejBezDph(castka(r, "PCENAD"), sazba));
}

// Keys of the price grid. True means that the key is used up and the grid does not see it; false
// lets the grid handle it. CenyRadkuS21 sends its Enter here as well.
bool TFormS21::FiltrCen(QObject* o, QEvent* e)
{
    if (!DBGridCeny || !ModelCeny || o != DBGridCeny || e->type() != QEvent::KeyPress) return false;
    // A key the open cell passed on is the cell's.
    if (QApplication::focusWidget() && QApplication::focusWidget() != DBGridCeny) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    MemTable& r = pamet.S092;
    if (KlavesyMrizek(DBGridCeny, k, true)) return true;
    // Lines are neither added nor removed here.
    if (k->key() == Qt::Key_Delete || k->key() == Qt::Key_Insert) return true;
    // Down on the last row is swallowed, so the cursor cannot leave the existing lines.
    if (k->key() == Qt::Key_Down && r.shownCurrentRow() >= r.shownRowCount() - 1) return true;
    const int c = DBGridCeny->currentIndex().column();
    const int iProc = ModelCeny->columnOf(QStringLiteral("PROC")), iProc2 = ModelCeny->columnOf(QStringLiteral("PROC2"));
    if ((k->text() == QLatin1String("+") || k->text() == QLatin1String("*")) && !r.IsEmpty()) {
        // The prices of the row "Aritmetický průměr" into the line.
        if (doEditace(r)) {
            // The averages are read back from the text of the panel, so the spaces and
            // non-breaking spaces between thousands must go before parsing. A missing or
            // unreadable field gives zero.
            const auto cislo = [](QLineEdit* e) {
                QString t = e ? e->text() : QString();
                t.remove(QLatin1Char(' ')).remove(QChar(0x00A0));
                return Currency::parse(t).value_or(Currency());
            };
            nastavCastku(r, "PCENA", cislo(EditAPCena));
            nastavCastku(r, "PCENAD", cislo(EditAPCenaD));
            try {
                r.Post();
            } catch (const MemTableError&) {
            }
        }
        DBGridCeny->setCurrentIndex(ModelCeny->index(r.shownCurrentRow(), ModelCeny->columnCount() - 1));
        // "+" ends here with the cursor in the last column. "*" goes on to the Enter move below,
        // which counts from c, the column held before this jump.
        if (k->text() == QLatin1String("+")) return true;
    } else if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) {
        return false;
    }
    if (iProc < 0) return true;
    const int radek = r.shownCurrentRow();
    // With PROC in column 5 and PROC2 in column 8, Enter goes from columns 0 to 4 to 5, then to 6
    // and 7, and from 7 to column 5 of the next row. On the last row the cursor stays. Without the
    // column PROC the key is used up and nothing moves.
    if (c < iProc) DBGridCeny->setCurrentIndex(ModelCeny->index(radek, iProc));
    else if (iProc2 >= 0 && c < iProc2 - 1) DBGridCeny->setCurrentIndex(ModelCeny->index(radek, c + 1));
    else if (radek + 1 < r.shownRowCount()) DBGridCeny->setCurrentIndex(ModelCeny->index(radek + 1, iProc));
    return true;
}

// Fills the information panel from the current line. The line's values are gathered into one
// structure, SpoctiInfoPol computes, and the rest is formatting. With no line to show, the panel
// is cleared.
void TFormS21::UkazInfoPol()
{
    MemTable& r = pamet.S092;
    if (!r.isActive() || (r.IsEmpty() && r.state() == MemTable::State::Browse) || !EditMZust) {
        VymazInfoPol();
        return;
    }
    const QString td = text(r, "TYPD");
    Currency sazba;
    // The rate is taken from the tax type of the line and the rates held in stav.S003, not from
    // SAZBADPH; a type other than 1, 2 or 8 gives zero.
    if (td == QLatin1String("1")) sazba = Currency::fromDouble(stav.S003.DPH1);
    else if (td == QLatin1String("2")) sazba = Currency::fromDouble(stav.S003.DPH2);
    else if (td == QLatin1String("8")) sazba = Currency::fromDouble(stav.S003.DPH3);
    stock::pohyb::UdajeInfoPol u;
    u.mZust = castka(r, "MZUST");
    u.mKZust = castka(r, "MKZUST");
    u.mPNZust = castka(r, "MPNZUST");
    u.mCena = castka(r, "MCENA");
    u.mPCena = castka(r, "MPCENA");
    u.mPCenaD = castka(r, "MPCENAD");
    u.mnoz = castka(r, "MNOZ");
    u.cena = castka(r, "CENA");
    u.kc = castka(r, "KC");
    u.porizNak = castka(r, "PORIZNAK");
    u.proc = castka(r, "PROC");
    u.pcena = castka(r, "PCENA");
    u.s010PCena1 = castka(r, "S010PCENA1");
    u.sazba = sazba;
    u.marze = TS001.ZpusPrir != 0;
    u.pcena1SDph = TS001.TypPCena1 == 1;
    const stock::pohyb::InfoPol i = stock::pohyb::SpoctiInfoPol(u);
    const auto mnoz = [](Currency c) { return format::formatN(c, 14, TS001.PocDmMnoz).trimmed(); };
    const auto cena = [](Currency c) { return format::formatN(c, 14, TS001.PocDmCena).trimmed(); };
    // The decimals set here also matter beyond the display: FiltrCen reads the average prices back
    // from these fields, so "+" and "*" put the rounded prices into the line.
    const auto pcena = [](Currency c) { return format::formatN(c, 14, TS001.PocDmPCena).trimmed(); };
    const auto proc = [](Currency c) { return format::formatN(c, 8, 2).trimmed(); };
    EditMZust->setText(mnoz(i.mZust));
    EditMCena->setText(cena(i.m));
    EditMPCena->setText(pcena(i.mPCena));
    EditMPCenaD->setText(pcena(i.mPCenaD));
    EditMProc->setText(proc(i.mProc));
    EditVMnoz->setText(mnoz(i.vMnoz));
    EditVCena->setText(cena(i.v));
    EditVPCena->setText(pcena(i.vp));
    EditVPCenaD->setText(pcena(i.vpd));
    EditVProc->setText(proc(i.vProc));
    EditAMnoz->setText(mnoz(i.aMnoz));
    EditACena->setText(cena(i.a));
    EditAPCena->setText(pcena(i.ap));
    EditAPCenaD->setText(pcena(i.apd));
    EditAProc->setText(proc(i.aProc));
    if (LabelZmenaCP) LabelZmenaCP->setText(i.zmenaCP);
    // The two computed percentages are stored just in a line already in editing. Showing the panel
    // must not open or post a line merely because the cursor passed over it, so UpravaRadku is not
    // used here.
    if (!r.ControlsDisabled() && upravovany(r)) {
        nastavCastku(r, "PROC2", i.proc2);
        nastavCastku(r, "PROCPC1", i.procPC1);
    }
    LabelStatus[3]->setText(tVs("Přirážka: ") + format::formatN(i.proc2, 8, 2) + QLatin1Char('%'));
}
