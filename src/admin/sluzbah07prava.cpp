/*
 * Loads and stores what a user may do in the menus, the books and the firms, and which users are
 * listed for a workstation. For the first three only refusals count: a row with "N" forbids, a
 * missing row allows, so loading lays the stored rows over a full list and writing deletes the old
 * rows and inserts just the refusals. Menu and book rights and the book conditions are in the open
 * firm's database, firm rights and workstation lists in the system database. Each write runs
 * through TProvadecUkonu and calls OverSpravceUzivatelu first. Conditions pass KontrolaPodminky
 * and then ZkusPodminku before they are stored, as they become part of SQL text.
 */
#include "admin/sluzbah07prava.h"
#include "admin/sluzbah07.h"
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "shared/context/prava.h"
#include "shared/startup/formh02.h"

namespace {

QString txtPr(const char* t) { return QString::fromUtf8(t); }


// A right as stored: "N" refuses, anything else allows.
bool odmitnutoH07(const QString& pravo) { return pravo.trimmed().compare(QLatin1String("N"), Qt::CaseInsensitive) == 0; }
// Brings a stored right to one of two values: " n " becomes "N", while "A", an empty text or
// anything else becomes "A".
QString normalizujH07(const QString& pravo) { return odmitnutoH07(pravo) ? QStringLiteral("N") : QStringLiteral("A"); }

// The place of the group in SkupinyPrav gives the hundreds of the menu id: the first group is 100,
// the third 300, the eighth 800. Zero means that the name is not a menu group, so the order of
// SkupinyPrav decides the ids.
int zakladSkupinyH07(const QString& skupina)
{
    for (int i = 0; i < 8; ++i)
        if (skupina.trimmed().compare(QLatin1String(SkupinyPrav[i]), Qt::CaseInsensitive) == 0) return (i + 1) * 100;
    return 0;
}

// The catalogue of rights (user 0 of the system database): group and code.
QList<QPair<QString, QString>> katalogH07(db::Database& sys)
{
    // Read from the system database, while a user's own rows come from the table of the same name
    // in the open firm.
    db::Transaction t(sys);
    t.start();
    db::Query q(t, QStringLiteral("select TABULKA, KOD from H012\n where CU = 0\n order by TABULKA, KOD"));
    q.ExecQuery();
    QList<QPair<QString, QString>> radky;
    for (; !q.Eof(); q.Next())
        radky << qMakePair(q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed());
    q.Close();
    t.rollbackQuietly();
    return radky;
}

// A row as read: `pravo` is still raw and goes through normalizujH07 where it is used.
struct RadekPravaH07 {
    QString tabulka, kod, pravo;
};

// Gives menu rights and book actions mixed, as both share H012; the callers pick theirs by table
// and code. Codes are put in upper case so that a stored "f2" is found as "F2".
QList<RadekPravaH07> pravaUzivateleH07(db::Database& data, int cu)
{
    db::Transaction t(data);
    t.start();
    db::Query q(t, QStringLiteral("SELECT TABULKA, KOD, PRAVO FROM H012\n  WHERE CU = :CU"));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
    QList<RadekPravaH07> radky;
    for (; !q.Eof(); q.Next())
        radky << RadekPravaH07{q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed().toUpper(),
                            q.field(2).AsString()};
    q.Close();
    t.rollbackQuietly();
    return radky;
}

// Stores a refusal and nothing else, since a missing row already allows. It does not look for an
// existing row: the caller deletes the old ones first and sees to duplicates.
void vlozPravoH07(db::Transaction& t, int cu, const QString& tabulka, const QString& kod)
{
    db::Query q(t, QStringLiteral("INSERT INTO H012 (CU,TABULKA,KOD,PRAVO)\n  VALUES (:CU,:TABULKA,:KOD,:PRAVO)"));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka);
    q.ParamByName(QStringLiteral("KOD")).setString(kod);
    q.ParamByName(QStringLiteral("PRAVO")).setString(QStringLiteral("N"));
    q.ExecQuery();
}

// Words a condition may hold besides the columns of its table.
const QSet<QString>& slovaPodminkyH07()
{
    // Held in upper case, because KontrolaPodminky raises each word before it looks here. SELECT
    // is not among them, so a subquery is refused as an unknown word.
    static const QSet<QString> slova{
        QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("NOT"), QStringLiteral("IS"),
        QStringLiteral("NULL"), QStringLiteral("LIKE"), QStringLiteral("IN"), QStringLiteral("BETWEEN"),
        QStringLiteral("CONTAINING"), QStringLiteral("STARTING"), QStringLiteral("WITH"), QStringLiteral("ESCAPE"),
        QStringLiteral("UPPER"), QStringLiteral("LOWER"), QStringLiteral("TRIM"), QStringLiteral("COALESCE"),
        QStringLiteral("SUBSTRING"), QStringLiteral("FROM"), QStringLiteral("FOR"), QStringLiteral("EXTRACT"),
        QStringLiteral("YEAR"), QStringLiteral("MONTH"), QStringLiteral("DAY"), QStringLiteral("CAST"),
        QStringLiteral("AS"), QStringLiteral("DATE"), QStringLiteral("INTEGER"), QStringLiteral("VARCHAR"),
        QStringLiteral("CURRENT_DATE"), QStringLiteral("COLLATE"), QStringLiteral("PXW_CSY"),
        QStringLiteral("TRUE"), QStringLiteral("FALSE")};
    return slova;
}

} // namespace

// The books that can have rights, in the order in which NactiPravaKnih returns them. The table
// codes must be in upper case, as they are looked up exactly in a set of upper-case names.
// ZapisPravaKnihy also uses the list to decide which table names may enter a statement.
const QList<TKnihaPrav>& KnihyPrav()
{
    static const QList<TKnihaPrav> knihy{
        {101, "H031", "Adresář"}, {102, "H032", "Adresář - banky"}, {103, "H033", "Adresář - kontakty"},
        {104, "H034", "Adresář - události"}, {111, "HC01", "Účtová osnova"}, {112, "H015", "Číselné řady"},
        {113, "HC03", "Bankovní účty"}, {201, "H052", "Účetní deník"}, {202, "H021", "Přijaté faktury"},
        {203, "H023", "Vystavené faktury"}, {204, "H025", "Pokladní knihy"}, {205, "H043", "Bankovní výpisy"},
        {206, "H027", "Obecné doklady DPH"}, {207, "H055", "Příkazy k úhradě"}, {212, "U161", "EET"},
        {213, "U131", "Upomínky"}, {214, "U121", "Finanční plán"}, {301, "S010", "Skladové položky"},
        {302, "S011", "Skladové karty"}, {303, "S021", "Příjemky, výdejky"}, {304, "S017", "Pokladní deník"},
        {331, "S041", "Přijaté objednávky"}, {332, "S043", "Vystavené objednávky"}, {333, "S045", "Cenové nabídky"},
        {334, "S047", "Cenové poptávky"}, {335, "S121", "Ceníky dodavatelů"}, {341, "S254", "Kniha rozvozu"},
        {342, "S025", "Kniha reklamací"}, {343, "S027", "Kniha pronájmu"}, {344, "S051", "Vratné obaly"},
        {345, "S371", "Inventury zásob"}, {346, "S131", "Kniha přecenění"}, {347, "S141", "Kniha komise"},
        {351, "S061", "Statistika zásob"}, {401, "V021", "Kniha zakázek"}, {402, "V010", "Kusovník"},
        {403, "V046", "Výrobní příkazy"}, {404, "V038", "Denní výroba"}, {501, "M020", "Personalistika"},
        {502, "M030", "Výpočet mezd"}, {503, "M140", "Pořízení mezd"}, {504, "M061", "Absence"},
        {505, "M121", "Docházka"}, {506, "M060", "Dovolené"}, {507, "M131", "Prohlídky, školení"},
        {511, "M027", "Komunikace - ČSSZ, ZP"}, {512, "M051", "Roční vyúčtování daně"},
        {601, "I020", "Investiční majetek"}, {602, "D020", "Drobný majetek"}, {701, "K020", "Kniha pošty"},
        {702, "K031", "Email"}, {711, "K041", "Kalendář"}, {712, "K042", "Plán, úkoly"}, {713, "K010", "Kniha jízd"},
        {714, "K015", "Pracovní cesty"}};
    return knihy;
}

// Starts from the catalogue, so a right the user has no row for is still listed, and then
// overwrites those for which a row was found. Stored rows with no match in the catalogue are
// passed over.
QList<TPravoMenu> TSluzbaPravUzivatelu::NactiPravaMenu(int cu) const
{
    QList<TPravoMenu> prava;
    for (const auto& [tabulka, kod] : katalogH07(sys_)) {
        const int zaklad = zakladSkupinyH07(tabulka);
        // The catalogue holds the books too; a group without a base is one of them and belongs to
        // NactiPravaKnih.
        if (!zaklad) continue;
        TPravoMenu p;
        // Base plus code: code "05" of the third group gives 300 + 5 = 305.
        p.id = zaklad + kod.toInt();
        p.tabulka = tabulka.toUpper();
        p.kod = kod;
        prava << p;
    }
    for (const RadekPravaH07& r : pravaUzivateleH07(data_, cu))
        for (TPravoMenu& p : prava)
            if (p.tabulka.compare(r.tabulka, Qt::CaseInsensitive) == 0 && p.kod == r.kod) p.pravo = normalizujH07(r.pravo);
    // The catalogue comes ordered by the group's name, whereas the ids follow SkupinyPrav, so the
    // list is sorted again.
    std::stable_sort(prava.begin(), prava.end(), [](const TPravoMenu& a, const TPravoMenu& b) { return a.id < b.id; });
    return prava;
}

// Builds one record per book and fills it from two tables: the four actions from H012 and the
// condition from H019.
QList<TPravoKnihy> TSluzbaPravUzivatelu::NactiPravaKnih(int cu) const
{
    // A book is shown only when the catalogue names it and KnihyPrav knows it. Menu groups are
    // left out here.
    QSet<QString> vKatalogu;
    for (const auto& r : katalogH07(sys_))
        if (!SkupinaMenu(r.first)) vKatalogu.insert(r.first.toUpper());
    QList<TPravoKnihy> prava;
    for (const TKnihaPrav& k : KnihyPrav()) {
        if (!vKatalogu.contains(QLatin1String(k.tabulka))) continue;
        TPravoKnihy p;
        p.id = k.id;
        p.tabulka = QLatin1String(k.tabulka);
        p.nazev = txtPr(k.nazev);
        prava << p;
    }
    // The pointer leads into `prava`, which must not grow any more from here on, or it could be
    // left dangling. Null means a table that is not shown, and its rows are skipped.
    const auto kniha = [&](const QString& tabulka) -> TPravoKnihy* {
        for (TPravoKnihy& p : prava)
            if (p.tabulka.compare(tabulka.trimmed(), Qt::CaseInsensitive) == 0) return &p;
        return nullptr;
    };
    for (const RadekPravaH07& r : pravaUzivateleH07(data_, cu)) {
        TPravoKnihy* p = kniha(r.tabulka);
        if (!p) continue;
        // Picks the field for the action code. A code other than these four gives null and the row
        // has no effect.
        QString* sloupec = r.kod == QLatin1String("F2")   ? &p->f2
                           : r.kod == QLatin1String("F6") ? &p->f6
                           : r.kod == QLatin1String("F9") ? &p->f9
                           : r.kod == QLatin1String("FX") ? &p->fx
                                                          : nullptr;
        if (sloupec) *sloupec = normalizujH07(r.pravo);
    }
    db::Transaction t(data_);
    t.start();
    // The condition narrows the rows of a book for the user; he has none for a book without a row
    // here.
    db::Query q(t, QStringLiteral("select Tabulka, Podminka from H019\n where CU = :CU"));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
    for (; !q.Eof(); q.Next())
        if (TPravoKnihy* p = kniha(q.field(0).AsString())) p->podminka = q.field(1).AsString().trimmed();
    q.Close();
    t.rollbackQuietly();
    return prava;
}

// Joins the user's stored rows with the list of all firms. With firms 1, 2 and 3 and one stored
// refusal of 2, the result is 1 "A", 2 "N", 3 "A".
QList<TPravoFirmy> TSluzbaPravUzivatelu::NactiPravaFirem(int cu) const
{
    db::Transaction t(sys_);
    t.start();
    QList<TPravoFirmy> prava;
    {
        // The left join keeps a right whose firm is no longer in H003; it is listed with an empty
        // name. The block ends this query before the next one starts in the same transaction.
        db::Query q(t, QStringLiteral("select A.CisFir, B.Nazev, A.Pravo\n  from H013 A left join H003 B on B.CisloFirmy = "
                                      "A.CisFir\n where A.CU = :CU\n order by 1"));
        q.ParamByName(QStringLiteral("CU")).setInteger(cu);
        q.ExecQuery();
        for (; !q.Eof(); q.Next())
            prava << TPravoFirmy{q.field(0).AsInteger(), q.field(1).AsString().trimmed(), normalizujH07(q.field(2).AsString())};
    }
    db::Query q(t, QStringLiteral("select CisloFirmy as CisFir, Nazev\n  from H003\n order by 1"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const int cislo = q.field(0).AsInteger();
        const bool je = std::any_of(prava.cbegin(), prava.cend(), [cislo](const TPravoFirmy& p) { return p.cisFir == cislo; });
        // A firm without a stored row is allowed, which the list says outright with "A".
        if (!je) prava << TPravoFirmy{cislo, q.field(1).AsString().trimmed(), QStringLiteral("A")};
    }
    q.Close();
    t.rollbackQuietly();
    // The sort also puts rows of the same firm side by side, which std::unique below needs, as it
    // drops only neighbours. Being stable, it keeps the row read first.
    std::stable_sort(prava.begin(), prava.end(), [](const TPravoFirmy& a, const TPravoFirmy& b) { return a.cisFir < b.cisFir; });
    // A firm refused twice (two administrators at once) is shown once.
    prava.erase(std::unique(prava.begin(), prava.end(),
                            [](const TPravoFirmy& a, const TPravoFirmy& b) { return a.cisFir == b.cisFir; }),
                prava.end());
    return prava;
}

// The lists belong to workstations and not to one user, so the method takes no number and returns
// the whole table.
QList<TSeznamPC> TSluzbaPravUzivatelu::NactiPravaPC() const
{
    db::Transaction t(sys_);
    t.start();
    db::Query q(t, QStringLiteral("select CisloPC, Seznam\n  from H008\n order by CisloPC"));
    q.ExecQuery();
    QList<TSeznamPC> seznamy;
    for (; !q.Eof(); q.Next()) seznamy << TSeznamPC{q.field(0).AsInteger(), q.field(1).AsString().trimmed()};
    q.Close();
    t.rollbackQuietly();
    return seznamy;
}

// Replaces the menu half of the user's rows in H012 and leaves the book half to ZapisPravaKnihy.
// Saving one does not disturb the other.
TVysledekUkonu TSluzbaPravUzivatelu::ZapisPravaMenu(int cu, const QList<TPravoMenu>& prava) const
{
    db::Transaction tr(data_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy ukon;
    ukon.rutina = QStringLiteral("TFormH07.ZapisPravaMenu");
    ukon.zprava = txtPr("Změnu se nepodařilo zapsat !");
    ukon.prace = [&](TTransakceKnihy& t) {
        OverSpravceUzivatelu(sys_);
        // Codes of the menu are numbers below 99, the books' actions letters above.
        db::Query d(t.rok, QStringLiteral("DELETE FROM H012\n  WHERE (CU = :CU) AND (KOD < :KOD)"));
        d.ParamByName(QStringLiteral("CU")).setInteger(cu);
        // The comparison is of texts: "05" comes before "99" and is deleted, "F2" comes after it
        // and stays.
        d.ParamByName(QStringLiteral("KOD")).setString(QStringLiteral("99"));
        d.ExecQuery();
        QSet<QString> zapsane;
        for (const TPravoMenu& p : prava) {
            // Allowed rights are left without a row. Tables that are not menu groups are dropped,
            // because their rows are not cleared by the delete above.
            if (!odmitnutoH07(p.pravo) || !SkupinaMenu(p.tabulka)) continue;
            const QString kod = p.kod.trimmed();
            // Exactly two digits are let through, so an action code such as "F2" cannot get in
            // among the menu rights.
            if (kod.size() != 2 || !kod.at(0).isDigit() || !kod.at(1).isDigit()) continue;
            // The group in upper case and the code make the key; a right that comes twice is
            // inserted once.
            if (zapsane.contains(p.tabulka.toUpper() + kod)) continue;
            zapsane.insert(p.tabulka.toUpper() + kod);
            vlozPravoH07(t.rok, cu, p.tabulka.trimmed().toUpper(), kod);
        }
    };
    return provadec.Proved(ukon, QStringLiteral("H012"), QString::number(cu));
}

// Goes through the list twice: the first pass only checks, the second writes. A bad condition in
// the last book thus refuses the save before a single row is deleted.
TVysledekUkonu TSluzbaPravUzivatelu::ZapisPravaKnihy(int cu, const QList<TPravoKnihy>& prava) const
{
    db::Transaction tr(data_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy ukon;
    ukon.rutina = QStringLiteral("TFormH07.ZapisPravaKnihy");
    ukon.zprava = txtPr("Změnu se nepodařilo zapsat !");
    ukon.prace = [&](TTransakceKnihy& t) {
        OverSpravceUzivatelu(sys_);
        // Every condition is checked before anything is deleted.
        for (const TPravoKnihy& p : prava) {
            // The table name is put into the text of the trial statement, so it has to be one from
            // KnihyPrav before anything is done with it.
            const bool vSeznamu = std::any_of(KnihyPrav().cbegin(), KnihyPrav().cend(), [&p](const TKnihaPrav& k) {
                return p.tabulka.trimmed().compare(QLatin1String(k.tabulka), Qt::CaseInsensitive) == 0;
            });
            if (!vSeznamu) throw TOdmitnutiUkonu(txtPr("Kniha %1 není v seznamu knih !").arg(p.tabulka), false);
            if (p.podminka.trimmed().isEmpty()) continue;
            // The words are checked against the columns the table really has in the open firm, so
            // a column name of another table is refused.
            QString zprava = KontrolaPodminky(p.podminka, SloupceTabulky(p.tabulka));
            // The trial comes second, after the words have passed, because it runs the text on the
            // server. A condition beginning with # is not SQL to be tried and is skipped.
            if (zprava.isEmpty() && !p.podminka.trimmed().startsWith(QLatin1Char('#')))
                zprava = ZkusPodminku(t.rok, p.tabulka, p.podminka.trimmed());
            // The book's name is put in front, since one save covers many books and the message
            // alone would not tell which one failed.
            if (!zprava.isEmpty()) throw TOdmitnutiUkonu(p.nazev + QStringLiteral(": ") + zprava, false);
        }
        // The counterpart of the delete in ZapisPravaMenu: codes above "99" are the letter codes
        // F2, F6, F9 and FX, and the numeric menu codes stay.
        db::Query d(t.rok, QStringLiteral("DELETE FROM H012\n  WHERE (CU = :CU) AND (KOD > :KOD)"));
        d.ParamByName(QStringLiteral("CU")).setInteger(cu);
        d.ParamByName(QStringLiteral("KOD")).setString(QStringLiteral("99"));
        d.ExecQuery();
        // All the user's conditions go, so one that was emptied in the window disappears just by
        // not being inserted again.
        db::Query d2(t.rok, QStringLiteral("delete from H019\n where CU = :CU"));
        d2.ParamByName(QStringLiteral("CU")).setInteger(cu);
        d2.ExecQuery();
        for (const TPravoKnihy& p : prava) {
            const QString tab = p.tabulka.trimmed().toUpper();
            // Ties each action code to its field in the record; a new action needs a pair here and
            // a branch in NactiPravaKnih.
            const std::pair<const char*, const QString*> akce[] = {{"F2", &p.f2}, {"F6", &p.f6}, {"F9", &p.f9},
                                                                   {"FX", &p.fx}};
            for (const auto& [kod, pravo] : akce)
                if (odmitnutoH07(*pravo)) vlozPravoH07(t.rok, cu, tab, QLatin1String(kod));
            // A book without a condition gets no row in H019, though its refusals were already
            // written above.
            if (p.podminka.trimmed().isEmpty()) continue;
            db::Query q(t.rok, QStringLiteral("insert into H019 (CU,Tabulka,Podminka)\n  values (:CU,:Tabulka,:Podminka)"));
            q.ParamByName(QStringLiteral("CU")).setInteger(cu);
            q.ParamByName(QStringLiteral("TABULKA")).setString(tab);
            q.ParamByName(QStringLiteral("PODMINKA")).setString(p.podminka.trimmed());
            q.ExecQuery();
        }
    };
    return provadec.Proved(ukon, QStringLiteral("H012"), QString::number(cu));
}

// Works in the system database, so `t.rok` is the system transaction here. The user's rows are
// replaced as a whole.
TVysledekUkonu TSluzbaPravUzivatelu::ZapisPravaFirmy(int cu, const QList<TPravoFirmy>& prava) const
{
    db::Transaction tr(sys_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy ukon;
    ukon.rutina = QStringLiteral("TFormH07.ZapisPravaFirmy");
    ukon.zprava = txtPr("Změnu se nepodařilo zapsat !");
    ukon.prace = [&](TTransakceKnihy& t) {
        OverSpravceUzivatelu(sys_);
        db::Query d(t.rok, QStringLiteral("delete from H013\n where (CU = :CU)"));
        d.ParamByName(QStringLiteral("CU")).setInteger(cu);
        d.ExecQuery();
        QSet<int> zapsane;
        for (const TPravoFirmy& p : prava) {
            // Only refusals are stored, each firm once. From 1 "A", 2 "N", 2 "N" a single row for
            // firm 2 is written, and NactiPravaFirem fills in the rest as allowed.
            if (!odmitnutoH07(p.pravo) || zapsane.contains(p.cisFir)) continue;
            zapsane.insert(p.cisFir);
            db::Query q(t.rok, QStringLiteral("insert into H013 (CU,CisFir,Pravo)\n  VALUES (:CU,:CisFir,:Pravo)"));
            q.ParamByName(QStringLiteral("CU")).setInteger(cu);
            q.ParamByName(QStringLiteral("CISFIR")).setInteger(p.cisFir);
            q.ParamByName(QStringLiteral("PRAVO")).setString(QStringLiteral("N"));
            q.ExecQuery();
        }
    };
    return provadec.Proved(ukon, QStringLiteral("H013"), QString::number(cu));
}

// Replaces the lists of all workstations at once, so the caller must pass the full set: a
// workstation left out loses its list.
TVysledekUkonu TSluzbaPravUzivatelu::ZapisPravaPC(const QList<TSeznamPC>& seznamy) const
{
    db::Transaction tr(sys_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy ukon;
    ukon.rutina = QStringLiteral("TFormH07.ZapisPravaPC");
    ukon.zprava = txtPr("Změnu se nepodařilo zapsat !");
    ukon.prace = [&](TTransakceKnihy& t) {
        OverSpravceUzivatelu(sys_);
        // A list holds user numbers joined by commas; nothing else reaches the login.
        static const QRegularExpression kSeznam(QStringLiteral("^\\s*(\\d+\\s*(,\\s*\\d+\\s*)*)?,?\\s*$"));
        // The numbers already met in this save. The whole set is checked before the delete, so a
        // refused list leaves the table as it was.
        QSet<int> cisla;
        for (const TSeznamPC& s : seznamy) {
            if (s.cisloPC <= 0) throw TOdmitnutiUkonu(txtPr("Číslo pracoviště musí být kladné !"), false);
            if (cisla.contains(s.cisloPC))
                throw TOdmitnutiUkonu(txtPr("Pracoviště %1 je zadáno dvakrát !").arg(s.cisloPC), false);
            // The pattern takes "1,2, 15", an empty list and a comma at the end, and refuses
            // "1,,2" or letters. The length is measured as typed, before the blanks are taken out.
            if (s.seznam.size() > kDelkaSeznamuPC || !kSeznam.match(s.seznam).hasMatch())
                throw TOdmitnutiUkonu(txtPr("Seznam uživatelů pracoviště %1 smí obsahovat jen čísla uživatelů "
                                            "oddělená čárkou !").arg(s.cisloPC), false);
            cisla.insert(s.cisloPC);
        }
        db::Query d(t.rok, QStringLiteral("delete from H008"));
        d.ExecQuery();
        for (const TSeznamPC& s : seznamy) {
            db::Query q(t.rok, QStringLiteral("insert into H008 (CisloPC,Seznam)\n  VALUES (:CisloPC,:Seznam)"));
            q.ParamByName(QStringLiteral("CISLOPC")).setInteger(s.cisloPC);
            // Blanks are removed from the stored text: "1, 2, 15" is written as "1,2,15".
            q.ParamByName(QStringLiteral("SEZNAM")).setString(QString(s.seznam).remove(QLatin1Char(' ')));
            q.ExecQuery();
        }
    };
    // No key is given, unlike in the other writes, because the change covers the whole table.
    return provadec.Proved(ukon, QStringLiteral("H008"));
}

// Reads the condition from left to right, one piece at a time: blank, text literal, word, number,
// sign or bracket. The first piece that is not allowed ends it with a message; an empty result
// means that it passed. `sloupce` must be in upper case, as SloupceTabulky returns it. The grammar
// is not checked here: "AND AND" passes and is left to ZkusPodminku.
QString TSluzbaPravUzivatelu::KontrolaPodminky(const QString& podminka, const QStringList& sloupce)
{
    const QString p = podminka.trimmed();
    // An empty condition and one beginning with # pass without being read.
    if (p.isEmpty() || p.startsWith(QLatin1Char('#'))) return {};
    if (p.size() > kDelkaPodminky) return txtPr("Podmínka může mít nejvýše 300 znaků !");
    // `zavorky` is the number of brackets open at the moment. Those inside a text literal do not
    // count, since literals are skipped whole.
    int i = 0, zavorky = 0;
    while (i < p.size()) {
        const QChar c = p.at(i);
        if (c.isSpace()) { ++i; continue; }
        if (c == QLatin1Char('\'')) {
            // A literal runs to its closing quote; two quotes are one inside it.
            int j = i + 1;
            for (;; ++j) {
                if (j >= p.size()) return txtPr("Podmínka obsahuje neukončený text !");
                if (p.at(j) == QLatin1Char('\'')) {
                    // Steps over the second quote of a pair, and the loop then moves past it. In
                    // 'a''b' the quotes at 2 and 3 are one pair, the one at 5 closes, and reading
                    // goes on at 6.
                    if (j + 1 < p.size() && p.at(j + 1) == QLatin1Char('\'')) { ++j; continue; }
                    break;
                }
            }
            i = j + 1;
            continue;
        }
        // A word starts with a letter or an underscore and may go on with digits and $, as column
        // names do.
        if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i;
            while (j < p.size() && (p.at(j).isLetterOrNumber() || p.at(j) == QLatin1Char('_') || p.at(j) == QLatin1Char('$')))
                ++j;
            // Upper case on both sides makes the typed case unimportant: "nazev" finds the column
            // NAZEV.
            const QString slovo = p.mid(i, j - i).toUpper();
            if (!sloupce.contains(slovo) && !slovaPodminkyH07().contains(slovo))
                return txtPr("Podmínka obsahuje neznámý údaj %1 !").arg(slovo);
            i = j;
            continue;
        }
        if (c.isDigit()) {
            while (i < p.size() && (p.at(i).isDigit() || p.at(i) == QLatin1Char('.'))) ++i;
            continue;
        }
        // Two characters are looked at before single signs are let through, because -, / and * are
        // each allowed alone and a comment would otherwise pass as two operators.
        const QString dva = p.mid(i, 2);
        if (dva == QLatin1String("--") || dva == QLatin1String("/*"))
            return txtPr("Podmínka nesmí obsahovat poznámku !");
        // A sign missing here, such as a semicolon, a colon or a double quote, falls through to
        // the refusal at the end of the loop.
        if (QStringLiteral("=<>!+-*/|,.").contains(c)) { ++i; continue; }
        if (c == QLatin1Char('(')) { ++zavorky; ++i; continue; }
        if (c == QLatin1Char(')')) {
            // Stops at the first bracket closed too early. In ")(" the counts are equal, but the
            // depth falls to -1 at once; such a text would close the bracket that ZkusPodminku
            // puts around the condition.
            if (--zavorky < 0) return txtPr("Podmínka nemá správně párové závorky !");
            ++i;
            continue;
        }
        return txtPr("Podmínka obsahuje nepovolený znak %1 !").arg(c);
    }
    // Catches brackets left open: "((A = 1)" ends at depth 1.
    if (zavorky != 0) return txtPr("Podmínka nemá správně párové závorky !");
    return {};
}

// Asks the system tables of Firebird, where names written without quotes are kept in upper case,
// hence the raised table name. An unknown table gives an empty list, and KontrolaPodminky then
// refuses any word outside its fixed set.
QStringList TSluzbaPravUzivatelu::SloupceTabulky(const QString& tabulka) const
{
    db::Transaction t(data_);
    t.start();
    db::Query q(t, QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS\n where RDB$RELATION_NAME = :TABULKA"));
    q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka.trimmed().toUpper());
    q.ExecQuery();
    QStringList sloupce;
    for (; !q.Eof(); q.Next()) sloupce << q.field(0).AsString().trimmed().toUpper();
    q.Close();
    t.rollbackQuietly();
    return sloupce;
}

// Lets the server judge what the check of words cannot: grammar, types and arguments of functions.
// It runs in the transaction of the write that is under way, and both texts must have passed the
// earlier checks, since they are pasted into the statement.
QString TSluzbaPravUzivatelu::ZkusPodminku(db::Transaction& t, const QString& tabulka, const QString& podminka)
{
    // The table is one of the book list, the condition passed the check of its words.
    try {
        // Asks for one constant from at most one row, as only success matters, not the data. The
        // brackets keep the condition together as a whole.
        db::Query q(t, QStringLiteral("select first 1 1 from %1 where (%2)").arg(tabulka.trimmed().toUpper(), podminka));
        q.ExecQuery();
        q.Close();
    } catch (const db::DbError&) {
        // The database error becomes a message for the user; ZapisPravaKnihy turns it into a
        // refusal, so the save ends there.
        return txtPr("Podmínka není správně zapsána !");
    }
    return {};
}
