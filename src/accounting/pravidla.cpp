#include "accounting/pravidla.h"
#include "accounting/uhrady.h"
#include "shared/startup/kontrolydb.h"
#include "shared/context/th002.h"
#include "platform/db/query.h"
#include "books/pravidlaciselniku.h"
#include "books/pravidlatabulek.h"
#include "books/formc01.h"
#include "books/pravidlavyberu.h"
#include "shared/codelists/cisrady.h"
#include "shared/codelists/vzoryciselniku.h"
#include "shared/startup/formh02_knihy.h"
#include "shared/transfer/posta.h"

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
        if (stary) k.skript(QStringLiteral("uc102016_vzor1.sql"));
    });
    // The VAT ledgers' texts of 40 characters grow to 80.
    RegistrujOpravuStruktury(10, [](TKontrolaDatabaze& k) {
        for (const QString& tab : {QStringLiteral("H071"), QStringLiteral("H073")})
            if (k.domena(tab, QStringLiteral("TEXT")) == QLatin1String("TEXT_40"))
                k.oprav(tab, QStringLiteral("alter table ") + tab + QStringLiteral("\n  alter Text type TEXT_80;\ncommit work;\n"),
                        tab + QStringLiteral(".Text"));
    });
}
