// The employer's collective notice filled into an insurer's PDF form: the
// form data of one insurer's lines, and the insurers a document holds for
// the choice of the one.
#include <QDate>
#include <QDir>
#include "payroll/podani/hoz.h"
#include "payroll/podani/zapisovac.h"
#include "payroll/predanipodani.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace hoz {

namespace {

// An absent column and a null read alike as empty, so a column forgotten in the select of
// FormularXdp shows up as an empty form field, not as an error.
QString textRadku(const MemTable& t, const char* pole)
{
    const QString p = QLatin1String(pole);
    if (!t.hasField(p) || t.FieldByName(p).isNull()) return {};
    return t.FieldByName(p).AsString().trimmed();
}

// An absent column or a null gives an invalid date, which the caller has to test before
// formatting.
QDate datumRadku(const MemTable& t, const char* pole)
{
    const QString p = QLatin1String(pole);
    if (!t.hasField(p) || t.FieldByName(p).isNull()) return {};
    return t.FieldByName(p).AsDate();
}

// One element on a line: the start tag, the escaped value, the end tag.
QString prvekXdp(const char* nazev, const QString& hodnota, int odsazeni = 0)
{
    // Both texts are put in by one call of arg, so a value that itself contains "%1" is not taken
    // for a placeholder. Each element ends its own line, which lets the callers simply append.
    return QString(odsazeni, QLatin1Char(' ')) + QStringLiteral("<%1>%2</%1>\r\n").arg(QLatin1String(nazev), podani::Unik(hodnota));
}

}   // namespace

// The names are wrapped in max because the grouping is by the trimmed code alone. An insurer not
// in MC03 is still listed, with empty names. The count equals the document's lines as long as MC03
// has one row per code, since the join would otherwise multiply them.
std::vector<PojistovnaDokladu> PojistovnyKVyberu(db::Transaction& tr, qint64 doklad)
{
    db::Query q(tr, QStringLiteral("select trim(A.ZdravPoj), max(C.Zkratka), max(C.Nazev), count(1)\n"
                                   "  from M059 A left join MC03 C on C.ZdravPoj = A.ZdravPoj\n"
                                   " where A.Doklad = :Doklad\n"
                                   " group by 1\n order by 1"));
    q.ParamByName(QStringLiteral("Doklad")).setInteger(doklad);
    std::vector<PojistovnaDokladu> r;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r.push_back({q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed(),
                     q.field(3).AsInteger()});
    return r;
}

// The code is trimmed, so "111 " gives "HOZ_111.pdf". FormularXdpRadku puts the same name into the
// data as the form to open, so the file in the folder must match it.
QString FormularPojistovny(const QString& zdravPoj) { return QStringLiteral("HOZ_") + zdravPoj.trimmed() + QStringLiteral(".pdf"); }

// The three texts are filled in together, so a percent sign in a folder or file name does no harm.
// The paths are shown with the separators of the system.
QString ZpravaChybiFormular(const QString& formular, const QString& slozka, const QString& data)
{
    return QString::fromUtf8("Formulář pojišťovny %1 není ve složce formulářů %2 !\r"
                             "Data oznámení jsou zapsána v souboru %3.\r"
                             "Vložte do složky formulář pojišťovny a výstup opakujte.")
        .arg(formular, QDir::toNativeSeparators(slozka), QDir::toNativeSeparators(data));
}

// Goes through the rows twice, first for the period in the heading and then for the lines. Nothing
// is validated here: birth number and code are written as stored, and no list of faults is
// returned.
QByteArray FormularXdpRadku(const MemTable& radky, const QString& zdravPoj, const Zamestnavatel& z, const QDate& dnes)
{
    MemTable& t = const_cast<MemTable&>(radky);
    // the period of the insurer's first line
    QString obdobi;
    // The search goes on past lines of other insurers and past lines with an empty period, and
    // stops once a period is found.
    for (t.First(); !t.Eof() && obdobi.isEmpty(); t.Next())
        if (textRadku(t, "ZDRAVPOJ") == zdravPoj.trimmed()) obdobi = textRadku(t, "OBDOBI");
    // The encoding named in this declaration must agree with the conversion at the end of the
    // function; changing one without the other would garble the Czech letters.
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
                               "<?xfa generator=\"XFA2_4\" APIVersion=\"3.6.12227.0\"?>"
                               "<xdp:xdp xmlns:xdp=\"http://ns.adobe.com/xdp/\" timeStamp=\"2011-01-25T12:03:32Z\""
                               " uuid=\"174f2441-096b-4962-80cb-6392136521e8\">"
                               "<xfa:datasets xmlns:xfa=\"http://www.xfa.org/schema/xfa-data/1.0/\">\r\n"
                               "<xfa:data>\r\n<HOZ>\r\n");
    s += prvekXdp("id", QStringLiteral("HOZ_2011_v3.2_VZP_web.pdf"));
    s += QStringLiteral("<Zamestnavatel>\r\n");
    // The period is stored as year and month together: "202601" gives "01/2026".
    s += prvekXdp("ObdPoj", obdobi.mid(4, 2) + QLatin1Char('/') + obdobi.left(4));
    s += prvekXdp("ZamNaz", z.nazev.trimmed());
    s += prvekXdp("ZamUli", z.ulice.trimmed());
    s += prvekXdp("ZamCpCo", z.cislo.trimmed());
    s += prvekXdp("ZamPSC", z.psc.trimmed());
    s += prvekXdp("ZamObe", z.obec.trimmed());
    s += prvekXdp("ZamIC", z.ico.trimmed());
    s += prvekXdp("ZamTel", z.telefon.trimmed());
    for (t.First(); !t.Eof(); t.Next()) {
        // The table may hold other insurers' lines, so the filter is repeated here with the same
        // comparison as in the search for the period.
        if (textRadku(t, "ZDRAVPOJ") != zdravPoj.trimmed()) continue;
        const QDate zmena = datumRadku(t, "DATZMENY");
        s += QStringLiteral("<ZamZme>\r\n");
        s += prvekXdp("PojKod", textRadku(t, "KOD"), 1);
        s += prvekXdp("PojCis", textRadku(t, "RODCIS"), 1);
        // A line without a date keeps its element with no text, so every ZamZme block has the same
        // set of elements.
        s += prvekXdp("PojDatZme", zmena.isValid() ? zmena.toString(QStringLiteral("dd.MM.yyyy")) : QString(), 1);
        s += prvekXdp("PojPri", textRadku(t, "PRIJMENI"), 1);
        s += prvekXdp("PojJme", textRadku(t, "JMENO"), 1);
        // The street is the one field shortened, to 30 characters, and this is done before
        // escaping so that no entity is cut.
        s += prvekXdp("PojUli", textRadku(t, "ULICE").left(30), 1);
        s += prvekXdp("PojCpCo", textRadku(t, "CP"), 1);
        s += prvekXdp("PojPSC", textRadku(t, "PSC"), 1);
        s += prvekXdp("PojObe", textRadku(t, "MESTO"), 1);
        s += QStringLiteral("</ZamZme>\r\n");
    }
    // Leaves the caller's table on its first row, whatever row it stood on before.
    t.First();
    s += QStringLiteral("<PocLis/>\r\n");
    s += prvekXdp("DatVyp", dnes.toString(QStringLiteral("dd.MM.yyyy")));
    s += QStringLiteral("</Zamestnavatel>\r\n</HOZ>\r\n</xfa:data>\r\n"
                        "<dd:dataDescription xmlns:dd=\"http://ns.adobe.com/data-description/\" dd:name=\"HOZ\">\r\n"
                        "</dd:dataDescription>\r\n</xfa:datasets>\r\n");
    // The placeholder is filled in this literal alone, before it is joined to `s`; calling arg on
    // the whole text would also replace a "%1" that came from someone's name or address.
    s += QStringLiteral("<pdf href=\"%1\" xmlns=\"http://ns.adobe.com/xdp/pdf/\"/>\r\n</xdp:xdp>\r\n")
             .arg(podani::Unik(FormularPojistovny(zdravPoj)));
    // The text is converted in one piece at the very end, so a character outside the code page
    // fails the whole form and no partial data are returned.
    return PredaniPodani::VeWindows1250(s);
}

// The lines keep the order of ID0, not the order by code and name used for the XML notice. A field
// added to FormularXdpRadku needs its column added to this select as well.
QByteArray FormularXdp(db::Transaction& tr, qint64 doklad, const QString& zdravPoj, const Zamestnavatel& z, const QDate& dnes)
{
    db::Query q(tr, QStringLiteral("select ZdravPoj, Kod, RodCis, DatZmeny, Prijmeni, Jmeno, Ulice, CP, PSC, Mesto, Obdobi\n"
                                   "  from M059\n where Doklad = :Doklad and ZdravPoj = :ZP\n order by ID0"));
    q.ParamByName(QStringLiteral("Doklad")).setInteger(doklad);
    q.ParamByName(QStringLiteral("ZP")).setString(zdravPoj.trimmed());
    q.ExecQuery();
    MemTable t(QStringLiteral("M059"));
    NaplnZDotazu(t, q);
    return FormularXdpRadku(t, zdravPoj, z, dnes);
}

}   // namespace hoz
