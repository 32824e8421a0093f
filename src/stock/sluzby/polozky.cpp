#include "stock/sluzby/polozky.h"
#include "stock/sluzby/chyba.h"
#include <QLineEdit>
#include <stdexcept>
#include <string>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/journal/denik.h"
#include "shared/records/paramrow.h"
#include "shared/records/ts001.h"
#include "shared/text/texts.h"
#include "stock/forms01.h"
#include "documents/ts003.h"

namespace stock {

namespace {

// The whole number that `s` holds, or `jinak` when it holds none.
int polCislo(const QString& s, int jinak)
{
    bool ok = false;
    const int n = s.toInt(&ok);
    return ok ? n : jinak;
}

// The `w` characters of `s` from position `p` (1-based); none for a width below 1.
QString polCast(const QString& s, int p, int w)
{
    return w > 0 ? s.mid(p - 1, w) : QString();
}

QString polDoplnene(int n, int sirka)
{
    return QString::number(n).rightJustified(sirka, QLatin1Char('0'));
}

// Mode 1: the first free number above the typed one, in the run of numbers
// with the same prefix.
QString polPrvniVolne(db::Transaction& t, const QString& cislo, int p)
{
    const int w = TS001.AutCisSirka > 0 ? TS001.AutCisSirka : int(cislo.size()) - p + 1;
    const QString predpona = cislo.left(p - 1);
    QString sqlA = QStringLiteral("select Cislo from S010 where Cislo > :Cislo");
    const bool sPredponou = p > 1 && cislo.size() >= p;
    if (sPredponou) sqlA += QStringLiteral("   and UPPER(CISLO) STARTING WITH :CIS");
    sqlA += QStringLiteral(" order by Cislo");
    db::Query a(t, sqlA);
    db::Query b(t, QStringLiteral("select count(*) as Pocet from S010 where Cislo = :Cislo"));
    QString kandidat = cislo;
    int n = 0;
    for (int pokus = 0; pokus < 10; ++pokus) {
        a.Close();
        a.ParamByName(QStringLiteral("Cislo")).setString(kandidat);
        if (sPredponou) a.ParamByName(QStringLiteral("CIS")).setString(kandidat.left(p - 1));
        a.ExecQuery();
        n = polCislo(polCast(kandidat, p, w), 1);
        // A gap in the run of used numbers ends the walk with n free.
        for (; !a.Eof(); a.Next()) {
            ++n;
            if (polCislo(polCast(a.field(0).AsString(), p, w), 1) != n) break;
        }
        a.Close();
        kandidat = predpona + polDoplnene(n, w);
        if (kandidat.size() > DelkaCislaPolozky) return {};
        b.Close();
        b.ParamByName(QStringLiteral("Cislo")).setString(kandidat);
        b.ExecQuery();
        const bool volne = b.field(0).AsInteger() == 0;
        b.Close();
        if (volne) return kandidat;
    }
    const QString navrh = predpona + polDoplnene(n + 1, w);
    return navrh.size() > DelkaCislaPolozky ? QString() : navrh;
}

// Other modes: the highest number of the stocked kinds plus one.
QString polNejvyssiPlusJedna(db::Transaction& t, const QString& cislo, int p)
{
    QString sql = QStringLiteral("select MAX(CISLO) AS MAXCIS FROM S010 where (Druh in ('1','2','3','4','9'))");
    if (p == 1 && TS001.AutCisSirka == 0)
        sql += QStringLiteral("    and '0123456789' containing substring(CISLO from 1 for 1)");
    const bool sPredponou = p > 1 && !cislo.isEmpty();
    if (sPredponou) sql += QStringLiteral("   and UPPER(CISLO) STARTING WITH :CIS");
    db::Query q(t, sql);
    if (sPredponou) q.ParamByName(QStringLiteral("CIS")).setString(cislo.left(p - 1));
    q.ExecQuery();
    if (q.Eof() || q.field(0).isNull()) return {};
    const QString max = q.field(0).AsString();
    q.Close();
    if (TS001.AutCisSirka == 0) return QString::number(polCislo(max, 0) + 1);
    bool ok = false;
    const int n = max.mid(p - 1, TS001.AutCisSirka).toInt(&ok);
    if (!ok) return {};
    const QString navrh = max.left(p - 1) + polDoplnene(n + 1, TS001.AutCisSirka);
    return navrh.size() > DelkaCislaPolozky ? QString() : navrh;
}

QChar polVelke(char32_t c)
{
    return (c >= U'a' && c <= U'z') ? QChar(char16_t(c - U'a' + U'A')) : QChar(char16_t(c > 0xFFFF ? U'?' : c));
}

} // namespace

QString NoveCislo(const QString& cislo)
{
    // A number longer than an item number can be has no proposal (and is not
    // handed to the database, which would refuse it).
    if (cislo.size() > DelkaCislaPolozky) return {};
    const int p = qMax<int>(1, TS001.AutCisPrvni);
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    const QString navrh = TS001.AutCisZpus == 1 ? polPrvniVolne(t, cislo, p) : polNejvyssiPlusJedna(t, cislo, p);
    t.rollback();
    return navrh;
}

bool JeSkupinaPneu(const QString& stat1)
{
    const QString s = stat1.trimmed();
    return !s.isEmpty() &&
           QStringLiteral(",OL,OZ,OU,CL,CZ,CU,4L,4Z,4U,4S,AS,M,NN,NNX,NV,NVX,NVZ,NXX,NZ,NZN,NZX,")
               .contains(QLatin1Char(',') + s + QLatin1Char(','));
}

void KontrolaEAN13(QString& ck)
{
    if (ck.size() <= 11) return;
    ck = ck.left(12);
    int soucet = 0;
    for (int i = 0; i < ck.size(); ++i) {
        const QChar c = ck[i];
        const int cislice = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
        soucet += cislice * (i % 2 == 0 ? 1 : 3);   // odd positions weigh 1, even ones 3
    }
    ck += QChar(char16_t('0' + (10 - soucet % 10) % 10));
}

QString NazevPopisURL(const QString& naz1, const QString& pop1)
{
    QString zdroj = OdstranDiakritiku(naz1);
    if (!pop1.isEmpty()) zdroj += QLatin1Char('-') + OdstranDiakritiku(pop1);
    // One character of the 8-bit text per character of the name; only ASCII
    // letters have an upper case that survives the steps below.
    QString s;
    for (char32_t c : zdroj.toUcs4()) s += polVelke(c);
    const QString povolene = QStringLiteral("&*+./");
    for (QChar& c : s) {
        const bool alnum = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        if (!alnum && !povolene.contains(c)) c = QLatin1Char('-');
    }
    while (s.contains(QLatin1String("--"))) s.replace(QLatin1String("--"), QLatin1String("-"));
    // The signs kept above become "-" only now: a run of them stays a run.
    for (QChar& c : s) {
        const bool alnum = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        if (!alnum) c = QLatin1Char('-');
    }
    return s;
}

QString UpravTextNazvu(const QString& text, bool& upravNazev, int& kurzor)
{
    const int l = int(text.size());
    QString s = text;
    if (l == 3) {
        bool cislo = false;
        text.toInt(&cislo);
        if (cislo) {
            s += QLatin1Char('/');
            kurzor = 4;
        } else {
            upravNazev = false;
        }
    }
    if (l == 5 && text.mid(3, 2) == QLatin1String("//")) {
        s = text.left(4);
        kurzor = 4;
    }
    if (l == 6) {
        s = text + QStringLiteral(" R");
        kurzor = 8;
    }
    if (l == 9 && text.mid(7, 2).toUpper() == QLatin1String("RR")) {
        s = text.left(8);
        kurzor = 8;
    }
    return s;
}

void UpravNazevPol(QLineEdit* editN, bool& upravNazev)
{
    if (!editN) return;
    int kurzor = editN->cursorPosition();
    const QString s = UpravTextNazvu(editN->text(), upravNazev, kurzor);
    if (s != editN->text()) editN->setText(s);
    editN->setCursorPosition(kurzor);
}

void UpravNazevDBG(const MemField& ff, bool& upravNazev)
{
    int kurzor = 0;
    const QString puvodni = ff.AsString();
    const QString s = UpravTextNazvu(puvodni, upravNazev, kurzor);
    if (s != puvodni) ff.setAsString(s);
}

QString UpravNazevHledani(const QString& text)
{
    // The search passes every state of the text; one that started with three
    // characters other than a number stopped being a tyre size at its third.
    if (text.size() >= 3) {
        bool cislo = false;
        text.left(3).toInt(&cislo);
        if (!cislo) return text;
    }
    bool uprav = true;
    int kurzor = 0;
    return UpravTextNazvu(text, uprav, kurzor);
}

void PripravPolZal(int typ, QString& pol1)
{
    switch (typ) {
    case 0: pol1 = TS001.PolZaloha1; break;
    case 1: pol1 = TS001.PolDanDokPP2; break;
    case 2: pol1 = TS001.PolDanDokPP1; break;
    case 3: pol1 = TS001.PolDanDokPP3; break;
    default: break;
    }
}

QString TabulkaZnacek(int typZ)
{
    if (typZ == 1) return QStringLiteral("ZNACKY1");
    if (typZ == 2) return QStringLiteral("ZNACKY2");
    return {};
}

TVysledekUkonu PripravZnacky(int typZ, QString& tabZ)
{
    tabZ = TabulkaZnacek(typZ);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.PripravZnacky");
    u.zprava = QStringLiteral("Při vytváření tabulky značek došlo k chybě !");
    const QString tabulka = tabZ;
    u.prace = [typZ, tabulka](TTransakceKnihy& t) {
        if (tabulka.isEmpty())
            throw std::invalid_argument("Neznámý druh tabulky značek: " + std::to_string(typZ));
        // The name is one of our two constants, never a caller's text.
        db::Query q(t.rok, QStringLiteral("delete from ") + tabulka);
        q.ExecQuery();
    };
    return ProvedUkonSluzby(DataModule1->pFIBDBData, u, tabZ);
}

int PocetS005N()
{
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select count(*) as Pocet from S005 where (DatZprac is null)"));
    q.ExecQuery();
    const int n = q.field(0).AsInteger();
    q.Close();
    t.rollback();
    return n;
}

void NastavRezimOSS(TS003Rec& S003)
{
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select KodZeme, ZaklSazba, SnizSazba from HS09 where KodZeme = :KodZeme"));
    q.ParamByName(QStringLiteral("KodZeme")).setString(S003.KodZeme.str());
    q.ExecQuery();
    const bool je = !q.Eof();
    const float zakl = je ? float(q.FieldByName(QStringLiteral("ZAKLSAZBA")).AsDouble()) : 0.0f;
    const float sniz = je ? float(q.FieldByName(QStringLiteral("SNIZSAZBA")).AsDouble()) : 0.0f;
    q.Close();
    t.rollback();
    S003.DPH1 = sniz;
    S003.DPH2 = zakl;
    S003.DPH3 = sniz;
}

} // namespace stock
