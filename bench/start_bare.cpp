// The bare counterpart of the program's start, for start_bench: attaches the
// system and the firm database through the raw Firebird API (the embedded
// engine, both in one engine, as the program's own account), builds a main
// window with the program's menu bar from the same menu table and a status
// bar, shows it, lets the event loop run once, prints "okno" and ends.
// Given the statements the program's start prepared (the file its
// KORVAN_PRIKAZY_DO wrote), it prepares each of them in its database before
// it builds the window, as the program does by its first paint, and prints
// "prikazy" and how many it prepared.
//
//   bench_start_bare <system database> <firm database> [<statements file>]
#include <firebird/Interface.h>
#include <ibase.h>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <cstdio>
#include <stdexcept>
#include <vector>
#include "shell/menuh01.h"

using namespace Firebird;

namespace {

IAttachment* attach(IMaster* master, IProvider* provider, const char* path)
{
    ThrowStatusWrapper st(master->getStatus());
    IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&st, isc_dpb_user_name, "MERVAL");
    dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
    dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
    dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");
    IAttachment* a = provider->attachDatabase(&st, path, dpb->getBufferLength(&st), dpb->getBuffer(&st));
    dpb->dispose();
    st.dispose();
    return a;
}

void detach(IMaster* master, IAttachment* a)
{
    ThrowStatusWrapper st(master->getStatus());
    try {
        a->detach(&st);
    } catch (const FbException&) {
        a->release();
    }
    st.dispose();
}

// The menu bar as the program's main window builds it: every menu, item and
// separator of the table, hidden ones hidden.
void buildMenus(QMainWindow& w)
{
    for (const HlavniMenuH01& hm : TabulkaMenuH01()) {
        QMenu* m = w.menuBar()->addMenu(QString::fromUtf8(hm.titulek));
        m->setObjectName(QString::fromLatin1(hm.nazev));
        if (hm.skryte) m->menuAction()->setVisible(false);
        for (const PolozkaMenuH01& p : hm.polozky) {
            if (p.separator) {
                m->addSeparator();
                continue;
            }
            QAction* a = m->addAction(QString::fromUtf8(p.titulek));
            a->setObjectName(QString::fromLatin1(p.nazev));
            if (p.skryta) a->setVisible(false);
        }
    }
}

// Prepares every statement of `soubor` whose database is one of the two in
// its attachment, each attachment in one transaction of its own; gives how
// many were prepared. The statements are freed at the end, as the program
// frees its kept ones when it detaches.
int pripravPrikazy(IMaster* master, const QString& soubor, const char* sysPath, IAttachment* sys,
                   const char* firmPath, IAttachment* firm, std::vector<IStatement*>& pripravene)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + soubor.toStdString());
    const QJsonArray a = QJsonDocument::fromJson(f.readAll()).array();
    const QString sysCesta = QFileInfo(QString::fromLocal8Bit(sysPath)).canonicalFilePath();
    const QString firmCesta = QFileInfo(QString::fromLocal8Bit(firmPath)).canonicalFilePath();
    ThrowStatusWrapper st(master->getStatus());
    ITransaction* trSys = nullptr;
    ITransaction* trFirm = nullptr;
    int n = 0;
    for (const QJsonValue& v : a) {
        const QString db = QFileInfo(v.toObject().value(QStringLiteral("db")).toString()).canonicalFilePath();
        IAttachment* att = db == sysCesta ? sys : db == firmCesta ? firm : nullptr;
        if (!att) continue;
        ITransaction*& tr = att == sys ? trSys : trFirm;
        if (!tr) tr = att->startTransaction(&st, 0, nullptr);
        const QByteArray sql = v.toObject().value(QStringLiteral("sql")).toString().toUtf8();
        pripravene.push_back(att->prepare(&st, tr, unsigned(sql.size()), sql.constData(), SQL_DIALECT_V6,
                                          IStatement::PREPARE_PREFETCH_METADATA));
        ++n;
    }
    for (ITransaction* tr : {trSys, trFirm})
        if (tr) tr->commit(&st);
    st.dispose();
    return n;
}

class KonecPoVykresleni : public QObject {
public:
    explicit KonecPoVykresleni(QWidget& okno) : okno_(okno) { okno.installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == &okno_ && e->type() == QEvent::UpdateRequest) {
            // The window paints itself now; "okno" follows the finished paint.
            okno_.removeEventFilter(this);
            QCoreApplication::sendEvent(&okno_, e);
            std::puts("okno");
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return true;
        }
        return false;
    }

private:
    QWidget& okno_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_start_bare <system database> <firm database>\n");
        return 1;
    }
    IMaster* master = fb_get_master_interface();
    IProvider* provider = master->getDispatcher();
    IAttachment* sys = nullptr;
    IAttachment* firm = nullptr;
    try {
        sys = attach(master, provider, argv[1]);
        firm = attach(master, provider, argv[2]);
    } catch (const FbException& e) {
        char text[512];
        master->getUtilInterface()->formatStatus(text, sizeof text, e.getStatus());
        std::fprintf(stderr, "attach: %s\n", text);
        return 2;
    }

    std::vector<IStatement*> pripravene;
    int pocetPrikazu = -1;
    if (argc > 3) {
        try {
            pocetPrikazu = pripravPrikazy(master, QString::fromLocal8Bit(argv[3]), argv[1], sys, argv[2], firm,
                                          pripravene);
        } catch (const FbException& e) {
            char text[512];
            master->getUtilInterface()->formatStatus(text, sizeof text, e.getStatus());
            std::fprintf(stderr, "prepare: %s\n", text);
            return 3;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "prepare: %s\n", e.what());
            return 3;
        }
    }

    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Korvantis"));
    w.setCentralWidget(new QLabel(QStringLiteral("Korvantis")));
    buildMenus(w);
    for (int i = 0; i < 7; ++i) w.statusBar()->addWidget(new QLabel(w.statusBar()), i == 6 ? 1 : 0);
    w.resize(1024, 768);
    // As the program does under KORVAN_KONEC_PO_STARTU: "okno" as soon as
    // the window's first paint is done, then the end.
    KonecPoVykresleni konec(w);
    w.show();
    const int rc = app.exec();
    if (pocetPrikazu >= 0) {
        std::printf("prikazy %d\n", pocetPrikazu);
        std::fflush(stdout);
    }
    {
        ThrowStatusWrapper st(master->getStatus());
        for (IStatement* s : pripravene) {
            try {
                s->free(&st);
            } catch (const FbException&) {
                s->release();
            }
        }
        st.dispose();
    }

    detach(master, firm);
    detach(master, sys);
    provider->release();
    fb_shutdown(0, fb_shutrsn_app_stopped);
    return rc;
}
