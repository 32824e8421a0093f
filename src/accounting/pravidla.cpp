#include "accounting/pravidla.h"
#include "accounting/uhrady.h"
#include "shared/startup/kontrolydb.h"
#include "shared/context/th002.h"
#include "platform/db/query.h"
#include "books/pravidlaciselniku.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "books/pravidlatabulek.h"
#include "books/formc01.h"
#include "books/pravidlavyberu.h"
#include "shared/codelists/cisrady.h"
#include "shared/codelists/vzoryciselniku.h"
#include "shared/startup/formh02_knihy.h"
#include "shared/transfer/posta.h"
#include "shared/startup/skripty.h"
#include "shared/journal/log.h"
#include "platform/db/database.h"
#include <QDir>
#include <QRegularExpression>
#include <array>
#include <map>
#include <set>

namespace {

CilKnihy denik(const QString& zdroj, const PoleRadku& ds)
{
    return {QStringLiteral("TFormU11"), QStringLiteral("Účetní deník"), zdroj, TextPoleRadku(ds, QStringLiteral("Doklad")),
            TextPoleRadku(ds, QStringLiteral("Radek"))};
}

// The books the rows of the accounting tables point to.
void cileRadku()
{
    // The journal: the source by the kind of the row, else the row's own.
    const CilRadku radekDeniku = [](const QString& t, const PoleRadku& ds) -> std::optional<CilKnihy> {
        QString zdroj = TextPoleRadku(ds, QStringLiteral("Zdroj"));
        if (t == QLatin1String("H52Z")) zdroj = QStringLiteral("FP");
        else if (t == QLatin1String("H52X")) zdroj = QStringLiteral("FV");
        else if (t == QLatin1String("H52P")) zdroj = QStringLiteral("PP");
        else if (t == QLatin1String("H52V")) zdroj = QStringLiteral("PV");
        return denik(zdroj, ds);
    };
    RegistrujCilRadku(QStringLiteral("H052"), radekDeniku);
    RegistrujCilRadku(QStringLiteral("H52*"), radekDeniku);
    RegistrujCilRadku(QStringLiteral("H021"), [](const QString&, const PoleRadku& ds) -> std::optional<CilKnihy> {
        return CilKnihy{QStringLiteral("TFormU12"), QStringLiteral("Faktury přijaté"),
                        TextPoleRadku(ds, QStringLiteral("Faktura"))};
    });
    RegistrujCilRadku(QStringLiteral("H023"), [](const QString&, const PoleRadku& ds) -> std::optional<CilKnihy> {
        return CilKnihy{QStringLiteral("TFormU13"), QStringLiteral("Faktury vystavené"),
                        TextPoleRadku(ds, QStringLiteral("Faktura"))};
    });
    const CilRadku radekDph = [](const QString&, const PoleRadku& ds) -> std::optional<CilKnihy> {
        const QString zdroj = TextPoleRadku(ds, QStringLiteral("Zdroj"));
        if (zdroj == QLatin1String("PP") || zdroj == QLatin1String("PV")) {
            // The cash document number holds the cash book's number in its millions.
            bool ok = false;
            qint64 doklad = TextPoleRadku(ds, QStringLiteral("Doklad")).toLongLong(&ok);
            if (!ok) doklad = 0;
            return CilKnihy{QStringLiteral("TFormU14"), QStringLiteral("Pokladny"), QString::number(doklad / 1000000),
                            zdroj.mid(1, 1), QString::number(doklad % 1000000)};
        }
        return denik(zdroj, ds);
    };
    RegistrujCilRadku(QStringLiteral("H071"), radekDph);
    RegistrujCilRadku(QStringLiteral("H073"), radekDph);
}

// A template of the updatedb folder whatever the case of its name, since the
// file systems of the installations differ in it ("" when it is missing).
QString souborVzoru(const QString& jmeno)
{
    const QDir slozka(SlozkaVzoru());
    for (const QString& f : slozka.entryList(QDir::Files))
        if (f.compare(jmeno, Qt::CaseInsensitive) == 0) return slozka.filePath(f);
    return {};
}

// The values of an INSERT statement of a template: text without its quotes,
// "" for NULL; empty when the statement is not a plain row.
std::map<QString, QString> hodnotyVlozeni(const QString& text)
{
    static const QRegularExpression tvar(QStringLiteral("^\\s*INSERT\\s+INTO\\s+\\w+\\s*\\(([^)]*)\\)\\s*VALUES\\s*\\((.*)\\)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression hodnota(QStringLiteral("\\s*('(?:[^']|'')*'|NULL|-?[0-9.]+)\\s*(,|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = tvar.match(text);
    if (!m.hasMatch()) return {};
    const QStringList sloupce = m.captured(1).split(QLatin1Char(','));
    const QString seznam = m.captured(2);
    std::map<QString, QString> r;
    qsizetype od = 0;
    for (const QString& sl : sloupce) {
        const QRegularExpressionMatch h = hodnota.match(seznam, od, QRegularExpression::NormalMatch,
                                                        QRegularExpression::AnchorAtOffsetMatchOption);
        if (!h.hasMatch()) return {};
        QString v = h.captured(1);
        if (v.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) v.clear();
        else if (v.startsWith(QLatin1Char('\''))) v = v.mid(1, v.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        r[sl.trimmed().toUpper()] = v;
        od = h.capturedEnd(0);
    }
    return od == seznam.size() ? r : std::map<QString, QString>{};
}

// The counterpart of each old row takes its prior-year values; the old rows
// go. The new number of each old row by type is noted; the rows taken are counted.
int PrevezmiHodnotyRadku(db::Transaction& tr, const std::set<int>& typy, int stranou, std::map<int, std::map<int, int>>& novy)
{
    int prevedeno = 0;
    // The counterpart of an old row: the same mark and wording (a longer
    // wording of the new row still means the same row).
    for (const int typ : typy) {
        db::Query hodnoty(tr, QStringLiteral(
            "SELECT O.RADEK,"
            " (SELECT FIRST 1 N.RADEK FROM UC10 N WHERE N.TYP = O.TYP AND N.RADEK < :O"
            "   AND COALESCE(N.TXT1, '') = COALESCE(O.TXT1, '') AND N.TXT2 STARTING WITH O.TXT2 ORDER BY N.RADEK),"
            " O.MR1, O.MR2, O.MT1, O.MT2 FROM UC10 O WHERE O.TYP = :TYP AND O.RADEK > :O"));
        hodnoty.ParamByName(QStringLiteral("TYP")).setInteger(typ);
        hodnoty.ParamByName(QStringLiteral("O")).setInteger(stranou);
        db::Query zapis(tr, QStringLiteral(
            "UPDATE UC10 SET MR1 = :MR1, MR2 = :MR2, MT1 = :MT1, MT2 = :MT2 WHERE TYP = :TYP AND RADEK = :RADEK"));
        static const char* const sloupce[] = {"MR1", "MR2", "MT1", "MT2"};
        for (hodnoty.ExecQuery(); !hodnoty.Eof(); hodnoty.Next()) {
            if (hodnoty.field(1).isNull()) continue;
            const int radek = hodnoty.field(1).AsInteger();
            novy[typ][hodnoty.field(0).AsInteger() - stranou] = radek;
            for (int i = 0; i < 4; ++i) {
                if (hodnoty.field(2 + i).isNull()) zapis.ParamByName(QLatin1String(sloupce[i])).setNull();
                else zapis.ParamByName(QLatin1String(sloupce[i])).setCurrency(hodnoty.field(2 + i).AsCurrency());
            }
            zapis.ParamByName(QStringLiteral("TYP")).setInteger(typ);
            zapis.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
            zapis.ExecQuery();
            ++prevedeno;
        }
        hodnoty.Close();
        db::Query smaz(tr, QStringLiteral("DELETE FROM UC10 WHERE TYP = :TYP AND RADEK > :O"));
        smaz.ParamByName(QStringLiteral("TYP")).setInteger(typ);
        smaz.ParamByName(QStringLiteral("O")).setInteger(stranou);
        smaz.ExecQuery();
    }
    return prevedeno;
}

// The accounts' links follow their rows to the new numbers, or take the
// template account's links; an account left without a row is noted.
void PresunOdkazyUctu(db::Transaction& tr, const std::set<int>& typy, std::map<int, std::map<int, int>>& novy,
                      const std::map<QString, std::map<QString, QString>>& osnova, QStringList& bezRadku)
{
    // The accounts' links: the balance sheet's rows (ROAK, ROPA) are of the
    // first type of the template, the profit and loss's (VY) of the second.
    const int typR = typy.empty() ? 0 : *typy.begin();
    const int typV = typy.size() < 2 ? 0 : *std::next(typy.begin());
    struct Odkaz { const char* sloupec; int typ; };
    const Odkaz odkazy[] = {{"ROAK", typR}, {"ROPA", typR}, {"VY", typV}};
    db::Query ucty(tr, QStringLiteral("SELECT UCET, ROAK, ROPA, VY FROM HC01"));
    std::vector<std::pair<QString, std::array<int, 3>>> stare;
    for (ucty.ExecQuery(); !ucty.Eof(); ucty.Next())
        stare.push_back({ucty.field(0).AsString(), {ucty.field(1).AsInteger(), ucty.field(2).AsInteger(), ucty.field(3).AsInteger()}});
    ucty.Close();
    db::Query presun(tr, QStringLiteral("UPDATE HC01 SET ROAK = :ROAK, ROPA = :ROPA, VY = :VY WHERE UCET = :UCET"));
    db::Query podleVzoru(tr, QStringLiteral(
        "UPDATE HC01 SET ROAK = :ROAK, ROPAK = :ROPAK, ROS = :ROS, ROPA = :ROPA, ROPPA = :ROPPA,"
        " VY = :VY, VYP = :VYP, VYS = :VYS WHERE UCET = :UCET"));
    // The account's links moved to the new rows; a link without one is cleared.
    const auto presunOdkazy = [&](const QString& ucet, const std::array<int, 3>& nove) {
        for (int i = 0; i < 3; ++i) {
            db::Param& p = presun.ParamByName(QLatin1String(odkazy[i].sloupec));
            if (nove[i] == 0) p.setNull();
            else p.setInteger(nove[i]);
        }
        presun.ParamByName(QStringLiteral("UCET")).setString(ucet);
        presun.ExecQuery();
    };
    for (const auto& [ucet, radky] : stare) {
        std::array<int, 3> nove{};
        bool vsechny = true, zmena = false;
        for (int i = 0; i < 3; ++i) {
            if (radky[i] == 0) continue;
            const std::map<int, int>& mapa = novy[odkazy[i].typ];
            const auto it = mapa.find(radky[i]);
            if (it == mapa.end()) vsechny = false;
            else nove[i] = it->second;
            if (nove[i] != radky[i]) zmena = true;
        }
        if (!zmena) continue;
        if (vsechny) {
            presunOdkazy(ucet, nove);
            continue;
        }
        auto vzor = osnova.find(ucet.trimmed());
        if (vzor == osnova.end()) {
            vzor = osnova.lower_bound(ucet.trimmed().left(3));
            if (vzor != osnova.end() && !vzor->first.startsWith(ucet.trimmed().left(3))) vzor = osnova.end();
        }
        if (vzor == osnova.end()) {
            // No template account: what maps follows its row, the rest is cleared.
            presunOdkazy(ucet, nove);
            bezRadku << ucet.trimmed();
            continue;
        }
        for (const char* sl : {"ROAK", "ROPAK", "ROS", "ROPA", "ROPPA", "VY", "VYP", "VYS"}) {
            const QString v = vzor->second.count(QLatin1String(sl)) ? vzor->second.at(QLatin1String(sl)) : QString();
            db::Param& p = podleVzoru.ParamByName(QLatin1String(sl));
            if (v.isEmpty()) p.setNull();
            else if (qstrlen(sl) == 2 || qstrcmp(sl, "ROAK") == 0 || qstrcmp(sl, "ROPA") == 0) p.setInteger(v.toInt());
            else p.setString(v);
        }
        podleVzoru.ParamByName(QStringLiteral("UCET")).setString(ucet);
        podleVzoru.ExecQuery();
    }
}

// The statement rows of an earlier layout replaced by the template's: the old
// rows step aside (number + 10000), the template's rows come in, a row of the
// same mark and wording takes the old row's prior-year values, and the
// accounts' links follow their rows to the new numbers. An account with a link
// to a row that has no counterpart takes the links of its account (else its
// synthetic account) in the template chart that goes with the rows; without one
// the link is cleared, so that the computation names the account instead of
// adding it into a row of another meaning, and the account is reported. All in
// one transaction: a failure leaves the old rows as they were and is reported.
void prestavRadkyVykazu(db::Database& d, const QString& jmeno, const std::function<void(const QString&)>& oznam)
{
    auto hlas = [&](const QString& duvod) {
        ZapisLog(QStringLiteral("Převod řádků výkazů ") + jmeno + QStringLiteral(": ") + duvod);
        if (oznam) oznam(QStringLiteral("Řádky výkazů nebyly převedeny na nové členění !\r") + duvod);
    };
    const QString soubor = souborVzoru(jmeno);
    if (soubor.isEmpty()) {
        hlas(QStringLiteral("Vzorový soubor ") + jmeno + QStringLiteral(" nebyl nalezen."));
        return;
    }
    std::vector<PrikazSkriptu> prikazy;
    // The template chart's links by account.
    std::map<QString, std::map<QString, QString>> osnova;
    try {
        prikazy = RozdelSkript(NactiSkript(soubor));
        const QString souborOsnovy = souborVzoru(QStringLiteral("HC01") + jmeno.mid(4));
        if (!souborOsnovy.isEmpty())
            for (const PrikazSkriptu& p : RozdelSkript(NactiSkript(souborOsnovy))) {
                std::map<QString, QString> h = p.druh == PrikazSkriptu::Sql ? hodnotyVlozeni(p.text) : std::map<QString, QString>{};
                if (h.count(QStringLiteral("UCET"))) osnova[h[QStringLiteral("UCET")]] = std::move(h);
            }
    } catch (const std::exception& e) {
        hlas(QString::fromUtf8(e.what()));
        return;
    }
    // The template's statements are its rows only; the types they are of.
    std::set<int> typy;
    for (const PrikazSkriptu& p : prikazy) {
        if (p.druh == PrikazSkriptu::Ignorovat) continue;
        const std::map<QString, QString> h = p.druh == PrikazSkriptu::Sql ? hodnotyVlozeni(p.text) : std::map<QString, QString>{};
        bool ok = false;
        const int typ = h.count(QStringLiteral("TYP")) ? h.at(QStringLiteral("TYP")).toInt(&ok) : 0;
        if (!ok || !p.text.trimmed().startsWith(QLatin1String("INSERT INTO UC10"), Qt::CaseInsensitive)) {
            hlas(QStringLiteral("Příkaz na řádku %1 vzorového souboru není vložením řádku výkazu.").arg(p.radek));
            return;
        }
        typy.insert(typ);
    }
    constexpr int stranou = 10000;
    // The new number of an old row, by statement type.
    std::map<int, std::map<int, int>> novy;
    QStringList bezRadku;
    int prevedeno = 0;
    db::Transaction tr(d);
    try {
        db::TransactionGuard g(tr);
        for (const int typ : typy) {
            db::Query q(tr, QStringLiteral("UPDATE UC10 SET RADEK = RADEK + :O WHERE TYP = :TYP AND RADEK < :O"));
            q.ParamByName(QStringLiteral("O")).setInteger(stranou);
            q.ParamByName(QStringLiteral("TYP")).setInteger(typ);
            q.ExecQuery();
        }
        for (const PrikazSkriptu& p : prikazy) {
            if (p.druh != PrikazSkriptu::Sql) continue;
            db::Query q(tr, p.text);
            q.ExecQuery();
        }
        prevedeno += PrevezmiHodnotyRadku(tr, typy, stranou, novy);
        PresunOdkazyUctu(tr, typy, novy, osnova, bezRadku);
        g.commit();
    } catch (const std::exception& e) {
        hlas(QString::fromUtf8(e.what()));
        return;
    }
    ZapisLog(QStringLiteral("Řádky výkazů převedeny na členění vzoru ") + jmeno
             + QStringLiteral(", hodnoty minulých let převzalo %1 řádků").arg(prevedeno));
    if (!bezRadku.isEmpty() && oznam)
        oznam(QStringLiteral("Řádky výkazů byly převedeny na nové členění.\r"
                                       "Účtům bez odpovídajícího řádku je nutno přiřadit řádky výkazů znovu: ")
                        + bezRadku.join(QStringLiteral(", ")));
}


// The statement-row columns of the chart of accounts: numbers and texts.
const char* const kRadkyVykazuCisla[] = {"ROAK", "ROPA", "VY", "VYU"};
const char* const kRadkyVykazuTexty[] = {"ROPAK", "ROPPA", "ROS", "VYP", "VYS", "VYUP", "VYUS"};

bool prazdneCislo(const MemTable& t, const char* pole)
{
    return !t.hasField(QLatin1String(pole)) || t.FieldByName(QLatin1String(pole)).AsInteger() == 0;
}

// A row of the chart of accounts as it is taken: a new account that the chart
// holds already is refused; a row without statement rows gets them: a group
// account (its characters 3 to 6 "0000") is marked a group and keeps none, any
// other takes those of its synthetic account (its first three characters and
// "000") as the chart keeps them.
QString doplnUcet(MemTable& t, bool novy)
{
    const QString ucet = t.FieldByName(QStringLiteral("UCET")).AsString().trimmed();
    if (ucet.isEmpty()) return {};
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ShortRead);
        db::TransactionGuard g(tr);
        if (novy) {
            db::Query q(tr, QStringLiteral("select count(*) from HC01 where UCET = :UCET"));
            q.ParamByName(QStringLiteral("UCET")).setString(ucet);
            q.ExecQuery();
            if (q.field(0).AsInteger() > 0)
                return QStringLiteral("POZOR ! Účet ") + ucet + QStringLiteral(" už je v účtové osnově (duplicita) !");
        }
        if (!prazdneCislo(t, "ROAK") || !prazdneCislo(t, "ROPA")) return {};
        if (ucet.mid(2, 4) == QLatin1String("0000") && t.FieldByName(QStringLiteral("SKUP")).AsInteger() == 0)
            t.FieldByName(QStringLiteral("SKUP")).setAsInteger(1);
        if (t.FieldByName(QStringLiteral("SKUP")).AsInteger() == 1) {
            for (const char* c : {"ROAK", "ROPAK", "ROPA", "ROPPA", "ROS", "VY", "VYP", "VYU", "VYUP"})
                if (t.hasField(QLatin1String(c))) t.FieldByName(QLatin1String(c)).Clear();
            return {};
        }
        const QString synteticky = ucet.left(3) + QStringLiteral("000");
        if (synteticky == ucet) return {};
        db::Query q(tr, QStringLiteral("select * from HC01 where UCET = :UCET"));
        q.ParamByName(QStringLiteral("UCET")).setString(synteticky);
        q.ExecQuery();
        if (q.Eof()) return {};
        for (const char* c : kRadkyVykazuCisla)
            if (t.hasField(QLatin1String(c))) {
                const db::Field f = q.FieldByName(QLatin1String(c));
                if (f.isNull()) t.FieldByName(QLatin1String(c)).Clear();
                else t.FieldByName(QLatin1String(c)).setAsInteger(f.AsInteger());
            }
        for (const char* c : kRadkyVykazuTexty)
            if (t.hasField(QLatin1String(c))) t.FieldByName(QLatin1String(c)).setAsString(q.FieldByName(QLatin1String(c)).AsString().trimmed());
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    return {};
}
}   // namespace

void RegistrujPravidlaUcetnictvi()
{
    cileRadku();
    // Ctrl+Delete in the payments of the invoice books.
    RegistrujVymazUhrady();
    // The statement rows filled from the templates of the firm's year and organisation type.
    RegistrujVzorCiselniku(QStringLiteral("UC10"),
                           {.soubor = SouborVzoruJakoOsnova,
                            .import = [](const QString& tabC) {
                                return ImportJakoOsnova(tabC, QStringLiteral("nebyl nalezen vzorový číselník výkazů !"));
                            },
                            .radkyVykazu = true});
    // The history lines of mailed invoices and vouchers.
    RegistrujHistoriiMailu(QStringLiteral("H072"), QStringLiteral("Faktura"));
    RegistrujHistoriiMailu(QStringLiteral("H074"), QStringLiteral("Faktura"));
    RegistrujHistoriiMailu(QStringLiteral("U133"), QStringLiteral("Doklad"));
    // The invoices a series numbers, checked by the control of the series.
    RegistrujDokladyRady(QStringLiteral("FP"), QStringLiteral("H021"), QStringLiteral("FAKTURA"));
    RegistrujDokladyRady(QStringLiteral("FV"), QStringLiteral("H023"), QStringLiteral("FAKTURA"));
    // Invoices: Ctrl+Del removes the selected payment, then the document link.
    RegistrujTabulku(QStringLiteral("H021"), {.odkazDokumentu = {QStringLiteral("H048"), QStringLiteral("Faktura"),
                                                                 QStringLiteral("faktur"), QStringLiteral("faktury číslo")},
                                              .mazeUhradu = true});
    RegistrujTabulku(QStringLiteral("H023"), {.odkazDokumentu = {QStringLiteral("H049"), QStringLiteral("Faktura"),
                                                                 QStringLiteral("faktur"), QStringLiteral("faktury číslo")},
                                              .mazeUhradu = true});
    // The journal recomputes what depends on its order.
    RegistrujTabulku(QStringLiteral("H052"), {.zpravaPoradi = true});
    // The picker's lists of the invoices and of the kinds of settlement.
    RegistrujSeznamVyberu(QStringLiteral("H021"), {.titulek = QStringLiteral("Faktury přijaté")});
    RegistrujSeznamVyberu(QStringLiteral("H023"), {.titulek = QStringLiteral("Faktury vystavené")});
    RegistrujSeznamVyberu(QStringLiteral("UC21"), {.titulek = QStringLiteral("Číselník druhů zúčtování"),
                                                   .dotaz = QStringLiteral("SELECT DP,NAZEVDP,PU,UCET FROM UC21")});
    // The kinds of movement of the cash journal, all or the incomes (#P) or expenses (#V).
    RegistrujSeznamVyberu(QStringLiteral("UC11"), {.titulek = QStringLiteral("Druh pohybu v peněžním deníku"),
                                                   .priprav = [](TFormC01& c01) {
                                                       const QString d = c01.c01dotaz;
                                                       const QString sel = QStringLiteral("SELECT DP,ZNAK,NAZEVDP,DAN FROM UC11");
                                                       if (d == QLatin1String("#P")) c01.c01dotaz = sel + QStringLiteral(" WHERE ZNAK='P'");
                                                       else if (d == QLatin1String("#V")) c01.c01dotaz = sel + QStringLiteral(" WHERE ZNAK='V'");
                                                       else if (d.isEmpty()) c01.c01dotaz = sel;
                                                   }});
    // The account groups of the statements are filled from the chart of accounts.
    RegistrujCiselnik(QStringLiteral("UC32"), {.naplnitPodleOsnovy = true});
    // A new account of the chart takes the statement rows of its synthetic account.
    RegistrujCiselnik(QStringLiteral("HC01"), {.doplnRadek = doplnUcet});
    // The statement lines: the rows of every statement type in one list, by tab
    // the names of the lines or the sums of the statements.
    RegistrujCiselnik(QStringLiteral("UC10"), {.zalozky = {"Názvy řádků", "Nápočty výkazů"},
                                               .varianta = [](int zalozka) {
                                                   return zalozka == 1 ? QStringLiteral("B") : QStringLiteral("A");
                                               },
                                               .podleTypuVykazu = true});
    // The statement rows of 2016 and later.
    RegistrujKontroluDatabaze(20, [](TKontrolaDatabaze& k) {
        if (k.rok.toInt() <= 2015 || TH002.TypOrg.str() != QLatin1String("1")) return;
        k.q.setSql(QStringLiteral("select RadekEPO\n  from UC10\n where (Typ = 1) and (Radek = 78)"));
        k.q.ExecQuery();
        const bool stary = !k.q.Eof() && k.q.field(0).AsInteger() == 78;
        k.q.Close();
        if (stary) prestavRadkyVykazu(k.t.database(), QStringLiteral("UC102016_vzor1.sql"), k.oznam);
    });
    // The VAT ledgers' texts of 40 characters grow to 80.
    RegistrujOpravuStruktury(10, [](TKontrolaDatabaze& k) {
        for (const QString& tab : {QStringLiteral("H071"), QStringLiteral("H073")})
            if (k.domena(tab, QStringLiteral("TEXT")) == QLatin1String("TEXT_40"))
                k.oprav(tab, QStringLiteral("alter table ") + tab + QStringLiteral("\n  alter Text type TEXT_80;\ncommit work;\n"),
                        tab + QStringLiteral(".Text"));
    });
}

namespace rozborycj {

bool PlatnyJazyk(const QString& jazyk)
{
    static const QRegularExpression vzor(QStringLiteral("^[A-Z]{2}$"));
    return vzor.match(jazyk).hasMatch();
}

int PocetJazyka(db::Transaction& tr, const QString& jazyk)
{
    db::Query q(tr, QStringLiteral("select count(*) from UC32 where JAZYK = :JAZYK"));
    q.ParamByName(QStringLiteral("JAZYK")).setString(jazyk);
    q.ExecQuery();
    return q.field(0).AsInteger();
}

TUkonKnihy UkonNaplneni(const QString& jazyk)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("Naplnění číselníku podle osnovy");
    u.klice = jazyk;
    u.popis = u.zmena + QStringLiteral(" ") + jazyk;
    u.rutina = QStringLiteral("TFormUC1.mnu_UC32_1Click");
    u.tabulkaChyby = QStringLiteral("UC32");
    u.zprava = QStringLiteral("Nelze naplnit číselník podle osnovy !");
    u.prace = [jazyk](TTransakceKnihy& t) {
        if (!PlatnyJazyk(jazyk)) throw TOdmitnutiUkonu(QStringLiteral("Zkratka jazyka musí být dvě písmena (DE, EN) !"), false);
        db::Query d(t.rok, QStringLiteral("delete from UC32 where JAZYK = :JAZYK"));
        d.ParamByName(QStringLiteral("JAZYK")).setString(jazyk);
        d.ExecQuery();
        db::Query i(t.rok, QStringLiteral("insert into UC32 (JAZYK, UCET, UCETSUM, NAZEVUCTU)"
                                          " select :JAZYK, UCET, UCET, NAZEVUCTU from HC01"
                                          " where UCET >= '500000' and UCET <= '699999'"));
        i.ParamByName(QStringLiteral("JAZYK")).setString(jazyk);
        i.ExecQuery();
    };
    return u;
}

} // namespace rozborycj

namespace ucetnictvi {

TVysledekUkonu KopirujUcetDoDalsihoRoku(const MemTable& t)
{
    const QString ucet = t.FieldByName(QStringLiteral("UCET")).AsString().trimmed();
    if (ucet.isEmpty() || !TSluzbaKnihy::DalsiRokOtevren(TU001.Rok)) return {};
    QString pole, parametry, vynechat = QStringLiteral(",__ID,ID,");
    VratSeznamPoli(t, pole, parametry, vynechat);
    TUkonKnihy u;
    u.zmena = QStringLiteral("Nový účet do dalšího roku");
    u.popis = u.zmena + QLatin1Char(' ') + ucet;
    u.klice = ucet;
    u.dalsiRok = true;
    u.rutina = QStringLiteral("TFormUC1.DatCisBeforePost");
    u.tabulkaChyby = QStringLiteral("HC01");
    u.zprava = QStringLiteral("Nelze zapsat nový účet do dalšího roku !");
    u.prace = [&](TTransakceKnihy& k) {
        if (!k.dalsiRok) return;
        db::Query q(*k.dalsiRok, QStringLiteral("select count(*) from HC01 where UCET = :UCET"));
        q.ParamByName(QStringLiteral("UCET")).setString(ucet);
        q.ExecQuery();
        // the next year has the account already: nothing to write
        if (q.field(0).AsInteger() > 0) throw TOdmitnutiUkonu(QString(), false);
        q.Close();
        db::Query i(*k.dalsiRok, QStringLiteral("insert into HC01 (") + pole + QStringLiteral(")\n  values (") + parametry +
                                     QLatin1Char(')'));
        NastavParamDotazu(t, i);
        i.ExecQuery();
    };
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok, &DataModule1->TransDalsiRok);
    TVysledekUkonu v = provadec.Proved(u, QStringLiteral("HC01"), ucet);
    if (v.stav == TVysledekUkonu::Stav::Odmitnuto) v = {};
    return v;
}

} // namespace ucetnictvi
