// Documents attached to book rows: attaching a file to the current or the
// marked rows through the document store, removing a document's link, the
// code of an item's document, and opening a document from its variant.
#include <QDir>
#include <QInputDialog>
#include <QKeyEvent>
#include "books/dokumenty.h"
#include "books/formh90.h"
#include "shared/journal/denik.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "books/znacky.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/context/globaly.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "books/pravidlatabulek.h"

// The values of the link's key column `fn1` for the marked rows: the marks
// themselves when the book's key is that column alone, otherwise read from the
// book's table for the marked keys.
static QStringList hodnotyOdkazuZnacek(TFormH90& k, const QString& fn1)
{
    // With a one-column key equal to fn1 the marks already are the wanted values, so no query is
    // needed.
    if (k.klic1b.isEmpty() && k.klic1a.compare(fn1, Qt::CaseInsensitive) == 0) return k.f5key;
    QStringList r;
    const QString tab = k.TabPohl.str().trimmed();
    // Both names are pasted into the statement, so they must be plain identifiers. Otherwise the
    // list comes back empty and the callers' loops over the values have nothing to do.
    if (!JeIdentifikator(fn1) || !JeIdentifikator(tab)) return r;
    // Has to stay ahead of the query: podminkaOznacenych() is evaluated by the database, which
    // needs the marks by then.
    k.ZnackyDoDatabaze();
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    // Several marked rows may share one value of fn1, and distinct returns it once. Five marks can
    // thus give three values, while the callers' messages still count the five marks.
    db::Query q(t, QStringLiteral("select distinct ") + fn1 + QStringLiteral(" from ") + tab + QStringLiteral(" where ") +
                       k.podminkaOznacenych());
    for (q.ExecQuery(); !q.Eof(); q.Next()) r << q.field(0).AsString();
    return r;
}

// Attaches a document to the marked rows, or to the list's current row when nothing is marked. t1
// and t2 are the words for the rows in messages, t1 for several and t2 for one. The work runs in
// the transaction of aQry1, which the caller supplies.
void TFormH90::PripojDokument(const QString& tDok, const QString& fn1, const QString& t1, const QString& t2, db::Query& aQry1)
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění k opravám údajů !"));
        return;
    }
    db::Transaction& t = aQry1.transaction();
    try {
        QStringList klice;
        QString fraze;
        if (f5key.isEmpty()) {
            const QString v = pFIBDataSet1->FieldText(fn1);
            klice << v;
            fraze = t2 + QLatin1Char(' ') + v;
        } else {
            klice = hodnotyOdkazuZnacek(*this, fn1);
            fraze = QStringLiteral("označeným ") + t1 + QStringLiteral(" (") + QString::number(f5key.size()) + QLatin1Char(')');
        }
        if (!PripojDokument1) {
            // The document store comes with the stock module.
            ui::ShowMessage(QStringLiteral("Připojení dokumentů není k dispozici !"));
            return;
        }
        // Whatever the caller left open in this transaction is given up, so that the attachment
        // starts on a fresh one. Callers must commit their own changes before calling.
        t.rollbackQuietly();
        t.start();
        PripojDokument1(tDok, QString(), fn1, t1, fraze, klice, kod_dokumentu, aQry1);
        // The called function has the query and can end the transaction itself, so commit is made
        // only while one is active.
        if (t.active()) t.commit();
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        msgText = QStringLiteral("Chyba během připojení dokumentu !");
        t.rollbackQuietly();
        HlasChybu(Tabulka, klic123(), QStringLiteral("TFormH90.PripojDokument"), msgText, errText);
        return;
    }
    // Reads the variant again so that the new link appears; the error path returns before this.
    OtevriVariantu();
}

// Deletes the link between the variant's current document and the marked rows, or one row when
// nothing is marked. Rows of tDok belonging to other keys or other documents are untouched.
void TFormH90::OdstranDokument(const QString& tDok, const QString& fn1, const QString& t1, const QString& t2)
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("FX"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zrušení (storno) !"));
        return;
    }
    // tDok and fn1 are written into the delete statement as text, so they must pass as identifiers
    // before anything else is done.
    if (!pFIBDataSet2->Active() || pFIBDataSet2->current() < 0 || !JeIdentifikator(tDok) || !JeIdentifikator(fn1)) return;
    QStringList hodnoty;
    QString fraze;
    try {
        if (f5key.isEmpty()) {
            // The link's own key, as the variant's row has it; the row stays marked afterwards.
            const int f = pFIBDataSet2->fieldIndex(fn1);
            // The variant's row is asked first and the list's row only when the variant does not
            // select fn1.
            const QString v = f >= 0 ? pFIBDataSet2->text(pFIBDataSet2->current(), f) : pFIBDataSet1->FieldText(fn1);
            hodnoty << v;
            fraze = t2 + QLatin1Char(' ') + v;
            if (!JeOznacena(klic1v())) {
                f5key << klic1v();
                SeradZnacky(f5key);
            }
        } else {
            hodnoty = hodnotyOdkazuZnacek(*this, fn1);
            fraze = QStringLiteral("označených ") + t1 + QStringLiteral(" (") + QString::number(f5key.size()) + QLatin1Char(')');
        }
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return;
    }
    if (!ui::Question(QStringLiteral("Opravdu chcete odstranit dokument u ") + fraze + QStringLiteral(" ?"))) return;
    bool ok = false;
    const qint64 dokId = pFIBDataSet2->FieldText(QStringLiteral("DokID")).toLongLong(&ok);
    // The name is taken before the deletion, because the variant is read again before the closing
    // message and its current row may then be another one.
    const int fn = pFIBDataSet2->fieldIndex(QStringLiteral("NazevDok"));
    const QString nazev = fn >= 0 ? pFIBDataSet2->text(pFIBDataSet2->current(), fn) : QString();
    int odstraneno = 0;
    try {
        // The deletions share one transaction and commit comes after the last of them, so an error
        // on one value does not leave the earlier ones committed.
        db::TransactionGuard g(*pFIBTransactionU1, db::TransactionGuard::Fresh);
        db::Query q(*pFIBTransactionU1, QStringLiteral("delete from ") + tDok + QStringLiteral(" where (") + fn1 +
                                            QStringLiteral(" = :") + fn1 + QStringLiteral(") and (DokID = :DokID)"));
        for (const QString& h : hodnoty) {
            q.ParamByName(fn1).setString(h);
            q.ParamByName(QStringLiteral("DokID")).setInteger(ok ? dokId : 0);
            q.ExecQuery();
            // Counts the links really deleted. If values 10, 11 and 12 are tried and only 10 and
            // 12 had the document, the sum is 2; a sum of 0 selects the "not attached" message.
            odstraneno += q.RowsAffected();
        }
        g.commit();
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        msgText = QStringLiteral("Chyba během odstranění dokumentu !");
        HlasChybu(Tabulka, klic123(), QStringLiteral("TFormH90.OdstranDokument"), msgText, errText);
        return;
    }
    OtevriVariantu();
    // Only links that were there are reported as removed.
    if (odstraneno > 0)
        ui::ShowMessage(QStringLiteral("Dokument \"") + nazev + QStringLiteral("\"\rbyl odstraněn u ") + fraze + QStringLiteral(" !"));
    else
        ui::ShowMessage(QStringLiteral("Dokument \"") + nazev + QStringLiteral("\"\rnebyl u ") + fraze + QStringLiteral(" připojen !"));
}

// Sets the code of the variant's current document in the link table. The change covers the marked
// items, the current item, or the document's links to whatever items, depending on the marks and
// on the user's answer.
void TFormH90::NastavKodDok()
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    if (!pFIBDataSet2->Active() || pFIBDataSet2->current() < 0) return;
    // The one link table whose links carry a document code (its module's).
    const QString tab = TabulkaKoduDokumentu();
    if (tab.isEmpty()) return;
    QStringList polozky;
    QString fraze;
    try {
        if (f5key.isEmpty()) {
            const QString cislo = pFIBDataSet1->FieldText(QStringLiteral("Cislo"));
            polozky << cislo;
            fraze = QStringLiteral("položky ") + cislo;
        } else {
            polozky = hodnotyOdkazuZnacek(*this, QStringLiteral("Cislo"));
            fraze = QStringLiteral("označených položek (") + QString::number(f5key.size()) + QLatin1Char(')');
        }
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return;
    }
    // Kod and PopisDok are optional in the variant's statement; a missing one gives an empty
    // default or an empty name in the messages.
    const QString kod = pFIBDataSet2->fieldIndex(QStringLiteral("Kod")) >= 0 ? pFIBDataSet2->FieldText(QStringLiteral("Kod")) : QString();
    const QString popis = pFIBDataSet2->fieldIndex(QStringLiteral("PopisDok")) >= 0 ? pFIBDataSet2->FieldText(QStringLiteral("PopisDok")) : QString();
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("NastaveniKoduDokumentu"));
    d.setWindowTitle(QStringLiteral("Nastavení kódu dokumentu"));
    d.setLabelText(QStringLiteral("Zadej kód dokumentu"));
    d.setTextValue(kod);
    if (SpustDialog(d) != QDialog::Accepted) return;
    // The code is cut to 40 characters. An empty text is accepted and written as an empty code.
    const QString novy = d.textValue().left(40);
    // omezit limits the update to the items in polozky. Marks set it without asking. With no marks
    // the user decides: Yes updates by DokID alone, No keeps to the current item, Cancel leaves
    // without a change.
    bool omezit = !f5key.isEmpty();
    if (!omezit) {
        const ui::Answer a = ui::QuestionCancel(QStringLiteral("Změnit kód dokumentu ") + popis +
                                                QStringLiteral("\ru všech položek (ke kterým se dokument vztahuje) ?"));
        if (a == ui::Cancel) return;
        if (a == ui::Yes) fraze = QStringLiteral("všech položek");
        omezit = a != ui::Yes;
    }
    const qint64 dokId = pFIBDataSet2->FieldText(QStringLiteral("DokID")).toLongLong();
    try {
        db::TransactionGuard g(*pFIBTransactionU1, db::TransactionGuard::Fresh);
        db::Query q(*pFIBTransactionU1, QStringLiteral("update ") + tab + QStringLiteral(" set\n  Kod = :Kod\n where (DokID = :DokID)") +
                                            (omezit ? QStringLiteral("\n   and (Cislo = :Cislo)") : QString()));
        // Three marked items give three updates. Without the limit, the list with one null string
        // makes the loop run exactly once, and its value is not used.
        const QStringList kroky = omezit ? polozky : QStringList{QString()};
        for (const QString& c : kroky) {
            q.ParamByName(QStringLiteral("Kod")).setString(novy);
            q.ParamByName(QStringLiteral("DokID")).setInteger(dokId);
            // The parameter Cislo is in the statement only when the limit was added, so it is set
            // under the same condition.
            if (omezit) q.ParamByName(QStringLiteral("Cislo")).setString(c);
            q.ExecQuery();
        }
        g.commit();
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        msgText = QStringLiteral("Chyba během nastavení kódu dokumentu !");
        HlasChybu(Tabulka, klic123(), QStringLiteral("TFormH90.NastavKodDok"), msgText, errText);
        return;
    }
    OtevriVariantu();
    ui::ShowMessage(QStringLiteral("Kód dokumentu \"") + popis + QStringLiteral("\"\rbyl nastaven u ") + fraze + QStringLiteral(" !"));
}

// Handles Ctrl+Delete on the list and returns false for other keys, or while bF2 or bF9 is set.
// For Ctrl+Delete it returns true even when the table's rules give it nothing to do.
bool TFormH90::DBGrid1KeyUp(int klavesa, Qt::KeyboardModifiers modifikatory)
{
    // Other modifiers are masked out, so Delete on the numeric keypad, which Qt reports with
    // KeypadModifier, works as well. Ctrl+Shift+Delete does not pass, as the comparison wants Ctrl
    // alone.
    const auto m = modifikatory & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (klavesa != Qt::Key_Delete || m != Qt::ControlModifier || bF2 || bF9) return false;
    const QString t = Tabulka.str();
    const TPravidlaTabulky& pt = PravidlaTabulky(t);
    if (pt.mazeUhradu && VymazUhradu) VymazUhradu(*this);
    const TOdkazDokumentu& o = pt.odkazDokumentu;
    // OdstranDokument() takes DokID from the variant's row, so it is called only while a variant
    // of documents is open, which the CestaDok column shows.
    if (!o.tDok.isEmpty() && vybranaVarianta_ > 0 && pFIBDataSet2->Active()
        && pFIBDataSet2->fieldIndex(QStringLiteral("CestaDok")) >= 0)
        OdstranDokument(o.tDok, o.fn1, o.t1, o.t2);
    return true;
}

// Opens the stored file of the variant's current document. The file is named by DokID, and
// NazevDok supplies just the ending: with folder "docs", DokID 57 and name "plan.v2.pdf" the path
// is "docs/dok_57.pdf".
void TFormH90::OtevriDokumentVarianty()
{
    if (!pFIBDataSet2->Active() || pFIBDataSet2->current() < 0) return;
    const QString nazev = pFIBDataSet2->FieldText(QStringLiteral("NazevDok"));
    // The last dot counts, and mid() keeps it in the ending. A name without a dot gives a path
    // without an ending.
    const int tecka = nazev.lastIndexOf(QLatin1Char('.'));
    QString slozka = TS001.CestaDok;
    // Either kind of slash is accepted at the end of the folder. An empty folder gets none, since
    // a leading slash would turn the relative name into a path from the root.
    if (!slozka.isEmpty() && !slozka.endsWith(QLatin1Char('/')) && !slozka.endsWith(QLatin1Char('\\'))) slozka += QLatin1Char('/');
    const QString soubor = slozka + QStringLiteral("dok_") + pFIBDataSet2->FieldText(QStringLiteral("DokID")) +
                           (tecka >= 0 ? nazev.mid(tecka) : QString());
    QString chyba;
    if (!SpustDokum(soubor, &chyba)) ui::ShowMessage(chyba);
}
