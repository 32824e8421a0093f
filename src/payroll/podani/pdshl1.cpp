/*
 * Produces the monthly pension-saving report PDSHL1 in three separate steps. `Obdobi` turns the
 * typed period into a number or refuses it with 0, `Nacti` reads that month's participants, and
 * `Soubor` adds up their amounts and returns the finished bytes. `Soubor` checks nothing itself,
 * so a caller has to stop on a 0 from `Obdobi` and not pass it on.
 */
#include "payroll/podani/pdshl1.h"
#include <QStringList>
#include "accounting/dph/pisemnost.h"
#include "payroll/podani/zapisovac.h"
#include "platform/codepage.h"
#include "platform/db/query.h"

namespace pdshl1 {

namespace {

QString Tp(const char* t) { return QString::fromUtf8(t); }

// An empty element whose attributes stand on lines of their own.
void veta(QStringList& r, const char* nazev, const std::vector<std::pair<const char*, QString>>& atributy)
{
    r << QStringLiteral("<") + QLatin1String(nazev);
    // An empty value is still written, as name="", so each attribute in the list appears in the
    // file. The header sentence relies on this to show empty sums for a month without
    // participants.
    for (const auto& [n, h] : atributy) r << QLatin1String(n) + QStringLiteral("=\"") + podani::Unik(h.trimmed()) + QLatin1Char('"');
    r << QStringLiteral("/>");
}

}   // namespace

// Returns the period as yyyymm, or 0 when it is refused. `chyba` may be null; otherwise it
// receives the reason, and it is cleared on success so that no older message remains.
int Obdobi(const QString& text, int obdobiMezd, QString* chyba)
{
    const QString t = text.trimmed();
    bool ok = false;
    const int o = t.toInt(&ok);
    const auto odmitni = [chyba](const QString& z) {
        if (chyba) *chyba = z;
        return 0;
    };
    // The text must be a six-character number with a month from 1 to 12, and no later than the
    // payroll's own period. So 201313 fails on month 13, and 201502 fails while the payroll stands
    // at 201501.
    if (!ok || t.size() != 6 || o % 100 < 1 || o % 100 > 12 || o > obdobiMezd) return odmitni(Tp("Chybně zadané období (%1) !").arg(t));
    // This comes after the format check, so a well-formed month outside the years of the saving
    // gets its own explanation instead of being called mistyped.
    if (o < kPrvniObdobi || o > kPosledniObdobi)
        return odmitni(Tp("Důchodové spoření trvalo od 1.1.2013 do 31.12.2015 (zrušeno zákonem č. 376/2015 Sb.) - "
                          "za období %1 se hlášení PDSHL1 nepodává !").arg(t));
    if (chyba) chyba->clear();
    return o;
}

std::vector<Ucastnik> Nacti(db::Transaction& tr, int obdobi)
{
    // The names and amounts come from the month's own payroll record, M030; only the birth number
    // is taken from M020. The left join keeps a participant whose M020 record is missing, who
    // would otherwise drop out of the report and its sums.
    db::Query q(tr, QStringLiteral("select A.CPracov, A.Prijmeni, A.Jmeno, B.RodCis, A.ZPS, A.SrDuchSpor\n"
                                   "from M030 A left join M020 B on B.CPracov = A.CPracov\n"
                                   "where A.Obdobi = :Obdobi and A.DuchSpor = 1\n"
                                   "order by A.CPracov"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ExecQuery();
    std::vector<Ucastnik> u;
    for (; !q.Eof(); q.Next())
        u.push_back({q.FieldByName(QStringLiteral("PRIJMENI")).AsString().trimmed(), q.FieldByName(QStringLiteral("JMENO")).AsString().trimmed(),
                     q.FieldByName(QStringLiteral("RODCIS")).AsString().trimmed(), q.FieldByName(QStringLiteral("ZPS")).AsCurrency(),
                     q.FieldByName(QStringLiteral("SRDUCHSPOR")).AsCurrency()});
    return u;
}

QByteArray Soubor(int obdobi, bool opravne, const podani::PlatceDane& p, const Sestavil& s, const std::vector<Ucastnik>& ucastnici)
{
    // The sums are needed before any participant is written, because the header sentence VetaD
    // carries them and stands ahead of the VetaC lines.
    Currency zaklad, pojistne;
    for (const Ucastnik& u : ucastnici) {
        zaklad += u.zps;
        pojistne += u.prispevek;
    }
    // a month without participants keeps its sums empty
    const bool nikdo = ucastnici.empty();
    QStringList r;
    r << QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>");
    r << QStringLiteral("<Pisemnost nazevSW=\"%1\" verzeSW=\"%2\">").arg(podani::Unik(pisemnost::NazevSW()), podani::Unik(pisemnost::VerzeSW()));
    r << QStringLiteral("<PDSHL1 verzePis=\"01.02\">");
    // The period is split by division: 201307 gives rok 2013 and mesic 7, without a leading zero.
    veta(r, "VetaD", {{"dokument", QStringLiteral("HL1")}, {"k_uladis", QStringLiteral("PDS")},
                      {"hlas_typ", opravne ? QStringLiteral("O") : QStringLiteral("B")}, {"rok", QString::number(obdobi / 100)},
                      {"mesic", QString::number(obdobi % 100)}, {"c_ufo_cil", p.kodFU},
                      {"kc_pojzaklcelk", nikdo ? QString() : podani::Castka(zaklad)},
                      {"kc_pojcelk", nikdo ? QString() : podani::Castka(pojistne)}});
    // The first two characters are cut off as the country prefix: "CZ12345678" becomes "12345678".
    // The tax number must therefore arrive with its prefix, or two of its digits are lost.
    const QString dic = p.dic.trimmed().mid(2);
    // A filled company name makes the payer a legal entity (P), a blank one a natural person (F).
    // The company's and the person's name attributes are written in both cases.
    veta(r, "VetaP", {{"c_pracufo", p.kodUzPrac}, {"typ_ds", p.nazevPO.trimmed().isEmpty() ? QStringLiteral("F") : QStringLiteral("P")},
                      {"dic", dic}, {"zkrobchjm", p.nazevPO}, {"prijmeni", p.prijmeniFO}, {"jmeno", p.jmenoFO}, {"titul", s.titulFO},
                      {"ulice", p.ulice}, {"c_pop", p.cisloPopisne}, {"c_orient", p.cisloOrientacni}, {"naz_obce", p.obec},
                      {"psc", p.psc}, {"opr_jmeno", p.jmenoOpravnene}, {"opr_prijmeni", p.prijmeniOpravnene},
                      {"opr_postaveni", p.postaveni}, {"sest_jmeno", s.jmeno}, {"sest_prijmeni", s.prijmeni},
                      {"sest_telef", s.telefon}, {"sest_email", s.email}});
    // Lines are numbered from 1 in the order of the list, which from `Nacti` is by employee
    // number. The contribution fills both kc_pojzaloha and kc_srazaloha.
    int c = 0;
    for (const Ucastnik& u : ucastnici)
        veta(r, "VetaC", {{"prepl_typ_a", QStringLiteral("N")}, {"c_rad", QString::number(++c)}, {"ozn_vz", QStringLiteral("1")},
                          {"kc_pojzaklad", podani::Castka(u.zps)}, {"kc_pojzaloha", podani::Castka(u.prispevek)},
                          {"kc_srazaloha", podani::Castka(u.prispevek)}, {"c_popl", u.rodneCislo}, {"prepl_typ_b", QStringLiteral("N")},
                          {"prijmeni", u.prijmeni}, {"jmeno", u.jmeno}});
    r << QStringLiteral("</PDSHL1>") << QStringLiteral("</Pisemnost>");
    // Lines are joined with CRLF, the last one included, and encoded in code page 1250 to agree
    // with the encoding declared in the first line.
    return codepage::encode(r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), codepage::CP1250);
}

}   // namespace pdshl1
