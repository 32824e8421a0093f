/*
 * Moves five settings tables (U001, U002, S001, S002, V001) between database rows and records in
 * memory. Three kinds of function work on each table: one inserts a first row of defaults, one
 * fills a record from a query's current row, and one lists the columns the filling reads. Filling
 * and listing run the same kopiruj function through a Radek reader, so the two can't drift apart.
 * The defaults and the repairs in NaplnTS001 depend on TH002, which must be filled first.
 * PrevezmiPrepisyS002 comes last, because it lays values from an S002 row over a TS001 record that
 * is already loaded.
 */
#include "shared/params.h"
#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QPair>
#include <QVariant>
#include "platform/db/query.h"
#include "shared/th002.h"
#include "shared/log.h"

// Shared by the whole program. The functions in this file don't touch these five records directly:
// each loader fills the record it is handed, so a caller can load into a record of its own and
// leave these as they were.
TU001Rec TU001;
TU002Rec TU002;
TS001Rec TS001;
TS002Rec TS002;
TV001Rec TV001;

namespace {

// Reads columns of the current row into record fields; a column the row does
// not have leaves the field alone.
class Radek {
public:
    // Keeps a pointer to the query, not a copy: the query must outlive the reader and stand on the
    // wanted row when a value is read. Moving the query to another row changes what the next read
    // returns.
    explicit Radek(const db::Query& q) : q_(&q) {}
    // Reads nothing: collects the names of the columns asked for, so that the
    // list of columns a loader reads is the loader itself.
    explicit Radek(QStringList* sber) : sber_(sber) {}

    // The overload is picked by the type of the record field, so changing a field's type in a
    // record also changes how its column is read. The 16-bit and 8-bit variants narrow the integer
    // with a plain cast and no range check, unlike getInt16Text.
    void get(int16_t& t, const char* c) const { if (int i = idx(c); i >= 0) t = int16_t(q_->field(i).AsInteger()); }
    void get(int32_t& t, const char* c) const { if (int i = idx(c); i >= 0) t = q_->field(i).AsInteger(); }
    void get(int64_t& t, const char* c) const { if (int i = idx(c); i >= 0) t = q_->field(i).AsInt64(); }
    void get(uint8_t& t, const char* c) const { if (int i = idx(c); i >= 0) t = uint8_t(q_->field(i).AsInteger()); }
    // Money is read as Currency and not through a double, so no binary rounding comes in on the
    // way to the field.
    void get(Currency& t, const char* c) const { if (int i = idx(c); i >= 0) t = q_->field(i).AsCurrency(); }
    void get(float& t, const char* c) const { if (int i = idx(c); i >= 0) t = float(q_->field(i).AsDouble()); }
    void get(double& t, const char* c) const { if (int i = idx(c); i >= 0) t = q_->field(i).AsDouble(); }
    void get(QDate& t, const char* c) const { if (int i = idx(c); i >= 0) t = q_->field(i).AsDate(); }
    void get(QString& t, const char* c) const { if (int i = idx(c); i >= 0) t = q_->field(i).AsString(); }
    // The width N is deduced from the field, so one template serves text fields of every width.
    // The value is handed over as a QString and the field's own assignment takes it from there.
    template <int N>
    void get(FixedText<N>& t, const char* c) const { if (int i = idx(c); i >= 0) t = q_->field(i).AsString(); }

    // A number kept in a text column; 0 when the text is not one.
    void getInt64Text(int64_t& t, const char* c) const
    {
        // Two cases differ here: a missing column leaves the field as it was, while a column that
        // is there but holds no number sets it to 0. So " 901 " gives 901, and both "" and "12a"
        // give 0.
        if (int i = idx(c); i >= 0) {
            bool ok = false;
            qlonglong v = q_->field(i).AsString().trimmed().toLongLong(&ok);
            t = ok ? v : 0;
        }
    }
    // The 16-bit form of the reading above, for a text column whose record field is an int16_t.
    void getInt16Text(int16_t& t, const char* c) const
    {
        if (int i = idx(c); i >= 0) {
            bool ok = false;
            // Parsed as a full int first so that the range can be checked before narrowing:
            // "40000" is a valid int but exceeds 32767, so it gives 0 and not a wrapped negative
            // number.
            int v = q_->field(i).AsString().trimmed().toInt(&ok);
            t = ok && v >= INT16_MIN && v <= INT16_MAX ? int16_t(v) : 0;
        }
    }
    // Percentages kept as whole numbers.
    void getWholeCurrency(Currency& t, const char* c) const
    {
        // The column is read as an integer and turned into whole units: a stored 15 becomes a
        // Currency of 15. TS001 uses this for PROCPRIR, MINPROCPRI and KOMISPROC.
        if (int i = idx(c); i >= 0) t = Currency::fromInt(q_->field(i).AsInteger());
    }
    // For a money column whose record field is a double. The value goes through Currency first,
    // which the plain double overload, reading with AsDouble, would not do.
    void getCurrencyAsDouble(double& t, const char* c) const
    {
        if (int i = idx(c); i >= 0) t = q_->field(i).AsCurrency().toDouble();
    }
    // Turns a date column into the text form the record holds.
    template <int N>
    void getDateText(FixedText<N>& t, const char* c) const
    {
        if (int i = idx(c); i >= 0) {
            // A valid date is written with leading zeros, so 5 March 1980 becomes "05.03.1980". An
            // invalid date gives an empty text, which clears whatever the field held before.
            QDate d = q_->field(i).AsDate();
            t = d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
        }
    }
    void getFlagA(bool& t, const char* c) const
    {
        // True for "A" and also for "a" or " A ", since the text is trimmed and upper-cased first.
        // Any other text, an empty one included, gives false; the default row stores "N", which
        // loads as false.
        if (int i = idx(c); i >= 0) t = q_->field(i).AsString().trimmed().toUpper() == QLatin1String("A");
    }

    // Tells a column that is absent from one that is present but empty. NaplnTS002 needs this
    // because the get functions leave a field alone without saying so.
    bool has(const char* c) const { return idx(c) >= 0; }
    // A missing column counts as null, so a caller that overrides a value when this is false also
    // copes with a query that lacks the column.
    bool isNull(const char* c) const { int i = idx(c); return i < 0 || q_->field(i).isNull(); }
    // Gives 0 for a missing column. Callers that test for a value above 0 therefore treat "no such
    // column" like "nothing set here".
    int integer(const char* c) const { int i = idx(c); return i < 0 ? 0 : q_->field(i).AsInteger(); }

private:
    // Every read goes through this one lookup, and a negative result means "no value, leave the
    // field". That is what lets the same loader code run with a query or with none.
    int idx(const char* c) const
    {
        // In collecting mode the name is noted and the column reported as missing. The -1 matters:
        // it stops each caller before it uses q_, which is null in this mode. Names are collected
        // in the order asked for, and a name asked for twice would be listed twice.
        if (sber_) {
            sber_->append(QString::fromLatin1(c));
            return -1;
        }
        // Names are taken as Latin-1, which suits the plain ASCII column names used in this file.
        return q_->fieldIndex(QLatin1String(c));
    }
    // Neither pointer is owned. Each constructor sets one and leaves the other null, so the reader
    // is in exactly one of its two modes for its whole life.
    const db::Query* q_ = nullptr;
    QStringList* sber_ = nullptr;
};

// The folder of the program, ending in a slash so that callers can append a name directly.
QString slozkaProgramu()
{
    // applicationDirPath needs an application object. Without one, as in a tool or a test that
    // creates none, the current folder is used in its place.
    QString d = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    // The slash is added only if it isn't there yet, so the root folder "/" stays "/" and doesn't
    // become "//".
    return d.endsWith(QLatin1Char('/')) ? d : d + QLatin1Char('/');
}

// A default folder for a column of fixed width: a path that does not fit is
// not cut to name another folder but left for the user to set, with a line in
// the log.
QString cestaDoSloupce(const QString& cesta, int sirka, const char* sloupec)
{
    // The length is counted in QChar units, and a path exactly as long as the column still passes:
    // with a width of 80, 80 characters are kept and 81 give an empty text.
    if (cesta.size() <= sirka) return cesta;
    // The log line carries the full path, so the user can see what was dropped. If the log isn't
    // open, ZapisLog keeps nothing and the path is left out without a trace.
    ZapisLog(QStringLiteral("Výchozí cesta ") + QLatin1String(sloupec) + QStringLiteral(" je delší než ")
             + QString::number(sirka) + QStringLiteral(" znaků, nezadána: ") + cesta);
    // Empty, not an error: the row with the defaults is still inserted, just without this folder.
    return QString();
}

int rokFirmy() { return RokFirmy(); }

// The closing lines of a receipt of a new cash desk.
QString patickaParagonu()
{
    // The five leading spaces indent the text on the paper and are part of the stored value.
    QString t = QStringLiteral("     *** Děkujeme za váš nákup ***");
    // Seven line ends: the first closes the line of thanks and the other six leave empty lines
    // below it. The line with a single dot then closes the block, so the text doesn't end in blank
    // lines alone.
    for (int i = 0; i < 7; ++i) t += QStringLiteral("\r\n");
    return t + QStringLiteral(".\r\n");
}

using Hodnoty = QList<QPair<const char*, QVariant>>;

// The column names come from our own constant lists only.
void vlozRadek(db::Transaction& tr, const char* tabulka, const Hodnoty& hodnoty)
{
    // Both lists are built in one pass over the same pairs, so a column and its parameter stand at
    // the same position. The parameter takes the name of its column, which is why a name must not
    // occur twice in one list of values.
    QStringList sloupce, parametry;
    for (const auto& h : hodnoty) {
        sloupce << QLatin1String(h.first);
        parametry << QLatin1Char(':') + QLatin1String(h.first);
    }
    // For U002 this gives "insert into U002 (CU,FVTISKFA,WEB_PROHLIZEC) values
    // (:CU,:FVTISKFA,:WEB_PROHLIZEC)". Just the names are put into the text. The three-argument
    // form of arg replaces all places at once, so a percent sign in one piece can't be taken for a
    // place of another.
    db::Query q(tr, QStringLiteral("insert into %1 (%2) values (%3)")
                        .arg(QLatin1String(tabulka), sloupce.join(QLatin1Char(',')), parametry.join(QLatin1Char(','))));
    // The values travel as bound parameters, so quotes, accents and line ends in a default, such
    // as those of the receipt footer, need no escaping.
    for (const auto& h : hodnoty) q.ParamByName(QLatin1String(h.first)).setValue(h.second);
    // Runs inside the caller's transaction and doesn't commit. The row becomes lasting when the
    // caller commits, and a rollback takes it away with the rest of the caller's work.
    q.ExecQuery();
}

// Brings a folder to one form, ending in exactly one forward slash, whichever slashes and however
// many it ended with: "D:\dok\\" becomes "D:\dok/". Slashes inside the path stay as they are.
QString jednoLomitkoNaKonci(QString s)
{
    while (s.endsWith(QLatin1Char('/')) || s.endsWith(QLatin1Char('\\'))) s.chop(1);
    // The slash is added without a condition, so an empty path comes back as "/" and the result is
    // never empty.
    return s + QLatin1Char('/');
}

// Removes commas at the end only: "1,2,," becomes "1,2" and ",1" stays. A text of nothing but
// commas becomes empty, which matters to callers that test a list with isEmpty.
QString bezCarekNaKonci(QString s)
{
    while (s.endsWith(QLatin1Char(','))) s.chop(1);
    return s;
}

} // namespace

int RokFirmy()
{
    // The year is kept as text in TH002. Spaces around it are ignored, so " 2024 " gives 2024.
    bool ok = false;
    int r = TH002.Rok.trimmed().toInt(&ok);
    // An empty or unreadable year falls back to 2007. If TH002 isn't filled yet, the default rows
    // and the repaired dates would be made for that year without any error.
    return ok ? r : 2007;
}

// Read in two ways: with a real row it fills the record, with a collecting reader it yields the
// list of columns. For that reason each line must run unconditionally; a column read inside an
// "if" on a loaded value could drop out of the list. To add a setting, add one line here and, if a
// new firm needs a starting value, one pair in VlozVychoziU001.
static void kopirujTU001(const Radek& rd, TU001Rec& r)
{
    // The month and the year are also the source of Obdobi, which has no column of its own and is
    // computed by NaplnTU001 after this copy.
    rd.get(r.Mes, "MES");
    rd.get(r.Rok, "ROK");
    rd.get(r.UctOpis, "UCTOPIS");
    rd.get(r.UctPriMes, "UCTPRIMES");
    rd.get(r.KnihaU1, "KNIHAU1");
    rd.get(r.KnihaU2, "KNIHAU2");
    rd.get(r.KnihaU3, "KNIHAU3");
    rd.get(r.U1ObdUct, "U1OBDUCT");
    rd.get(r.UctStred, "UCTSTRED");
    rd.get(r.UctAnal, "UCTANAL");
    rd.get(r.UctVykon, "UCTVYKON");
    rd.get(r.UctZak, "UCTZAK");
    rd.get(r.PomUcet, "POMUCET");
    rd.get(r.ZpusKR1, "ZPUSKR1");
    rd.get(r.UcetKR1, "UCETKR1");
    rd.get(r.UcetKR2, "UCETKR2");
    rd.get(r.KurzBV, "KURZBV");
    rd.get(r.UcetPopUhr, "UCETPOPUHR");
    rd.get(r.JURozuctDP, "JUROZUCTDP");
    rd.get(r.JURozuctDPH, "JUROZUCTDPH");
    rd.get(r.JUZaokRoz, "JUZAOKROZ");
    rd.get(r.JUDPuhrFVU, "JUDPUHRFVU");
    rd.get(r.JUDPuhrFVS, "JUDPUHRFVS");
    rd.get(r.JUDPzbozi, "JUDPZBOZI");
    rd.get(r.JUDPsluzby, "JUDPSLUZBY");
    rd.get(r.JUObdUct, "JUOBDUCT");
    rd.get(r.JUPoznUhrF, "JUPOZNUHRF");
    rd.get(r.FPKniha, "FPKNIHA");
    rd.get(r.FPFUhr, "FPFUHR");
    rd.get(r.FPStred, "FPSTRED");
    // A new row gets this value according to TH002.JU: 0 when it is set, 1 when it isn't.
    // FVUCTPOZAP and PKUCTPOZAP follow the same rule.
    rd.get(r.FPUctPoZap, "FPUCTPOZAP");
    rd.get(r.FPDatUct, "FPDATUCT");
    rd.get(r.FPObdUct, "FPOBDUCT");
    rd.get(r.FPUcet, "FPUCET");
    rd.get(r.FPUcetZaok, "FPUCETZAOK");
    rd.get(r.FPStredZaok, "FPSTREDZAOK");
    rd.get(r.FPAnalZaok, "FPANALZAOK");
    rd.get(r.FPVykonZaok, "FPVYKONZAOK");
    // The column is text but the record holds a 64-bit number, so the plain get isn't used. The
    // default row stores "0" here, as text.
    rd.getInt64Text(r.FPZakZaok, "FPZAKZAOK");
    rd.get(r.FPUcetBD, "FPUCETBD");
    rd.get(r.FPUcetBD0, "FPUCETBD0");
    rd.get(r.FPUcetND, "FPUCETND");
    rd.get(r.FPZpus321, "FPZPUS321");
    rd.get(r.FPZpusZauc, "FPZPUSZAUC");
    rd.get(r.FPTextZauct, "FPTEXTZAUCT");
    rd.get(r.FPTiskUcDok, "FPTISKUCDOK");
    rd.get(r.FPTiskLikvL, "FPTISKLIKVL");
    rd.get(r.FPPocDnu, "FPPOCDNU");
    rd.get(r.FPZapisDP, "FPZAPISDP");
    rd.get(r.FPZapisMnoz, "FPZAPISMNOZ");
    rd.get(r.FPSchvalZp, "FPSCHVALZP");
    rd.get(r.FPSchvalV1, "FPSCHVALV1");
    rd.get(r.FPSchvalV2, "FPSCHVALV2");
    rd.get(r.FPUcetDPHR1, "FPUCETDPHR1");
    rd.get(r.FPUcetDPHR2, "FPUCETDPHR2");
    rd.get(r.FPUcetDPHR3, "FPUCETDPHR3");
    rd.get(r.FVKniha, "FVKNIHA");
    rd.get(r.FVKnihaNaj, "FVKNIHANAJ");
    rd.get(r.FVFUhr, "FVFUHR");
    rd.get(r.FVFUhrNaj, "FVFUHRNAJ");
    rd.get(r.FVStred, "FVSTRED");
    rd.get(r.FVZak, "FVZAK");
    rd.get(r.FVZaokr, "FVZAOKR");
    rd.get(r.FVZapisCelk, "FVZAPISCELK");
    rd.get(r.FVText, "FVTEXT");
    rd.get(r.FVUctPoZap, "FVUCTPOZAP");
    rd.get(r.FVDatUct, "FVDATUCT");
    rd.get(r.FVObdUct, "FVOBDUCT");
    rd.get(r.FVUcet, "FVUCET");
    rd.get(r.FVUcetZaok, "FVUCETZAOK");
    rd.get(r.FVStredZaok, "FVSTREDZAOK");
    rd.get(r.FVAnalZaok, "FVANALZAOK");
    rd.get(r.FVVykonZaok, "FVVYKONZAOK");
    // Text column again, read the same way as FPZAKZAOK.
    rd.getInt64Text(r.FVZakZaok, "FVZAKZAOK");
    rd.get(r.FVUcetBD, "FVUCETBD");
    rd.get(r.FVUcetBD0, "FVUCETBD0");
    rd.get(r.FVUcetND, "FVUCETND");
    rd.get(r.FVZpus311, "FVZPUS311");
    rd.get(r.FVZpusZauc, "FVZPUSZAUC");
    rd.get(r.FVTextZauct, "FVTEXTZAUCT");
    rd.get(r.FVTiskUcDok, "FVTISKUCDOK");
    rd.get(r.FVPocDnu, "FVPOCDNU");
    rd.get(r.FVZapisDP, "FVZAPISDP");
    rd.get(r.FVZapisSlevy, "FVZAPISSLEVY");
    rd.get(r.FVUhradaH, "FVUHRADAH");
    // Read here but not given a value by VlozVychoziU001, so a new row holds whatever the table
    // itself supplies for it.
    rd.get(r.FVExportXML, "FVEXPORTXML");
    rd.get(r.PKKniha, "PKKNIHA");
    rd.get(r.PKZapisPol, "PKZAPISPOL");
    rd.get(r.PKZapisStr, "PKZAPISSTR");
    rd.get(r.PKZapisZak, "PKZAPISZAK");
    rd.get(r.PKNulPopis, "PKNULPOPIS");
    rd.get(r.PKUctPoZap, "PKUCTPOZAP");
    rd.get(r.PKUctPol, "PKUCTPOL");
    rd.get(r.PKUcObdobi, "PKUCOBDOBI");
    rd.get(r.PKZaokDok, "PKZAOKDOK");
    rd.get(r.PKTiskPDPo, "PKTISKPDPO");
    rd.get(r.PKTiskVDPo, "PKTISKVDPO");
    rd.get(r.PKTiskPD, "PKTISKPD");
    rd.get(r.PKTiskVD, "PKTISKVD");
    rd.get(r.PKTiskPV1, "PKTISKPV1");
    rd.get(r.PKPrenUct, "PKPRENUCT");
    rd.get(r.PKPrenSkl, "PKPRENSKL");
    rd.get(r.BaMzdyKSym, "BAMZDYKSYM");
    rd.get(r.BaMzdyUcet, "BAMZDYUCET");
    rd.get(r.BaPohPrepl, "BAPOHPREPL");
    rd.get(r.BaPohNedopl, "BAPOHNEDOPL");
    rd.get(r.BaFVParUhr, "BAFVPARUHR");
    rd.get(r.BaFVParDal, "BAFVPARDAL");
    rd.get(r.BaFPTextUhr, "BAFPTEXTUHR");
    rd.get(r.BaFVTextUhr, "BAFVTEXTUHR");
    rd.get(r.BaTextOstatni, "BATEXTOSTATNI");
    rd.get(r.BaPredkontace, "BAPREDKONTACE");
    rd.get(r.BaNazevPUctu, "BANAZEVPUCTU");
    rd.get(r.BaZapisUhrad, "BAZAPISUHRAD");
    rd.get(r.PRNazevZn, "PRNAZEVZN");
    // The default is a folder below the program folder, or empty if that path would exceed 80
    // characters. No slash is added on loading, unlike the folders of TS001.
    rd.get(r.PRCestaZn, "PRCESTAZN");
    rd.get(r.PRKnihaT, "PRKNIHAT");
    rd.get(r.PRKnihaZ, "PRKNIHAZ");
    rd.get(r.PRPlatTitul, "PRPLATTITUL");
    rd.get(r.PRZuctPopl, "PRZUCTPOPL");
    rd.get(r.PrUcelPlatby, "PRUCELPLATBY");
    rd.get(r.PrTridFa, "PRTRIDFA");
    rd.get(r.NulBP1, "NULBP1");
    rd.get(r.UcVykUcty, "UCVYKUCTY");
    rd.get(r.UcVykForma, "UCVYKFORMA");
    rd.get(r.UcVykPredmet, "UCVYKPREDMET");
    rd.get(r.UcVykOsobaU, "UCVYKOSOBAU");
    rd.get(r.UcVykOsobaZ, "UCVYKOSOBAZ");
    rd.get(r.UcVykRozsah, "UCVYKROZSAH");
    rd.get(r.UcVykKorRoz, "UCVYKKORROZ");
    rd.get(r.UcVykKorVys, "UCVYKKORVYS");
    rd.get(r.TridaN, "TRIDAN");
    rd.get(r.TridaV, "TRIDAV");
    rd.get(r.VyslNazev1, "VYSLNAZEV1");
    rd.get(r.VyslNazev2, "VYSLNAZEV2");
    rd.get(r.VyslNazev3, "VYSLNAZEV3");
    rd.get(r.UcetZZ, "UCETZZ");
    rd.get(r.UcetPR, "UCETPR");
    rd.get(r.UcetKR, "UCETKR");
    rd.get(r.UcetDan, "UCETDAN");
    rd.get(r.UcetHVVR, "UCETHVVR");
    rd.get(r.KatUcJednotky, "KATUCJEDNOTKY");
    rd.get(r.SazbaDP, "SAZBADP");
    rd.get(r.KrajFU, "KRAJFU");
    rd.get(r.MestoFU, "MESTOFU");
    rd.get(r.KodFU, "KODFU");
    rd.get(r.KodUzPrac, "KODUZPRAC");
    rd.get(r.KodZdObd, "KODZDOBD");
    rd.get(r.OsobaIdent, "OSOBAIDENT");
    rd.get(r.NazevPO1, "NAZEVPO1");
    rd.get(r.NazevPO2, "NAZEVPO2");
    rd.get(r.NazevPO3, "NAZEVPO3");
    rd.get(r.JmenoFO, "JMENOFO");
    rd.get(r.PrijmFO, "PRIJMFO");
    rd.get(r.TitulFO, "TITULFO");
    rd.get(r.Ulice, "ULICE");
    rd.get(r.CPop, "CPOP");
    rd.get(r.COri, "CORI");
    rd.get(r.Kraj, "KRAJ");
    rd.get(r.Stat, "STAT");
    rd.get(r.Cinnost1, "CINNOST1");
    rd.get(r.Cinnost2, "CINNOST2");
    rd.get(r.OKEC, "OKEC");
    rd.get(r.Zast_Typ, "ZAST_TYP");
    rd.get(r.Zast_Kod, "ZAST_KOD");
    rd.get(r.Zast_Jmeno, "ZAST_JMENO");
    rd.get(r.Zast_Prijm, "ZAST_PRIJM");
    // The one date in this record that is held as text, in the form dd.MM.yyyy. An invalid date
    // loads as an empty text.
    rd.getDateText(r.Zast_DatNar, "ZAST_DATNAR");
    rd.get(r.Zast_Nazev, "ZAST_NAZEV");
    rd.get(r.Zast_IC, "ZAST_IC");
    rd.get(r.Zast_EvCislo, "ZAST_EVCISLO");
    rd.get(r.JmenoPO, "JMENOPO");
    rd.get(r.PrijmPO, "PRIJMPO");
    rd.get(r.Postaveni, "POSTAVENI");
    rd.get(r.Sest_Jmeno, "SEST_JMENO");
    rd.get(r.Sest_Prijm, "SEST_PRIJM");
    rd.get(r.Sest_Tel, "SEST_TEL");
    rd.get(r.DPH_Koef, "DPH_KOEF");
    rd.get(r.AUDPH3, "AUDPH3");
    rd.get(r.AUDPH2, "AUDPH2");
    rd.get(r.AUDPH1, "AUDPH1");
    rd.get(r.OznacMista, "OZNACMISTA");
    rd.get(r.UpomSplat, "UPOMSPLAT");
    rd.get(r.UpomTextPrvni, "UPOMTEXTPRVNI");
    rd.get(r.Upominka1, "UPOMINKA1");
    rd.get(r.Upominka2, "UPOMINKA2");
    rd.get(r.Upominka3, "UPOMINKA3");
    rd.get(r.UznaniDen, "UZNANIDEN");
    rd.get(r.UznaniText1, "UZNANITEXT1");
    rd.get(r.UznaniText2, "UZNANITEXT2");
    rd.get(r.SRezieZpus, "SREZIEZPUS");
    // The four SREZIEZAK columns and the two MREZIEZAK columns below hold numbers as text, for
    // example "901" or "999999". Text that isn't a number loads as 0.
    rd.getInt64Text(r.SRezieZakR1, "SREZIEZAKR1");
    rd.getInt64Text(r.SRezieZakR2, "SREZIEZAKR2");
    rd.get(r.SRezieUcetRM, "SREZIEUCETRM");
    rd.get(r.SRezieUcetRD, "SREZIEUCETRD");
    rd.getInt64Text(r.SRezieZakV1, "SREZIEZAKV1");
    rd.getInt64Text(r.SRezieZakV2, "SREZIEZAKV2");
    rd.get(r.SRezieUcetV1, "SREZIEUCETV1");
    rd.get(r.SRezieUcetV2, "SREZIEUCETV2");
    rd.get(r.MRezieZpus, "MREZIEZPUS");
    rd.get(r.MRezieUcetN1, "MREZIEUCETN1");
    rd.get(r.MRezieUcetN2, "MREZIEUCETN2");
    rd.get(r.MRezieUcetRM, "MREZIEUCETRM");
    rd.get(r.MRezieUcetRD, "MREZIEUCETRD");
    rd.getInt64Text(r.MRezieZakV1, "MREZIEZAKV1");
    rd.getInt64Text(r.MRezieZakV2, "MREZIEZAKV2");
    rd.get(r.MRezieUcetV1, "MREZIEUCETV1");
    rd.get(r.MRezieUcetV2, "MREZIEUCETV2");
}

// The default row for this table sets just FVTISKFA and WEB_PROHLIZEC of the columns read here;
// the others hold what the table supplies. CU is written to the row but isn't read back into the
// record.
static void kopirujTU002(const Radek& rd, TU002Rec& r)
{
    rd.get(r.FPKniha, "FPKNIHA");
    rd.get(r.FVKniha, "FVKNIHA");
    rd.get(r.FVTiskFa, "FVTISKFA");
    rd.get(r.PKKniha, "PKKNIHA");
    rd.get(r.EET_Rezim, "EET_REZIM");
    rd.get(r.EET_ZapisPP, "EET_ZAPISPP");
    rd.get(r.EET_ZapisPH, "EET_ZAPISPH");
    rd.get(r.EET_ZapisPK, "EET_ZAPISPK");
    rd.get(r.EET_Kontrola1, "EET_KONTROLA1");
    rd.get(r.EET_Kontrola2, "EET_KONTROLA2");
    rd.get(r.EET_IDprov, "EET_IDPROV");
    rd.get(r.EET_IDpokl, "EET_IDPOKL");
    rd.get(r.EET_DatumOd, "EET_DATUMOD");
    rd.get(r.Web_Prohlizec, "WEB_PROHLIZEC");
}

// Copies the row as it stands. Ranges, empty dates, folder ends and zero factors are put right
// afterwards in NaplnTS001, so the record shouldn't be used straight from here. The same rule
// applies as for the other loaders: no conditions, since this function is also the list of
// columns.
static void kopirujTS001(const Radek& rd, TS001Rec& r)
{
    rd.get(r.Mes, "MES");
    rd.get(r.Rok, "ROK");
    // Either date may be invalid after this copy; NaplnTS001 then puts in the first and the last
    // day of the firm's year.
    rd.get(r.Datum0101, "DATUM0101");
    rd.get(r.Datum3112, "DATUM3112");
    rd.get(r.Sync, "SYNC");
    rd.get(r.ZapisPohybu, "ZAPISPOHYBU");
    rd.get(r.OpravyDok, "OPRAVYDOK");
    rd.get(r.OpravyCis, "OPRAVYCIS");
    rd.get(r.KurzCM, "KURZCM");
    rd.get(r.UzavPokl, "UZAVPOKL");
    rd.get(r.UzavPokl3, "UZAVPOKL3");
    rd.get(r.UzavPoklKar, "UZAVPOKLKAR");
    rd.get(r.UzavPoklUcto, "UZAVPOKLUCTO");
    rd.get(r.OdvodTrzby, "ODVODTRZBY");
    rd.get(r.Dod1, "DOD1");
    // A percentage stored as a whole number, so it goes through the integer and not through
    // AsCurrency. MINPROCPRI and KOMISPROC are read the same way.
    rd.getWholeCurrency(r.ProcPrir, "PROCPRIR");
    rd.get(r.ZpusPrir, "ZPUSPRIR");
    rd.get(r.PocDmMnoz, "POCDMMNOZ");
    rd.get(r.PocDmCena, "POCDMCENA");
    rd.get(r.PocDmPCena, "POCDMPCENA");
    rd.get(r.TypPCena1, "TYPPCENA1");
    rd.get(r.TypPCena2, "TYPPCENA2");
    rd.get(r.TypPCena3, "TYPPCENA3");
    rd.get(r.TypPCena4, "TYPPCENA4");
    rd.get(r.TypPCena5, "TYPPCENA5");
    rd.get(r.MenaPCena1, "MENAPCENA1");
    rd.get(r.MenaPCena2, "MENAPCENA2");
    rd.get(r.MenaPCena3, "MENAPCENA3");
    rd.get(r.MenaPCena4, "MENAPCENA4");
    rd.get(r.MenaPCena5, "MENAPCENA5");
    rd.get(r.TextPCena1, "TEXTPCENA1");
    rd.get(r.TextPCena2, "TEXTPCENA2");
    rd.get(r.TextPCena3, "TEXTPCENA3");
    rd.get(r.TextPCena4, "TEXTPCENA4");
    rd.get(r.TextPCena5, "TEXTPCENA5");
    // Zero is not kept as a valid value for ZaokPC0; NaplnTS001 replaces it with 500, and the next
    // field has a similar rule with 10.
    rd.get(r.ZaokPC0, "ZAOKPC0");
    rd.get(r.ZaokPC1, "ZAOKPC1");
    rd.get(r.ZaokPC2, "ZAOKPC2");
    rd.get(r.ZaProdH, "ZAPRODH");
    rd.get(r.ZaProdK, "ZAPRODK");
    rd.get(r.ZaFaCelKC, "ZAFACELKC");
    rd.get(r.ZaFaCelCM, "ZAFACELCM");
    rd.get(r.ZaokAut, "ZAOKAUT");
    rd.get(r.UhradaCMvKc, "UHRADACMVKC");
    rd.get(r.UhradaFVH, "UHRADAFVH");
    rd.get(r.ZobrCenaMJ, "ZOBRCENAMJ");
    rd.get(r.ZobrCenPor, "ZOBRCENPOR");
    rd.get(r.ZobrSlevaDC, "ZOBRSLEVADC");
    rd.get(r.KontrProdC, "KONTRPRODC");
    rd.getWholeCurrency(r.MinProcPri, "MINPROCPRI");
    rd.get(r.KontrEAN13, "KONTREAN13");
    rd.get(r.ScitatPol, "SCITATPOL");
    rd.get(r.PotvrdZapis, "POTVRDZAPIS");
    rd.get(r.ZadaniTrzby, "ZADANITRZBY");
    rd.get(r.ZadaniTrzby2, "ZADANITRZBY2");
    rd.get(r.KontrUver, "KONTRUVER");
    rd.get(r.FaktDLPol, "FAKTDLPOL");
    rd.get(r.FaktDLUzel, "FAKTDLUZEL");
    rd.get(r.FaktDLDP, "FAKTDLDP");
    rd.get(r.NaplnTextFa, "NAPLNTEXTFA");
    rd.get(r.FirKarty, "FIRKARTY");
    rd.get(r.ZakProdej, "ZAKPRODEJ");
    rd.get(r.TrasaProdej, "TRASAPRODEJ");
    rd.get(r.JmenoPrevzal, "JMENOPREVZAL");
    rd.get(r.PrevzitDp, "PREVZITDP");
    rd.get(r.NaplnitDodAdr, "NAPLNITDODADR");
    // The record keeps this amount as a double although the column is money.
    rd.getCurrencyAsDouble(r.MinKcPar92, "MINKCPAR92");
    rd.get(r.CenRozZp1, "CENROZZP1");
    rd.get(r.CenRozDp1, "CENROZDP1");
    rd.get(r.CenRozDp2, "CENROZDP2");
    rd.get(r.CenRozNaz, "CENROZNAZ");
    rd.get(r.CenRozMin, "CENROZMIN");
    rd.get(r.CenRozStred, "CENROZSTRED");
    rd.get(r.CenRozAnal, "CENROZANAL");
    rd.get(r.CenRozVykon, "CENROZVYKON");
    rd.get(r.CenRozZak, "CENROZZAK");
    rd.get(r.PolSlevaCelk, "POLSLEVACELK");
    rd.get(r.PolUhradaSek, "POLUHRADASEK");
    rd.get(r.PolZaloha1, "POLZALOHA1");
    // The default row has no value for the POLDANDOK columns, nor for POLRECPRI and POLAUTPRI, so
    // in a new row they hold what the table supplies.
    rd.get(r.PolDanDokPP1, "POLDANDOKPP1");
    rd.get(r.PolDanDokPP2, "POLDANDOKPP2");
    rd.get(r.PolDanDokPP3, "POLDANDOKPP3");
    rd.get(r.PolRecPri, "POLRECPRI");
    rd.get(r.PolAutPri, "POLAUTPRI");
    rd.get(r.SazbaSDL, "SAZBASDL");
    rd.get(r.SazbaSDV, "SAZBASDV");
    rd.get(r.SazbaSDC1, "SAZBASDC1");
    rd.get(r.SazbaSDC2, "SAZBASDC2");
    rd.get(r.SazbaSDC3, "SAZBASDC3");
    rd.get(r.SazbaSDD, "SAZBASDD");
    rd.get(r.SazbaSDT, "SAZBASDT");
    rd.get(r.SazbaRPneuKg, "SAZBARPNEUKG");
    rd.get(r.KodPP, "KODPP");
    rd.get(r.TridPolCis, "TRIDPOLCIS");
    rd.get(r.TridPolNaz, "TRIDPOLNAZ");
    rd.get(r.TridPolPop, "TRIDPOLPOP");
    rd.get(r.TridPolCen, "TRIDPOLCEN");
    rd.get(r.TridPolCar, "TRIDPOLCAR");
    rd.get(r.TridFPolCis, "TRIDFPOLCIS");
    rd.get(r.TridFPolNaz, "TRIDFPOLNAZ");
    rd.get(r.TridFPolPop, "TRIDFPOLPOP");
    rd.get(r.TridSklad, "TRIDSKLAD");
    rd.get(r.TridPolDokl, "TRIDPOLDOKL");
    rd.get(r.ZpusPopis, "ZPUSPOPIS");
    rd.get(r.SkladNP, "SKLADNP");
    rd.get(r.ImplMJ, "IMPLMJ");
    rd.get(r.ImplSk, "IMPLSK");
    rd.get(r.ImplTypD, "IMPLTYPD");
    rd.get(r.BeznaPCena, "BEZNAPCENA");
    rd.get(r.PCenaPohyby, "PCENAPOHYBY");
    rd.get(r.PCenaBal, "PCENABAL");
    rd.get(r.PCenaBalZpus, "PCENABALZPUS");
    rd.get(r.AutCisPrvni, "AUTCISPRVNI");
    rd.get(r.AutCisSirka, "AUTCISSIRKA");
    rd.get(r.AutCisZpus, "AUTCISZPUS");
    rd.get(r.StromZpusob, "STROMZPUSOB");
    rd.get(r.StromUdaje, "STROMUDAJE");
    rd.get(r.ZpusobFoto, "ZPUSOBFOTO");
    rd.get(r.SlozkaFoto, "SLOZKAFOTO");
    rd.get(r.KartaFoto, "KARTAFOTO");
    rd.get(r.ZapisDodNA, "ZAPISDODNA");
    rd.get(r.ZapisCenNA, "ZAPISCENNA");
    rd.get(r.KontrCenNA, "KONTRCENNA");
    rd.get(r.KorNakCM, "KORNAKCM");
    rd.get(r.UkazAkciNak, "UKAZAKCINAK");
    rd.get(r.ZmenaPopisu, "ZMENAPOPISU");
    rd.get(r.InvUkazZust, "INVUKAZZUST");
    rd.get(r.InvNastZust, "INVNASTZUST");
    rd.get(r.InvDp31, "INVDP31");
    rd.get(r.InvDp71, "INVDP71");
    rd.get(r.InvTridPol, "INVTRIDPOL");
    // Several of the TISK values read here are only the common setting. PrevezmiPrepisyS002 can
    // replace them with a value from the S002 row.
    rd.get(r.TiskSklDok, "TISKSKLDOK");
    rd.get(r.TiskPrevDL, "TISKPREVDL");
    rd.get(r.TiskProdDL, "TISKPRODDL");
    rd.get(r.TiskProdFa, "TISKPRODFA");
    rd.get(r.TiskProdHo, "TISKPRODHO");
    rd.get(r.TiskPolPar, "TISKPOLPAR");
    rd.get(r.TiskPoklUz, "TISKPOKLUZ");
    rd.get(r.TiskPoklKa, "TISKPOKLKA");
    rd.get(r.TiskPoklDD, "TISKPOKLDD");
    rd.get(r.TiskPVdok, "TISKPVDOK");
    rd.get(r.TiskPrijPo, "TISKPRIJPO");
    rd.get(r.TiskVydjPo, "TISKVYDJPO");
    rd.get(r.TiskDodlPo, "TISKDODLPO");
    rd.get(r.TiskFaktPo, "TISKFAKTPO");
    rd.get(r.TiskProdPo, "TISKPRODPO");
    rd.get(r.TiskPHotPo, "TISKPHOTPO");
    rd.get(r.TiskPKarPo, "TISKPKARPO");
    rd.get(r.TiskPDodPo, "TISKPDODPO");
    rd.get(r.TiskPFakPo, "TISKPFAKPO");
    rd.get(r.TiskCenPri, "TISKCENPRI");
    rd.get(r.TiskRezPri, "TISKREZPRI");
    rd.get(r.TiskVydPro, "TISKVYDPRO");
    rd.get(r.TiskPDproH, "TISKPDPROH");
    rd.get(r.TiskProLih, "TISKPROLIH");
    rd.get(r.TiskCeDodL, "TISKCEDODL");
    rd.get(r.TiskKcFaCM, "TISKKCFACM");
    rd.get(r.TiskAltP00, "TISKALTP00");
    rd.get(r.TiskAltP12, "TISKALTP12");
    rd.get(r.TiskPolFa1, "TISKPOLFA1");
    rd.get(r.TiskFaMail, "TISKFAMAIL");
    rd.get(r.TiskFaMailD, "TISKFAMAILD");
    rd.get(r.TiskOznaceni, "TISKOZNACENI");
    rd.get(r.TiskPoznPolD, "TISKPOZNPOLD");
    rd.get(r.TiskPolZal, "TISKPOLZAL");
    rd.get(r.ZapisFaFTP, "ZAPISFAFTP");
    rd.get(r.PrefixPH, "PREFIXPH");
    rd.get(r.PodpisPDF, "PODPISPDF");
    rd.get(r.PodpisNaz, "PODPISNAZ");
    rd.get(r.PodpisPrg, "PODPISPRG");
    rd.get(r.S021_PocDnu, "S021_POCDNU");
    rd.get(r.S021_Mistni, "S021_MISTNI");
    rd.get(r.S011_PocDnu, "S011_POCDNU");
    rd.get(r.S011_PocDnuNA, "S011_POCDNUNA");
    // The value 2 depends on the list SeznamSkladu2 in TS002. PrevezmiPrepisyS002 turns it into 1
    // when that list is empty.
    rd.get(r.S011_Mistni, "S011_MISTNI");
    rd.get(r.PPKodProd, "PPKODPROD");
    rd.get(r.PPMincovka, "PPMINCOVKA");
    rd.get(r.NaplnDPCena, "NAPLNDPCENA");
    rd.get(r.UkazCenaJedn, "UKAZCENAJEDN");
    rd.get(r.UkazPos, "UKAZPOS");
    rd.get(r.VzdalSklad, "VZDALSKLAD");
    rd.get(r.JinySklad, "JINYSKLAD");
    rd.get(r.DuplicitaPol, "DUPLICITAPOL");
    rd.get(r.ZpusRecPri, "ZPUSRECPRI");
    rd.get(r.ZpusAltMJ, "ZPUSALTMJ");
    rd.get(r.ObjPTiskCen, "OBJPTISKCEN");
    rd.get(r.ObjPPCena, "OBJPPCENA");
    rd.get(r.ObjPTridPol, "OBJPTRIDPOL");
    rd.get(r.ObjPMistoDod, "OBJPMISTODOD");
    rd.get(r.ObjPKnihaZF, "OBJPKNIHAZF");
    rd.get(r.ObjPOdbCis, "OBJPODBCIS");
    rd.get(r.ObjPKontRez, "OBJPKONTREZ");
    rd.get(r.ObjPVyriz, "OBJPVYRIZ");
    rd.get(r.ObjPVnitro, "OBJPVNITRO");
    rd.get(r.ObjPZpusFakt, "OBJPZPUSFAKT");
    rd.get(r.ObjPDpFakt, "OBJPDPFAKT");
    rd.get(r.ObjPSklady, "OBJPSKLADY");
    rd.get(r.ObjPMistni, "OBJPMISTNI");
    rd.get(r.ObjPPokryti, "OBJPPOKRYTI");
    rd.get(r.ObjPCastPokryti, "OBJPCASTPOKRYTI");
    rd.get(r.ObjPAltPolR, "OBJPALTPOLR");
    rd.get(r.ObjPAltMJ, "OBJPALTMJ");
    rd.get(r.ObjPTiskPotvrz, "OBJPTISKPOTVRZ");
    rd.get(r.ObjVTiskPol, "OBJVTISKPOL");
    rd.get(r.ObjVTiskCen, "OBJVTISKCEN");
    rd.get(r.ObjVTridPol, "OBJVTRIDPOL");
    rd.get(r.ObjVMistoDod, "OBJVMISTODOD");
    rd.get(r.ObjVCarKod, "OBJVCARKOD");
    rd.get(r.ObjVVyber, "OBJVVYBER");
    rd.get(r.ObjVVyriz, "OBJVVYRIZ");
    rd.get(r.ObjVRozdel, "OBJVROZDEL");
    rd.get(r.ObjVDnypo, "OBJVDNYPO");
    rd.get(r.ObjVStavPol, "OBJVSTAVPOL");
    rd.get(r.ObjVPocDnu, "OBJVPOCDNU");
    rd.get(r.ObjVZapisZak, "OBJVZAPISZAK");
    rd.get(r.ObjVText, "OBJVTEXT");
    rd.get(r.ObjPVar01, "OBJPVAR01");
    rd.get(r.ObjVVar01, "OBJVVAR01");
    rd.get(r.DodLVar01, "DODLVAR01");
    rd.get(r.FaktVar01, "FAKTVAR01");
    rd.get(r.CNabPCena, "CNABPCENA");
    rd.get(r.CNabTisk, "CNABTISK");
    rd.get(r.CNabTridPol, "CNABTRIDPOL");
    rd.get(r.CNabText, "CNABTEXT");
    rd.get(r.PObjCeny, "POBJCENY");
    rd.get(r.VObjCeny, "VOBJCENY");
    rd.get(r.CNabCeny, "CNABCENY");
    rd.get(r.CPopCeny, "CPOPCENY");
    rd.get(r.SkladRekl, "SKLADREKL");
    rd.get(r.ReklZpusVyr, "REKLZPUSVYR");
    rd.get(r.SkladPron, "SKLADPRON");
    rd.get(r.SkladZap, "SKLADZAP");
    rd.get(r.PronUhrNaj, "PRONUHRNAJ");
    rd.get(r.PronSaz3Typ, "PRONSAZ3TYP");
    rd.get(r.PronTypCDen, "PRONTYPCDEN");
    rd.get(r.PronTypCHod, "PRONTYPCHOD");
    rd.get(r.PronTypCPau, "PRONTYPCPAU");
    rd.get(r.PronTypCVik, "PRONTYPCVIK");
    rd.get(r.PronTypCTyd, "PRONTYPCTYD");
    rd.get(r.PronTypCSez, "PRONTYPCSEZ");
    rd.getWholeCurrency(r.KomisProc, "KOMISPROC");
    rd.get(r.ZpusCisUcDok, "ZPUSCISUCDOK");
    rd.get(r.ZpusUctStred, "ZPUSUCTSTRED");
    rd.get(r.ZpusUctAnal, "ZPUSUCTANAL");
    rd.get(r.ZpusUctVykon, "ZPUSUCTVYKON");
    rd.get(r.ZpusUctZak, "ZPUSUCTZAK");
    rd.get(r.UcetPlatKar, "UCETPLATKAR");
    rd.get(r.KoefVOL, "KOEFVOL");
    rd.get(r.KoefVOZ, "KOEFVOZ");
    rd.get(r.KoefVON, "KOEFVON");
    rd.get(r.KoefMOL, "KOEFMOL");
    rd.get(r.KoefMOZ, "KOEFMOZ");
    rd.get(r.KoefMON, "KOEFMON");
    rd.get(r.KoefEXC, "KOEFEXC");
    rd.get(r.EprocVO, "EPROCVO");
    rd.get(r.EprocMO, "EPROCMO");
    rd.get(r.MinMarzeV, "MINMARZEV");
    rd.get(r.MinMarzeM, "MINMARZEM");
    rd.get(r.MaxMarzeV, "MAXMARZEV");
    rd.get(r.MaxMarzeM, "MAXMARZEM");
    rd.get(r.MinMarzeNaV, "MINMARZENAV");
    rd.get(r.MinMarzeNaM, "MINMARZENAM");
    rd.get(r.MaxMarzeNaV, "MAXMARZENAV");
    rd.get(r.MaxMarzeNaM, "MAXMARZENAM");
    rd.get(r.MinMarzeDiV, "MINMARZEDIV");
    rd.get(r.MinMarzeDiM, "MINMARZEDIM");
    rd.get(r.MaxMarzeDiV, "MAXMARZEDIV");
    rd.get(r.MaxMarzeDiM, "MAXMARZEDIM");
    rd.get(r.TextInfo1, "TEXTINFO1");
    rd.get(r.TextInfo2, "TEXTINFO2");
    rd.get(r.TextInfo3, "TEXTINFO3");
    rd.get(r.TextInfo4, "TEXTINFO4");
    rd.get(r.TextInfo5, "TEXTINFO5");
    rd.get(r.TextInfo6, "TEXTINFO6");
    rd.get(r.TextInfo7, "TEXTINFO7");
    rd.get(r.TextInfo8, "TEXTINFO8");
    rd.get(r.TextInfo9, "TEXTINFO9");
    rd.get(r.TextInfoA, "TEXTINFOA");
    rd.get(r.VytvorNazev, "VYTVORNAZEV");
    rd.get(r.VytvorPopis, "VYTVORPOPIS");
    rd.get(r.VymazDok, "VYMAZDOK");
    // Both folders get exactly one closing slash in NaplnTS001, so code using the loaded record
    // can append a file name directly.
    rd.get(r.CestaDok, "CESTADOK");
    rd.get(r.CestaCen, "CESTACEN");
}

// The row has more columns than are read here. The print settings such as TISKPRODDL, and also
// PPKODPROD and OBJPVNITRO, belong to TS001 and are picked up by PrevezmiPrepisyS002. SloupceTS002
// therefore doesn't name them: a query built from that list alone carries no overrides.
static void kopirujTS002(const Radek& rd, TS002Rec& r)
{
    rd.get(r.HledejPolF3, "HLEDEJPOLF3");
    // Stored as a letter, "A" for true, and held as a bool.
    rd.getFlagA(r.VydejNul, "VYDEJNUL");
    rd.get(r.Heslo_PZ, "HESLO_PZ");
    rd.get(r.TextFA, "TEXTFA");
    rd.get(r.KnihaSDok, "KNIHASDOK");
    rd.get(r.KnihaSVyd, "KNIHASVYD");
    rd.get(r.KnihaDodL, "KNIHADODL");
    rd.get(r.KnihaPohl, "KNIHAPOHL");
    rd.get(r.KnihaPohZ, "KNIHAPOHZ");
    rd.get(r.KnihaProd, "KNIHAPROD");
    rd.get(r.KnihaSPok, "KNIHASPOK");
    rd.get(r.KnihaUhrF, "KNIHAUHRF");
    rd.get(r.KnihaPObj, "KNIHAPOBJ");
    rd.get(r.KnihaVObj, "KNIHAVOBJ");
    rd.get(r.KnihaCNab, "KNIHACNAB");
    rd.get(r.KnihaCPop, "KNIHACPOP");
    rd.get(r.KnihaCenD, "KNIHACEND");
    rd.get(r.KnihaPokl, "KNIHAPOKL");
    rd.get(r.KnihaPrev, "KNIHAPREV");
    rd.get(r.KnihaRekl, "KNIHAREKL");
    rd.get(r.KnihaPron, "KNIHAPRON");
    rd.get(r.KnihaKomS, "KNIHAKOMS");
    rd.get(r.KnihaUcto, "KNIHAUCTO");
    rd.get(r.KnihaFVSK, "KNIHAFVSK");
    rd.get(r.KnihaZakS, "KNIHAZAKS");
    rd.get(r.KnihaPrec, "KNIHAPREC");
    rd.get(r.KnihaProd2, "KNIHAPROD2");
    rd.get(r.SkladProd2, "SKLADPROD2");
    rd.get(r.ForUhrH, "FORUHRH");
    rd.get(r.ForUhrF, "FORUHRF");
    rd.get(r.NeuhrFa, "NEUHRFA");
    rd.get(r.VyberSklad, "VYBERSKLAD");
    // These three lists may end in commas in the table. NaplnTS002 cuts those off, and expands
    // ranges in the second list.
    rd.get(r.SeznamSkladu, "SEZNAMSKLADU");
    rd.get(r.SeznamSkladu2, "SEZNAMSKLADU2");
    rd.get(r.SeznamSkladu3, "SEZNAMSKLADU3");
    rd.get(r.CarKod1, "CARKOD1");
    rd.get(r.PortTiskCK, "PORTTISKCK");
    rd.get(r.CKVahaPref, "CKVAHAPREF");
    rd.get(r.CKVahaPol1, "CKVAHAPOL1");
    rd.get(r.CKVahaPolX, "CKVAHAPOLX");
    rd.get(r.CKVahaMnoz1, "CKVAHAMNOZ1");
    rd.get(r.CKVahaMnozX, "CKVAHAMNOZX");
    rd.get(r.ProdSklad, "PRODSKLAD");
    rd.get(r.ProdDp, "PRODDP");
    rd.get(r.ProdDpPKar, "PRODDPPKAR");
    rd.get(r.ProdDpDodL, "PRODDPDODL");
    rd.get(r.ProdDpFakt, "PRODDPFAKT");
    rd.get(r.PPForUhrKa, "PPFORUHRKA");
    rd.get(r.PPForUhrDL, "PPFORUHRDL");
    rd.get(r.PPForUhrFA, "PPFORUHRFA");
    rd.get(r.PPPlatKar, "PPPLATKAR");
    rd.get(r.PPKnihaFa, "PPKNIHAFA");
    rd.get(r.PPVyberNul, "PPVYBERNUL");
    rd.get(r.PPAuto1ks, "PPAUTO1KS");
    rd.get(r.TypSlevy, "TYPSLEVY");
    rd.get(r.ProcSlevy, "PROCSLEVY");
    rd.get(r.TypProdPP, "TYPPRODPP");
    rd.get(r.SeznamProd, "SEZNAMPROD");
    rd.get(r.PPkodCS, "PPKODCS");
    rd.get(r.PPBaud, "PPBAUD");
    rd.get(r.PPTEXT1, "PPTEXT1");
    rd.get(r.Displej, "DISPLEJ");
    rd.get(r.Suplik, "SUPLIK");
    rd.get(r.KodKasa, "KODKASA");
    rd.get(r.KodNuzky, "KODNUZKY");
    rd.get(r.PPDotazTisk, "PPDOTAZTISK");
    rd.get(r.PPZalohaDL, "PPZALOHADL");
    rd.get(r.PPTermZpus, "PPTERMZPUS");
    rd.get(r.PPTermHost, "PPTERMHOST");
    rd.get(r.ParagonName, "PARAGONNAME");
    rd.get(r.ParagonFont, "PARAGONFONT");
    rd.get(r.ParagonSize, "PARAGONSIZE");
    rd.get(r.UkazVOceny, "UKAZVOCENY");
    rd.get(r.KodNaz, "KODNAZ");
    rd.get(r.KodCen, "KODCEN");
    // For this column and the next, a missing column doesn't leave the old value: NaplnTS002
    // checks for both and resets the fields.
    rd.get(r.PostovnePol, "POSTOVNEPOL");
    rd.get(r.PostovneZpus, "POSTOVNEZPUS");
}

// Nothing is repaired after this copy, so a missing column leaves in the record just what the
// caller's record held before.
static void kopirujTV001(const Radek& rd, TV001Rec& r)
{
    rd.get(r.Zak_Kniha, "ZAK_KNIHA");
    rd.get(r.Zak_ZadCisla, "ZAK_ZADCISLA");
    rd.get(r.Zak_Form, "ZAK_FORM");
    rd.get(r.Zak_Tisk, "ZAK_TISK");
    rd.get(r.Zak_SlozkaFoto, "ZAK_SLOZKAFOTO");
    rd.get(r.Zak_Sazba, "ZAK_SAZBA");
    rd.get(r.Zak_SazbaSP, "ZAK_SAZBASP");
    rd.get(r.Zak_Rezie, "ZAK_REZIE");
    rd.get(r.Zak_PCeny, "ZAK_PCENY");
    rd.get(r.Zak_Zaokr, "ZAK_ZAOKR");
    rd.get(r.Zak_VyuctPol, "ZAK_VYUCTPOL");
    rd.get(r.Zak_CisPolV1, "ZAK_CISPOLV1");
    rd.get(r.Zak_CisPolV2, "ZAK_CISPOLV2");
    rd.get(r.Zak_CisPolV9, "ZAK_CISPOLV9");
    rd.get(r.Zak_KnihaF, "ZAK_KNIHAF");
    rd.get(r.Zak_KnihaH, "ZAK_KNIHAH");
    rd.get(r.Zak_ZpHot, "ZAK_ZPHOT");
    rd.get(r.Zak_TextFa, "ZAK_TEXTFA");
    rd.get(r.Zak_VydejMat, "ZAK_VYDEJMAT");
    rd.get(r.Zak_Adresar, "ZAK_ADRESAR");
    rd.get(r.SklVyr, "SKLVYR");
    rd.get(r.SklMat, "SKLMAT");
    rd.get(r.SkladKusov, "SKLADKUSOV");
    rd.get(r.VP_StredVyd, "VP_STREDVYD");
    rd.get(r.VP_AktVyd1, "VP_AKTVYD1");
    rd.get(r.OdpisMat, "ODPISMAT");
    rd.get(r.PlanSpDny, "PLANSPDNY");
    rd.get(r.Dp, "DP");
    rd.get(r.DVyr_Sklad, "DVYR_SKLAD");
    rd.get(r.DVyr_Zak, "DVYR_ZAK");
    rd.get(r.DVyr_EvCislo, "DVYR_EVCISLO");
    rd.get(r.DVyr_Postup, "DVYR_POSTUP");
    rd.get(r.TypCenyKVP, "TYPCENYKVP");
    rd.get(r.TypCenyUVP, "TYPCENYUVP");
    rd.get(r.TypCenyKVZ, "TYPCENYKVZ");
    rd.get(r.TypCenyKOV, "TYPCENYKOV");
    rd.get(r.TypCenyKOZ, "TYPCENYKOZ");
    // The only 16-bit number in these loaders that is kept in a text column. The default row
    // stores "1"; text that isn't a number, or a number outside the 16-bit range, loads as 0.
    rd.getInt16Text(r.Zaokr, "ZAOKR");
}

// Inserts the first settings row of a firm. There is no check for an existing row, so the caller
// must know that the table has none. TH002 must be filled beforehand, since the year, several
// switches, a rate and a folder are derived from it.
void VlozVychoziU001(db::Transaction& tr)
{
    // The type of each value follows its column: numbers kept as text are given as text, and money
    // is wrapped with fromValue because Currency is not a type QVariant knows by itself. With
    // TH002.JU set, PKZAPISPOL is "2" and SAZBADP is 15, otherwise "0" and 19. UCVYKKORROZ is 105
    // for a TypOrg of "2" and 129 for any other. PRCESTAZN joins the program folder, the trimmed
    // WrkDirName and a slash: "/opt/app/" and "firma" give "/opt/app/firma/".
    vlozRadek(tr, "U001", {
        {"MES", 1},
        {"ROK", rokFirmy()},
        {"UCTOPIS", QStringLiteral("1")},
        {"UCTPRIMES", QStringLiteral("1")},
        {"KNIHAU1", 1},
        {"KNIHAU2", 1},
        {"KNIHAU3", 1},
        {"U1OBDUCT", 1},
        {"UCTSTRED", 1},
        {"UCTANAL", 1},
        {"UCTVYKON", 1},
        {"UCTZAK", 1},
        {"POMUCET", QStringLiteral("395000")},
        {"ZPUSKR1", 1},
        {"UCETKR1", QStringLiteral("563000")},
        {"UCETKR2", QStringLiteral("663000")},
        {"KURZBV", 1},
        {"UCETPOPUHR", QStringLiteral("568000")},
        {"JUROZUCTDP", 0},
        {"JUROZUCTDPH", 0},
        {"JUZAOKROZ", 0},
        {"JUDPUHRFVU", QStringLiteral("15")},
        {"JUDPUHRFVS", QStringLiteral("11")},
        {"JUDPZBOZI", QStringLiteral("11")},
        {"JUDPSLUZBY", QStringLiteral("15")},
        {"JUOBDUCT", 1},
        {"JUPOZNUHRF", 1},
        {"FPKNIHA", 1},
        {"FPFUHR", QStringLiteral("P")},
        {"FPSTRED", QStringLiteral("")},
        {"FPUCTPOZAP", TH002.JU ? 0 : 1},
        {"FPDATUCT", 2},
        {"FPOBDUCT", 2},
        {"FPUCET", QStringLiteral("321000")},
        {"FPUCETZAOK", QStringLiteral("548000")},
        {"FPSTREDZAOK", QStringLiteral("")},
        {"FPANALZAOK", QStringLiteral("")},
        {"FPVYKONZAOK", QStringLiteral("")},
        {"FPZAKZAOK", QStringLiteral("0")},
        {"FPUCETBD", QStringLiteral("131000")},
        {"FPUCETBD0", QStringLiteral("131000")},
        {"FPUCETND", QStringLiteral("314000")},
        {"FPZPUS321", 0},
        {"FPZPUSZAUC", 0},
        {"FPTEXTZAUCT", 1},
        {"FPTISKUCDOK", 1},
        {"FPTISKLIKVL", 0},
        {"FPPOCDNU", 180},
        {"FPZAPISDP", 1},
        {"FPZAPISMNOZ", 0},
        {"FPSCHVALZP", 0},
        {"FPSCHVALV1", 0},
        {"FPSCHVALV2", 0},
        {"FPUCETDPHR1", QStringLiteral("385015")},
        {"FPUCETDPHR2", QStringLiteral("385021")},
        {"FPUCETDPHR3", QStringLiteral("385010")},
        {"FVKNIHA", 1},
        {"FVKNIHANAJ", 1},
        {"FVFUHR", QStringLiteral("F")},
        {"FVFUHRNAJ", QStringLiteral("F")},
        {"FVSTRED", QStringLiteral("")},
        {"FVZAK", QStringLiteral("")},
        {"FVZAOKR", 0},
        {"FVZAPISCELK", 0},
        {"FVTEXT", QStringLiteral("")},
        {"FVUCTPOZAP", TH002.JU ? 0 : 1},
        {"FVDATUCT", 2},
        {"FVOBDUCT", 2},
        {"FVUCET", QStringLiteral("311000")},
        {"FVUCETZAOK", QStringLiteral("648000")},
        {"FVSTREDZAOK", QStringLiteral("")},
        {"FVANALZAOK", QStringLiteral("")},
        {"FVVYKONZAOK", QStringLiteral("")},
        {"FVZAKZAOK", QStringLiteral("0")},
        {"FVUCETBD", QStringLiteral("604000")},
        {"FVUCETBD0", QStringLiteral("604000")},
        {"FVUCETND", QStringLiteral("324000")},
        {"FVZPUS311", 0},
        {"FVZPUSZAUC", 0},
        {"FVTEXTZAUCT", 1},
        {"FVTISKUCDOK", 1},
        {"FVPOCDNU", 60},
        {"FVZAPISDP", 1},
        {"FVZAPISSLEVY", 0},
        {"FVUHRADAH", 0},
        {"PKKNIHA", 1},
        {"PKZAPISPOL", TH002.JU ? QStringLiteral("2") : QStringLiteral("0")},
        {"PKZAPISSTR", 1},
        {"PKZAPISZAK", 1},
        {"PKNULPOPIS", 0},
        {"PKUCTPOZAP", TH002.JU ? 0 : 1},
        {"PKUCTPOL", QStringLiteral("0")},
        {"PKUCOBDOBI", 1},
        {"PKZAOKDOK", 1},
        {"PKTISKPDPO", QStringLiteral("A")},
        {"PKTISKVDPO", QStringLiteral("A")},
        {"PKTISKPD", QStringLiteral("2")},
        {"PKTISKVD", QStringLiteral("2")},
        {"PKTISKPV1", QStringLiteral("A")},
        {"PKPRENUCT", QStringLiteral("0")},
        {"PKPRENSKL", QStringLiteral("0")},
        {"BAMZDYKSYM", QStringLiteral("0138")},
        {"BAMZDYUCET", QStringLiteral("331000")},
        {"BAPOHPREPL", QVariant::fromValue(Currency::fromInt(0))},
        {"BAPOHNEDOPL", QVariant::fromValue(Currency::fromInt(0))},
        {"BAFVPARUHR", 0},
        {"BAFVPARDAL", 0},
        {"BAFPTEXTUHR", 0},
        {"BAFVTEXTUHR", 0},
        {"BATEXTOSTATNI", 0},
        {"BAPREDKONTACE", 0},
        {"BANAZEVPUCTU", 0},
        {"BAZAPISUHRAD", 0},
        {"PRNAZEVZN", QStringLiteral("Znacky-")},
        {"PRCESTAZN", cestaDoSloupce(slozkaProgramu() + TH002.WrkDirName.trimmed() + QLatin1Char('/'), 80, "PRCESTAZN")},
        {"PRKNIHAT", 1},
        {"PRKNIHAZ", 1},
        {"PRPLATTITUL", QStringLiteral("120")},
        {"PRZUCTPOPL", QStringLiteral("0")},
        {"PRUCELPLATBY", QStringLiteral("platba faktury")},
        {"PRTRIDFA", 0},
        {"NULBP1", QStringLiteral("1")},
        {"UCVYKUCTY", QStringLiteral("343")},
        {"UCVYKFORMA", QStringLiteral("")},
        {"UCVYKPREDMET", QStringLiteral("")},
        {"UCVYKOSOBAU", QStringLiteral("")},
        {"UCVYKOSOBAZ", QStringLiteral("")},
        {"UCVYKROZSAH", QStringLiteral("A")},
        {"UCVYKKORROZ", TH002.TypOrg.trimmed() == QLatin1String("2") ? 105 : 129},
        {"UCVYKKORVYS", 6},
        {"TRIDAN", QStringLiteral("5")},
        {"TRIDAV", QStringLiteral("6")},
        {"VYSLNAZEV1", QStringLiteral("Provozní")},
        {"VYSLNAZEV2", QStringLiteral("Finanční")},
        {"VYSLNAZEV3", QStringLiteral("Mimořádný")},
        {"UCETZZ", QStringLiteral("710000")},
        {"UCETPR", QStringLiteral("701000")},
        {"UCETKR", QStringLiteral("702000")},
        {"UCETDAN", QStringLiteral("341000")},
        {"UCETHVVR", QStringLiteral("431000")},
        {"KATUCJEDNOTKY", QStringLiteral("M")},
        {"SAZBADP", QVariant::fromValue(Currency::fromInt(TH002.JU ? 15 : 19))},
        {"KRAJFU", QStringLiteral("")},
        {"MESTOFU", QStringLiteral("")},
        {"KODFU", QStringLiteral("")},
        {"KODUZPRAC", QStringLiteral("")},
        {"KODZDOBD", QStringLiteral("")},
        {"NAZEVPO1", QStringLiteral("")},
        {"NAZEVPO2", QStringLiteral("")},
        {"NAZEVPO3", QStringLiteral("")},
        {"JMENOFO", QStringLiteral("")},
        {"PRIJMFO", QStringLiteral("")},
        {"TITULFO", QStringLiteral("")},
        {"ULICE", QStringLiteral("")},
        {"CPOP", QStringLiteral("")},
        {"CORI", QStringLiteral("")},
        {"KRAJ", QStringLiteral("")},
        {"STAT", QStringLiteral("")},
        {"CINNOST1", QStringLiteral("")},
        {"CINNOST2", QStringLiteral("")},
        {"OKEC", QStringLiteral("")},
        {"ZAST_TYP", QStringLiteral("")},
        {"ZAST_KOD", QStringLiteral("")},
        {"ZAST_JMENO", QStringLiteral("")},
        {"ZAST_PRIJM", QStringLiteral("")},
        {"ZAST_NAZEV", QStringLiteral("")},
        {"ZAST_IC", QStringLiteral("")},
        {"ZAST_EVCISLO", QStringLiteral("")},
        {"JMENOPO", QStringLiteral("")},
        {"PRIJMPO", QStringLiteral("")},
        {"POSTAVENI", QStringLiteral("")},
        {"SEST_JMENO", QStringLiteral("")},
        {"SEST_PRIJM", QStringLiteral("")},
        {"SEST_TEL", QStringLiteral("")},
        {"DPH_KOEF", QVariant::fromValue(Currency::fromInt(100))},
        {"AUDPH3", QStringLiteral("")},
        {"AUDPH2", QStringLiteral("21")},
        {"AUDPH1", QStringLiteral("15")},
        {"OZNACMISTA", QStringLiteral("")},
        {"UPOMSPLAT", 14},
        {"UPOMTEXTPRVNI", QStringLiteral("První upomínka")},
        {"UPOMINKA1", QStringLiteral("")},
        {"UPOMINKA2", QStringLiteral("")},
        {"UPOMINKA3", QStringLiteral("")},
        {"UZNANIDEN", 20},
        {"UZNANITEXT1", QStringLiteral("")},
        {"UZNANITEXT2", QStringLiteral("")},
        {"SREZIEZPUS", 1},
        {"SREZIEZAKR1", QStringLiteral("901")},
        {"SREZIEZAKR2", QStringLiteral("909")},
        {"SREZIEUCETRM", QStringLiteral("599501")},
        {"SREZIEUCETRD", QStringLiteral("699501")},
        {"SREZIEZAKV1", QStringLiteral("1000")},
        {"SREZIEZAKV2", QStringLiteral("999999")},
        {"SREZIEUCETV1", QStringLiteral("601000")},
        {"SREZIEUCETV2", QStringLiteral("604999")},
        {"MREZIEZPUS", 1},
        {"MREZIEUCETN1", QStringLiteral("520000")},
        {"MREZIEUCETN2", QStringLiteral("527999")},
        {"MREZIEUCETRM", QStringLiteral("599521")},
        {"MREZIEUCETRD", QStringLiteral("699521")},
        {"MREZIEZAKV1", QStringLiteral("1000")},
        {"MREZIEZAKV2", QStringLiteral("999999")},
        {"MREZIEUCETV1", QStringLiteral("601000")},
        {"MREZIEUCETV2", QStringLiteral("604999")},
        {"KOMISETEXT1", QStringLiteral("")},
        {"KOMISETEXT2", QStringLiteral("")},
        {"KOMISETEXT3", QStringLiteral("")},
    });
}

// Inserts one row for the given `cu`, which goes into the CU column unchanged. Nothing here looks
// for a row with the same value, so that is up to the caller.
void VlozVychoziU002(db::Transaction& tr, int16_t cu)
{
    // Columns left out of the insert, such as FPKNIHA or the EET group, get what the table defines
    // for them. The loader must therefore be ready for values that no code here has set.
    vlozRadek(tr, "U002", {
        {"CU", cu},
        {"FVTISKFA", 1},
        {"WEB_PROHLIZEC", 0},
    });
}

// Inserts the first row of S001. The values agree with the repairs in NaplnTS001 (500 and 10 for
// the first two ZAOKPC columns, 1 for the factors, 1 for the TISKPROD columns), so loading a new
// row reports nothing to be written back. When changing a default here, check it against the
// ranges there.
void VlozVychoziS001(db::Transaction& tr)
{
    // The two dates span the firm's year: for 2024 they are 1 January 2024 and 31 December 2024.
    // The two folders start empty, and NaplnTS001 turns each into "/". KOMISPOLV and KNIHA_PD at
    // the end are written but not read by kopirujTS001.
    vlozRadek(tr, "S001", {
        {"MES", 1},
        {"ROK", rokFirmy()},
        {"DATUM0101", QDate(rokFirmy(), 1, 1)},
        {"DATUM3112", QDate(rokFirmy(), 12, 31)},
        {"SYNC", 3},
        {"ZAPISPOHYBU", 0},
        {"OPRAVYDOK", 0},
        {"OPRAVYCIS", 0},
        {"KURZCM", 0.0},
        {"UZAVPOKL", QStringLiteral("0")},
        {"UZAVPOKL3", 0},
        {"UZAVPOKLKAR", 0},
        {"UZAVPOKLUCTO", 0},
        {"ODVODTRZBY", 0},
        {"DOD1", 0},
        {"PROCPRIR", QVariant::fromValue(Currency::fromInt(15))},
        {"ZPUSPRIR", 0},
        {"POCDMMNOZ", 2},
        {"POCDMCENA", 2},
        {"POCDMPCENA", 2},
        {"TYPPCENA1", 0},
        {"TYPPCENA2", 0},
        {"TYPPCENA3", 0},
        {"TYPPCENA4", 0},
        {"TYPPCENA5", 0},
        {"MENAPCENA1", QStringLiteral("")},
        {"MENAPCENA2", QStringLiteral("")},
        {"MENAPCENA3", QStringLiteral("")},
        {"MENAPCENA4", QStringLiteral("")},
        {"MENAPCENA5", QStringLiteral("")},
        {"TEXTPCENA1", QStringLiteral("")},
        {"TEXTPCENA2", QStringLiteral("")},
        {"TEXTPCENA3", QStringLiteral("")},
        {"TEXTPCENA4", QStringLiteral("")},
        {"TEXTPCENA5", QStringLiteral("")},
        {"ZAOKPC0", QVariant::fromValue(Currency::fromInt(500))},
        {"ZAOKPC1", QVariant::fromValue(Currency::fromInt(10))},
        {"ZAOKPC2", QVariant::fromValue(Currency::fromInt(1))},
        {"ZAPRODH", 0},
        {"ZAPRODK", 0},
        {"ZAFACELKC", 0},
        {"ZAFACELCM", 2},
        {"ZAOKAUT", 1},
        {"UHRADACMVKC", 0},
        {"UHRADAFVH", 0},
        {"ZOBRCENAMJ", 0},
        {"ZOBRCENPOR", 0},
        {"ZOBRSLEVADC", 0},
        {"KONTRPRODC", 0},
        {"MINPROCPRI", QVariant::fromValue(Currency::fromInt(3))},
        {"KONTREAN13", 0},
        {"SCITATPOL", 1},
        {"POTVRDZAPIS", 1},
        {"ZADANITRZBY", 1},
        {"ZADANITRZBY2", 0},
        {"KONTRUVER", 0},
        {"FAKTDLPOL", 0},
        {"FAKTDLUZEL", 1},
        {"FAKTDLDP", QStringLiteral("")},
        {"NAPLNTEXTFA", 1},
        {"FIRKARTY", 0},
        {"ZAKPRODEJ", 0},
        {"TRASAPRODEJ", 0},
        {"JMENOPREVZAL", 0},
        {"PREVZITDP", 0},
        {"NAPLNITDODADR", 0},
        {"MINKCPAR92", QVariant::fromValue(Currency::fromInt(0))},
        {"CENROZZP1", 0},
        {"CENROZDP1", QStringLiteral("61")},
        {"CENROZDP2", QStringLiteral("")},
        {"CENROZNAZ", QStringLiteral("")},
        {"CENROZMIN", QVariant::fromValue(Currency::fromInt(0))},
        {"CENROZSTRED", QStringLiteral("")},
        {"CENROZANAL", QStringLiteral("")},
        {"CENROZVYKON", QStringLiteral("")},
        {"CENROZZAK", 0},
        {"POLSLEVACELK", QStringLiteral("")},
        {"POLUHRADASEK", QStringLiteral("")},
        {"POLZALOHA1", QStringLiteral("")},
        {"SAZBASDL", QVariant::fromValue(Currency::fromInt(0))},
        {"SAZBASDV", QVariant::fromValue(Currency::fromInt(0))},
        {"SAZBASDC1", QVariant::fromValue(Currency::fromInt(0))},
        {"SAZBASDC2", QVariant::fromValue(Currency::fromInt(0))},
        {"SAZBASDC3", QVariant::fromValue(Currency::fromInt(0))},
        {"SAZBASDD", QVariant::fromValue(Currency::fromInt(0))},
        {"SAZBASDT", QVariant::fromValue(Currency::fromInt(0))},
        {"SAZBARPNEUKG", QVariant::fromValue(Currency::fromInt(0))},
        {"KODPP", 4},
        {"TRIDPOLCIS", 0},
        {"TRIDPOLNAZ", 1},
        {"TRIDPOLPOP", 1},
        {"TRIDPOLCEN", 1},
        {"TRIDPOLCAR", 1},
        {"TRIDFPOLCIS", 0},
        {"TRIDFPOLNAZ", 0},
        {"TRIDFPOLPOP", 2},
        {"TRIDSKLAD", 1},
        {"TRIDPOLDOKL", 0},
        {"ZPUSPOPIS", 0},
        {"SKLADNP", 1},
        {"IMPLMJ", QStringLiteral("ks")},
        {"IMPLSK", QStringLiteral("30")},
        {"IMPLTYPD", QStringLiteral("2")},
        {"BEZNAPCENA", 0},
        {"PCENAPOHYBY", 2},
        {"PCENABAL", 0},
        {"PCENABALZPUS", 0},
        {"AUTCISPRVNI", 0},
        {"AUTCISSIRKA", 0},
        {"AUTCISZPUS", 1},
        {"STROMZPUSOB", 3},
        {"STROMUDAJE", QStringLiteral("")},
        {"ZPUSOBFOTO", 0},
        {"SLOZKAFOTO", QStringLiteral("")},
        {"KARTAFOTO", 1},
        {"ZAPISDODNA", 1},
        {"ZAPISCENNA", 1},
        {"KONTRCENNA", QVariant::fromValue(Currency::fromInt(0))},
        {"KORNAKCM", 0},
        {"UKAZAKCINAK", 0},
        {"ZMENAPOPISU", 0},
        {"INVUKAZZUST", 1},
        {"INVNASTZUST", 1},
        {"INVDP31", QStringLiteral("31")},
        {"INVDP71", QStringLiteral("71")},
        {"INVTRIDPOL", 1},
        {"TISKSKLDOK", 0},
        {"TISKPREVDL", 1},
        {"TISKPRODDL", 1},
        {"TISKPRODFA", 1},
        {"TISKPRODHO", 1},
        {"TISKPOLPAR", 1},
        {"TISKPOKLUZ", 0},
        {"TISKPOKLKA", 0},
        {"TISKPOKLDD", 0},
        {"TISKPVDOK", 0},
        {"TISKPRIJPO", 0},
        {"TISKVYDJPO", 0},
        {"TISKDODLPO", 0},
        {"TISKFAKTPO", 0},
        {"TISKPRODPO", 0},
        {"TISKPHOTPO", 0},
        {"TISKPKARPO", 2},
        {"TISKPDODPO", 2},
        {"TISKPFAKPO", 2},
        {"TISKCENPRI", 0},
        {"TISKREZPRI", 0},
        {"TISKVYDPRO", 0},
        {"TISKPDPROH", 0},
        {"TISKPROLIH", 0},
        {"TISKCEDODL", 0},
        {"TISKKCFACM", 1},
        {"TISKALTP00", 0},
        {"TISKALTP12", 0},
        {"TISKPOLFA1", 0},
        {"TISKFAMAIL", 0},
        {"TISKFAMAILD", 0},
        {"TISKOZNACENI", 0},
        {"TISKPOZNPOLD", 1},
        {"TISKPOLZAL", 0},
        {"ZAPISFAFTP", 0},
        {"PREFIXPH", QStringLiteral("PH")},
        {"PODPISPDF", 0},
        {"PODPISNAZ", 0},
        {"PODPISPRG", QStringLiteral("")},
        {"S021_POCDNU", 0},
        {"S021_MISTNI", 1},
        {"S011_POCDNU", 360},
        {"S011_POCDNUNA", 360},
        {"S011_MISTNI", 1},
        {"PPKODPROD", 0},
        {"PPMINCOVKA", 0},
        {"NAPLNDPCENA", 0},
        {"UKAZCENAJEDN", 0},
        {"UKAZPOS", 0},
        {"VZDALSKLAD", 0},
        {"JINYSKLAD", 0},
        {"DUPLICITAPOL", 0},
        {"ZPUSRECPRI", 0},
        {"ZPUSALTMJ", 0},
        {"OBJPTISKCEN", 0},
        {"OBJPPCENA", 0},
        {"OBJPTRIDPOL", 0},
        {"OBJPMISTODOD", 0},
        {"OBJPKNIHAZF", 0},
        {"OBJPODBCIS", 0},
        {"OBJPKONTREZ", 0},
        {"OBJPVYRIZ", 0},
        {"OBJPVNITRO", 0},
        {"OBJPZPUSFAKT", 0},
        {"OBJPDPFAKT", QStringLiteral("51")},
        {"OBJPSKLADY", QStringLiteral("")},
        {"OBJPMISTNI", 0},
        {"OBJPPOKRYTI", 1},
        {"OBJPCASTPOKRYTI", 0},
        {"OBJPALTPOLR", 0},
        {"OBJPALTMJ", 0},
        {"OBJPTISKPOTVRZ", 0},
        {"OBJVTISKPOL", 2},
        {"OBJVTISKCEN", 1},
        {"OBJVTRIDPOL", 0},
        {"OBJVMISTODOD", 0},
        {"OBJVCARKOD", 0},
        {"OBJVVYBER", 1},
        {"OBJVVYRIZ", 0},
        {"OBJVROZDEL", 0},
        {"OBJVDNYPO", 30},
        {"OBJVSTAVPOL", 0},
        {"OBJVPOCDNU", 30},
        {"OBJVZAPISZAK", 0},
        {"OBJVTEXT", QStringLiteral("")},
        {"OBJPVAR01", QStringLiteral("")},
        {"OBJVVAR01", QStringLiteral("")},
        {"DODLVAR01", QStringLiteral("")},
        {"FAKTVAR01", QStringLiteral("")},
        {"CNABPCENA", 1},
        {"CNABTISK", 1},
        {"CNABTRIDPOL", 0},
        {"CNABTEXT", QStringLiteral("")},
        {"POBJCENY", QStringLiteral("0000")},
        {"VOBJCENY", QStringLiteral("0000")},
        {"CNABCENY", QStringLiteral("0000")},
        {"CPOPCENY", QStringLiteral("0000")},
        {"SKLADREKL", 1},
        {"REKLZPUSVYR", QStringLiteral("Oprava,Výměna,Vrácení peněz")},
        {"SKLADPRON", 1},
        {"SKLADZAP", 1},
        {"PRONUHRNAJ", 1},
        {"PRONSAZ3TYP", 1},
        {"PRONTYPCDEN", 1},
        {"PRONTYPCHOD", 1},
        {"PRONTYPCPAU", 1},
        {"PRONTYPCVIK", 1},
        {"PRONTYPCTYD", 1},
        {"PRONTYPCSEZ", 1},
        {"KOMISPROC", QVariant::fromValue(Currency::fromInt(30))},
        {"ZPUSCISUCDOK", 0},
        {"ZPUSUCTSTRED", 1},
        {"ZPUSUCTANAL", 1},
        {"ZPUSUCTVYKON", 1},
        {"ZPUSUCTZAK", 1},
        {"UCETPLATKAR", QStringLiteral("261000")},
        {"KOEFVOL", QVariant::fromValue(Currency::fromInt(1))},
        {"KOEFVOZ", QVariant::fromValue(Currency::fromInt(1))},
        {"KOEFVON", QVariant::fromValue(Currency::fromInt(1))},
        {"KOEFMOL", QVariant::fromValue(Currency::fromInt(1))},
        {"KOEFMOZ", QVariant::fromValue(Currency::fromInt(1))},
        {"KOEFMON", QVariant::fromValue(Currency::fromInt(1))},
        {"KOEFEXC", QVariant::fromValue(Currency::fromInt(1))},
        {"EPROCVO", QVariant::fromValue(Currency::fromInt(1))},
        {"EPROCMO", QVariant::fromValue(Currency::fromInt(1))},
        {"MINMARZEV", QVariant::fromValue(Currency::fromInt(0))},
        {"MINMARZEM", QVariant::fromValue(Currency::fromInt(0))},
        {"MAXMARZEV", QVariant::fromValue(Currency::fromInt(0))},
        {"MAXMARZEM", QVariant::fromValue(Currency::fromInt(0))},
        {"MINMARZENAV", QVariant::fromValue(Currency::fromInt(0))},
        {"MINMARZENAM", QVariant::fromValue(Currency::fromInt(0))},
        {"MAXMARZENAV", QVariant::fromValue(Currency::fromInt(0))},
        {"MAXMARZENAM", QVariant::fromValue(Currency::fromInt(0))},
        {"MINMARZEDIV", QVariant::fromValue(Currency::fromInt(0))},
        {"MINMARZEDIM", QVariant::fromValue(Currency::fromInt(0))},
        {"MAXMARZEDIV", QVariant::fromValue(Currency::fromInt(0))},
        {"MAXMARZEDIM", QVariant::fromValue(Currency::fromInt(0))},
        {"TEXTINFO1", QStringLiteral("INFO1")},
        {"TEXTINFO2", QStringLiteral("INFO2")},
        {"TEXTINFO3", QStringLiteral("INFO3")},
        {"TEXTINFO4", QStringLiteral("INFO4")},
        {"TEXTINFO5", QStringLiteral("INFO5")},
        {"TEXTINFO6", QStringLiteral("INFO6")},
        {"TEXTINFO7", QStringLiteral("INFO7")},
        {"TEXTINFO8", QStringLiteral("INFO8")},
        {"TEXTINFO9", QStringLiteral("INFO9")},
        {"TEXTINFOA", QStringLiteral("INFOA")},
        {"VYTVORNAZEV", QStringLiteral("")},
        {"VYTVORPOPIS", QStringLiteral("")},
        {"VYMAZDOK", 0},
        {"CESTADOK", QStringLiteral("")},
        {"CESTACEN", QStringLiteral("")},
        {"KOMISPOLV", QStringLiteral("")},
        {"KNIHA_PD", 0},
    });
}

// Inserts one row of S002 for the given `cu`, with no check for an existing one. Besides the
// settings of TS002 it fills six print settings that override those of S001, so the values chosen
// here decide what a new row does to the common settings.
void VlozVychoziS002(db::Transaction& tr, int16_t cu)
{
    // The 1 in TISKPREVDL, TISKPRODDL, TISKPRODFA, TISKPRODHO and TISKPOLPAR takes effect as an
    // override, because it is above 0, while the 0 in TISKSKLDOK leaves the S001 value in force.
    // PPKODPROD and OBJPVNITRO are not set here. For them 0 would count as an override too, so
    // adding them with 0 would change behaviour.
    vlozRadek(tr, "S002", {
        {"CU", cu},
        {"HLEDEJPOLF3", 1},
        {"VYDEJNUL", QStringLiteral("N")},
        {"HESLO_PZ", 0},
        {"KNIHASDOK", 1},
        {"KNIHASVYD", 1},
        {"KNIHADODL", 1},
        {"KNIHAPOHL", 1},
        {"KNIHAPOHZ", 1},
        {"KNIHAPROD", 1},
        {"KNIHASPOK", 1},
        {"KNIHAUHRF", 0},
        {"KNIHAPOBJ", 1},
        {"KNIHAVOBJ", 1},
        {"KNIHACNAB", 1},
        {"KNIHACPOP", 1},
        {"KNIHACEND", 1},
        {"KNIHAPOKL", 1},
        {"KNIHAPREV", 1},
        {"KNIHAREKL", 1},
        {"KNIHAPRON", 1},
        {"KNIHAKOMS", 1},
        {"KNIHAUCTO", 1},
        {"KNIHAFVSK", 1},
        {"KNIHAZAKS", 1},
        {"KNIHAPREC", 1},
        {"KNIHAPROD2", 0},
        {"SKLADPROD2", QStringLiteral("")},
        {"FORUHRH", QStringLiteral("H")},
        {"FORUHRF", QStringLiteral("F")},
        {"NEUHRFA", 1},
        {"VYBERSKLAD", 0},
        {"SEZNAMSKLADU", QStringLiteral("")},
        {"SEZNAMSKLADU2", QStringLiteral("")},
        {"SEZNAMSKLADU3", QStringLiteral("")},
        {"CARKOD1", 0},
        {"PORTTISKCK", 1},
        {"CKVAHAPREF", QStringLiteral("")},
        {"CKVAHAPOL1", 0},
        {"CKVAHAPOLX", 0},
        {"CKVAHAMNOZ1", 0},
        {"CKVAHAMNOZX", 0},
        {"PRODSKLAD", 1},
        {"PRODDP", QStringLiteral("56")},
        {"PRODDPPKAR", QStringLiteral("56")},
        {"PRODDPDODL", QStringLiteral("52")},
        {"PRODDPFAKT", QStringLiteral("51")},
        {"PPFORUHRKA", QStringLiteral("F")},
        {"PPFORUHRDL", QStringLiteral("F")},
        {"PPFORUHRFA", QStringLiteral("F")},
        {"PPPLATKAR", QStringLiteral("01")},
        {"PPKNIHAFA", 1},
        {"PPVYBERNUL", QStringLiteral("N")},
        {"PPAUTO1KS", QStringLiteral("")},
        {"TYPSLEVY", QStringLiteral("")},
        {"PROCSLEVY", QVariant::fromValue(Currency::fromInt(0))},
        {"TYPPRODPP", 1},
        {"SEZNAMPROD", QStringLiteral("")},
        {"PPKODCS", QStringLiteral("")},
        {"PPBAUD", 1200},
        {"PPTEXT1", patickaParagonu()},
        {"DISPLEJ", 0},
        {"SUPLIK", 0},
        {"KODKASA", QStringLiteral("")},
        {"KODNUZKY", QStringLiteral("")},
        {"PPDOTAZTISK", 0},
        {"PPZALOHADL", 0},
        {"PARAGONNAME", QStringLiteral("EPSON TM-T70 Receipt")},
        {"PARAGONFONT", QStringLiteral("FontA24")},
        {"PARAGONSIZE", 9},
        {"UKAZVOCENY", 0},
        {"POSTOVNEZPUS", 0},
        {"UZEL", 0},
        {"TISKSKLDOK", 0},
        {"TISKPREVDL", 1},
        {"TISKPRODDL", 1},
        {"TISKPRODFA", 1},
        {"TISKPRODHO", 1},
        {"TISKPOLPAR", 1},
        {"ZAPCENA1", QStringLiteral("1")},
        {"ZAPCENA2", QStringLiteral("1")},
        {"ZPUSUHRF", QStringLiteral("")},
    });
}

// Inserts the first row of V001, again in the caller's transaction and without looking for an
// existing row.
void VlozVychoziV001(db::Transaction& tr)
{
    // The photo folder is "zak_foto" below the program folder: "/opt/app/" gives
    // "/opt/app/zak_foto", with no closing slash. It is left empty when it exceeds 255 characters.
    // ZAOKR is given as text, the form getInt16Text expects.
    vlozRadek(tr, "V001", {
        {"ZAK_KNIHA", 1},
        {"ZAK_ZADCISLA", 0},
        {"ZAK_FORM", 1},
        {"ZAK_TISK", 1},
        {"ZAK_SLOZKAFOTO", cestaDoSloupce(slozkaProgramu() + QStringLiteral("zak_foto"), 255, "ZAK_SLOZKAFOTO")},
        {"ZAK_SAZBA", QVariant::fromValue(Currency::fromInt(0))},
        {"ZAK_SAZBASP", QVariant::fromValue(Currency::fromInt(0))},
        {"ZAK_REZIE", QVariant::fromValue(Currency::fromInt(0))},
        {"ZAK_PCENY", 0},
        {"ZAK_ZAOKR", 0},
        {"ZAK_VYUCTPOL", 1},
        {"ZAK_CISPOLV1", QStringLiteral("ZAKV1")},
        {"ZAK_CISPOLV2", QStringLiteral("ZAKV2")},
        {"ZAK_CISPOLV9", QStringLiteral("ZAKV9")},
        {"ZAK_KNIHAF", 1},
        {"ZAK_KNIHAH", 1},
        {"ZAK_ZPHOT", 1},
        {"ZAK_TEXTFA", QStringLiteral("")},
        {"ZAK_VYDEJMAT", 0},
        {"ZAK_ADRESAR", 0},
        {"SKLVYR", 1},
        {"SKLMAT", 1},
        {"SKLADKUSOV", 0},
        {"VP_STREDVYD", QStringLiteral("")},
        {"VP_AKTVYD1", 0},
        {"ODPISMAT", QStringLiteral("0")},
        {"PLANSPDNY", 40},
        {"DP", QStringLiteral("61")},
        {"DVYR_SKLAD", 1},
        {"DVYR_ZAK", 0},
        {"DVYR_EVCISLO", 0},
        {"DVYR_POSTUP", 0},
        {"TYPCENYKVP", QStringLiteral("0")},
        {"TYPCENYUVP", QStringLiteral("0")},
        {"TYPCENYKVZ", QStringLiteral("0")},
        {"TYPCENYKOV", QStringLiteral("0")},
        {"TYPCENYKOZ", QStringLiteral("0")},
        {"ZAOKR", QStringLiteral("1")},
    });
}

namespace {
// Runs a loader with no database at all to learn which columns it reads. The record type is
// deduced from the loader passed in, and it must be possible to create one without arguments.
template <class R>
QStringList sloupceNacteni(void (*kopiruj)(const Radek&, R&))
{
    QStringList s;
    // A throwaway record: the loader needs something to refer to, but in collecting mode no field
    // is assigned.
    R r;
    // The temporary reader points at `s` and lives until the call ends, so the names are complete
    // in `s` when it is returned.
    kopiruj(Radek(&s), r);
    return s;
}
} // namespace

// Each list is built on the first call and kept for the life of the program, so the returned
// reference stays valid and later calls cost nothing. C++ makes the creation of such a local
// static safe against two threads calling at once. The order is that of the rd calls in the
// loader.
const QStringList& SloupceTU001() { static const QStringList s = sloupceNacteni(kopirujTU001); return s; }
const QStringList& SloupceTU002() { static const QStringList s = sloupceNacteni(kopirujTU002); return s; }
const QStringList& SloupceTS001() { static const QStringList s = sloupceNacteni(kopirujTS001); return s; }
const QStringList& SloupceTS002() { static const QStringList s = sloupceNacteni(kopirujTS002); return s; }
const QStringList& SloupceTV001() { static const QStringList s = sloupceNacteni(kopirujTV001); return s; }

// The query must stand on the U001 row. Fields whose column is missing keep what `r` held before,
// so pass a fresh record if old values must not remain.
void NaplnTU001(const db::Query& q, TU001Rec& r)
{
    kopirujTU001(Radek(q), r);
    // Year and month as one number: 2024 and 3 give 202403. Such numbers sort and compare in time
    // order. The result exceeds 16 bits, hence the 32-bit type. It must be computed after the
    // copy, from the values just loaded.
    r.Obdobi = int32_t(r.Rok) * 100 + r.Mes;
}

// A plain copy: this record has no derived fields and no repairs.
void NaplnTU002(const db::Query& q, TU002Rec& r) { kopirujTU002(Radek(q), r); }

// Loads the S001 row and then brings the record into the ranges the program works with. The
// repairs change the record only, not the table. The result is true when ZaokPC1 had to be
// replaced, which lets the caller store the new value; the other repairs aren't reported and are
// simply made again at each load.
bool NaplnTS001(const db::Query& q, TS001Rec& r)
{
    Radek rd(q);
    // Must come first: every step below works on the loaded values and would be overwritten by a
    // later copy.
    kopirujTS001(rd, r);
    // The missing dates are made from the firm's year in TH002, not from the ROK column of this
    // row.
    const int rok = RokFirmy();
    if (!r.Datum0101.isValid()) r.Datum0101 = QDate(rok, 1, 1);
    if (!r.Datum3112.isValid()) r.Datum3112 = QDate(rok, 12, 31);
    // After this both folders end in exactly one "/", and an empty column yields "/".
    r.CestaDok = jednoLomitkoNaKonci(r.CestaDok);
    r.CestaCen = jednoLomitkoNaKonci(r.CestaCen);
    // Only an exact zero is replaced here; any other value is kept, a negative one too. The test
    // for ZaokPC1 below is wider.
    if (r.ZaokPC0.isZero()) r.ZaokPC0 = Currency::fromInt(500);
    bool zapsatZaokPC1 = false;
    // Anything not above a default Currency is replaced by 10, and this is the one repair the
    // caller is told about. A stored 5 stays 5 and the function returns false.
    if (r.ZaokPC1 <= Currency()) {
        r.ZaokPC1 = Currency::fromInt(10);
        zapsatZaokPC1 = true;
    }
    // Same form as in TU001: 2024 and 12 give 202412.
    r.Obdobi = int32_t(r.Rok) * 100 + r.Mes;
    // The two discounts have no column in the loader. They are reset at each load so that a record
    // used again doesn't carry them over from earlier work.
    r.SlevaLetni = Currency();
    r.SlevaZimni = Currency();
    // The loop goes over pointers so that it writes into the record itself. The range is 1 to 99:
    // 0 and 100 both become 1, and 99 stays.
    for (int16_t* f : {&r.TiskProdDL, &r.TiskProdFa, &r.TiskProdHo})
        if (*f < 1 || *f > 99) *f = 1;
    // Copied after the range check, so it holds a value from 1 to 99. PrevezmiPrepisyS002 may
    // later change TiskProdHo but leaves this copy alone, so it keeps the value that came from
    // S001.
    r.TiskProdHo1 = r.TiskProdHo;
    // Just 1 and 2 are accepted; anything else, 0 included, becomes 1.
    if (r.TridSklad < 1 || r.TridSklad > 2) r.TridSklad = 1;
    // A factor of zero is replaced by 1, the value that changes nothing in a multiplication.
    // KoefEXC isn't in the list and stays as read, as do the EProc fields.
    for (Currency* k : {&r.KoefVOL, &r.KoefVOZ, &r.KoefVON, &r.KoefMOL, &r.KoefMOZ, &r.KoefMON})
        if (k->isZero()) *k = Currency::fromInt(1);
    return zapsatZaokPC1;
}

// Loads the S002 row and tidies the lists. Run it before PrevezmiPrepisyS002, which looks at the
// finished SeznamSkladu2.
void NaplnTS002(const db::Query& q, TS002Rec& r)
{
    Radek rd(q);
    kopirujTS002(rd, r);
    r.SeznamSkladu = bezCarekNaKonci(r.SeznamSkladu);
    // This list alone is expanded: "1-3,7," becomes "1,2,3,7". The commas are cut first because
    // the expansion treats an extra comma as an empty item: "1-3,,", left uncut, would come back
    // as "1,2,3,".
    r.SeznamSkladu2 = RozvinSeznamSkladu(bezCarekNaKonci(r.SeznamSkladu2));
    // Ranges stay as written in this list and in the first one; a "1-3" there is still "1-3" after
    // loading.
    r.SeznamSkladu3 = bezCarekNaKonci(r.SeznamSkladu3);
    // No column fills this field, so it is emptied at each load to keep an earlier value from
    // surviving in a record used again.
    r.KodZeme.clear();
    // The loader leaves a field alone when its column is missing. For these two that would keep
    // the value of the row loaded before, so they are reset explicitly.
    if (!rd.has("POSTOVNEPOL")) r.PostovnePol.clear();
    if (!rd.has("POSTOVNEZPUS")) r.PostovneZpus = 0;
}

// Lays the settings of one S002 row over the common ones in `ts001`. Call it after NaplnTS001,
// which would otherwise write the S001 values back over the overrides, and with a `ts002` filled
// from the same row. To switch to another S002 row, load `ts001` anew first: an override from the
// earlier row stays wherever the new row sets none.
void PrevezmiPrepisyS002(const db::Query& s002, const TS002Rec& ts002, TS001Rec& ts001)
{
    Radek rd(s002);
    // The value 2 needs a list of warehouses. With the list empty it falls back to 1; values other
    // than 2 aren't touched.
    if (ts002.SeznamSkladu2.isEmpty() && ts001.S011_Mistni == 2) ts001.S011_Mistni = 1;
    // Pairs each column of S002 with the TS001 field it overrides. The pointers lead into `ts001`,
    // so the table is built anew at each call. A further override of the same kind needs just a
    // pair here.
    const struct { const char* sloupec; int16_t* pole; } tisky[] = {
        {"TISKSKLDOK", &ts001.TiskSklDok}, {"TISKPREVDL", &ts001.TiskPrevDL}, {"TISKPRODDL", &ts001.TiskProdDL},
        {"TISKPRODFA", &ts001.TiskProdFa}, {"TISKPRODHO", &ts001.TiskProdHo}, {"TISKPOLPAR", &ts001.TiskPolPar},
        {"TISKVYDPRO", &ts001.TiskVydPro},
    };
    // A value of 0 or below, or a missing column, means "use the common setting". With 1 in S001,
    // a 3 in S002 gives 3 and a 0 leaves the 1.
    for (const auto& t : tisky)
        if (rd.integer(t.sloupec) > 0) *t.pole = int16_t(rd.integer(t.sloupec));
    // Here 0 is a real choice, so the test is for null and not for a value above 0: a stored 0
    // replaces the common value, and just a null or a missing column leaves it. The same holds for
    // the next line.
    if (!rd.isNull("PPKODPROD")) ts001.PPKodProd = int16_t(rd.integer("PPKODPROD"));
    if (!rd.isNull("OBJPVNITRO")) ts001.ObjPVnitro = int16_t(rd.integer("OBJPVNITRO"));
    // Back to the rule of the table above: only a value above 0 overrides.
    if (rd.integer("TISKPOKLUZ") > 0) ts001.TiskPoklUz = int16_t(rd.integer("TISKPOKLUZ"));
}

// A plain copy with no repairs, so the values come as the row holds them.
void NaplnTV001(const db::Query& q, TV001Rec& r) { kopirujTV001(Radek(q), r); }

// Writes out the ranges in a list of warehouse numbers, one character at a time: "1-3,7" and
// "1..3,7" both give "1,2,3,7". The numbers aren't sorted and repeats aren't removed, so "2,1-3"
// gives "2,1,2,3".
QString RozvinSeznamSkladu(const QString& seznam)
{
    // A list with no range is returned exactly as it came, spaces and closing commas included. The
    // clean-up below touches only lists with a dash or two dots in them.
    if (!seznam.contains(QLatin1Char('-')) && !seznam.contains(QLatin1String(".."))) return seznam;
    QString s = seznam;
    // Both ways of writing a range become one, so the loop has a single sign to look for.
    s.replace(QLatin1String(".."), QLatin1String("-"));
    // An item is written out when its comma is reached. Without a closing comma the last item
    // would be lost, and "1-3" alone would give nothing.
    if (!s.endsWith(QLatin1Char(','))) s += QLatin1Char(',');
    // A missing number counts as 1, so "-3" means 1 to 3.
    auto cislo = [](const QString& b) {
        bool ok = false;
        int v = b.toInt(&ok);
        return ok ? v : 1;
    };
    // `buf` gathers the digits of the number being read and `vysledek` the finished list, in which
    // each item is followed by a comma.
    QString buf, vysledek;
    // The start of an open range, with 0 meaning that none is open. At the comma this value
    // decides whether `buf` is the end of a range or a number on its own.
    int od = 0;
    // Characters other than digits, dashes and commas match no branch and are skipped, so "1 - 3"
    // reads like "1-3".
    for (QChar c : s) {
        if (c.isDigit()) {
            // Nine digits give at most 999999999, which fits an int, so the conversion can't
            // overflow. Further digits are dropped.
            if (buf.size() < 9) buf += c;   // no warehouse number is that long; keeps the count finite
        } else if (c == QLatin1Char('-')) {
            // The dash ends the first number. In "1-3", `od` becomes 1 and `buf` is emptied to
            // take the 3. With a second dash, as in "1-3-5", the start moves to 3 and the result
            // is "3,4,5".
            od = cislo(buf);
            buf.clear();
        } else if (c == QLatin1Char(',')) {
            // The comma ends the item. For "1-3,7" the first comma finds `od` at 1 and writes
            // "1,2,3,"; the second finds it at 0 and writes "7,".
            if (od != 0) {
                // Both ends belong to the range. If the end is below the start, as in "5-2",
                // nothing is written. At most 10000 numbers come out of one range, so "1-50000"
                // stops at 10000.
                const int doC = cislo(buf);
                // A range of more warehouses than exist is a typing error; it is cut, not spun.
                for (int i = od; i <= doC && i - od < 10000; ++i) vysledek += QString::number(i) + QLatin1Char(',');
            } else {
                // A single number is copied as text without conversion, so "007" keeps its zeros.
                // An empty item stays empty: "1-2,,5" gives "1,2,,5".
                vysledek += buf + QLatin1Char(',');
            }
            // Both must be reset before the next item. If `od` kept its 1 in "1-3,7", the 7 would
            // be read as the end of a range from 1.
            buf.clear();
            od = 0;
        }
    }
    // Takes off the comma after the last item. When no item was written, the text is empty and
    // chop leaves it so.
    vysledek.chop(1);
    return vysledek;
}
