/*
 * Builds the files and program starts by which a VAT return reaches its official electronic form.
 * A period picks the form version. BalicekXDP wraps the lines of a finished return in an XDP
 * package that points at the PDF form, and the package is then handed to a reader set up on the
 * workstation. Older returns go as their data file to a separate form filler by the same pattern:
 * read the setting, expand the placeholders, start the program detached. When no program is set
 * up, the lookup yields nothing and a message text tells the user which setting is empty.
 */
#include "accounting/dph/formularpdf.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include "platform/procesy.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"

namespace dph {

namespace {

// Settings are read under this workstation's number, so two workstations can use different
// programs and form folders.
QString nastaveniXFA(const char* kod) { return VratParam(TH002.LanCisloPC, QLatin1String(kod)); }

// The fixed data description of the form's package: the records of the
// return and the data-box message the form can send.
const char* const kPopisDat[] = {
    R"(<dd:dataDescription xmlns:dd="http://ns.adobe.com/data-description/" dd:name="Pisemnost"><Pisemnost><DPHDP3><VetaD dokument="DP3" k_uladis="DPH" dd:dataNode="dataGroup" dd:reqAttrs="rok typ_platce dokument k_uladis dapdph_forma"/>)",
    R"(<VetaP dd:dataNode="dataGroup" dd:reqAttrs="typ_ds c_ufo dic"/>)",
    R"(<Veta1 dd:minOccur="0" dd:dataNode="dataGroup"/>)",
    R"(<Veta2 dd:minOccur="0" dd:dataNode="dataGroup"/>)",
    R"(<Veta3 dd:minOccur="0" dd:dataNode="dataGroup"/>)",
    R"(<Veta4 dd:minOccur="0" dd:dataNode="dataGroup"/>)",
    R"(<Veta5 dd:minOccur="0" dd:dataNode="dataGroup"/>)",
    R"(<Veta6 dd:minOccur="0" dd:dataNode="dataGroup"/>)",
    R"(<VetaR dd:minOccur="0" dd:maxOccur="-1" dd:dataNode="dataGroup" dd:reqAttrs="poradi"/>)",
    R"(<Prilohy dd:minOccur="0">)",
    R"(<ObecnaPriloha dd:minOccur="0" dd:maxOccur="20" dd:reqAttrs="cislo"/>)",
    R"(</Prilohy>)",
    R"(</DPHDP3>)",
    R"(<Kontrola dd:minOccur="0" dd:dataNode="dataGroup"/>)",
    R"(</Pisemnost>)",
    R"(</dd:dataDescription>)",
    R"(<dd:dataDescription xmlns:dd="http://ns.adobe.com/data-description/" dd:name="ISDS_CreateMessage2MessageCreateRequestDD">)",
    R"(<ISDS_CreateMessage2>)",
    R"(<soap:Body xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">)",
    R"(<tns:CreateMessage xmlns:tns="http://isds.czechpoint.cz/v20">)",
    R"(<dmEnvelope>)",
    R"(<dd:group>)",
    R"(<dd:group>)",
};
// BalicekXDP turns each name into an empty element marked nullable. They belong inside the two
// groups that kPopisDat opens last and kKonecPopisu closes first, so the three arrays must be
// written in this order or the XML is not well formed.
const char* const kObalka[] = {"dmSenderOrgUnit",      "dmSenderOrgUnitNum", "dbIDRecipient",      "dmRecipientOrgUnit",
                               "dmRecipientOrgUnitNum", "dmToHands",          "dmAnnotation",       "dmRecipientRefNumber",
                               "dmSenderRefNumber",    "dmRecipientIdent",   "dmSenderIdent",      "dmLegalTitleLaw",
                               "dmLegalTitleYear",     "dmLegalTitleSect",   "dmLegalTitlePar",    "dmLegalTitlePoint",
                               "dmPersonalDelivery",   "dmAllowSubstDelivery"};
const char* const kKonecPopisu[] = {
    R"(</dd:group>)",
    R"(</dd:group>)",
    R"(<dmOVM dd:minOccur="0" dd:nullType="xsi"/>)",
    R"(<dmPublishOwnID dd:minOccur="0" dd:nullType="xsi"/>)",
    R"(</dmEnvelope>)",
    R"(<dmFiles>)",
    R"(<dmFile dd:model="choice" dd:maxOccur="-1" dd:reqAttrs="dmMimeType dmFileMetaType dmFileDescr">)",
    R"(<dmEncodedContent/>)",
    R"(<dmXMLContent dd:dataNode="dataGroup"/>)",
    R"(</dmFile>)",
    R"(</dmFiles>)",
    R"(</tns:CreateMessage>)",
    R"(</soap:Body>)",
    R"(</ISDS_CreateMessage2>)",
    R"(</dd:dataDescription>)",
};

}   // namespace

QString VerzeFormulare(int obdobi, QChar platce)
{
    // Periods compare as plain numbers, so the newest limit is tested first. The same number means
    // different times by payer: 201603 is March for 'M' and gives "19", but the third quarter for
    // 'Q' and gives "20".
    if (obdobi < 201501) return {};
    if (obdobi >= 202101) return QStringLiteral("22");
    if ((platce == u'M' && obdobi >= 201608) || (platce == u'Q' && obdobi >= 201603)) return QStringLiteral("20");
    return QStringLiteral("19");
}

QString VerzeFormulare602(int obdobi)
{
    // There is no lower limit here: any period before 201301 gives "17", so the caller decides
    // whether this filler applies at all.
    if (obdobi >= 201401) return QStringLiteral("18_2014");
    if (obdobi >= 201301) return QStringLiteral("18");
    return QStringLiteral("17");
}

QByteArray BalicekXDP(const pisemnost::Pisemnost& dp3, const QString& formular)
{
    QStringList r;
    const QStringList& data = dp3.radky();
    // value(0) gives an empty string for a return without lines, where at(0) would assert. This
    // line is taken out of the data because the XML declaration must open the whole package; the
    // loop below therefore starts at 1.
    r << data.value(0);   // the declaration of the return's file
    r << QStringLiteral(R"(<?xfa generator="XFA2_4" APIVersion="3.6.14118.0"?>)");
    // The time stamp and uuid are constants, so the package varies only with the return and the
    // form's path.
    r << QStringLiteral(R"(<xdp:xdp xmlns:xdp="http://ns.adobe.com/xdp/" timeStamp="2015-01-18T22:54:45Z" uuid="40f14402-37f5-4918-a169-7d3a63a92a24">)");
    r << QStringLiteral(R"(<xfa:datasets xmlns:xfa="http://www.xfa.org/schema/xfa-data/1.0/">)");
    for (const char* s : kPopisDat) r << QString::fromLatin1(s);
    for (const char* s : kObalka) r << QStringLiteral(R"(<%1 dd:nullType="xsi"/>)").arg(QLatin1String(s));
    for (const char* s : kKonecPopisu) r << QString::fromLatin1(s);
    r << QStringLiteral("<xfa:data>");
    // the return's lines from its root on, with the empty attachments before its end
    for (qsizetype i = 1; i < data.size(); ++i) {
        // The closing tag is recognised only when it stands alone on its line, with indentation
        // allowed. The attachments element has to go in before that tag to remain a child of
        // DPHDP3.
        if (data.at(i).trimmed() == QLatin1String("</DPHDP3>")) r << QStringLiteral("  <Prilohy/>");
        r << data.at(i);
    }
    r << QStringLiteral("</xfa:data>") << QStringLiteral("</xfa:datasets>");
    // The path lands inside a quoted XML attribute, hence the pass through Unik.
    r << QStringLiteral(R"(<pdf xmlns="http://ns.adobe.com/xdp/pdf/" href="%1"/>)").arg(pisemnost::Pisemnost::Unik(formular));
    r << QStringLiteral("</xdp:xdp>");
    // in the return's own encoding, as its file is written
    return pisemnost::BajtyRadku(r, false);
}

QString SlozkaDatFormularu()
{
    // mkpath also succeeds when the folder already exists, so an empty result means it could not
    // be created. Callers must test for that before adding a file name.
    const QString s = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/form");
    return QDir().mkpath(s) ? s : QString();
}


namespace {

std::optional<CtenarXFA> nastavenyProgram(const char* program, const char* argumenty)
{
    CtenarXFA c;
    c.program = nastaveniXFA(program).trimmed();
    // An unset program and one that is no existing file are treated alike. A bare command name is
    // looked up as a file relative to the current folder, not along the search path, so the
    // setting should hold a full path.
    if (c.program.isEmpty() || !QFileInfo(c.program).isFile()) return std::nullopt;
    // One line of the setting is one argument, so spaces inside an argument need no quoting. The
    // carriage return is cut and blank lines are skipped: "-f\r\n\r\n%SOUBOR%" gives the two
    // arguments "-f" and "%SOUBOR%".
    for (QString s : nastaveniXFA(argumenty).split(QLatin1Char('\n'))) {
        if (s.endsWith(QLatin1Char('\r'))) s.chop(1);
        if (!s.trimmed().isEmpty()) c.argumenty << s;
    }
    return c;
}

QString slozkaFormularu()
{
    // The folder set on the workstation wins over "form" beside the program. Its existence is not
    // checked here.
    const QString nastaveno = nastaveniXFA("FORMULARE").trimmed();
    return nastaveno.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/form") : nastaveno;
}

}   // namespace

std::optional<CtenarXFA> NastavenyCtenarXFA() { return nastavenyProgram(kCtenarProgram, kCtenarArgumenty); }

std::optional<CtenarXFA> NastavenyVyplnovac602() { return nastavenyProgram(kVyplnovacProgram, kVyplnovacArgumenty); }

QStringList ArgumentyVyplnovace(const QStringList& vzor, const QString& formular, const QString& soubor)
{
    if (vzor.isEmpty()) return {formular, soubor};
    QStringList a;
    // each value is put in whole, so a path of either never splits or runs as a command
    for (const QString& s : vzor) {
        QString v;
        // One pass from left to right: inserted text is not scanned again, so a form path that
        // itself contains "%SOUBOR%" stays as it is. With "-o%SOUBOR%", two characters are copied,
        // the file's path is added and i moves from 2 to 10, the end. The numbers 10 and 8 are the
        // lengths of the placeholders and must change with them.
        for (qsizetype i = 0; i < s.size();) {
            if (s.mid(i, 10) == QLatin1String("%FORMULAR%")) v += formular, i += 10;
            else if (s.mid(i, 8) == QLatin1String("%SOUBOR%")) v += soubor, i += 8;
            else v += s.at(i++);
        }
        a << v;
    }
    return a;
}

bool OtevriVeVyplnovaci(const CtenarXFA& c, const QString& formular, const QString& soubor)
{
    // The result is only whether the program started; nothing waits for it or learns what it did
    // with the file.
    return procesy::SpustOdpojene(c.program, ArgumentyVyplnovace(c.argumenty, formular, soubor), QFileInfo(soubor).absolutePath());
}

QString SouborFormulare602(const QString& nazev) { return QDir(slozkaFormularu()).filePath(nazev); }

QString TextBezVyplnovace(const QString& soubor)
{
    // Both values go in with a single arg call, so a "%2" occurring in the file's path is not
    // taken for the second placeholder.
    return QString::fromUtf8("Byl zapsán soubor %1\rProgram 602 pro vyplnění formuláře není nastaven "
                             "(hodnota %2 pracoviště) - otevřete soubor ve formuláři sami.")
        .arg(QDir::toNativeSeparators(soubor), QLatin1String(kVyplnovacProgram));
}

QStringList ArgumentyCtenare(const QStringList& vzor, const QString& soubor)
{
    if (vzor.isEmpty()) return {soubor};
    QStringList a;
    // The loop works on a copy of each item because replace changes the string in place. With a
    // single placeholder a plain replace is enough; the filler's two need the scan in
    // ArgumentyVyplnovace.
    for (QString s : vzor) a << s.replace(QLatin1String("%SOUBOR%"), soubor);
    return a;
}

bool OtevriVeCtenari(const CtenarXFA& c, const QString& soubor)
{
    return procesy::SpustOdpojene(c.program, ArgumentyCtenare(c.argumenty, soubor), QFileInfo(soubor).absolutePath());
}

QString SouborFormulare(const QString& verze)
{
    // Version "22" gives "U5401_22.pdf". An empty version, as for periods before 2015, still
    // yields a path, so test the version first.
    return QDir(slozkaFormularu()).filePath(QStringLiteral("U5401_") + verze + QStringLiteral(".pdf"));
}

QString TextBezCtenare(const QString& soubor)
{
    return QString::fromUtf8("Byl zapsán soubor %1\rProgram pro vyplnění úředního formuláře PDF není nastaven "
                             "(hodnota %2 pracoviště) - otevřete soubor v programu, který umí formuláře XFA.")
        .arg(QDir::toNativeSeparators(soubor), QLatin1String(kCtenarProgram));
}

} // namespace dph
