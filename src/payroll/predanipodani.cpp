/*
 * Hands files to outside programs set up for the workstation and writes form data. Settings are
 * read anew on each call, and Argumenty fills the file and organisation into the argument pattern
 * before a start. Field pairs pass through Xfdf, which escapes and encodes them; VyplnFormular
 * feeds the result into a PDF by way of a temporary file. A client or form filler that is not set
 * or not found comes back as an empty optional, while failed encoding and writing throw a message
 * for the user.
 */
#include "payroll/predanipodani.h"
#include "payroll/podani/zapisovac.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>
#include "platform/codepage.h"
#include "platform/knihovny/pdfsoubory.h"
#include "platform/procesy.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"

namespace PredaniPodani {

namespace {

QString nastaveniPrd(const char* kod) { return VratParam(TH002.LanCisloPC, QLatin1String(kod)).trimmed(); }

// One argument stands on each line. Blanks inside or around it are kept, so a path with spaces
// stays one argument; blank lines are dropped, and a text with nothing else gives the default.
QStringList radkyPrd(const QString& text, const QStringList& vychozi)
{
    QStringList r;
    for (const QString& s : text.split(QLatin1Char('\n'))) {
        QString t = s;
        // Splitting at the line feed leaves the carriage return of a Windows line end, which would
        // otherwise become part of the argument.
        if (t.endsWith(QLatin1Char('\r'))) t.chop(1);
        if (!t.trimmed().isEmpty()) r << t;
    }
    return r.isEmpty() ? vychozi : r;
}

}   // namespace

QString ZpravaBezKlienta()
{
    return QString::fromUtf8("Aplikace AlisPVS nebyla nalezena !\rProveďte nejprve její instalaci !");
}

std::optional<Klient> NastavenyKlient()
{
    Klient k;
    k.program = nastaveniPrd(kKlientProgram);
    if (k.program.isEmpty() || !QFileInfo(k.program).isFile()) return std::nullopt;
    // Read without nastaveniPrd, whose trimming would cut blanks from the first and last argument.
    k.argumenty = radkyPrd(VratParam(TH002.LanCisloPC, QLatin1String(kKlientArgumenty)),
                           {QStringLiteral("%SOUBOR%"), QStringLiteral("-o"), QStringLiteral("%ORG%")});
    k.slozka = nastaveniPrd(kKlientSlozka);
    // Without a folder of its own the client's folder is the one its program lies in.
    if (k.slozka.isEmpty()) k.slozka = QFileInfo(k.program).absolutePath();
    return k;
}

QStringList Argumenty(const QStringList& vzor, const QString& soubor, int organizace)
{
    QStringList a;
    // Each pattern line is copied, so the stored pattern can serve again. With organisation 12,
    // the lines %SOUBOR%, -o and %ORG% become the native path, -o and 12.
    for (QString s : vzor) {
        s.replace(QLatin1String("%SOUBOR%"), QDir::toNativeSeparators(soubor));
        s.replace(QLatin1String("%ORG%"), QString::number(organizace));
        a << s;
    }
    return a;
}

int CisloOrganizace(const QString& corg)
{
    bool ok = false;
    const int n = corg.trimmed().toInt(&ok);
    // Empty text or text that is not a number gives 0; leading zeros are lost, "0123" gives 123.
    return ok ? n : 0;
}

bool PredejKlientovi(const Klient& k, const QString& soubor, const QString& corg)
{
    // The third argument is the program's own folder; k.slozka plays no part in the start.
    return procesy::SpustOdpojene(k.program, Argumenty(k.argumenty, soubor, CisloOrganizace(corg)),
                                  QFileInfo(k.program).absolutePath());
}

std::optional<QString> NastavenyVyplnovac()
{
    const QString p = nastaveniPrd(kVyplnovacProgram);
    if (p.isEmpty() || !QFileInfo(p).isFile()) return std::nullopt;
    return p;
}

bool OtevriVeVyplnovaci(const QString& program, const QString& formular, const QString& data)
{
    // The form comes first and the data second, a fixed order unlike the configurable patterns
    // above.
    return procesy::SpustOdpojene(program, {QDir::toNativeSeparators(formular), QDir::toNativeSeparators(data)},
                                  QFileInfo(program).absolutePath());
}

QString SlozkaFormularu()
{
    const QString s = nastaveniPrd(kSlozkaFormularu);
    return s.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/form") : s;
}

QString PripravSlozkuFormularu()
{
    const QString s = SlozkaFormularu();
    // mkpath also succeeds when the folder already exists, so repeated calls do no harm.
    if (!QDir().mkpath(s))
        throw std::runtime_error(
            QString::fromUtf8("Složku formulářů %1 nelze vytvořit !").arg(QDir::toNativeSeparators(s)).toStdString());
    return s;
}

bool OtevriVProhlizeci(const QString& soubor)
{
    const QString program = nastaveniPrd(kProhlizecProgram);
    if (program.isEmpty()) return procesy::OtevriDokument(soubor);
    const QStringList vzor =
        radkyPrd(VratParam(TH002.LanCisloPC, QLatin1String(kProhlizecArgumenty)), {QStringLiteral("%SOUBOR%")});
    // The path is made absolute so that it does not depend on the viewer's working folder.
    return procesy::SpustOdpojene(program, Argumenty(vzor, QFileInfo(soubor).absoluteFilePath(), 0));
}

QByteArray VeWindows1250(const QString& text)
{
    const QByteArray b = codepage::encode(text, codepage::CP1250);
    // Decoding back must give the same text, which shows that no character was replaced on the
    // way.
    if (codepage::decode(b, codepage::CP1250) == text) return b;
    // Looks for the first character that does not survive alone, so that the message can name it.
    for (const QChar c : text)
        if (codepage::decode(codepage::encode(QString(c), codepage::CP1250), codepage::CP1250) != QString(c))
            throw std::runtime_error(
                QString::fromUtf8("Znak \"%1\" nelze zapsat v kódování windows-1250 !").arg(c).toStdString());
    return b;
}

QByteArray Xfdf(const PoleFormulare& pole, const QString& href, bool utf8, const IdentifikaceFormulare& ids)
{
    const auto x = [](const QString& t) { return podani::Unik(t); };
    // The declared encoding must match the bytes returned at the end, so both follow the same
    // flag.
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\r\n")
                    .arg(utf8 ? QStringLiteral("UTF-8") : QStringLiteral("windows-1250")) +
                QStringLiteral("<xfdf xmlns=\"http://ns.adobe.com/xfdf/\" xml:space=\"preserve\">\r\n"
                               "<f href=\"%1\"/>\r\n<fields>\r\n")
                    .arg(x(href));
    // Both values are put in by one arg call, so a %2 inside a field name is not taken for a
    // placeholder.
    for (const auto& [jmeno, hodnota] : pole)
        s += QStringLiteral("<field name=\"%1\"><value>%2</value></field>\r\n").arg(x(jmeno), x(hodnota));
    s += QStringLiteral("</fields>\r\n<ids original=\"%1\" modified=\"%2\"/>\r\n</xfdf>\r\n").arg(x(ids.original), x(ids.modified));
    return utf8 ? s.toUtf8() : VeWindows1250(s);
}

void VyplnFormular(const QString& vzor, const PoleFormulare& pole, const QString& cil)
{
    const QString docasny = cil + QStringLiteral(".tmp");
    // A leftover of an earlier run is cleared first. The target itself stays untouched until the
    // filling has succeeded.
    QFile::remove(docasny);
    try {
        pdfsoubory::vyplnFormular(vzor, docasny, Xfdf(pole, QFileInfo(vzor).fileName(), true));
    } catch (...) {
        QFile::remove(docasny);
        throw;
    }
    // QFile::rename does not overwrite an existing file, so the old target has to go first.
    QFile::remove(cil);
    if (!QFile::rename(docasny, cil)) {
        QFile::remove(docasny);
        throw std::runtime_error(QString::fromUtf8("Soubor %1 nelze zapsat").arg(QDir::toNativeSeparators(cil)).toStdString());
    }
}

void ZapisSoubor(const QString& soubor, const QByteArray& obsah)
{
    QSaveFile f(soubor);
    // QSaveFile replaces the target only in commit, which is reached only after a complete write;
    // on failure an earlier file keeps its content.
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.commit())
        throw std::runtime_error(
            QString::fromUtf8("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(soubor), f.errorString()).toStdString());
}

}   // namespace PredaniPodani
