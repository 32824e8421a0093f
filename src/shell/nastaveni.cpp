#include "shell/nastaveni.h"
#include "stock/tisk/dos.h"
#include "stock/pohyb/webobjednavka.h"
#include "stock/nabidka/cenikpneu.h"
#include "shared/context/datamodule1.h"
#include "shared/text/tajemstvi.h"
#include "shared/context/th002.h"
#include "shared/startup/predem.h"
#include "platform/db/embedded.h"
#include "platform/secrets.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/text/sluzby.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <stdexcept>

bool IniSoubor::nacti(const QString& fileName, QString* error)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error) *error = f.errorString();
        return false;
    }
    lines_.clear();
    QTextStream in(&f);
    while (!in.atEnd()) lines_ << in.readLine();
    return true;
}

bool IniSoubor::ma(const QString& key) const
{
    for (const QString& l : lines_) {
        int eq = l.indexOf(QLatin1Char('='));
        if (eq > 0 && l.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

QString IniSoubor::hodnota(const QString& key) const
{
    for (const QString& l : lines_) {
        int eq = l.indexOf(QLatin1Char('='));
        if (eq > 0 && l.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) return l.mid(eq + 1);
    }
    return {};
}

int IniSoubor::cislo(const QString& key, int def, bool* ok) const
{
    bool good = false;
    int v = hodnota(key).trimmed().toInt(&good);
    if (ok) *ok = good;
    return good ? v : def;
}

QString ParametrPrikazoveRadky(const QStringList& args) { return args.size() > 1 ? args.at(1) : QString(); }

QString KlicZalohyHesla(const QString& programDir)
{
    QString k = programDir;
    while (k.endsWith(QLatin1Char('/')) || k.endsWith(QLatin1Char('\\'))) k.chop(1);
    k = k.toUpper();
    k.remove(QLatin1Char(':'));
    k.replace(QLatin1Char('\\'), QLatin1Char('_'));
    k.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("BackUp_") + k;
}

bool JeUplnaCesta(const QString& path, bool server)
{
    if (path.startsWith(QLatin1Char('/'))) return true;
    if (!server) return false;
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    return path.startsWith(QLatin1String("\\\\")) || drive.match(path).hasMatch();
}

namespace {

// A new file names the embedded engine (empty server) and the folder data/ of the program folder.
bool zalozIni(const QString& fileName, const QString& programDir)
{
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream out(&f);
    out << "[DATABASE]\n"
        << "ServerName=\n"
        << "DBpathName=" << programDir << "data/\n"
        << "LanCisloPC=1\n"
        << "CisloFirmy=1\n";
    return true;
}

int16_t short16(const IniSoubor& ini, const QString& key, int def) { return int16_t(ini.cislo(key, def)); }

QString jmenoPracovniSlozky(const IniSoubor& ini, const QString& suffix)
{
    return ini.ma(QStringLiteral("WrkDirName")) ? ini.hodnota(QStringLiteral("WrkDirName")) : QStringLiteral("work") + suffix;
}

QString souborIni(QString& programDir, const QString& suffix)
{
    if (!programDir.endsWith(QLatin1Char('/'))) programDir += QLatin1Char('/');
    return programDir + QStringLiteral("korvan") + suffix + QStringLiteral(".ini");
}

// The separator is the one the database folder is written with; the folder
// ends with it. A local server sees the folder as we do; the embedded engine
// (no server name) is always local.
QChar odvodCesty(const QString& server, QString& dbPath, QString& serverPath)
{
    const bool local = server.isEmpty() || server.toUpper() == QLatin1String("LOCALHOST")
                       || server == QLatin1String("127.0.0.1");
    const QChar rozDir = dbPath.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\');
    if (!dbPath.endsWith(rozDir)) dbPath += rozDir;
    if (serverPath.isEmpty() && local) serverPath = dbPath;
    return rozDir;
}

// The installation's options: the switches and the texts the modules read.
void nactiVolbyInstalace(IniSoubor& ini)
{
#define NACTI_VOLBU(jmeno) Volby.jmeno = ini.cislo(QStringLiteral(#jmeno), 0) == 1;
    INSTALL_OPTIONS(NACTI_VOLBU)
#undef NACTI_VOLBU
    Volby.PneuFirmaICO = ini.hodnota(QStringLiteral("PneuFirmaICO")).trimmed();
    Volby.UrlStavuObjednavky = ini.hodnota(QStringLiteral("UrlStavuObjednavky"));
    Volby.EtiketaText = ini.hodnota(QStringLiteral("EtiketaText"));
    Volby.EtiketaDodavatele = ini.hodnota(QStringLiteral("EtiketaDodavatele"));
    Volby.PredponaFoto = ini.hodnota(QStringLiteral("PredponaFoto"));
    Volby.DpSoukromeZasilky = ini.hodnota(QStringLiteral("DpSoukromeZasilky")).trimmed();
    stock::PrikazTiskuDOS() = ini.hodnota(QStringLiteral("TiskDosPrikaz")).trimmed();
    Volby.CisloVolby = ini.cislo(QStringLiteral("CisloVolby"), 0);
    Volby.PolozkaVyrovnani = ini.hodnota(QStringLiteral("PolozkaVyrovnani")).trimmed().toUpper();
    Volby.FirmaOsobnihoOdberu = ini.hodnota(QStringLiteral("FirmaOsobnihoOdberu")).trimmed();
    stock::pohyb::NastavWeb(ini.hodnota(QStringLiteral("WebSklad")), ini.hodnota(QStringLiteral("WebSkladNahradni")),
                            ini.hodnota(QStringLiteral("WebPolozkaKartou")));
    stock::nabidka::NastavNabidku(ini.hodnota(QStringLiteral("NabidkaMinKs")), ini.hodnota(QStringLiteral("NabidkaMinZustatky")),
                                  ini.hodnota(QStringLiteral("NabidkaSkladyHlavni")), ini.hodnota(QStringLiteral("NabidkaSkladyPobocka")));
    Volby.VyrobceNazev = ini.hodnota(QStringLiteral("VyrobceNazev")).trimmed();
    Volby.VyrobceUcetDistributora = ini.hodnota(QStringLiteral("VyrobceUcetDistributora")).trimmed();
    Volby.VydejnaSlozka = ini.hodnota(QStringLiteral("VydejnaSlozka")).trimmed();
    Volby.VydejnaSklad = ini.cislo(QStringLiteral("VydejnaSklad"), 201);
    Volby.VydejnaStred = ini.ma(QStringLiteral("VydejnaStred")) ? ini.hodnota(QStringLiteral("VydejnaStred")).trimmed()
                                                                 : QStringLiteral("17");
}

} // namespace

void PripojPredemZNastaveni(const QString& programDirIn, const QString& suffix)
{
    QString programDir = programDirIn;
    const QString iniFile = souborIni(programDir, suffix);
    IniSoubor ini;
    if (!QFileInfo::exists(iniFile) || !ini.nacti(iniFile)) return;
    const QString server = ini.hodnota(QStringLiteral("ServerName"));
    QString dbPath = ini.hodnota(QStringLiteral("DBpathName"));
    QString serverPath = ini.hodnota(QStringLiteral("ServerPath"));
    if (!server.trimmed().isEmpty() || !JeUplnaCesta(dbPath.trimmed(), false)) return;
    const QChar rozDir = odvodCesty(server, dbPath, serverPath);
    if (!db::setupEmbeddedEngine(programDir + QStringLiteral("firebird"), serverPath.trimmed() + QStringLiteral("fblock"))
             .isEmpty())
        return;
    PripojDatabazePredem(server, dbPath, rozDir, programDir + jmenoPracovniSlozky(ini, suffix), true);
}

VysledekNastaveni NactiNastaveni(const QString& programDirIn, const QString& suffix)
{
    VysledekNastaveni r;
    r.programDir = programDirIn;
    r.iniFile = souborIni(r.programDir, suffix);

    if (!QFileInfo::exists(r.iniFile)) {
        if (!zalozIni(r.iniFile, r.programDir))
            throw std::runtime_error(("Nelze vytvořit soubor " + r.iniFile).toStdString());
        r.iniVytvoren = true;
        ui::ShowMessage(QStringLiteral("Soubor parametrů aplikace korvan.ini nebyl nalezen !\r"
                                       "Byl vytvořen nový soubor parametrů:  ") + r.iniFile);
    }
    IniSoubor ini;
    QString err;
    if (!ini.nacti(r.iniFile, &err))
        throw std::runtime_error(("Nelze číst soubor " + r.iniFile + ": " + err).toStdString());

    TH002Rec& t = TH002;
    t.ServerName = ini.hodnota(QStringLiteral("ServerName"));
    t.DBpathName = ini.hodnota(QStringLiteral("DBpathName"));
    t.ServerPath = ini.hodnota(QStringLiteral("ServerPath"));
    // The key that seals the passwords of the database rows lies beside the
    // databases, unless the installation names another file.
    if (ini.ma(QStringLiteral("SecretsKeyFile"))) {
        secrets::setSharedKeyFile(ini.hodnota(QStringLiteral("SecretsKeyFile")).trimmed());
    } else {
        const QString slozka = t.DBpathName.trimmed();
        const bool konci = slozka.endsWith(QLatin1Char('/')) || slozka.endsWith(QLatin1Char('\\'));
        const QChar odd = slozka.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\');
        secrets::setSharedKeyFile(slozka.isEmpty() ? QString() : konci ? slozka + QStringLiteral("secrets.key")
                                                                        : slozka + odd + QStringLiteral("secrets.key"));
    }
    t.WrkDirName = jmenoPracovniSlozky(ini, suffix);
    // The work folder is made as soon as its name is known.
    r.workDir = r.programDir + t.WrkDirName;
    if (!VytvorSlozku(r.workDir)) {
        r.workDirOk = false;
        ui::ShowMessage(QStringLiteral("Nelze vytvořit složku ") + r.workDir + QStringLiteral(" !"));
    }

    bool firmaOk = false;
    t.CisloFirmy = ini.cislo(QStringLiteral("CisloFirmy"), 0, &firmaOk);
    // Passwords of the INI file are opened here: the login context holds the
    // text (cut to its widths), the files only the sealed form (or, written
    // before sealing, the clear one).
    const auto hesloIni = [&](const char* klic) {
        const QString k = QString::fromLatin1(klic);
        return OtevriHeslo(ini.hodnota(k), k + QStringLiteral(" v souboru ") + r.iniFile);
    };
    QString heslo = hesloIni("SysPasword");
    if (heslo.isEmpty()) heslo = hesloIni("SysPassword");
    if (heslo.isEmpty()) {
        const QVariant v = settings::read(QStringLiteral("\\Software\\Korvantis\\") + KlicZalohyHesla(r.programDir),
                                          QStringLiteral("SYSDBApassword"));
        if (v.isValid() && !v.toString().isEmpty())
            heslo = CtiHesloZRegistru(v, QStringLiteral("SYSDBApassword v registru"));
    }
    t.SysPasword = heslo.isEmpty() ? VychoziHesloSYSDBA() : heslo;
    t.ZadaniHesla = short16(ini, QStringLiteral("ZadaniHesla"), 0);
    t.CU = short16(ini, QStringLiteral("CUzivatele"), -1);
    t.KlicUziv = ini.hodnota(QStringLiteral("KUzivatele"));
    t.Tablet = short16(ini, QStringLiteral("Tablet"), 0);
    t.LogoutUnit = short16(ini, QStringLiteral("LogoutUnit"), 0);
    t.LogoutTime = 0;
    t.CisloFirmy2 = short16(ini, QStringLiteral("CisloFirmy2"), 0);
    int pc = ini.cislo(QStringLiteral("LanCisloPC"), 1);
    t.LanCisloPC = int16_t(pc < 1 || pc > 999 ? 1 : pc);
    r.panelBarva = ini.cislo(QStringLiteral("PanelBarva"), 0);
    t.TiskvDosPlus = short16(ini, QStringLiteral("TiskvDosPlus"), 0);
    t.SMTP_host = ini.hodnota(QStringLiteral("SMTP_host"));
    t.SMTP_user = ini.hodnota(QStringLiteral("SMTP_user"));
    t.SMTP_pasw = hesloIni("SMTP_pasw");
    t.SMTP_mail = ini.hodnota(QStringLiteral("SMTP_mail"));
    t.SMTP_name = ini.hodnota(QStringLiteral("SMTP_name"));
    t.SMTP_port = ini.hodnota(QStringLiteral("SMTP_port"));
    t.PrilohaFormat = short16(ini, QStringLiteral("SMTP_form"), 0);
    t.SMTP_charset = ini.ma(QStringLiteral("SMTP_charset")) ? ini.hodnota(QStringLiteral("SMTP_charset"))
                                                             : QStringLiteral("windows-1250");
    t.SMTP_dll = ini.hodnota(QStringLiteral("SMTP_dll"));
    t.CestaWord = ini.hodnota(QStringLiteral("CestaWord"));
    t.FTP1_host = ini.hodnota(QStringLiteral("FTP1_host"));
    t.FTP1_user = ini.hodnota(QStringLiteral("FTP1_user"));
    t.FTP1_pasw = hesloIni("FTP1_pasw");
    t.FTP1_dire = ini.hodnota(QStringLiteral("FTP1_dire"));
    t.FTP2_host = ini.hodnota(QStringLiteral("FTP2_host"));
    t.FTP2_user = ini.hodnota(QStringLiteral("FTP2_user"));
    t.FTP2_pasw = hesloIni("FTP2_pasw");
    t.FTP2_dire = ini.hodnota(QStringLiteral("FTP2_dire"));
    t.ZebraPrN1 = ini.hodnota(QStringLiteral("ZebraPrinterName1"));
    r.appTitle = ini.hodnota(QStringLiteral("TitulekAplikace"));   // empty: the title is "Korvantis"
    t.TelU_host = ini.hodnota(QStringLiteral("TelU_host"));
    t.TelU_port = ini.cislo(QStringLiteral("TelU_port"), 6543);
    t.TelU_name = ini.hodnota(QStringLiteral("TelU_name"));
    t.TelU_pasw = hesloIni("TelU_pasw");
    t.TelU_link = short16(ini, QStringLiteral("TelU_link"), 1);
    t.QXRealOpen = short16(ini, QStringLiteral("QXRealOpen"), 0);
    t.KnihaFaCZ = short16(ini, QStringLiteral("KnihaFaCZ"), 0);
    t.KnihaFaSKN = short16(ini, QStringLiteral("KnihaFaSKN"), 0);
    t.KnihaFaSKP = short16(ini, QStringLiteral("KnihaFaSKP"), 0);

    nactiVolbyInstalace(ini);

    const QString srv = t.ServerName.str();
    if (!JeUplnaCesta(t.DBpathName.trimmed(), !srv.trimmed().isEmpty()))
        r.chybaCesty = QStringLiteral("V souboru ") + r.iniFile + QStringLiteral(" klíč DBpathName neobsahuje úplnou cestu "
                                                                                 "ke složce databází (nyní \"")
                       + t.DBpathName + QStringLiteral("\").\rDoplňte ji a spusťte aplikaci znovu.");

    r.RozDir = odvodCesty(srv, t.DBpathName, t.ServerPath);
    // The firm last used on this computer.
    if (!firmaOk) {
        bool ok = false;
        int f = settings::read(kKlicPrihlaseni, QStringLiteral("CisloFirmy")).toString().toInt(&ok);
        if (ok) t.CisloFirmy = f;
    }
    return r;
}
