// The personnel book's record taken from its fields and written, its
// children and standing deductions edited in their dialog, the record's delete.
#include "payroll/formm11.h"
#include "payroll/formm11_p.h"
#include <QCheckBox>
#include <QRegularExpression>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include "books/dotazyoknem.h"
#include "books/formc01.h"
#include "books/popisknihy.h"
#include "books/vyber.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/secrets.h"
#include "books/seznamknihy.h"
#include "payroll/cislamezd.h"
#include "payroll/evlrozeslani.h"
#include "payroll/formmd1.h"
#include "payroll/formmd2.h"
#include "payroll/tiskmezd.h"
#include "payroll/tiskymezdokna.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/startup/formh02.h"

namespace {

// Turns what the form shows into a TZamestnanec and has it written, edits the child and deduction
// grids in a dialog, and deletes an employee. On a write, btnZapsatClick collects the fields with
// prevezmi, has them checked and keeps the result in zamestnanec_ before it calls the base;
// PripravZapis supplies the work that writes it within the book's transaction. The flags zmenaM021
// and zmenaM025, set by the two dialogs, go along with it. Grid texts travel as lists of trimmed
// rows, a missing cell as an empty text.
std::vector<QStringList> textyM11(QTableWidget* g)
{
    std::vector<QStringList> out;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList radek;
        for (int c = 0; c < g->columnCount(); ++c) radek << (g->item(r, c) ? g->item(r, c)->text().trimmed() : QString());
        out.push_back(radek);
    }
    return out;
}

// Replaces the whole content. Signals are blocked so that the refill is not taken for the user's
// edits; texts beyond the grid's columns are dropped. The table owns the items it is given.
void naplnTextyM11(QTableWidget* g, const std::vector<QStringList>& radky)
{
    QSignalBlocker b(g);
    g->setRowCount(0);
    for (const QStringList& radek : radky) {
        const int i = g->rowCount();
        g->insertRow(i);
        for (int c = 0; c < radek.size() && c < g->columnCount(); ++c) g->setItem(i, c, new QTableWidgetItem(radek[c]));
    }
}

} // namespace

QString TFormM11::nadpisDialogu() const
{
    return hodnotaText(QStringLiteral("PRIJMENI")).trimmed() + QLatin1Char(' ') + hodnotaText(QStringLiteral("JMENO")).trimmed();
}

// The stored rows again: a correction's from the database, a new record has none.
TZamestnanec TFormM11::ulozeneDetaily() const
{
    TZamestnanec z;
    if (bF9 && DataModule1) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        z = ZamestnanecSluzba::Nacti(tr, hodnotaText(QStringLiteral("CPRACOV")).toInt());
    }
    return z;
}

// Edits the children in a dialog of their own, on a copy of the grid's texts. OK puts the rows
// back and raises zmenaM021; cancelling loads the stored children and lowers the flag, so rows
// confirmed earlier in the same entry go too, and a new record ends with none.
void TFormM11::btnDetiClick()
{
    if (!zadava_ || (!bF2 && !bF9)) return;
    TFormMD1 d(this);
    std::vector<TFormMD1::Sloupec> sloupce;
    for (const auto& s : kDetiM11)
        sloupce.push_back({QLatin1String(s[0]), Tm11(s[1]), QLatin1String(s[0]) == QLatin1String("SLEVAKC")});
    d.Priprav(Tm11("Děti pracovníka"), nadpisDialogu(), sloupce, textyM11(GridDeti));
    // The handler refers to the dialog that holds it, so the reference lives exactly as long as it
    // is needed. The order of its steps matters: the missing card gets its "N" and a typed one its
    // upper case before the credit is computed from it.
    d.poZmene = [&d](int r, const QString& sl) {
        if (sl == QLatin1String("JMENO")) {
            if (d.text(r, QStringLiteral("ZTP")).isEmpty()) d.nastav(r, QStringLiteral("ZTP"), QStringLiteral("N"));
            if (d.text(r, sl).isEmpty()) ui::WarningBox(Tm11("Jméno dítěte by mělo bý uvedeno !"));
        }
        if (sl == QLatin1String("RC")) {
            const QString rc = d.text(r, sl);
            if (rc.isEmpty()) {
                ui::WarningBox(Tm11("Rodné číslo musí být uvedeno !"));
                return;
            }
            const TRodneCislo n = RozborRodnehoCisla(rc);
            // The birth date is taken over whenever it can be read from the number, even if the
            // number is then reported as faulty; the row keeps both.
            if (n.datNar.isValid()) d.nastav(r, QStringLiteral("NAROZEN"), n.datNar.toString(QStringLiteral("dd.MM.yyyy")));
            if (!n.chyba.isEmpty()) ui::ErrorBox(n.chyba, Tm11("Kontrola rodného čísla"));
        }
        if (sl == QLatin1String("ZTP")) d.nastav(r, sl, d.text(r, sl).toUpper());
        if (sl == QLatin1String("PORADI") || sl == QLatin1String("ZTP") || sl == QLatin1String("JMENO")) {
            // This amount is there for the user to see. prevezmi computes it again from the order
            // and the card, so a figure typed over it has no effect on the record.
            const Currency sleva = SlevaDitete(d.text(r, QStringLiteral("PORADI")).toInt(), d.text(r, QStringLiteral("ZTP")), TM001);
            d.nastav(r, QStringLiteral("SLEVAKC"), castkaTextM11(sleva, 0));
        }
    };
    if (SpustDialog(d) == QDialog::Accepted) {
        naplnTextyM11(GridDeti, d.Radky());
        zmenaM021 = true;
    } else {
        nactiDetaily(ulozeneDetaily(), true, false);
        zmenaM021 = false;
    }
    ukazOdvozene();
    // The focus is moved only if the second tab is showing, as STUDENTD could not take it visibly
    // elsewhere.
    if (PageControlZ->currentIndex() == 1)
        if (QWidget* w = pole_.value(QStringLiteral("STUDENTD"))) w->setFocus();
}

// Works like the children's dialog, with its own flag zmenaM025 and grid; cancelling reloads the
// deductions alone and leaves the children as they are.
void TFormM11::btnSrazkyClick()
{
    if (!zadava_ || (!bF2 && !bF9)) return;
    TFormMD1 d(this);
    std::vector<TFormMD1::Sloupec> sloupce;
    for (const auto& s : kSrazkyM11) sloupce.push_back({QLatin1String(s[0]), Tm11(s[1]), false});
    d.Priprav(Tm11("Srážky se mzdy"), nadpisDialogu(), sloupce, textyM11(GridSrazky));
    d.poZmene = [&d](int r, const QString& sl) {
        if (sl == QLatin1String("DRUHSRAZ")) {
            QString kod = d.text(r, sl);
            QVariantMap radek;
            // The original value is passed as empty, but kod is used only after a true, so a
            // cancelled pick leaves the cell as typed.
            if (vyberZeSeznamuM11(kod, QString(), QStringLiteral("TYP"), QStringLiteral("MC07"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("MC07")),
                                  true, radek))
                d.nastav(r, sl, kod);
        }
        if (sl == QLatin1String("MESSPLAT")) {
            // A decimal comma is accepted: "1500,50" is read as 1500.50. A negative amount is only
            // reported here, and a text that is no amount passes in silence until prevezmi refuses
            // it.
            const auto c = Currency::parse(d.text(r, sl).replace(QLatin1Char(','), QLatin1Char('.')));
            if (c && *c < Currency()) ui::ErrorBox(Tm11("Srážka - částka nesmí být záporná !"));
        }
        const bool naUcet = !d.text(r, QStringLiteral("BACISLO")).isEmpty();
        // The bank is looked up only in a row that has an account number; a deduction without one
        // may leave it empty.
        if (sl == QLatin1String("BASMER") && naUcet) {
            QString kod = d.text(r, sl);
            QVariantMap radek;
            if (vyberZeSeznamuM11(kod, QString(), QStringLiteral("KOD"), QStringLiteral("HS01"),
                                  ZamestnanecSluzba::DotazSeznamu(QStringLiteral("HS01")), false, radek))
                d.nastav(r, sl, kod);
        }
    };
    if (SpustDialog(d) == QDialog::Accepted) {
        naplnTextyM11(GridSrazky, d.Radky());
        zmenaM025 = true;
    } else {
        nactiDetaily(ulozeneDetaily(), false, true);
        zmenaM025 = false;
    }
    ukazSrazky();
    ukazOdvozene();
    if (PageControlZ->currentIndex() == 1)
        if (QWidget* w = pole_.value(QStringLiteral("ZSD"))) w->setFocus();
}

// Fills z from the fields and grids and returns an empty text, or the message about the first
// value that cannot be converted. After an error z is only partly filled and must not be used.
QString TFormM11::prevezmi(TZamestnanec& z) const
{
    // Starts from the loaded record, so columns that have no field, or were put there in another
    // way as the photograph was, go through unchanged.
    z.m020 = zaznam_;
    for (const Def& d : definice()) {
        const QString sl = QString::fromLatin1(d.sloupec);
        const QString t = hodnotaText(sl).trimmed();
        QVariant v;
        if (t.isEmpty()) {
            // An emptied text or choice becomes an empty string, an emptied number, amount or date
            // a null value; a cleared number is thus told apart from a typed 0.
            v = d.druh == Druh::Text || d.druh == Druh::Volba || d.druh == Druh::Seznam ? QVariant(QString()) : QVariant();
        } else if (d.druh == Druh::Cislo) {
            bool ok = false;
            const int i = t.toInt(&ok);
            // digits alone that do not fit a whole number are out of range, not wrong
            static const QRegularExpression cislice(QStringLiteral("^[+-]?\\d+$"));
            // Tells two mistakes apart: "3000000000" is all digits but does not fit an int and is
            // reported as out of range, while "12a" falls to the next line as no whole number.
            if (!ok && cislice.match(t).hasMatch())
                return Tm11("Číslo %1 v poli „%2“ je mimo povolený rozsah !").arg(t.left(20), Tm11(d.popis).trimmed());
            if (!ok) return Tm11("V poli „%1“ musí být celé číslo !").arg(Tm11(d.popis).trimmed());
            v = i;
        } else if (d.druh == Druh::Castka) {
            const auto c = Currency::parse(t);
            if (!c && CastkaMimoRozsah(t))
                return Tm11("Částka %1 v poli „%2“ je mimo povolený rozsah !").arg(t.left(20), Tm11(d.popis).trimmed());
            if (!c) return Tm11("V poli „%1“ musí být částka !").arg(Tm11(d.popis).trimmed());
            v = QVariant::fromValue(*c);
        } else if (d.druh == Druh::Datum) {
            const QDate dt = datumM11(t);
            if (!dt.isValid()) return Tm11("V poli „%1“ není platné datum: %2").arg(Tm11(d.popis).trimmed(), t.left(20));
            v = dt;
        } else {
            // Texts are taken as typed, with their outer spaces; the trimmed form served only to
            // see whether there is anything in the field.
            v = hodnotaText(sl);
        }
        z.m020.insert(sl, v);
    }
    // A typed payslip password is kept sealed under the installation's key (a
    // write without a usable key stops rather than store it in clear); an
    // empty field keeps the password already kept.
    {
        const QString sl = QStringLiteral("EVLHESLO");
        const QString ulozene = zaznam_.value(sl).toString();
        // This block comes after the loop over the fields, so its value is the one that stays in
        // the record for this column.
        QString heslo = hodnotaText(sl);
        // a password kept in clear from before is sealed with this write
        if (heslo.isEmpty() && !secrets::isSealed(ulozene)) heslo = ulozene;
        if (heslo.isEmpty()) {
            z.m020.insert(sl, zaznam_.value(sl));
        } else {
            try {
                z.m020.insert(sl, secrets::sealShared(heslo));
            } catch (const std::exception& e) {
                return QString::fromUtf8(e.what());
            }
        }
    }
    // Reads one grid into rows by column name. Column c of the grid is taken for entry c of the
    // table of captions, so both must keep the same order, and n must not exceed either. The first
    // bad cell ends the reading with a message that names the grid.
    const auto radky = [](QTableWidget* g, const auto& sloupce, int n, std::vector<QVariantMap>& kam,
                          const char* co) -> QString {
        kam.clear();
        for (int r = 0; r < g->rowCount(); ++r) {
            QVariantMap m;
            bool neprazdny = false;
            for (int c = 0; c < n; ++c) {
                const QString sl = QString::fromLatin1(sloupce[c][0]);
                auto* i = g->item(r, c);
                const QString t = i ? i->text().trimmed() : QString();
                // An empty cell gets no entry in the row at all, so a later value() gives a null
                // variant, which reads as 0 or an empty text. A row with nothing but empty cells
                // is dropped below.
                if (t.isEmpty()) continue;
                neprazdny = true;
                if (sl == QLatin1String("PORADI")) {
                    bool ok = false;
                    m.insert(sl, t.toInt(&ok));
                    if (!ok) return Tm11("%1: pořadí musí být celé číslo !").arg(Tm11(co));
                } else if (sl == QLatin1String("NAROZEN")) {
                    const QDate d = datumM11(t);
                    if (!d.isValid()) return Tm11("%1: neplatné datum %2").arg(Tm11(co), t.left(20));
                    m.insert(sl, d);
                } else if (sl == QLatin1String("MESSPLAT") || sl == QLatin1String("SLEVAKC")) {
                    // Amounts shown by castkaTextM11 come back with Czech separators, a no-break
                    // space (0xA0) between thousands and a decimal comma: "1 500,50" becomes
                    // "1500.50" before it is parsed.
                    const auto c2 = Currency::parse(QString(t).remove(QChar(0xa0)).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')));
                    if (!c2) return Tm11("%1: chybná částka %2").arg(Tm11(co), t.left(20));
                    m.insert(sl, QVariant::fromValue(*c2));
                } else {
                    m.insert(sl, sl == QLatin1String("ZTP") ? t.toUpper() : t);
                }
            }
            if (neprazdny) kam.push_back(m);
        }
        return {};
    };
    if (QString e = radky(GridDeti, kDetiM11, 6, z.deti, "Děti"); !e.isEmpty()) return e;
    if (QString e = radky(GridSrazky, kSrazkyM11, 6, z.srazky, "Srážky"); !e.isEmpty()) return e;
    // The credit of each child follows its order and card, whatever was typed.
    Currency deti;
    // Counts the children with a credit other than zero, not the rows: credits of 1000, 0 and 500
    // give DETISLEVA 1500 and DETIDAN 2.
    int pocet = 0;
    for (QVariantMap& r : z.deti) {
        const Currency s = SlevaDitete(r.value(QStringLiteral("PORADI")).toInt(), r.value(QStringLiteral("ZTP")).toString(), TM001);
        r[QStringLiteral("SLEVAKC")] = QVariant::fromValue(s);
        deti += s;
        if (s != Currency()) ++pocet;
    }
    z.m020[QStringLiteral("DETISLEVA")] = QVariant::fromValue(deti);
    z.m020[QStringLiteral("DETIDAN")] = pocet;
    return {};
}

// Each test must pass before the next one runs, and until the base is called nothing has been
// written. A failed test returns with the entry still open, so the user corrects the value and
// presses the button again.
void TFormM11::btnZapsatClick(QObject* sender)
{
    if (hodnotaText(QStringLiteral("POHLAVI")).isEmpty()) {
        ui::ShowMessage(Tm11("Není zadáno pohlaví pracovníka - doplňte !"));
        return;
    }
    TZamestnanec z;
    QString chyba = prevezmi(z);
    if (chyba.isEmpty()) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        chyba = ZamestnanecSluzba::Kontrola(tr, z);
        // Another workstation may have written an employee under this number
        // since it was proposed: the next free one is offered and the entry stays.
        if (chyba.isEmpty() && bF2) {
            // Done for a new record alone, since a corrected one would find itself as the holder.
            // The field already shows the next free number when the message appears; another press
            // then writes under that one.
            if (const QString drzitel = ZamestnanecSluzba::DrzitelCisla(tr, z.cislo()); !drzitel.isEmpty()) {
                nastavText(QStringLiteral("CPRACOV"), QString::number(ZamestnanecSluzba::DalsiCislo(tr)));
                chyba = Tm11("POZOR !!! Číslo pracovníka je již přiřazeno:\n") + drzitel + Tm11(" - NELZE");
            }
        }
    }
    if (!chyba.isEmpty()) {
        // The entry stays open with what was typed.
        ui::ShowMessage(chyba);
        return;
    }
    // A birth number that does not hold is written only when the user says so.
    TDotazyOknem dotazy;
    if (!ZamestnanecSluzba::PotvrdRodneCislo(z, dotazy)) {
        // The first tab is brought forward before the focus is set, so that the user sees the
        // field in question.
        PageControlZ->setCurrentIndex(0);
        if (QWidget* w = pole_.value(QStringLiteral("RODCIS"))) w->setFocus();
        return;
    }
    // PripravZapis writes from this member and not from the fields, so it has to be set before the
    // base is called; what was checked is what gets written.
    zamestnanec_ = z;
    popisZmeny = Tm11("M021: %1, M025: %2").arg(z.deti.size()).arg(z.srazky.size());
    // The focus leaves the fields while the base writes and reopens the list:
    // no field check may run on what was just written.
    zadava_ = false;
    TFormH90::btnZapsatClick(sender);
    // If the base has left the adding or correcting mode on, the entry goes on and the field
    // checks must work again; after a finished write they stay off.
    if (bF2 || bF9) zadava_ = true;
}

// The compact view's buttons are disabled; its keys are refused here as well.
void TFormM11::btnNovaClick(QObject* sender)
{
    if (vzhled_M020 == 1) {
        ui::ShowMessage(Tm11("Nemáte oprávnění k osobním údajům pracovníků !"));
        return;
    }
    TFormH90::btnNovaClick(sender);
}

void TFormM11::btnOpravitClick(QObject* sender)
{
    if (vzhled_M020 == 1) {
        ui::ShowMessage(Tm11("Nemáte oprávnění k osobním údajům pracovníků !"));
        return;
    }
    TFormH90::btnOpravitClick(sender);
}

// Unlike the two buttons above, this one is let through in the compact view while an entry is
// open; the refusal applies to browsing.
void TFormM11::btnZrusitClick(QObject* sender)
{
    if (vzhled_M020 == 1 && !bF2 && !bF9) {
        ui::ShowMessage(Tm11("Nemáte oprávnění k osobním údajům pracovníků !"));
        return;
    }
    TFormH90::btnZrusitClick(sender);
}

// Only prepares the work; the write happens when the book runs u.prace. dokoncit is captured by
// reference, so the caller's variable must still exist then. It turns true after ZapisZamestnance
// has returned, and an exception on the way leaves it false.
void TFormM11::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    u.rutina = QStringLiteral("TFormM11.ZapisData");
    u.zprava = Tm11("Zápis pracovníka se nepovedl !");
    ZamestnanecSluzba::Zapis kde;
    kde.novy = bF2;
    kde.zmenaDeti = zmenaM021;
    kde.zmenaSrazek = zmenaM025;
    kde.cu = TH002.CU;
    kde.obdobi = TM001.ObdobiMzdy;
    kde.knihaCisOsob = TM001.KnihaCisOsob;
    u.prace = [this, kde, &dokoncit](TTransakceKnihy& t) {
        // The write gets its own copy, so zamestnanec_ stays as it was confirmed, whatever
        // ZapisZamestnance changes in it.
        TZamestnanec z = zamestnanec_;
        const int c = ZamestnanecSluzba::ZapisZamestnance(t, z, kde);
        // The number comes from the write itself and not from the form, so klic1 names the record
        // that was really stored.
        klic1 = QString::number(c);
        dokoncit = true;
    };
}

// Does the whole delete itself and leaves zrusit false on all paths, so the caller is never told
// to delete the row as well.
void TFormM11::TestZrusit(bool& zrusit)
{
    zrusit = false;
    const int c = aktualniCislo();
    if (c <= 0) return;
    const QString textPrac = QString::number(c) + QStringLiteral(" - ") + pFIBDataSet1->FieldText(QStringLiteral("PRIJMENI")).trimmed()
                             + QLatin1Char(' ') + pFIBDataSet1->FieldText(QStringLiteral("JMENO")).trimmed();
    {
        // The block ends the read transaction before the question below, so none is held open
        // while the user makes up their mind. A non-empty answer is the reason why the employee
        // cannot be deleted.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        if (const QString r = ZamestnanecSluzba::TestZruseni(tr, c, textPrac, TM001.Rok); !r.isEmpty()) {
            ui::ShowMessage(r);
            return;
        }
    }
    if (!ui::QuestionDefaultNo(Tm11("Opravdu zrušit pracovníka č. ") + textPrac + Tm11(" ?"))) return;
    TUkonKnihy u;
    u.zmena = Tm11("Výmaz pracovníka");
    u.klice = QString::number(c);
    u.rutina = QStringLiteral("TFormM11.TestZrusit");
    u.zprava = Tm11("Výmaz pracovníka se nepovedl !");
    // The period and the user are copied before the work is built, so the delete uses the values
    // of this moment even if the shared ones change.
    const int rok = TM001.Rok, obdobi = TM001.ObdobiMzdy, cu = TH002.CU;
    u.prace = [c, rok, obdobi, cu](TTransakceKnihy& t) { ZamestnanecSluzba::ZrusZamestnance(t, c, rok, obdobi, cu); };
    // The list is reopened and the success reported only after the work went through; otherwise
    // the list stays as it is.
    if (ProvedUkon(u)) {
        OpenDS1();
        StartProhlizeni();
        ui::ShowMessage(Tm11("Pracovník č. ") + textPrac + Tm11(" byl zrušen !"));
    }
}
